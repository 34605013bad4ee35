#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the program's icon from the emblem: 16×16 and 32×32 in the 16 colours of the classic
# Windows palette with a transparent background, then 48×48 and 256×256 in full colour for today's
# screens. Usage: make-icon.sh EMBLEM.svg ICON.ico
set -euo pipefail

emblem=$1
icon=$2
# Debian's ImageMagick; another `convert` earlier on PATH may be a different tool.
convert=/usr/bin/convert
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

palette=()
for colour in 000000 800000 008000 808000 000080 800080 008080 c0c0c0 \
    808080 ff0000 00ff00 ffff00 0000ff ff00ff 00ffff ffffff; do
    palette+=("xc:#$colour")
done
"$convert" -size 1x1 "${palette[@]}" +append "$work/palette.png"

for size in 16 32 48 256; do
    rsvg-convert -w "$size" -h "$size" "$emblem" -o "$work/$size.png"
done
# Each pixel wholly in or out, in the nearest palette colour: no dithering on a picture this small.
# The colours and the outline are made apart and then put together, since -remap onto a palette
# without transparency makes every pixel opaque. Icon masks show the colour of a pixel left out
# combined with what lies behind it, so every pixel left out is black, which combines to nothing.
for size in 16 32; do
    "$convert" "$work/$size.png" -alpha extract -threshold 50% "$work/$size-outline.png"
    "$convert" "$work/$size.png" -alpha off -dither None -remap "$work/palette.png" \
        "$work/$size-outline.png" -compose CopyOpacity -composite -background black -alpha background \
        "PNG32:$work/$size-16.png"
done
icotool --create --output="$icon" --bit-depth=4 "$work/16-16.png" --bit-depth=4 "$work/32-16.png" \
    --bit-depth=32 "$work/48.png" --raw="$work/256.png"

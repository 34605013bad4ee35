#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the game needs: `run` to build and play it, `test` to also
# lint it and run every test, `windows` to build it for Windows and test that build under Wine,
# `web` to build it as a web page, `release` to make a release of it (scripts/release.sh).
# Does nothing (and asks no package server) when all are present.
set -euo pipefail

usage() {
    echo "usage: $0 run|test|windows|web|release" >&2
    exit 2
}

# qt6-base-dev brings the OpenGL headers its CMake package asks for (libgl-dev and friends).
# pkg-config is how the build finds the libraries that come without a CMake package, the Wayland
# client library among them; nothing else brings it in. dpkg-dev (dpkg-buildflags, dpkg-shlibdeps)
# and file make the Debian package from the same build, with Debian's hardening flags.
run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev fonts-liberation dpkg-dev file)
# The tests and benchmarks build against GoogleTest, GoogleMock and Google Benchmark; clang-14 with
# its runtime builds the sanitizer and libFuzzer configuration, and llvm-14's llvm-symbolizer turns
# the sanitizers' addresses into function names, which their leak suppressions match; git lists
# the files that clang-format and clang-tidy check; Xvfb, openbox, xdotool, ImageMagick and x11-utils let the
# end-to-end test drive a real window; the package test validates the metainfo with appstream and
# checks the .deb with lintian.
test_packages=("${run_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev clang clang-14
    libclang-rt-14-dev llvm-14 clang-format clang-tidy git xvfb xauth xdotool openbox imagemagick
    x11-utils appstream lintian time)
# wmctrl keeps another program's window above the game in the end-to-end test; D-Bus and the
# assistive technology bus let the move benchmark run with accessibility on.
test_packages+=(wmctrl dbus at-spi2-core)
# The game asks a Wayland compositor whether it draws title bars through libwayland-client, tells
# mutter its boxes are dialogs on Qt's connection, which Qt's private headers hand out, and
# runs natively on Wayland with Qt's Wayland plugin. The Wayland end-to-end test plays it on sway
# and weston, both headless, with a weston input module built against libweston, screenshots by
# grim, keys typed by wtype and sway's window tree read with jq.
wayland_packages=(libwayland-dev qt6-base-private-dev qt6-wayland)
run_packages+=("${wayland_packages[@]}")
test_packages+=("${wayland_packages[@]}" weston sway grim wtype jq libweston-10-dev)
# The GNOME and KDE end-to-end tests play the game on mutter and KWin, headless. Mutter takes input
# and gives screenshots through its remote desktop and screen cast interfaces, which need PipeWire
# with its session manager, and GStreamer's PipeWire source (with videoconvert and pngenc) to save a
# frame; KWin draws its title bars with Breeze and takes input from a client built against its fake
# input protocol. The tests drive both over D-Bus from Debian's python3 and read the game's windows
# through AT-SPI. Qt's GTK theme, which a GNOME desktop has, is there to be kept out of the game.
test_packages+=(qt6-gtk-platformtheme mutter pipewire pipewire-bin wireplumber gstreamer1.0-pipewire gstreamer1.0-tools
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good kwin-wayland kwin-style-breeze
    plasma-wayland-protocols python3-dbus python3-gi gir1.2-atspi-2.0)

# The Windows build: MinGW-w64's compiler with the posix thread model and GoogleTest's source for
# it, icoutils, librsvg and ImageMagick to draw the icon, NSIS and zip for the installer and the
# portable archive, and Wine with its own fonts (the classic faces the window was designed in) to
# run the tests, on the same private X display as above.
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest icoutils librsvg2-bin imagemagick
    nsis zip wine wine64 fonts-wine xvfb xauth xdotool openbox x11-utils)
test_packages+=("${windows_packages[@]}")
# Where packing twice does not give the same bytes, diffoscope shows what differs.
test_packages+=(diffoscope-minimal)
# emscripten, with the Node it brings, builds the core's and frontend's tests for the browser from
# GoogleTest's source, as for Windows, and runs them.
test_packages+=(emscripten googletest)

# The game as a web page: Debian's emscripten, which runs on Node.js (its npm installs the browser
# driver of the page's tests), librsvg and ImageMagick to draw its icons, zip to pack it, and the
# two browsers the tests play it in.
web_packages=(cmake ninja-build emscripten nodejs librsvg2-bin imagemagick zip)
test_packages+=("${web_packages[@]}" chromium firefox-esr)

[[ $# -eq 1 ]] || usage
case "$1" in
    run) wanted=("${run_packages[@]}") ;;
    test) wanted=("${test_packages[@]}") ;;
    windows) wanted=("${windows_packages[@]}") ;;
    web) wanted=("${web_packages[@]}") ;;
    # A release is the three builds, and the source tarball that git packs.
    release) wanted=("${run_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}" git) ;;
    *) usage ;;
esac

# One dpkg-query for all of them keeps the check well under a second; it fails when some
# package is unknown to dpkg, which only means that package is missing.
installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for package in "${wanted[@]}"; do
    grep -qxF "ii  $package" <<<"$installed" || missing+=("$package")
done
# Node.js from NodeSource brings its own npm, which stands in for Debian's package of that name and
# conflicts with it: npm is wanted only where no npm command is there yet.
if [[ " ${wanted[*]} " == *" nodejs "* ]] && ! command -v npm >/dev/null; then
    missing+=(npm)
fi
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "Missing packages (${missing[*]}) and neither root nor sudo to install them." >&2
        exit 1
    fi
    as_root=(sudo)
fi
# Another installation under way holds dpkg's lock; wait for it rather than fail.
lock_wait=(-o DPkg::Lock::Timeout=600)
"${as_root[@]}" apt-get "${lock_wait[@]}" update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get "${lock_wait[@]}" install -y --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the .deb, has Debian's checker look at it, unpacks it into a scratch root and checks it as
# a player's machine would see it: the files a desktop and Debian need, the packages it depends on,
# the shared ring set as configuration, and the installed game started the way its menu entry
# starts it, with the shared ring set and with a player's own, answered, and closed through the
# window manager, under every XDG_CONFIG_HOME and CDPATH the base-directory rules speak of; with a
# player's own pr.ini that is broken, and without the shared one, giving the reason; and started
# where there is no ring set, naming the sample.
# Usage: check-package.sh BUILD_DIR ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 BUILD_DIR ARTIFACT_DIR" >&2; exit 2; }
source_root=$(cd "$(dirname "$0")/.." && pwd)
source "$source_root/tests/e2e/lib.sh"

readonly APP_ID=io.github.tornela.Tornela
readonly RUNTIME_PACKAGES=(libqt6core6 libqt6gui6 libqt6widgets6 libwayland-client0 fonts-liberation)

e2e_require appstreamcli dpkg-deb dpkg-shlibdeps file iconv identify readelf lintian
e2e_init "$2"
root="$e2e_work/root"

build_package() {
    cpack --config "$1/CPackConfig.cmake" -B "$e2e_work/packages" >"$e2e_work/cpack.log" 2>&1 ||
        e2e_fail "cpack failed (see cpack.log)"
    local packages=("$e2e_work"/packages/*.deb)
    [[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || e2e_fail "cpack made ${#packages[@]} packages, not one"
    echo "${packages[0]}"
}

expect_file() {
    [[ -f "$root/$1" ]] || e2e_fail "the package has no $1"
}

# expect_png PATH SIZE: a square PNG icon of SIZE pixels.
expect_png() {
    expect_file "$1"
    local shape
    shape=$(identify -format '%m %wx%h' "$root/$1")
    [[ $shape == "PNG $2x$2" ]] || e2e_fail "$1 is $shape, not a $2 pixel PNG"
}

# desktop_key KEY: the value of KEY in the [Desktop Entry] group of the installed desktop entry.
desktop_key() {
    awk -F= -v key="$1" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && $1 == key { sub(/^[^=]*=/, ""); print; found = 1; exit }
        END { exit !found }' "$root/usr/share/applications/$APP_ID.desktop" ||
        e2e_fail "the desktop entry has no $1"
}

expect_desktop_key() {
    local value
    value=$(desktop_key "$1")
    [[ $value == "$2" ]] || e2e_fail "the desktop entry has $1=$value, not $2"
}

deb=$(build_package "$1")
dpkg-deb -x "$deb" "$root"

# Debian's checker, failing on errors and warnings. Its informational tags also say whether the
# program was built with Debian's hardening flags; the package overrides only the one it cannot
# tell (debian/lintian-overrides).
lintian --info --pedantic --fail-on error,warning "$deb" >"$e2e_work/lintian.log" 2>&1 ||
    e2e_fail "lintian rejects the package: $(cat "$e2e_work/lintian.log")"
if grep -F "hardening-" "$e2e_work/lintian.log"; then
    e2e_fail "the program lacks some of Debian's hardening flags"
fi

# Where Debian looks: the game with the games, its documentation and manual pages.
[[ -x "$root/usr/games/tornela" ]] || e2e_fail "the package has no program usr/games/tornela"
if readelf -d "$root/usr/games/tornela" | grep -qE 'RPATH|RUNPATH'; then
    e2e_fail "the installed program still looks for libraries in the build tree"
fi
for document in doc/tornela/copyright doc/tornela/changelog.gz doc/tornela/changelog.Debian.gz \
    man/man6/tornela.6.gz man/ru/man6/tornela.6.gz; do
    expect_file "usr/share/$document"
done
grep -qx "License: Expat" "$root/usr/share/doc/tornela/copyright" &&
    grep -qE "^Upstream-Contact: .+" "$root/usr/share/doc/tornela/copyright" ||
    e2e_fail "the copyright file names no licence or no contact"

# The shared ring set is configuration that an administrator's edit keeps, and is the sample as a
# terminal and an editor show it: in UTF-8 with Unix line ends.
iconv -f WINDOWS-1251 -t UTF-8 "$source_root/data/pr.ini" | tr -d '\r' | cmp -s - "$root/etc/tornela/pr.ini" ||
    e2e_fail "/etc/tornela/pr.ini is not the sample in UTF-8 with Unix line ends"
conffiles=$(dpkg-deb -I "$deb" conffiles) || e2e_fail "the package has no conffiles"
[[ $conffiles == /etc/tornela/pr.ini ]] || e2e_fail "the conffiles are '$conffiles', not /etc/tornela/pr.ini"

# The files a desktop looks for.
expect_file "usr/share/metainfo/$APP_ID.metainfo.xml"
for size in 16 32 48; do
    expect_png "usr/share/icons/hicolor/${size}x${size}/apps/tornela.png" "$size"
done
expect_file usr/share/icons/hicolor/scalable/apps/tornela.svg
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/tornela.svg" || e2e_fail "tornela.svg is not an SVG"
expect_desktop_key Type Application
expect_desktop_key Name "$E2E_GAME_TITLE"
expect_desktop_key Icon tornela
expect_desktop_key Categories "Game;LogicGame;"
desktop_key Comment >/dev/null
# appstreamcli checks the metainfo and that it names the desktop entry it launches.
appstreamcli validate-tree --no-net "$root" >"$e2e_work/appstream.log" 2>&1 ||
    e2e_fail "appstreamcli rejects the installed tree: $(cat "$e2e_work/appstream.log")"

# The packages it needs on a machine that has none of the build's.
depends=$(dpkg-deb -f "$deb" Depends)
for package in "${RUNTIME_PACKAGES[@]}"; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || e2e_fail "Depends lacks $package: $depends"
done
section=$(dpkg-deb -f "$deb" Section)
[[ $section == games ]] || e2e_fail "the package is in section $section, not games"

[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-wayland* ]] || e2e_fail "the package does not recommend qt6-wayland"

# The menu entry's launcher, started in the scratch root, where it finds the game and the shared
# ring set beside itself; the game runs with the system's Qt and nothing from the build.
menu_launcher=$(desktop_key Exec)
[[ $menu_launcher == /* && -x "$root$menu_launcher" ]] || e2e_fail "the desktop entry starts $menu_launcher, no program of the package"
launcher="$root$menu_launcher"

# menu_player NAME HOME [VARIABLE=VALUE...]: prints the path of a script that starts the game from
# the menu as a player with that home, in it, with those variables set and no XDG_CONFIG_HOME or
# CDPATH otherwise.
menu_player() {
    local player="$e2e_work/player-$1" home=$2 setting
    shift 2
    {
        echo '#!/bin/sh'
        echo "cd '$home' || exit 1"
        echo "export HOME='$home'"
        echo 'unset XDG_CONFIG_HOME CDPATH'
        for setting in "$@"; do echo "export '${setting%%=*}=${setting#*=}'"; done
        echo "exec '$launcher'"
    } >"$player"
    chmod +x "$player"
    echo "$player"
}

# from_menu NAME COLOUR HOME [VARIABLE=VALUE...]: starts the game from the menu as menu_player
# does, expects ring 1 at the foot of platform 1 in COLOUR, and closes the window as the title
# bar's close button does.
from_menu() {
    local name=$1 colour=$2 task game shot status
    shift 2
    e2e_start_program_as_is "$(menu_player "$name" "$@")"
    task=$(e2e_wait_window "$E2E_TASK_TITLE")
    e2e_press_key "$task" Return
    e2e_wait_window_gone "$E2E_TASK_TITLE"
    game=$(e2e_wait_window "$E2E_GAME_TITLE")
    shot=$(e2e_screenshot "$name" "$game")
    [[ $(e2e_pixel "$shot" 71 286) == "$colour" ]] || e2e_fail "$name: ring 1 at the foot of platform 1 is not $colour"
    e2e_press_key "$game" alt+F4
    status=$(e2e_exit_status)
    [[ $status -eq 0 ]] || e2e_fail "$name: the game exited with status $status after its window was closed"
    echo "package: $name played from the menu"
}

# refused_from_menu NAME TEXT HOME [VARIABLE=VALUE...]: started from the menu, the game shows its
# error box, says TEXT on stderr and ends with a failing status.
refused_from_menu() {
    local name=$1 text=$2 box status
    shift 2
    e2e_start_program_as_is "$(menu_player "$name" "$@")"
    box=$(e2e_wait_window "$E2E_ERROR_TITLE")
    e2e_screenshot "$name" >/dev/null
    e2e_press_key "$box" Return
    status=$(e2e_exit_status)
    [[ $status != 0 ]] || e2e_fail "$name: the game ended with status 0"
    grep -qF "$text" "$e2e_work/program.log" || e2e_fail "$name: the error does not say «$text»: $(cat "$e2e_work/program.log")"
    echo "package: $name from the menu gives the error box"
}

# own_ring_set FOLDER BYTES: a player's pr.ini in FOLDER, of printf-format Windows-1251 bytes.
own_ring_set() {
    mkdir -p "$1"
    # shellcheck disable=SC2059  # the ring set is a format on purpose: it carries the byte escapes
    printf "$2" >"$1/pr.ini"
}

e2e_start_display

# A player without a ring set of their own gets the shared one: the sample's first and fifth
# rings, red and light blue, stand on platform 1.
newcomer="$e2e_work/newcomer"
mkdir -p "$newcomer"
from_menu shared-ring-set FF0000 "$newcomer"
[[ $(e2e_pixel "$e2e_work/shared-ring-set.png" 71 180) == 00FFFF ]] || e2e_fail "no light blue ring 5 on top of platform 1"
# Own ring sets, green first (Зл, Сн) in ~/.config, blue first (Сн) where XDG_CONFIG_HOME says.
player="$e2e_work/player"
own_ring_set "$player/.config/tornela" '\xc7\xeb\r\n\xd1\xed\r\n'
from_menu own-ring-set 00FF00 "$player"
own_ring_set "$e2e_work/xdg-config/tornela" '\xd1\xed\r\n'
from_menu own-ring-set-in-xdg-config-home 0000FF "$player" XDG_CONFIG_HOME="$e2e_work/xdg-config"
# Only an absolute XDG_CONFIG_HOME counts: a relative one, even one that names a folder with a
# blue ring set in the folder the menu starts in, an empty one and one that looks like an option
# of cd's all leave the green set in ~/.config; CDPATH, which would lead cd to a folder with a
# blue set, changes nothing.
own_ring_set "$player/xdg-relative/tornela" '\xd1\xed\r\n'
own_ring_set "$player/-P/tornela" '\xd1\xed\r\n'
own_ring_set "$e2e_work/decoy/tornela" '\xd1\xed\r\n'
own_ring_set "$e2e_work/decoy/.config/tornela" '\xd1\xed\r\n'
from_menu relative-xdg-config-home 00FF00 "$player" XDG_CONFIG_HOME=xdg-relative
from_menu empty-xdg-config-home 00FF00 "$player" XDG_CONFIG_HOME=
from_menu option-like-xdg-config-home 00FF00 "$player" XDG_CONFIG_HOME=-P CDPATH="$e2e_work/decoy"
from_menu cdpath 00FF00 "$player" CDPATH="$e2e_work/decoy:$e2e_work/decoy/.config"

# A player's own pr.ini in any form is the one the game is started with, so that its reason shows.
broken="$e2e_work/broken"
mkdir -p "$broken/.config/tornela"
ln -s "$broken/nowhere" "$broken/.config/tornela/pr.ini"
refused_from_menu own-link-to-nothing "$broken/.config/tornela/pr.ini:"$'\n'"это ссылка, которая никуда не ведёт" "$broken"
rm "$broken/.config/tornela/pr.ini"
mkdir "$broken/.config/tornela/pr.ini"
refused_from_menu own-folder-named-pr-ini "$broken/.config/tornela/pr.ini:"$'\n'"это папка, а не файл." "$broken"

# With the shared set deleted, a player without one of their own is told to put one in their own
# folder.
mv "$root/etc/tornela/pr.ini" "$e2e_work/shared-pr.ini"
refused_from_menu shared-ring-set-deleted "Положите свой pr.ini в папку $newcomer/.config/tornela" "$newcomer"
mkdir -p "$newcomer/.config/tornela"
refused_from_menu shared-ring-set-deleted-own-folder-empty "$newcomer/.config/tornela/pr.ini:"$'\n'"такого файла нет." "$newcomer"
mv "$e2e_work/shared-pr.ini" "$root/etc/tornela/pr.ini"

# Started where there is no ring set, the installed game names the sample and the player's folder.
rm -f "$e2e_work/pr.ini"
e2e_expect_refusal "$root/usr/games/tornela" "no pr.ini in the working folder" \
    "Образец набора колец лежит в $root/etc/tornela/pr.ini"
grep -qF "/.config/tornela" "$e2e_work/program.log" || e2e_fail "the error does not name the player's own folder"

echo "package: $(basename "$deb") passes lintian, installs, plays from its menu entry and closes cleanly"

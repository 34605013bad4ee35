#!/usr/bin/env bash
# Builds the .deb, unpacks it into a scratch root and checks it as a player's machine would see it:
# the files a desktop needs, the packages it depends on, and the installed game started the way its
# desktop entry says, answered, and closed through the window manager.
# Usage: check-package.sh BUILD_DIR ARTIFACT_DIR
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 BUILD_DIR ARTIFACT_DIR" >&2; exit 2; }
source_root=$(cd "$(dirname "$0")/.." && pwd)
source "$source_root/tests/e2e/lib.sh"

readonly APP_ID=io.github.tornela.Tornela
readonly RUNTIME_PACKAGES=(libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation)

e2e_require appstreamcli dpkg-deb dpkg-shlibdeps file identify readelf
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

# The files a desktop looks for.
[[ -x "$root/usr/bin/tornela" ]] || e2e_fail "the package has no program usr/bin/tornela"
if readelf -d "$root/usr/bin/tornela" | grep -qE 'RPATH|RUNPATH'; then
    e2e_fail "the installed program still looks for libraries in the build tree"
fi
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

# Started as the desktop entry says: its program from the path, in its folder, which holds the
# sample ring set.
data_folder=$(desktop_key Path)
[[ $data_folder == /* ]] || e2e_fail "the desktop entry's Path=$data_folder is not a full path"
cmp -s "$root$data_folder/pr.ini" "$source_root/data/pr.ini" || e2e_fail "$data_folder holds no sample pr.ini"
read -ra command <<<"$(desktop_key Exec)"
[[ ${command[0]} == tornela ]] || e2e_fail "the desktop entry starts ${command[0]}, not tornela"

# A launcher does what the desktop does with the entry: goes to its folder and runs its command,
# found on the path, with the system's Qt and nothing from the build.
launcher="$e2e_work/start-from-menu"
cat >"$launcher" <<LAUNCHER
#!/bin/sh
cd '$root$data_folder' || exit 127
exec env -u LD_LIBRARY_PATH PATH='$root/usr/bin':"\$PATH" ${command[*]}
LAUNCHER
chmod +x "$launcher"

e2e_start_display
e2e_start_program_as_is "$launcher"
task=$(e2e_wait_window "$E2E_TASK_TITLE")
e2e_press_key "$task" Return
e2e_wait_window_gone "$E2E_TASK_TITLE"
game=$(e2e_wait_window "$E2E_GAME_TITLE")
shot=$(e2e_screenshot installed "$game")
# The sample's first and fifth rings, red and light blue, stand on platform 1.
[[ $(e2e_pixel "$shot" 71 286) == FF0000 ]] || e2e_fail "no red ring 1 at the foot of platform 1"
[[ $(e2e_pixel "$shot" 71 180) == 00FFFF ]] || e2e_fail "no light blue ring 5 on top of platform 1"

# The window manager's close, as the title bar's close button does it.
e2e_press_key "$game" alt+F4
status=$(e2e_exit_status)
[[ $status -eq 0 ]] || e2e_fail "the game exited with status $status after its window was closed"

echo "package: $(basename "$deb") installs, starts from its menu entry and closes cleanly"

# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that pack a release, so that a package holds nothing of when, where or by
# whom it was built: only the files' contents and names.

# stage_files FOLDER EPOCH SOURCE...: copies each SOURCE, a file or a folder, into FOLDER under its
# own name and gives every copy the time EPOCH (seconds since 1970) and the mode 644, 755 for
# folders, whatever times and modes the checkout, the build and the umask gave the originals.
stage_files() {
    local folder=$1 epoch=$2
    shift 2
    cp -R -- "$@" "$folder"/
    find "$folder" -mindepth 1 -type d -exec chmod 755 {} +
    find "$folder" -mindepth 1 -type f -exec chmod 644 {} +
    find "$folder" -mindepth 1 -exec touch -h -d "@$epoch" {} +
}

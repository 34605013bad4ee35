# SPDX-License-Identifier: MIT
# Wayland compositors for the end-to-end tests and benchmarks, started headless: sway, which draws
# the title bars of its windows itself, and weston, which leaves them to its clients. Source it
# after lib.sh, once e2e_init has run. Every process started here is ended by its PID on exit.
#
# Clients reach a compositor through the absolute path of its socket in WAYLAND_DISPLAY, so that
# each keeps a runtime folder of its own.

readonly E2E_WAYLAND_SCREEN_WIDTH=1024 E2E_WAYLAND_SCREEN_HEIGHT=768

e2e_sway_dir=""       # sway's runtime folder: its Wayland socket and its IPC socket
e2e_weston_dir=""     # weston's runtime folder, screenshots and the pipe of its input module
e2e_wayland_socket="" # the socket of the compositor started last

# e2e_wayland_env: the environment the game gets to start natively on the compositor started last,
# with nothing chosen for it: Qt finds Wayland from the session, as on a desktop.
e2e_wayland_env() {
    echo -u QT_QPA_PLATFORM -u DISPLAY XDG_SESSION_TYPE=wayland "WAYLAND_DISPLAY=$e2e_wayland_socket"
}

e2e_socket_ready() {
    local socket
    for socket in "$1"/wayland-*; do
        [[ -S $socket ]] && { echo "$socket"; return 0; }
    done
    return 1
}

# Sway refuses to run as root; as root it runs as the unprivileged user nobody, in a folder of
# its own that only nobody may enter, while its clients, root, may enter any.
e2e_start_sway() {
    local as_user=()
    e2e_sway_dir="$e2e_work/sway"
    mkdir -m 700 "$e2e_sway_dir"
    cat >"$e2e_sway_dir/config" <<CONFIG
xwayland disable
output HEADLESS-1 resolution ${E2E_WAYLAND_SCREEN_WIDTH}x$E2E_WAYLAND_SCREEN_HEIGHT bg #336699 solid_color
CONFIG
    if [[ $(id -u) -eq 0 ]]; then
        chmod 711 "$e2e_work"
        chown -R nobody:nogroup "$e2e_sway_dir"
        as_user=(runuser -u nobody --)
    fi
    "${as_user[@]}" env -i PATH="$PATH" HOME="$e2e_sway_dir" XDG_RUNTIME_DIR="$e2e_sway_dir" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        sway --config "$e2e_sway_dir/config" >"$e2e_work/sway.log" 2>&1 &
    e2e_pids+=($!)
    e2e_wait_until 10 e2e_socket_ready "$e2e_sway_dir" >/dev/null || e2e_fail "sway did not start (see sway.log)"
    e2e_wayland_socket=$(e2e_socket_ready "$e2e_sway_dir")
    export SWAYSOCK
    SWAYSOCK=$(echo "$e2e_sway_dir"/sway-ipc.*.sock)
}

# e2e_sway_window TITLE: prints the window titled exactly TITLE as sway's tree has it, in one line
# of JSON, or fails.
e2e_sway_window() {
    swaymsg -t get_tree | jq -ce --arg title "$1" 'first(.. | select(.name? == $title and .pid? != null))'
}

# e2e_sway_press_key KEY: presses KEY (an XKB key name: Return) on a virtual keyboard. A new
# keyboard needs a moment before the focused window takes keys from it.
e2e_sway_press_key() {
    WAYLAND_DISPLAY=$e2e_wayland_socket wtype -s 300 -k "$1"
}

# e2e_sway_screenshot NAME: saves the screen as NAME.png in the work folder and prints its path.
e2e_sway_screenshot() {
    WAYLAND_DISPLAY=$e2e_wayland_socket grim "$e2e_work/$1.png"
    echo "$e2e_work/$1.png"
}

# e2e_start_weston INPUT_MODULE: weston with its desktop shell on the headless backend, drawing with
# pixman so that it can take screenshots, and with the test's input module.
e2e_start_weston() {
    e2e_weston_dir="$e2e_work/weston"
    mkdir -m 700 "$e2e_weston_dir"
    mkfifo "$e2e_weston_dir/input"
    # --debug lets weston-screenshooter take screenshots and weston-debug read the scene graph.
    (cd "$e2e_weston_dir" && XDG_RUNTIME_DIR="$e2e_weston_dir" E2E_WESTON_INPUT="$e2e_weston_dir/input" \
        exec weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 \
        --width="$E2E_WAYLAND_SCREEN_WIDTH" --height="$E2E_WAYLAND_SCREEN_HEIGHT" \
        --socket=wayland-0 --modules="$1") >"$e2e_work/weston.log" 2>&1 &
    e2e_pids+=($!)
    e2e_wait_until 10 e2e_socket_ready "$e2e_weston_dir" >/dev/null || e2e_fail "weston did not start (see weston.log)"
    e2e_wayland_socket=$(e2e_socket_ready "$e2e_weston_dir")
    # The desktop shell's panel is up once its helper has drawn it.
    e2e_wait_until 10 e2e_weston_has "panel for output" || e2e_fail "weston's shell did not start"
}

e2e_weston_scene() {
    WAYLAND_DISPLAY=$e2e_wayland_socket timeout 5 weston-debug scene-graph 2>/dev/null
}

e2e_weston_has() {
    e2e_weston_scene | grep -qF "$1"
}

# e2e_weston_window TITLE: prints "X Y WIDTH HEIGHT", the place of the opaque part of the window
# titled exactly TITLE on the screen: its client area, without the title bar Qt draws. Fails
# when there is no such window.
e2e_weston_window() {
    e2e_weston_scene | awk -v title="top-level window '$1' of" '
        index($0, title) { found = 1; next }
        found && /\[opaque: / {
            gsub(/[^0-9 ]/, " ")
            split($0, n, " +")
            print n[2], n[3], n[4] - n[2], n[5] - n[3]
            exit 0
        }
        found && /View [0-9]+ / { exit 1 }
        END { if (!found) exit 1 }'
}

# e2e_weston_input COMMAND: hands the input module one command (key CODE, or click X Y BUTTON).
e2e_weston_input() {
    echo "$1" >"$e2e_weston_dir/input"
}

# e2e_weston_screenshot NAME: saves the screen as NAME.png in the work folder and prints its path.
e2e_weston_screenshot() {
    local shot
    rm -f "$e2e_weston_dir"/wayland-screenshot-*.png
    (cd "$e2e_weston_dir" && WAYLAND_DISPLAY=$e2e_wayland_socket weston-screenshooter) ||
        e2e_fail "weston took no screenshot"
    shot=$(echo "$e2e_weston_dir"/wayland-screenshot-*.png)
    mv "$shot" "$e2e_work/$1.png"
    echo "$e2e_work/$1.png"
}

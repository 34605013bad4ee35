# SPDX-License-Identifier: MIT
# Wayland compositors for the end-to-end tests and benchmarks, started headless: sway, which draws
# the title bars of its windows itself, weston, which leaves them to its clients, and the desktops'
# own, GNOME's mutter (which leaves them to its clients too) and KDE's KWin (which draws them).
# Source it after lib.sh, once e2e_init has run. Every process started here is ended by its PID on
# exit.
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

# e2e_full_unwind: the LeakSanitizer option the game needs on Wayland in the sanitizer build, where
# the memory Qt's Wayland plugin keeps is suppressed by library, which only a full unwind of each
# allocation shows (see tests/lsan.supp).
e2e_full_unwind() {
    echo "LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0"
}

# e2e_expect_native NAME: the game runs natively on Wayland, with Qt's Wayland plugin loaded.
e2e_expect_native() {
    grep -q 'libqwayland' "/proc/$e2e_program_pid/maps" || e2e_fail "$1: the game does not run natively on Wayland"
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
        # setpriv runs sway in its own process, which the clean-up then ends itself; runuser would
        # stay between them and, killed, leave sway running.
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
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
# titled exactly TITLE on the screen: its client area without a title bar Qt draws, or the whole
# window where it is opaque throughout, a title bar of the game's own included. Fails when there is
# no such window.
e2e_weston_window() {
    e2e_weston_scene | awk -v title="top-level window '$1' of" '
        function print_box(line) {
            gsub(/[^0-9 ]/, " ", line)
            split(line, n, " +")
            print n[2], n[3], n[4] - n[2], n[5] - n[3]
            exit 0
        }
        index($0, title) { found = 1; next }
        found && /position: / { position = $0 }
        found && /\[opaque: / { print_box($0) }
        found && /\[fully opaque\]/ { print_box(position) }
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

# What e2e_answer_until and the tests ask of sway and weston: whether a window titled TITLE is
# there (COMPOSITOR_shows TITLE, COMPOSITOR_hides TITLE), and the answer to the box in front, Return.
sway_shows() { e2e_sway_window "$1" >/dev/null; }
sway_hides() { ! sway_shows "$1"; }
sway_answer() { e2e_sway_press_key Return; }
weston_shows() { e2e_weston_window "$1" >/dev/null; }
weston_hides() { ! weston_shows "$1"; }
weston_answer() { e2e_weston_input "key 28"; } # Return

# The desktops' own compositors, mutter (GNOME) and KWin (KDE Plasma), tell the test nothing of
# their windows and take input and give screenshots only through D-Bus: each runs in a D-Bus
# session of its own, with a helper that takes the test's input commands (e2e_input_command).

# Debian's python3, which has the D-Bus, GLib and AT-SPI modules of Debian's packages; another
# python3 earlier on PATH may lack them.
readonly E2E_PYTHON=/usr/bin/python3

# e2e_require_python_modules MODULE...: ends the test as skipped unless Debian's python3 has them.
e2e_require_python_modules() {
    local module
    for module in "$@"; do
        "$E2E_PYTHON" -c "import $module" 2>/dev/null && continue
        echo "e2e SKIPPED: python3 module $module not found (scripts/install-deps.sh test installs it)" >&2
        exit "$E2E_SKIPPED"
    done
}

# The environment of the desktop's programs and the test's helpers: the session's folder as their
# runtime folder and a home inside it, so that what they keep (settings, caches, the sockets of
# PipeWire and of the accessibility bus) stays in the work folder. Run them as
# env "${e2e_session_env[@]}" COMMAND..., whose process is COMMAND's own.
e2e_session_env=()

# e2e_start_session_bus FOLDER: a D-Bus session bus with its socket in FOLDER, which every process
# started after it joins, the game too. The services it starts on demand, the accessibility bus
# among them, get the session's environment.
e2e_start_session_bus() {
    e2e_session_env=(XDG_RUNTIME_DIR="$1" HOME="$1/home")
    mkdir -p "$1/home"
    env "${e2e_session_env[@]}" dbus-daemon --session --nofork --address="unix:path=$1/bus" \
        --print-address=3 3>"$1/bus-address" >"$e2e_work/dbus.log" 2>&1 &
    e2e_pids+=($!)
    # The bus prints its address once it takes connections.
    e2e_wait_until "$E2E_PATIENCE" test -s "$1/bus-address" ||
        e2e_fail "the D-Bus session did not start (see dbus.log)"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$1/bus"
}

e2e_input_to=""   # the input helper's standard input
e2e_input_from="" # and its answers

# e2e_start_input_helper NAME COMMAND...: starts a helper that takes commands on its standard input,
# one a line, answers each with a line, "ok" or what went wrong, and first says "ready". Its
# standard error goes to NAME.log.
e2e_start_input_helper() {
    local name=$1 ready
    shift
    mkfifo "$e2e_work/$name.commands" "$e2e_work/$name.answers"
    "$@" <"$e2e_work/$name.commands" >"$e2e_work/$name.answers" 2>"$e2e_work/$name.log" &
    e2e_pids+=($!)
    exec {e2e_input_to}>"$e2e_work/$name.commands" {e2e_input_from}<"$e2e_work/$name.answers"
    read -r -t "$E2E_PATIENCE" -u "$e2e_input_from" ready && [[ $ready == ready ]] ||
        e2e_fail "$name did not start (see $name.log)"
}

# e2e_input_command COMMAND: hands the input helper one command and waits for it to be done.
e2e_input_command() {
    local answer
    # In a subshell, which a helper that has ended kills with SIGPIPE, not the test.
    (echo "$1" >&"$e2e_input_to") || e2e_fail "the input helper has ended (see its log)"
    read -r -t "$E2E_PATIENCE" -u "$e2e_input_from" answer || e2e_fail "no answer to '$1' (see the helper's log)"
    [[ $answer == ok ]] || e2e_fail "$answer"
}

# What a GNOME session tells every program it starts of its desktop.
readonly E2E_GNOME_SESSION=(XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome DESKTOP_SESSION=gnome)

e2e_mutter_dir="" # mutter's runtime folder: its Wayland socket, its D-Bus session and PipeWire's

# e2e_start_mutter: mutter as GNOME runs it, on Wayland without X11, headless with one virtual
# monitor, and PipeWire with its session manager, through which mutter casts the screen. Mutter
# takes input only from a remote desktop session and has no screenshot call of its own:
# mutter_remote.py holds a remote desktop session linked to a screen cast for the whole test.
e2e_start_mutter() {
    e2e_require mutter pipewire wireplumber gst-launch-1.0 dbus-daemon
    e2e_require_python_modules dbus gi
    e2e_mutter_dir="$e2e_work/mutter"
    mkdir -m 700 "$e2e_mutter_dir"
    e2e_start_session_bus "$e2e_mutter_dir"
    local program
    for program in pipewire wireplumber; do
        env "${e2e_session_env[@]}" "$program" >"$e2e_work/$program.log" 2>&1 &
        e2e_pids+=($!)
    done
    e2e_wait_until "$E2E_PATIENCE" test -S "$e2e_mutter_dir/pipewire-0" ||
        e2e_fail "pipewire did not start (see pipewire.log)"
    env "${e2e_session_env[@]}" mutter --headless --wayland --no-x11 \
        --wayland-display=wayland-0 --virtual-monitor "${E2E_WAYLAND_SCREEN_WIDTH}x$E2E_WAYLAND_SCREEN_HEIGHT" \
        >"$e2e_work/mutter.log" 2>&1 &
    e2e_pids+=($!)
    # Mutter draws with the software renderer: its socket may take several seconds.
    e2e_wait_until "$E2E_PATIENCE" e2e_socket_ready "$e2e_mutter_dir" >/dev/null ||
        e2e_fail "mutter did not start (see mutter.log)"
    e2e_wayland_socket=$(e2e_socket_ready "$e2e_mutter_dir")
    e2e_start_input_helper mutter-remote \
        env "${e2e_session_env[@]}" "$E2E_PYTHON" "$(dirname "${BASH_SOURCE[0]}")/mutter_remote.py"
}

# e2e_mutter_screenshot NAME: saves the screen as NAME.png in the work folder and prints its path.
e2e_mutter_screenshot() {
    e2e_input_command "screenshot $e2e_work/$1.png"
    echo "$e2e_work/$1.png"
}

e2e_kwin_dir="" # KWin's runtime folder: its Wayland socket, its D-Bus session and its copy

# e2e_start_kwin INPUT_CLIENT: KWin on its virtual backend, with the test's fake input client
# (kwin_input.c). KWin's own binary carries the file capability cap_sys_resource, which a
# container cannot grant, so that running it fails for every user; a copy has no capability and
# runs, as long as it keeps the name kwin_wayland, by which KWin finds its platform plugins. The
# two variables open KWin's screenshots and fake input to any client, as a test needs.
e2e_start_kwin() {
    e2e_require kwin_wayland dbus-daemon
    e2e_require_python_modules dbus
    [[ -x $1 ]] || e2e_fail "no fake input client at $1"
    e2e_kwin_dir="$e2e_work/kwin"
    mkdir -m 700 "$e2e_kwin_dir"
    cp "$(command -v kwin_wayland)" "$e2e_kwin_dir/kwin_wayland"
    e2e_start_session_bus "$e2e_kwin_dir"
    KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 QT_LOGGING_RULES=kwin_scripting.debug=true \
        env "${e2e_session_env[@]}" "$e2e_kwin_dir/kwin_wayland" --virtual \
        --width "$E2E_WAYLAND_SCREEN_WIDTH" --height "$E2E_WAYLAND_SCREEN_HEIGHT" --socket wayland-0 \
        --no-lockscreen --no-global-shortcuts --no-kactivities >"$e2e_work/kwin.log" 2>&1 &
    e2e_pids+=($!)
    e2e_wait_until "$E2E_PATIENCE" e2e_socket_ready "$e2e_kwin_dir" >/dev/null ||
        e2e_fail "KWin did not start (see kwin.log)"
    e2e_wayland_socket=$(e2e_socket_ready "$e2e_kwin_dir")
    WAYLAND_DISPLAY=$e2e_wayland_socket e2e_start_input_helper kwin-input "$1"
}

# e2e_kwin_script NAME SOURCE: KWin runs the script SOURCE; what it prints goes to kwin.log.
e2e_kwin_script() {
    local script="$e2e_work/kwin-$1-$RANDOM.js"
    echo "$2" >"$script"
    env "${e2e_session_env[@]}" dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript "string:$script" "string:$(basename "$script")" >/dev/null &&
        env "${e2e_session_env[@]}" dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
            org.kde.kwin.Scripting.start >/dev/null || e2e_fail "KWin took no script $1"
}

# e2e_kwin_close TITLE: KWin closes the window titled TITLE, as its task bar's close does.
e2e_kwin_close() {
    e2e_kwin_script close "workspace.clientList().forEach(function (client) {
    if (client.caption === \"$1\") client.closeWindow(); });"
}

# e2e_kwin_app_id TITLE: prints the app id KWin knows the window titled TITLE by.
e2e_kwin_app_id() {
    local marker="app-id-$RANDOM"
    e2e_kwin_script app-id "workspace.clientList().forEach(function (client) {
    if (client.caption === \"$1\") print(\"$marker \" + client.desktopFileName + \" \" + client.resourceClass); });"
    e2e_wait_until 10 grep -q "$marker" "$e2e_work/kwin.log" || e2e_fail "KWin did not tell the app id of «$1»"
    grep -o "$marker .*" "$e2e_work/kwin.log" | cut -d' ' -f2-
}

# e2e_kwin_screenshot NAME: saves the screen as NAME.png in the work folder and prints its path.
e2e_kwin_screenshot() {
    env "${e2e_session_env[@]}" "$E2E_PYTHON" "$(dirname "${BASH_SOURCE[0]}")/kwin_screenshot.py" \
        "$e2e_work/$1.png" 2>>"$e2e_work/kwin-screenshot.log" ||
        e2e_fail "KWin took no screenshot (see kwin-screenshot.log)"
    echo "$e2e_work/$1.png"
}

# SPDX-License-Identifier: MIT
# End-to-end helpers: a private X display with a window manager, the game started in a folder
# of its own, and real mouse and keyboard input through XTEST. Source this file, then call
# e2e_init first. Every process started here is ended by its PID when the script exits.
#
# Coordinates given to the helpers are pixels of a window's client area, the same numbers the
# game's layout uses, unless a helper says otherwise.

# Debian's ImageMagick; another `convert` earlier on PATH may be a different tool.
readonly E2E_CONVERT=/usr/bin/convert
readonly E2E_SCREEN=1024x768x24
# The titles of the game's windows and message boxes.
readonly E2E_GAME_TITLE="Торнела"
readonly E2E_TASK_TITLE="Задание"
readonly E2E_HINT_TITLE="Подсказка"
readonly E2E_ERROR_TITLE="Ошибка запуска"
# The name of the game's menu entry, which its windows carry as Wayland app id and X11 class.
readonly E2E_APP_ID=io.github.tornela.Tornela
# How long, in seconds, a wait for the display, the game, a window or a repaint lasts before the
# test fails. A loaded machine may take several seconds where an idle one takes milliseconds; how
# fast the game is belongs in the benchmarks (BENCHMARKS.md), not here.
readonly E2E_PATIENCE=60

e2e_pids=()        # processes to end on exit, in the order they were started
e2e_work=""        # temporary folder: the game's working directory, logs and screenshots
e2e_artifacts=""   # where screenshots and logs are kept when the test fails
e2e_program_pid=""
# How the game meets the display: through X11 unless a test says otherwise (env arguments).
e2e_program_env=(QT_QPA_PLATFORM=xcb)

# Prints a message to stderr, saves the evidence and exits with failure.
e2e_fail() {
    echo "e2e FAILED: $*" >&2
    exit 1
}

# ctest's SKIP_RETURN_CODE for these tests: a machine without the tools is not a failed test.
readonly E2E_SKIPPED=77

# e2e_require COMMAND...: ends the test as skipped, naming what is missing, unless every COMMAND
# is there.
e2e_require() {
    local missing=() command
    for command in "$@"; do
        command -v "$command" >/dev/null || missing+=("$command")
    done
    if [[ ${#missing[@]} -gt 0 ]]; then
        echo "e2e SKIPPED: ${missing[*]} not found (scripts/install-deps.sh test installs them)" >&2
        exit "$E2E_SKIPPED"
    fi
}

# e2e_init ARTIFACT_DIR: checks for the tools that drive the display, creates the work folder and
# arms the clean-up.
e2e_init() {
    e2e_require Xvfb openbox xdotool xprop xwininfo import "$E2E_CONVERT"
    e2e_artifacts=$1
    e2e_work=$(mktemp -d "${TMPDIR:-/tmp}/tornela-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
}

e2e_cleanup() {
    local status=$?
    # E2E_KEEP_EVIDENCE=1 keeps the screenshots of a run that passed too, to be looked at.
    if [[ ($status -ne 0 || ${E2E_KEEP_EVIDENCE:-} == 1) && -n "$e2e_artifacts" ]]; then
        e2e_keep_evidence
    fi
    local index
    for ((index = ${#e2e_pids[@]} - 1; index >= 0; index--)); do
        e2e_stop_process "${e2e_pids[index]}"
    done
    [[ -n "$e2e_work" ]] && rm -rf "$e2e_work"
    exit "$status"
}

# Copies the screenshots taken so far, one of the whole screen as it is now and the game's
# output into the artifact folder, so a failed run can be looked at afterwards.
e2e_keep_evidence() {
    rm -rf "$e2e_artifacts"
    mkdir -p "$e2e_artifacts"
    cp "$e2e_work"/*.png "$e2e_work"/*.log "$e2e_artifacts"/ 2>/dev/null || true
    if [[ -n "${DISPLAY:-}" ]]; then
        import -window root "$e2e_artifacts/at-failure.png" 2>/dev/null || true
    fi
    if [[ -f "$e2e_work/program.log" ]]; then
        echo "--- game output (last lines) ---" >&2
        tail -n 20 "$e2e_work/program.log" >&2
    fi
    echo "Screenshots and logs kept in $e2e_artifacts" >&2
}

# Ends one process: politely first, then for sure.
e2e_stop_process() {
    local pid=$1 tries
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for ((tries = 0; tries < 20; tries++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# e2e_wait_until SECONDS COMMAND...: retries COMMAND every tenth of a second until it succeeds;
# fails when the time is up.
e2e_wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

e2e_window_manager_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# e2e_show_log FILE: the last lines of one of the work folder's logs on stderr, for a failure
# whose cause only that log knows.
e2e_show_log() {
    echo "--- $1 (last lines) ---" >&2
    tail -n 20 "$e2e_work/$1" >&2 2>/dev/null || echo "(none)" >&2
}

# Starts Xvfb on a free display and openbox on it, and exports DISPLAY. Where openbox does not come
# up, both logs are shown and a second display is tried while the first is kept, so that Xvfb
# cannot hand out the same number again; only a second failure fails the test.
e2e_start_display() {
    local attempt
    for attempt in 1 2; do
        e2e_try_display "$attempt" && return 0
        echo "e2e: openbox did not start on $DISPLAY (attempt $attempt)" >&2
        e2e_show_log "xvfb-$attempt.log"
        e2e_show_log "openbox-$attempt.log"
    done
    e2e_fail "openbox did not start on a display of its own twice"
}

# e2e_try_display ATTEMPT: one Xvfb and one openbox, their logs named after ATTEMPT.
e2e_try_display() {
    local display_file="$e2e_work/display-$1"
    Xvfb -displayfd 3 -screen 0 "$E2E_SCREEN" -nolisten tcp 3>"$display_file" \
        >"$e2e_work/xvfb-$1.log" 2>&1 &
    e2e_pids+=($!)
    # Xvfb writes its display number once it accepts connections.
    e2e_wait_until "$E2E_PATIENCE" grep -qs '^[0-9]' "$display_file" || e2e_fail "Xvfb did not start (see xvfb-$1.log)"
    export DISPLAY=":$(head -n 1 "$display_file")"
    unset WAYLAND_DISPLAY

    openbox --sm-disable >"$e2e_work/openbox-$1.log" 2>&1 &
    local openbox=$!
    e2e_pids+=("$openbox")
    # An openbox that has ended will not come up later.
    e2e_wait_until "$E2E_PATIENCE" e2e_ready_or_gone "$openbox" && e2e_window_manager_ready
}

# e2e_ready_or_gone PID: the window manager is ready, or process PID has ended.
e2e_ready_or_gone() {
    e2e_window_manager_ready || ! kill -0 "$1" 2>/dev/null
}

# e2e_start_program BINARY RING_SET: starts the game in the work folder with a pr.ini whose
# bytes are RING_SET, a printf format (Windows-1251 bytes as \xNN escapes, lines ending \r\n).
e2e_start_program() {
    # shellcheck disable=SC2059  # the ring set is a format on purpose: it carries the byte escapes
    printf "$2" >"$e2e_work/pr.ini"
    e2e_start_program_as_is "$1"
}

# e2e_start_program_as_is BINARY [FOLDER]: starts the game in the work folder, or in FOLDER
# inside it, with whatever pr.ini is there, if any. FOLDER is entered one name at a time, so it
# may be deeper than a path the system takes whole.
# A small shell stays with the game to write down its exit status when it ends, so that any
# shell, a command substitution too, can read the status: only the parent of a process can wait
# for it, and a shell that is not its parent would get no status at all.
e2e_start_program_as_is() {
    local binary=$1 names name
    [[ -x "$binary" ]] || e2e_fail "no program at $binary"
    IFS=/ read -ra names <<<"${2:-}"
    mkdir -p -m 700 "$e2e_work/runtime"
    rm -f "$e2e_work/program.pid" "$e2e_work/program.status"
    (
        cd "$e2e_work"
        for name in "${names[@]}"; do cd "$name"; done
        env "${e2e_program_env[@]}" XDG_RUNTIME_DIR="$e2e_work/runtime" "$binary" &
        echo $! >"$e2e_work/program.pid"
        status=0
        wait $! || status=$?
        # Renamed into place, so that a reader never finds the file still empty.
        echo "$status" >"$e2e_work/program.status.part"
        mv "$e2e_work/program.status.part" "$e2e_work/program.status"
    ) >"$e2e_work/program.log" 2>&1 &
    e2e_pids+=($!)
    e2e_wait_until "$E2E_PATIENCE" test -s "$e2e_work/program.pid" || e2e_fail "the game did not start"
    e2e_program_pid=$(cat "$e2e_work/program.pid")
    e2e_pids+=("$e2e_program_pid")
}

e2e_program_running() {
    [[ ! -e "$e2e_work/program.status" ]]
}

e2e_program_ended() { ! e2e_program_running; }

# e2e_exit_status [SECONDS]: waits for the game to end and prints its exit status (128 plus the
# signal's number when a signal ended it).
e2e_exit_status() {
    e2e_wait_until "${1:-$E2E_PATIENCE}" test -e "$e2e_work/program.status" || e2e_fail "the game did not end"
    cat "$e2e_work/program.status"
}

# e2e_expect_status NAME STATUS: waits for the game to end, which it must with STATUS.
e2e_expect_status() {
    local status
    status=$(e2e_exit_status)
    [[ $status == "$2" ]] || e2e_fail "$1: the game ended with status $status, not $2"
}

# e2e_expect_quiet NAME: the game has written nothing on its standard output and error.
e2e_expect_quiet() {
    [[ ! -s $e2e_work/program.log ]] || e2e_fail "$1: the game wrote: $(cat "$e2e_work/program.log")"
}

# e2e_answer_until DISPLAY CHECK...: answers the box in front (DISPLAY_answer) and gives CHECK a
# second to come true, again and again for up to 20 seconds: on a busy machine a box that has just
# appeared may not take the first key yet.
e2e_answer_until() {
    local display=$1 deadline=$((SECONDS + 20))
    shift
    until "$display"_answer && e2e_wait_until 1 "$@"; do
        ((SECONDS < deadline)) || return 1
    done
}

# The game never ends by itself: a game that is gone has crashed.
e2e_expect_running() {
    e2e_program_running || e2e_fail "the game has ended by itself"
}

# e2e_find_window TITLE: prints the id of a visible window whose title is exactly TITLE.
e2e_find_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
}

# e2e_wait_window TITLE [SECONDS]: waits for a visible window titled exactly TITLE and prints
# its id; fails at once if the game has ended meanwhile.
e2e_wait_window() {
    local title=$1 deadline=$((SECONDS + ${2:-$E2E_PATIENCE})) window
    until window=$(e2e_find_window "$title"); do
        e2e_program_running || e2e_fail "the game ended before a window titled '$title' appeared"
        ((SECONDS < deadline)) || e2e_fail "no window titled '$title' appeared"
        sleep 0.1
    done
    echo "$window"
}

e2e_window_absent() {
    ! e2e_find_window "$1" >/dev/null
}

# e2e_wait_window_gone TITLE [SECONDS]
e2e_wait_window_gone() {
    e2e_wait_until "${2:-$E2E_PATIENCE}" e2e_window_absent "$1" || e2e_fail "the window titled '$1' is still open"
}

# e2e_press_key WINDOW KEY: gives WINDOW the focus and presses KEY (an X key name: Return).
e2e_press_key() {
    xdotool windowactivate --sync "$1" key --clearmodifiers "$2"
}

# e2e_click WINDOW X Y: a left click at a point of the window.
e2e_click() {
    xdotool mousemove --window "$1" "$2" "$3" sleep 0.1 click 1
}

# e2e_drag WINDOW X1 Y1 X2 Y2: presses the left button at one point of the window, moves with
# the button held to the other and releases it there.
e2e_drag() {
    local window=$1
    xdotool mousemove --window "$window" "$2" "$3" sleep 0.1 mousedown 1 sleep 0.1 \
        mousemove --window "$window" "$4" "$5" sleep 0.1 mouseup 1 sleep 0.1
}

# e2e_screenshot NAME [WINDOW]: saves a screenshot of the window (the whole screen by default)
# as NAME.png in the work folder and prints its path.
e2e_screenshot() {
    local shot="$e2e_work/$1.png"
    import -window "${2:-root}" "$shot"
    echo "$shot"
}

# e2e_screenshot_when NAME WINDOW CHECK [ARGUMENT...]: takes screenshots of WINDOW as NAME.png until
# CHECK ARGUMENT... SHOT succeeds, for up to E2E_PATIENCE seconds, and prints the last one's path:
# on a busy machine the game may repaint a while after the input. CHECK runs in a subshell, so it
# may fail with e2e_fail; run it once more on the shot printed to fail the test with its message.
e2e_screenshot_when() {
    local name=$1 window=$2 deadline=$((SECONDS + E2E_PATIENCE)) shot
    shift 2
    until shot=$(e2e_screenshot "$name" "$window") && ("$@" "$shot") >/dev/null 2>&1; do
        ((SECONDS < deadline)) || break
        sleep 0.2
    done
    echo "$shot"
}

# e2e_pixel SHOT X Y: prints the colour at a point of a screenshot as RRGGBB in upper case.
e2e_pixel() {
    "$E2E_CONVERT" "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# e2e_expect_refusal BINARY WHAT [REASON]: starts the game with the pr.ini in the work folder,
# which it must refuse: one error box, no game window, the file named on standard error (and the
# REASON text, if given) and a failing exit status. Prints how long the box took to appear.
# Removes the pr.ini afterwards.
e2e_expect_refusal() {
    local box status started=$EPOCHREALTIME
    e2e_start_program_as_is "$1"
    box=$(e2e_wait_window "$E2E_ERROR_TITLE")
    local appeared=$EPOCHREALTIME
    e2e_screenshot "refused-$(echo "$2" | tr -c '[:alnum:]' -)" >/dev/null
    e2e_window_absent "$E2E_GAME_TITLE" || e2e_fail "$2: a game window is shown"
    e2e_press_key "$box" Return
    status=$(e2e_exit_status)
    [[ $status != 0 ]] || e2e_fail "$2: the game ended with status 0"
    grep -q "$e2e_work/pr.ini" "$e2e_work/program.log" || e2e_fail "$2: the error does not name the file"
    grep -qF "${3:-}" "$e2e_work/program.log" || e2e_fail "$2: the error does not say «$3»"
    rm -rf "$e2e_work/pr.ini"
    echo "e2e: $2 refused, the error box after $(awk -v from="$started" -v to="$appeared" \
        'BEGIN { printf "%.2f", to - from }') s"
}

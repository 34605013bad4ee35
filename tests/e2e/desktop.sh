# SPDX-License-Identifier: MIT
# The game played natively on a desktop's own compositor, started headless, with a real pointer
# and keyboard: the task box answered, a ring moved by a drag, the move log's new entry read, the
# hint box over the window, kept there when the desktop closes the window behind it, answered, and
# the exit button. The compositor places every window where
# it likes and tells the test nothing of them: the test reads the game's windows and texts as a
# screen reader does (accessible.py) and finds the game's window on the screen by its red ring.
# Source it after lib.sh and compositors.sh, start mutter or KWin, whose input helper takes the
# pointer and keys, then call e2e_play_on_desktop mutter|kwin GAME_BINARY.

# Кр, Ор, Жл in Windows-1251, one code a line with CR LF.
readonly DESKTOP_RING_SET='\xca\xf0\r\n\xce\xf0\r\n\xc6\xeb\r\n'
# The red of ring 1, on platform 1 and at the foot of the preview column, fills a box of this size
# whose top-left corner lies at this point of the client area: found on the screen, it gives the
# window's place.
readonly DESKTOP_RED_BOX="638x114" DESKTOP_RED_CORNER=(14 185)
# Points of the client area inside each ring of the starting stack, with the ring's colour, and the
# same once the top ring has moved to platform 3 ("-FFFF00": anything but yellow).
readonly DESKTOP_STARTED=("19 286 FF0000" "22 260 FF7F00" "26 233 FFFF00")
readonly DESKTOP_MOVED=("19 286 FF0000" "22 260 FF7F00" "26 233 -FFFF00" "292 286 FFFF00")
# Points of the client area: the peg of platform 1, above its stack, a bare corner of the base area
# of platform 3, the hint and exit buttons, and the clock's box, "LEFT TOP WIDTH HEIGHT".
readonly DESKTOP_PEG_1=(71 40) DESKTOP_BASE_3=(285 18) DESKTOP_HINT=(623 217) DESKTOP_EXIT=(623 309)
readonly DESKTOP_CLOCK=(416 12 137 21)
# The hint box with its title bar is larger than this on every compositor; nothing else on the
# screen changes over such a region while it opens and closes.
readonly DESKTOP_BOX_SIZE=(300 120)
readonly DESKTOP_FIRST_ENTRY="01. Жл[1] - 3"
# Linux input codes.
readonly DESKTOP_BUTTON_LEFT=272 DESKTOP_BUTTON_RIGHT=273 DESKTOP_KEY_RETURN=28 DESKTOP_KEY_LEFT_ALT=56 DESKTOP_KEY_F4=62

desktop_x="" desktop_y="" # the client area's top-left corner on the screen
desktop_shot=""            # the screenshot taken last

# desktop_read QUERY...: the game's windows and texts as accessible.py reads them.
desktop_read() {
    env "${e2e_session_env[@]}" timeout 60 "$E2E_PYTHON" "$(dirname "${BASH_SOURCE[0]}")/accessible.py" \
        "$e2e_program_pid" "$@" 2>>"$e2e_work/accessible.log"
}

desktop_shows() {
    grep -qxF "$1" <<<"$(desktop_read windows)"
}

desktop_shows_only() {
    [[ $(desktop_read windows) == "$1" ]]
}

# desktop_log_reads ENTRY: the move log holds ENTRY alone, selected.
desktop_log_reads() {
    [[ $(desktop_read log) == "$1" && $(desktop_read selected) == 0 ]]
}

desktop_answer() {
    e2e_input_command "key $DESKTOP_KEY_RETURN"
}

# desktop_expect_ring_count TITLE: the box titled TITLE speaks of the three rings of pr.ini.
desktop_expect_ring_count() {
    [[ $(desktop_read text "$1") == *"из 3 колец"* ]] || e2e_fail "the box titled $1 does not speak of 3 rings"
}

# desktop_move_to X Y: the pointer to a point of the client area.
desktop_move_to() {
    e2e_input_command "motion $((desktop_x + $1)) $((desktop_y + $2))"
    sleep 0.1
}

desktop_button() {
    e2e_input_command "button $DESKTOP_BUTTON_LEFT $1"
    sleep 0.1
}

# desktop_park_pointer: the pointer to the screen's bottom-right corner, away from every window,
# so that no button of the game looks hovered in a screenshot.
desktop_park_pointer() {
    e2e_input_command "motion $((E2E_WAYLAND_SCREEN_WIDTH - 1)) $((E2E_WAYLAND_SCREEN_HEIGHT - 1))"
}

# desktop_click X Y: a left click at a point of the client area.
desktop_click() {
    desktop_move_to "$1" "$2"
    desktop_button pressed
    desktop_button released
    desktop_park_pointer
}

# desktop_drag X1 Y1 X2 Y2: presses the left button at one point of the client area, moves with it
# held halfway and on to the other point, and releases it there.
desktop_drag() {
    desktop_move_to "$1" "$2"
    desktop_button pressed
    desktop_move_to $((($1 + $3) / 2)) $((($2 + $4) / 2))
    desktop_move_to "$3" "$4"
    desktop_button released
    desktop_park_pointer
}

# desktop_window_place SHOT: prints "X Y", the place of the game's client area on the screen,
# found by the red of its ring 1; fails when the screenshot shows no such red.
desktop_window_place() {
    local red
    red=$("$E2E_CONVERT" "$1" -fill black +opaque '#FF0000' -format '%@' info:)
    [[ $red =~ ^$DESKTOP_RED_BOX\+([0-9]+)\+([0-9]+)$ ]] ||
        e2e_fail "$(basename "$1"): the game's window is not on the screen (the red of ring 1 spans $red)"
    echo "$((BASH_REMATCH[1] - DESKTOP_RED_CORNER[0])) $((BASH_REMATCH[2] - DESKTOP_RED_CORNER[1]))"
}

# desktop_board POINTS SHOT: the game's window is on the screen, and the points named by the array
# POINTS show their colours.
desktop_board() {
    local -n points=$1
    local place left top point x y colour seen
    place=$(desktop_window_place "$2") || exit 1
    read -r left top <<<"$place"
    for point in "${points[@]}"; do
        read -r x y colour <<<"$point"
        seen=$(e2e_pixel "$2" $((left + x)) $((top + y)))
        if [[ $colour == -* ]]; then
            [[ $seen != "${colour#-}" ]] || e2e_fail "$(basename "$2"): the point $x,$y of the window is $seen"
        else
            [[ $seen == "$colour" ]] || e2e_fail "$(basename "$2"): the point $x,$y of the window is $seen, not $colour"
        fi
    done
}

# desktop_changed_region BEFORE SHOT: prints "WIDTH HEIGHT LEFT TOP" of the region of the screen
# where the two screenshots differ, leaving out the game's clock and the corner where the pointer waits.
# Mutter's background is dithered anew in each frame: a change counts from 5 % of a colour's range.
desktop_changed_region() {
    local clock_left=$((desktop_x + DESKTOP_CLOCK[0])) clock_top=$((desktop_y + DESKTOP_CLOCK[1]))
    local width=$E2E_WAYLAND_SCREEN_WIDTH height=$E2E_WAYLAND_SCREEN_HEIGHT
    "$E2E_CONVERT" "$1" "$2" -compose difference -composite -threshold 5% -fill black \
        -draw "rectangle $clock_left,$clock_top $((clock_left + DESKTOP_CLOCK[2])),$((clock_top + DESKTOP_CLOCK[3]))" \
        -draw "rectangle $((width - 32)),$((height - 32)) $width,$height" \
        -format '%@\n' info: 2>/dev/null | sed 's/[x+]/ /g'
}

# desktop_box_over BEFORE SHOT: against BEFORE, SHOT shows a box's worth of new pixels.
desktop_box_over() {
    local width height
    read -r width height _ < <(desktop_changed_region "$1" "$2")
    ((width >= DESKTOP_BOX_SIZE[0] && height >= DESKTOP_BOX_SIZE[1])) ||
        e2e_fail "$(basename "$2"): no box on the screen (changes over ${width}×$height pixels only)"
}

# desktop_box_gone BEFORE SHOT: the window as after the move, and nothing of a box's size left.
desktop_box_gone() {
    local width height
    desktop_board DESKTOP_MOVED "$2"
    read -r width height _ < <(desktop_changed_region "$1" "$2")
    ((width < DESKTOP_BOX_SIZE[0] || height < DESKTOP_BOX_SIZE[1])) ||
        e2e_fail "$(basename "$2"): a box of ${width}×$height pixels is still on the screen"
}

# desktop_shot_shows COMPOSITOR NAME CHECK [ARGUMENT...]: takes a screenshot as NAME.png and runs
# CHECK ARGUMENT... SHOT on it, quietly.
desktop_shot_shows() {
    local compositor=$1 name=$2
    shift 2
    desktop_shot=$("e2e_${compositor}_screenshot" "$name") && ("$@" "$desktop_shot") >/dev/null 2>&1
}

# desktop_expect_on_screen COMPOSITOR NAME CHECK [ARGUMENT...]: takes screenshots as NAME.png until
# CHECK ARGUMENT... SHOT succeeds, for up to E2E_PATIENCE seconds, as a busy machine may draw late;
# fails with CHECK's message on the last one.
desktop_expect_on_screen() {
    e2e_wait_until "$E2E_PATIENCE" desktop_shot_shows "$@" || {
        shift 2
        "$@" "$desktop_shot"
    }
}

# desktop_close_behind_box COMPOSITOR BEFORE: the desktop is asked to close the game's window while
# the hint box is open, as a player would: on mutter by a click on the window, which gives it the
# keyboard, and Alt+F4; on KWin by its close, as its task bar asks. The game goes on, and the box
# stays on the screen (against BEFORE, a screenshot without it).
desktop_close_behind_box() {
    if [[ $1 == kwin ]]; then
        local title app_id
        for title in "$E2E_GAME_TITLE" "$E2E_HINT_TITLE"; do
            app_id=$(e2e_kwin_app_id "$title")
            [[ $app_id == "$E2E_APP_ID $E2E_APP_ID" ]] || e2e_fail "kwin: «$title» has the app id and class $app_id"
        done
        echo "e2e: KWin knows the window and the hint box as $E2E_APP_ID"
    fi
    if [[ $1 == mutter ]]; then
        desktop_click "${DESKTOP_BASE_3[@]}"
        e2e_input_command "key $DESKTOP_KEY_LEFT_ALT $DESKTOP_KEY_F4"
    else
        e2e_kwin_close "$E2E_GAME_TITLE"
    fi
    ! e2e_wait_until 3 e2e_program_ended || e2e_fail "$1: closing the window behind the hint box ended the game"
    # Mutter gives the keyboard back to a box it knows for a dialog of the window, as X11 window
    # managers do, and then Alt+F4 closes the box alone: the game goes on, and the box is opened
    # again for what follows.
    if [[ $1 == mutter ]] && ! desktop_shows "$E2E_HINT_TITLE"; then
        e2e_wait_until "$E2E_PATIENCE" desktop_shows "$E2E_GAME_TITLE" || e2e_fail "mutter: the window is gone"
        echo "e2e: on mutter Alt+F4 after a click on the window closed the hint box alone"
        desktop_click "${DESKTOP_HINT[@]}"
        e2e_wait_until "$E2E_PATIENCE" desktop_shows "$E2E_HINT_TITLE" || e2e_fail "mutter: no hint box again"
    fi
    desktop_shows "$E2E_HINT_TITLE" || e2e_fail "$1: the hint box is gone with the close of the window"
    desktop_expect_on_screen "$1" hint-box-kept desktop_box_over "$2"
    echo "e2e: on $1 the game's window, closed behind the hint box, stayed, and so did the box"
}

# e2e_play_on_desktop COMPOSITOR GAME_BINARY
e2e_play_on_desktop() {
    local compositor=$1 before width height left top
    e2e_require_python_modules gi.repository.Atspi
    # The accessibility bus is started before the game: started on demand while Qt starts, it
    # would come too late, and Qt would keep accessibility off.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
        e2e_fail "no accessibility bus (at-spi2-core)"
    # shellcheck disable=SC2059  # the ring set is a format on purpose: it carries the byte escapes
    printf "$DESKTOP_RING_SET" >"$e2e_work/pr.ini"
    e2e_program_env=($(e2e_wayland_env) QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$(e2e_full_unwind)")
    [[ $compositor != mutter ]] || e2e_program_env+=("${E2E_GNOME_SESSION[@]}")
    e2e_start_program_as_is "$2"

    e2e_wait_until "$E2E_PATIENCE" desktop_shows "$E2E_TASK_TITLE" || e2e_fail "$compositor: no task box"
    e2e_expect_native "$compositor"
    desktop_expect_ring_count "$E2E_TASK_TITLE"
    # The first screenshot also waits for the compositor's screenshots to be there.
    e2e_wait_until "$E2E_PATIENCE" desktop_shot_shows "$compositor" task-box true ||
        e2e_fail "$compositor took no screenshot"
    e2e_answer_until desktop desktop_shows_only "$E2E_GAME_TITLE" ||
        e2e_fail "$compositor: the task box was not answered"
    desktop_expect_on_screen "$compositor" started desktop_board DESKTOP_STARTED
    read -r desktop_x desktop_y <<<"$(desktop_window_place "$desktop_shot")"
    echo "e2e: $compositor placed the game's window at $desktop_x,$desktop_y"

    desktop_drag "${DESKTOP_PEG_1[@]}" "${DESKTOP_BASE_3[@]}"
    desktop_expect_on_screen "$compositor" moved desktop_board DESKTOP_MOVED
    before=$desktop_shot
    e2e_wait_until "$E2E_PATIENCE" desktop_log_reads "$DESKTOP_FIRST_ENTRY" ||
        e2e_fail "$compositor: the move log reads «$(desktop_read log)», selected: $(desktop_read selected)"
    echo "e2e: on $compositor a drag moved a ring, and the move log reads «$DESKTOP_FIRST_ENTRY», selected"

    desktop_click "${DESKTOP_HINT[@]}"
    e2e_wait_until "$E2E_PATIENCE" desktop_shows "$E2E_HINT_TITLE" || e2e_fail "$compositor: no hint box"
    desktop_expect_ring_count "$E2E_HINT_TITLE"
    desktop_expect_on_screen "$compositor" hint-box desktop_box_over "$before"
    read -r width height left top < <(desktop_changed_region "$before" "$desktop_shot")
    echo "e2e: with the hint box the screen changed over ${width}×$height pixels at $left,$top"
    desktop_close_behind_box "$compositor" "$before"
    e2e_answer_until desktop desktop_shows_only "$E2E_GAME_TITLE" ||
        e2e_fail "$compositor: the hint box was not answered"
    desktop_expect_on_screen "$compositor" hint-box-answered desktop_box_gone "$before"
    echo "e2e: on $compositor the hint box came in front of the game and went"

    desktop_click "${DESKTOP_EXIT[@]}"
    e2e_expect_status "$compositor" 0
    e2e_expect_quiet "$compositor"
    echo "e2e: on $compositor the exit button ended the game"
}

# SPDX-License-Identifier: MIT
# The start-up, memory and idle measurements that bench/startup.sh and bench/windows_startup.sh
# share. Source it after tests/e2e/lib.sh and set, before calling run_startup_benchmark:
#   GAME, BASELINE      the two programs, and WINDOW_TITLE[program] the title of each main window;
#   EARLIER_GAME        optionally the game of another commit, run in the same turns and shown
#                       beside the game, so that two commits are compared under the same load;
#   RUNNER              the command that runs a program (empty, or wine), LAUNCH_ENV its environment;
#   RUNS, IDLE_SECONDS  how often and how long (IDLE_SECONDS=0: start-up and memory only);
#   SERVER_PID, SERVER_NAME  optionally a process both programs wake (wineserver), whose idle CPU
#                       is shown as well;
#   FIRST_FRAME_CLOCK   optionally a start clock (bench/StartClock.h: first_frame_clock, or
#                       first_map_clock under Wine), preloaded into every start. The start-up is
#                       then timed by the program's own process to its first frame (the task
#                       box's), with no tool asking the display server again and again meanwhile,
#                       which took processor time from the start it measured; and the processor
#                       time each program has used up to then is shown too: other work on the
#                       machine changes it far less than the wall-clock start-up. Without a clock,
#                       the start-up is timed to the task box's window being seen on the display.

# launch COMMAND...: starts COMMAND with LAUNCH_ENV in the work folder, where the game finds the
# sample pr.ini, as a child of this shell. (The harness's e2e_start_program_as_is looks for the new
# PID every tenth of a second, too coarse to time a start-up of some 50 ms.)
launch() {
    (cd "$e2e_work" && exec env "${LAUNCH_ENV[@]}" "$@") >>"$e2e_work/program.log" 2>&1 &
    e2e_program_pid=$!
    e2e_pids+=("$e2e_program_pid")
}

now_ns() { date +%s%N; }

# Every figure, one line per run, under "MEASURE PROGRAM".
declare -A samples
record() { samples[$1]+="$2"$'\n'; }

median() { sort -g | awk '{ value[NR] = $1 } END { print (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'; }

# Answers the task box and waits for the program's main window; prints the window's id.
answer_task() {
    local task
    task=$(e2e_wait_window "$E2E_TASK_TITLE")
    e2e_press_key "$task" Return
    e2e_wait_window "${WINDOW_TITLE[$1]}"
}

# The program has exited once its process is gone or is a zombie waiting to be reaped.
program_exited() {
    [[ ! -e /proc/$e2e_program_pid ]] || [[ $(awk '{ print $3 }' "/proc/$e2e_program_pid/stat") == Z ]]
}

# Closes the window through the window manager, as its close button does, and reaps the program.
close_window() {
    e2e_press_key "$1" alt+F4
    e2e_wait_until 10 program_exited || e2e_fail "the program is still running after its window was closed"
    wait "$e2e_program_pid" || e2e_fail "the program exited with status $? after its window was closed"
    local pid kept=()
    for pid in "${e2e_pids[@]}"; do
        [[ $pid == "$e2e_program_pid" ]] || kept+=("$pid")
    done
    e2e_pids=("${kept[@]}")
}

# task_box_shown CLOCK_FILE: whether the program's task box is on the display: by its clock, or
# else as the display server sees it.
task_box_shown() {
    if [[ -n ${FIRST_FRAME_CLOCK:-} ]]; then
        [[ -s $1 ]]
    else
        xdotool search --onlyvisible --name "^$E2E_TASK_TITLE\$" >/dev/null 2>&1
    fi
}

# startup_run PROGRAM: records the time from the start to the task box being shown, and the peak
# resident memory of a whole session: start, answer, main window, close.
startup_run() {
    local program=$1 started mapped window rss_file="$e2e_work/rss" start_second=$SECONDS
    local clock="$e2e_work/first-frame" clock_env=() used pause=0.002
    rm -f "$clock"
    if [[ -n ${FIRST_FRAME_CLOCK:-} ]]; then
        clock_env=(LD_PRELOAD="$FIRST_FRAME_CLOCK" FIRST_FRAME_CLOCK_FILE="$clock")
        pause=0.05  # the clock, not this loop, tells the time
    fi
    started=$(now_ns)
    launch env "${clock_env[@]}" /usr/bin/time -f %M -o "$rss_file" "${RUNNER[@]}" "$program"
    until task_box_shown "$clock"; do
        ! program_exited || e2e_fail "$program ended before its task box appeared"
        ((SECONDS - start_second < 20)) || e2e_fail "$program showed no task box"
        sleep "$pause"
    done
    if [[ -n ${FIRST_FRAME_CLOCK:-} ]]; then
        read -r mapped used <"$clock"
        record "framecpu $program" "$(awk -v ns="$used" 'BEGIN { print ns / 1e6 }')"
    else
        mapped=$(now_ns)
    fi
    window=$(answer_task "$program")
    sleep 1
    close_window "$window"
    record "startup $program" "$(awk -v ns=$((mapped - started)) 'BEGIN { print ns / 1e6 }')"
    record "rss $program" "$(awk -v kib="$(cat "$rss_file")" 'BEGIN { print kib / 1024 }')"
}

# CPU nanoseconds and context switches of all the program's threads so far.
cpu_and_switches() {
    local pid=$1 ns=0 switches=0 task run_ns _ field value
    for task in /proc/"$pid"/task/*; do
        read -r run_ns _ <"$task/schedstat"
        ns=$((ns + run_ns))
        while read -r field value; do
            [[ $field == voluntary_ctxt_switches: || $field == nonvoluntary_ctxt_switches: ]] &&
                switches=$((switches + value))
        done <"$task/status"
    done
    echo "$ns $switches"
}

# idle_run PROGRAM: records the share of one core the program takes, and its context switches per
# second, while it sits with its main window shown and nothing happening but its timers.
idle_run() {
    local program=$1 window cpu0 switches0 cpu1 switches1 server0=0 server1=0 _
    launch "${RUNNER[@]}" "$program"
    window=$(answer_task "$program")
    sleep 2  # let the start-up settle
    read -r cpu0 switches0 < <(cpu_and_switches "$e2e_program_pid")
    [[ -z $SERVER_PID ]] || read -r server0 _ < <(cpu_and_switches "$SERVER_PID")
    sleep "$IDLE_SECONDS"
    read -r cpu1 switches1 < <(cpu_and_switches "$e2e_program_pid")
    [[ -z $SERVER_PID ]] || read -r server1 _ < <(cpu_and_switches "$SERVER_PID")
    close_window "$window"
    record "cpu $program" "$(awk -v ns=$((cpu1 - cpu0)) -v s="$IDLE_SECONDS" 'BEGIN { print ns / (s * 1e9) * 100 }')"
    record "servercpu $program" "$(awk -v ns=$((server1 - server0)) -v s="$IDLE_SECONDS" 'BEGIN { print ns / (s * 1e9) * 100 }')"
    record "wakeups $program" "$(awk -v n=$((switches1 - switches0)) -v s="$IDLE_SECONDS" 'BEGIN { print n / s }')"
}

# alternately RUN: calls RUN with the game (and the earlier game) and with the baseline in turn,
# RUNS times each.
alternately() {
    local run program
    for ((run = 1; run <= RUNS; run++)); do
        for program in "$GAME" ${EARLIER_GAME:+"$EARLIER_GAME"} "$BASELINE"; do
            "$1" "$program"
        done
    done
}

# run_startup_benchmark: both measurements, then the table of medians.
run_startup_benchmark() {
    echo "Start-up and peak memory: $RUNS runs each, alternately" >&2
    alternately startup_run
    if ((IDLE_SECONDS > 0)); then
        echo "Idle cost over $IDLE_SECONDS s: $RUNS runs each, alternately" >&2
        alternately idle_run
    fi

    local earlier_columns=()
    [[ -z ${EARLIER_GAME:-} ]] || earlier_columns=(earlier earlier/base)
    printf '%-36s %10s %10s %10s %10s' "median of $RUNS runs" game baseline game-base game/base
    [[ ${#earlier_columns[@]} -eq 0 ]] || printf ' %13s' "${earlier_columns[@]}"
    echo
    local measures=("startup:start-up to task box (ms)" "rss:peak resident memory (MiB)")
    [[ -z ${FIRST_FRAME_CLOCK:-} ]] || measures+=("framecpu:processor time to first frame (ms)")
    if ((IDLE_SECONDS > 0)); then
        measures+=("cpu:idle CPU (% of one core)" "wakeups:idle wakeups (per second)")
        [[ -z $SERVER_PID ]] || measures+=("servercpu:idle CPU of ${SERVER_NAME} (%)")
    fi
    local measure key game base earlier program
    for measure in "${measures[@]}"; do
        key=${measure%%:*}
        game=$(printf '%s' "${samples[$key $GAME]}" | median)
        base=$(printf '%s' "${samples[$key $BASELINE]}" | median)
        awk -v name="${measure#*:}" -v game="$game" -v base="$base" 'BEGIN {
            printf "%-36s %10.3f %10.3f %10.3f %10s", name, game, base, game - base,
                (base > 0 ? sprintf("%.3f", game / base) : "-") }'
        if [[ -n ${EARLIER_GAME:-} ]]; then
            earlier=$(printf '%s' "${samples[$key $EARLIER_GAME]}" | median)
            awk -v earlier="$earlier" -v base="$base" 'BEGIN {
                printf " %13.3f %13s", earlier, (base > 0 ? sprintf("%.3f", earlier / base) : "-") }'
        fi
        echo
    done
    for measure in "${measures[@]}"; do
        key=${measure%%:*}
        for program in "$GAME" ${EARLIER_GAME:+"$EARLIER_GAME"} "$BASELINE"; do
            printf 'all %s %s: %s\n' "$key" "$program" "$(printf '%s' "${samples[$key $program]:-}" | tr '\n' ' ')"
        done
    done >&2
}

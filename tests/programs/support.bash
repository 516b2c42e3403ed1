# What the program tests share. Their one argument is the build folder.
set -uo pipefail
build=$1
scratch=$(mktemp -d)
started=()
failures=0

finish() {
    local status=$?
    ((${#started[@]} == 0)) || kill "${started[@]}" 2>/dev/null
    wait
    rm -rf "$scratch"
    exit $((status || failures > 0))
}
trap finish EXIT

complain() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# eventually COMMAND...: waits up to a minute for it to succeed
eventually() {
    for _ in $(seq 600); do
        "$@" >/dev/null 2>&1 && return
        sleep 0.1
    done
    complain "it never came about that: $*"
    exit 1
}

# start_display WIDTHxHEIGHT: a desktop of the test's own, and an empty folder for the game
start_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$scratch/display" 2>/dev/null &
    started+=($!)
    eventually grep . "$scratch/display"
    export DISPLAY=:$(<"$scratch/display") XDG_DATA_HOME=$scratch/data SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none
}

# Sets game, window, WIDTH and HEIGHT. The game's log goes to $scratch/log.
open_game() {
    "$build/varnisk" 2>"$scratch/log" &
    game=$!
    started+=("$game")
    eventually test -f "$scratch/data/varnisk/store.db"
    # The window may still be on its way to the screen.
    eventually xdotool search --onlyvisible --name '^Varnisk$'
    window=$(xdotool search --onlyvisible --name '^Varnisk$')
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

# A request to end reaches the frame loop as the same event as closing the window.
close_game() {
    kill -TERM "$game"
    wait "$game" || complain "the game ended with status $?: $(tail "$scratch/log")"
}

# The game in a real window, on a display of its own: its shape, its folder and a clean end.
source "$(dirname "$0")/support.bash"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
started+=($!)
eventually grep . "$scratch/display"
export DISPLAY=:$(<"$scratch/display") XDG_DATA_HOME=$scratch/data SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none

"$build/varnisk" 2>"$scratch/log" &
game=$!
started+=("$game")
eventually test -f "$scratch/data/varnisk/store.db"
window=$(xdotool search --onlyvisible --name '^Varnisk$') || complain "there is no window named Varnisk"
eval "$(xdotool getwindowgeometry --shell "$window")"
((HEIGHT <= 800 && HEIGHT > 600 && WIDTH < HEIGHT)) || complain "the window is ${WIDTH}x$HEIGHT on a 1280x800 desktop"

xdotool windowsize "$window" 900 500 sleep 0.5 mousemove --window "$window" 450 250 click 1 click 4 key Escape \
    windowunmap --sync "$window" sleep 0.3 windowmap --sync "$window" sleep 0.3

# A request to end reaches the frame loop as the same event as closing the window.
kill -TERM "$game"
wait "$game" || complain "the game ended with status $?: $(tail "$scratch/log")"

# The game in a real window, on a display of its own: its shape, its folder and a clean end.
source "$(dirname "$0")/support.bash"

start_display 1280x800
open_game
((HEIGHT <= 800 && HEIGHT > 600 && WIDTH < HEIGHT)) || complain "the window is ${WIDTH}x$HEIGHT on a 1280x800 desktop"

xdotool windowsize "$window" 900 500 sleep 0.5 mousemove --window "$window" 450 250 click 1 click 4 key Escape \
    windowunmap --sync "$window" sleep 0.3 windowmap --sync "$window" sleep 0.3

close_game

# A first session with the mouse in a real window: the tutorial, a game, the hall, and back into that game.
source "$(dirname "$0")/support.bash"

start_display 800x1400
open_game

# pixel X Y: where a design point lies in the window
pixel() { echo "$(($1 * WIDTH / 750))" "$(((1334 - $2) * HEIGHT / 1334))"; }

click() {
    read -r x y < <(pixel "$1" "$2")
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.05 mouseup 1
}

# slide X1 Y1 X2 Y2
slide() {
    local moves=() step
    for step in $(seq 0 8); do
        read -r x y < <(pixel "$(($1 + ($3 - $1) * step / 8))" "$(($2 + ($4 - $2) * step / 8))")
        moves+=(mousemove --window "$window" "$x" "$y" sleep 0.04)
        ((step > 0)) || moves+=(mousedown 1)
    done
    xdotool "${moves[@]}" mouseup 1
}

# Input is ignored while something moves, so each is repeated until the game's log shows that it was taken.
# insist PATTERN COMMAND...
insist() {
    local seen
    seen=$(wc -l <"$scratch/log")
    eventually try_once "$seen" "$@"
}

try_once() {
    "${@:3}"
    sleep 0.5
    tail -n "+$(($1 + 1))" "$scratch/log" | grep -- "$2" >"$scratch/found"
}

eventually grep '"step_id":"1"' "$scratch/log"
insist '"step_id":"2"' click 242 774
insist '"step_id":"3"' click 508 774
insist '"step_id":"4"' click 108 774
insist '"step_id":"5"' click 242 907
insist '"step_id":"6"' slide 108 907 242 907
insist '"step_id":"7"' slide 642 507 642 907
insist '"step_id":"[89]"' click 108 1041
insist 'game_start.*"game_mode":"Common"' click 375 473
insist 'game_finish' click 60 1278
insist '"button_continue":1' click 375 390
close_game

# Frames drawn only where they changed, in a real window: what the display shows after each is what it shows once the
# same frame has been drawn whole. Where the window cannot be known to keep its pixels, every frame is drawn whole.
source "$(dirname "$0")/support.bash"

start_display 1280x1024

# drive_in_window SCRIPT [VARIABLE=VALUE]...: the driver in a window of the display's, strict
drive_in_window() {
    local script=$1
    shift
    env "$@" "$build/drive" --strict --window --size 540x960 --profile returning <<<"$script" \
        >"$scratch/answers" 2>"$scratch/log" ||
        complain "in a window$(printf ' %s' "$@"): $(grep '"ok":false' "$scratch/answers" || tail -n 5 "$scratch/log")"
}

# GLX on Mesa's software rasteriser, which copies each frame to the window.
drive_in_window "
until UI_HallScene
redraws 2
expect-answer /inParts > 60
tap Daily
redraws 1
open GameScene 2
redraws 1
play 3
redraws 1.5
expect-answer /inParts > 30
"

# EGL on the same display says nothing of what the surface keeps.
drive_in_window "
until UI_HallScene
redraws 0.5
expect-answer /inParts 0
" SDL_VIDEO_X11_FORCE_EGL=1

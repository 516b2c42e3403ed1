# Whatever keeps the game from starting is said in one line, with exit status 1.
source "$(dirname "$0")/support.bash"
export XDG_DATA_HOME=$scratch/data
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# refuses TEXT COMMAND...
refuses() {
    local output status
    output=$("${@:2}" 2>&1 </dev/null)
    status=$?
    [[ $status == 1 && $output == *"$1"* && $output != *$'\n'* ]] || complain "${*:2} gave status $status and: $output"
}

refuses "unknown option --fast" "$build/varnisk" --fast
refuses "unknown option --fast" "$build/../../play" --fast
refuses "--home needs a value" "$build/varnisk" --home
refuses "NAME=VALUE" "$build/varnisk" --host group
refuses "WIDTHxHEIGHT" "$build/varnisk" --size 0x0
refuses "no profile nobody" "$build/varnisk" --profile nobody
refuses "no display" "$build/varnisk"
refuses "OpenGL ES 2" env SDL_VIDEODRIVER=dummy "$build/varnisk"
refuses "cannot write to /proc/varnisk/" "$build/varnisk" --home /proc/varnisk
refuses "cannot read" "$build/drive" "$scratch/nothing.drive"
refuses "--clock takes" "$build/drive" --clock noon
refuses "is not JSON" "$build/drive" --set 'KEY={'

mkdir -p "$scratch/build/elsewhere"
cp "$build/varnisk" "$scratch/build/elsewhere/"
refuses "package is missing" "$scratch/build/elsewhere/varnisk"

mkfifo "$scratch/commands"
"$build/drive" --home "$scratch/home" <"$scratch/commands" >"$scratch/answers" 2>/dev/null &
started+=($!)
exec 3>"$scratch/commands"
echo "wait 0" >&3
eventually grep ok "$scratch/answers"
refuses "already running" "$build/varnisk" --home "$scratch/home"

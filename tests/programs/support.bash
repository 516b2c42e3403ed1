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

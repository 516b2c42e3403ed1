# shellcheck shell=bash
# What ./play, ./check and tools/try share: installing the packages and building a preset.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${VARNISK_JOBS:-$(nproc)}

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

missing_packages() {
    local package command installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    while read -r package command; do
        [[ -n $command ]] && command -v "$command" >/dev/null && continue
        grep -qxF "$package" <<<"$installed" || echo "$package"
    done < <(grep -vE '^\s*(#|$)' "$root/packages.txt")
}

install_packages() {
    [[ -z ${VARNISK_NO_INSTALL:-} ]] || return 0
    command -v apt-get >/dev/null && command -v dpkg-query >/dev/null ||
        fail "this is not Debian: install the equivalents of packages.txt, then run again with VARNISK_NO_INSTALL=1"

    local missing sudo=() log=$root/build/install.log
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    if ((EUID != 0)); then
        local by_hand="as root, please run: apt-get install ${missing[*]}"
        command -v sudo >/dev/null || fail "$by_hand"
        # Asks for the password once, and tells a user who may not use sudo at once, not after two failed commands.
        sudo true || fail "sudo did not let you install them; $by_hand"
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq >&2 || echo "The package lists could not all be refreshed; trying anyway." >&2
    # Unpacking prints thousands of lines: they are kept for when something goes wrong.
    mkdir -p "$root/build"
    echo "This may take some minutes; the details go to build/install.log." >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" \
        >"$log" 2>&1 || {
        tail -n 15 "$log" >&2
        fail "could not install: ${missing[*]} (build/install.log has the whole story)"
    }
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || (cd "$root" && cmake --preset "$preset" --log-level=WARNING >&2) ||
        fail "the $preset build could not be configured"
    # An upgrade gives system headers new dates that lie in the past: Ninja sees no change, but Clang does and refuses.
    find "$root/build/$preset" -name '*.pch' ! -newer /var/lib/dpkg/status -delete 2>/dev/null || true
    ninja -C "$root/build/$preset" -j "$jobs" "$@" >&2 || fail "the $preset build failed"
}

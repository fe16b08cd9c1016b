# Sourced by the scripts that need a build.

# install_packages LIST [USER]: installs what is missing from a list of Debian packages, or from its lines for that user.
install_packages() {
    local wanted missing=() sudo=()
    mapfile -t wanted < <(awk -v user="${2:-}" '/^[a-z]/ && (user == "" || $0 ~ "#.*" user) {print $1}' "$1")
    if ! command -v apt-get >/dev/null; then
        [ -d build ] || printf 'Brimbo needs the equivalents of these Debian 12 packages:\n  %s\n' "${wanted[*]}"
        return
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing missing packages: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build "build/$preset" --target "${@:-all}"
}

# open_display [SIZE]: points DISPLAY at a virtual screen, of the game's size unless another is given. Its server is a
# job for the caller to kill, at XVFB_PID.
open_display() {
    local number
    coproc XVFB { exec Xvfb -displayfd 1 -screen 0 "${1:-1280x720}x24" -nolisten tcp -noreset 2>/dev/null; }
    read -r number <&"${XVFB[0]}"
    export DISPLAY=:$number SDL_VIDEODRIVER=x11
}

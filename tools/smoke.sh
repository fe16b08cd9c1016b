#!/usr/bin/env bash
# Starts the real game in a window of a virtual display, with no profile, and clicks its way to the lobby. Then starts
# it again, and expects it to get there by itself.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/prepare.sh

./run.sh --build-only
install_packages tools/packages-dev.txt smoke

home=$(mktemp -d)
log=$home/log
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
echo '{"language": "en", "country": "US"}' >"$home/settings.json"

fail() {
    cat "$log" >&2
    echo "smoke: $1" >&2
    exit 1
}

start() {
    : >"$log"
    BRIMBO_HOME=$home BRIMBO_DEBUG=1 build/release/bin/brimbo >>"$log" 2>&1 &
    game=$!
}

# logs LINE SECONDS: whether the game logs that line in time.
logs() {
    for _ in $(seq $(($2 * 10))); do
        ! grep -q "$1\$" "$log" || return 0
        sleep 0.1
    done
    return 1
}

# press BUTTON X Y: clicks there until the button has come and taken a click.
press() {
    for _ in $(seq 20); do
        xdotool mousemove "$2" "$3" click 1
        ! logs "pressed .*/$1" 3 || return 0
    done
    fail "no button $1 at $2,$3"
}

reach_lobby_and_quit() {
    logs "showing MainScene" 60 || fail "the lobby did not open"
    sleep 3
    kill "$game"
    wait "$game" || fail "the game ended with status $?"
    ! grep -q -E '^[0-9:.]+ (error|critical): ' "$log" || fail "the game logged an error"
}

open_display
start
press NewStart 780 635
press Terms/.*Agree 338 402
press Privacy/.*Agree 338 520
reach_lobby_and_quit
start
reach_lobby_and_quit
echo "smoke: a new player and a returning one reached the lobby"

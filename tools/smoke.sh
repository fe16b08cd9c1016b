#!/usr/bin/env bash
# Starts the real game in a window of a virtual display, with no profile, and clicks its way to the lobby. Then starts
# it again, and expects it to get there by itself. Last it switches to full screen and back on a 4:3 display, with no
# window manager and with one, and expects the picture to be the size that the window really has.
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

# start [HOME]: the game, with the player's files in $home unless another is given.
start() {
    : >"$log"
    BRIMBO_HOME=${1:-$home} BRIMBO_DEBUG=1 build/release/bin/brimbo >>"$log" 2>&1 &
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

game_window() {
    xdotool search --pid "$game" | tail -1
}

# window_size: the size of the game's window as the X server has it, once it has had time to change.
window_size() {
    sleep 3
    xdotool getwindowgeometry "$(game_window)" | awk '/Geometry/ {print $2}'
}

# drawn_at SIZE: whether the game last said it draws at that size.
drawn_at() {
    [ "$(grep -o 'drawing at [0-9x]*$' "$log" | tail -1 | cut -d' ' -f3)" = "$1" ]
}

# new_display SIZE: in place of the last one.
new_display() {
    kill "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null || true
    open_display "$1"
}

# toggle_full_screen DESKTOP: F11 and F11 again, with that window manager or none.
toggle_full_screen() {
    local manager=() windowed full
    new_display 1024x768
    [ "$1" = none ] || { $1 >/dev/null 2>&1 & manager=($!); }
    start
    logs "showing MainScene" 60 || fail "the lobby did not open under $1"
    windowed=$(window_size)
    drawn_at "$windowed" || fail "under $1 the window is $windowed, and the picture is not"
    xdotool key --window "$(game_window)" F11
    full=$(window_size)
    drawn_at "$full" || fail "under $1 the window in full screen is $full, and the picture is not"
    [ "$1" = none ] || [ "$full" = 1024x768 ] || fail "$1 gave full screen a window of $full"
    xdotool key --window "$(game_window)" F11
    [ "$(window_size)" = "$windowed" ] || fail "under $1 the window did not come back to $windowed"
    drawn_at "$windowed" || fail "under $1 the picture did not come back to $windowed"
    kill "$game" "${manager[@]}"
    wait "$game" || fail "the game ended with status $?"
}

# A window that asked in vain for the whole of a wide display is narrower than SDL takes it to be, and must still be
# clicked where it is pointed at.
click_after_full_screen_in_vain() {
    new_display 1600x600
    mkdir "$home/new"
    cp "$home/settings.json" "$home/new/"
    start "$home/new"
    timeout 60 xdotool search --sync --onlyvisible --pid "$game" >/dev/null || fail "no window on the wide display"
    sleep 2
    xdotool key --window "$(game_window)" F11
    press NewStart 915 527
    kill "$game"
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
toggle_full_screen none
toggle_full_screen openbox
click_after_full_screen_in_vain
echo "smoke: the picture filled the window, with a window manager and without, in full screen and out"

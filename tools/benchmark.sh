#!/usr/bin/env bash
# Runs every benchmark and prints the results beside their targets, as the table in docs/benchmarks.md. It takes some
# minutes and wants the machine to itself. Fails when a target is missed.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/prepare.sh
{
    install_packages packages.txt
    install_packages tools/packages-dev.txt benchmark
    build release
} >&2
PATH=$PWD/build/release/bin:$PATH
missed=0

# measure COMMAND...: keeps its lines of JSON for the rows that follow.
measure() {
    results=$("$@") || missed=1
}

# row TITLE EXPRESSION [OPERATOR TARGET]: the expression is jq's, over the array of those lines.
row() {
    local value verdict=
    value=$(jq --slurp "def median: sort | .[length / 2 | floor]; $2 | . * 100 | round / 100" <<<"$results")
    if [ $# = 4 ] && [ "$(jq -n "$value $3 $4")" != true ]; then verdict=" MISSED" missed=1; fi
    echo "| $1 | $value | ${3:-} ${4:-}$verdict |"
}

# drawn TITLE ARGUMENT...: the rows of the frame budget, for a command of the driver's.
drawn() {
    measure env LIBGL_ALWAYS_SOFTWARE=1 brimbo-drive "${@:2}"
    row "$1 at 720p on the software rasteriser: median frame, ms" last.frame_ms_p50 '<=' 16.7
    row "... 99th percentile, ms" last.frame_ms_p99
    row "... most draw calls" last.draw_calls '<=' 150
    row "... memory, MB" last.peak_mb '<=' 200
}

# The seconds from starting the game with no profile to its first frame on screen, a line for each of five starts.
launches() {
    local home begin
    open_display
    for _ in 1 2 3 4 5; do
        home=$(mktemp -d) begin=$(date +%s.%N)
        BRIMBO_HOME=$home BRIMBO_DEBUG=1 brimbo >"$home/log" 2>&1 &
        until grep -qs 'showing LogoScene' "$home/log"; do sleep 0.005 && kill -0 $! || return 1; done
        jq -n "$(date +%s.%N) - $begin"
        kill $! && wait $!
        rm -rf "$home"
    done
    kill "$XVFB_PID"
}

echo "| Benchmark | Result | Target |"
echo "|---|---|---|"

measure launches
row "Launch to the title's first frame, median, s" median '<=' 1

measure brimbo-drive match --seed 1 --count 200 --statistics
row "200 matches, not drawn: times real time" last.times_real_time '>=' 400
row "... memory, MB" last.peak_mb '<=' 40
row "... heap growth over the last hundred, kB" '.[199].heap_kb - .[99].heap_kb'
row "... goals a match" last.goals_per_match

measure brimbo-text-benchmark
row "Shaping a name: the slowest of five scripts, median, µs" 'last | [.[]] | max' '<=' 20

drawn "A match" match --seed 1 --count 1 --render
drawn "A new player's lobby" lobby
drawn "The lobby with all the skins" lobby --all-skins

measure brimbo-relay-benchmark
row "1,000 rooms at 15 states a second: relay delay p99, ms" last.delay_ms_p99 '<=' 5
row "... server cores" last.server_cores '<=' 1
row "... server memory, MB" last.server_mb '<=' 100

measure brimbo-backend-benchmark
row "32 clients over TLS: durable currency changes a second" last.changes_per_second '>=' 1000
row "... p99, ms" last.p99_ms '<=' 50
row "... p50, ms" last.p50_ms '<' 1

# in_turn BUILD: the backend benchmark of another build (an older commit's build folder) and of this one, three times
# each in turn, the older first.
in_turn() {
    for _ in 1 2 3; do
        "$1/bin/brimbo-backend-benchmark" | jq -c '. + {build: "before"}'
        brimbo-backend-benchmark | jq -c '. + {build: "now"}'
    done
}
if [ -n "${BEFORE:-}" ]; then
    measure in_turn "$BEFORE"
    now='map(select(.build == "now").changes_per_second) | median'
    before='map(select(.build == "before").changes_per_second) | median'
    row "The same in turn with the build in \$BEFORE: changes a second now, median of three" "$now"
    row "... before" "$before"
    row "... before over now" "($before) / ($now)" '<=' 1.25
fi

busiest='map(.up_bytes_per_second, .down_bytes_per_second) | max'
measure brimbo-match-benchmark
row "An online match: a player's traffic either way, B/s" "$busiest" '<=' 4000
measure brimbo-match-benchmark --poor
row "... at 150 ms with jitter and 5% loss, B/s" "$busiest" '<=' 4000

# A hostile neighbour: the link
attack() { echo "map(select(.attack == \"$1\"))[0].$2 // 1e9"; }
measure brimbo-hostile-link
row "A hostile neighbour: 100 peers hoarding behind a gap, server memory, MB" "$(attack "hoarding peers" server_mb)" \
    '<=' 100
row "... an honest player connected, greeted and in a room beside them, ms" "$(attack "hoarding peers" honest_seated_ms)"
row "... the same during 4,000 connects a second, ms" "$(attack "connect flood" honest_seated_ms)" '<=' 3000
row "... honest tries refused during the flood" "$(attack "connect flood" honest_refused)" '<=' 0
row "... peers that one address holds, of 64 tried" "$(attack "peers from one address" connected)" '<=' 8
row "A hostile neighbour: 8 peers of one address sending fragments whose counts lie: server memory at most, MB" \
    "$(attack "lying fragments" server_peak_mb)" '<=' 100
row "... honest words p99, ms" "$(attack "lying fragments" word_ms_p99)" '<=' 50
row "A hostile neighbour: 100 peers that take nothing they are sent: seconds that the server keeps one, median" \
    "$(attack "deaf peers" kept_s_p50)" '<=' 3
row "... server memory at most, MB" "$(attack "deaf peers" server_peak_mb)" '<=' 100
row "... honest words p99, ms" "$(attack "deaf peers" word_ms_p99)" '<=' 50
row "A hostile neighbour: empty datagrams from 16 sockets: honest words p99, ms" "$(attack "small datagrams" word_ms_p99)" \
    '<=' 50

# A hostile neighbour: rooms
idle='map(select(.attack == "idle connections"))[0]'
sitting='map(select(.attack == "sitting clients"))[0]'
scans='map(select(.attack == "scanners"))[0]'
abandoned='map(select(.attack == "abandoned rooms"))[0]'
named='map(select(.attack == "friend'"'"'s name"))[0]'
measure brimbo-hostile-rooms
# The client that has waited longest without a match makes way for a newcomer, so an honest client gets a place at once.
row "A hostile neighbour: 4,000 connections from 500 addresses that never greet or never join: an honest client in a room, s" \
    "$idle.honest_room_s // 1e9" '<=' 3
row "... the honest player's backend calls p99, ms" "$idle.backend_ms_p99"
# Newcomers hold a quarter of the places, so an established player finds one; a new one churns with the sitters.
row "A hostile neighbour: 4,000 newcomers from 500 addresses sitting alone in begun matches: an established player in a room, s" \
    "$sitting.honest_room_s // 1e9" '<=' 3
row "... an honest newcomer in a room (1 is yes)" "if $sitting.newcomer_in_room then 1 else 0 end"
row "... seconds that it kept its place, of 10 watched" "$sitting.newcomer_held_s"
row "... the honest player's backend calls p99, ms" "$sitting.backend_ms_p99"
row "A hostile neighbour: 3,500 rooms and 100 clients asking for a random room 150 times a second: honest random joins p99, ms" \
    "$scans.join_ms_p99 // 1e9" '<' 50
row "... the honest player's backend calls p99, ms" "$scans.backend_ms_p99"
row "A hostile neighbour: 24 addresses making rooms and leaving them: honest rooms refused, of 20" \
    "$abandoned.honest_refused // 1e9" '==' 0
row "... rooms that the neighbour made a second meanwhile" "$abandoned.rooms_made_per_second_during"
row "A stranger makes a room named after a friend first, or joins under the friend's name: the friend's own invite works (1 is yes)" \
    "if $named.guest_with_friend and ($named.squatter_got_it | not) and ($named.impostor_as_friend | not) then 1 else 0 end" '==' 1
# A hostile neighbour: accounts
one='map(select(.attack == "one address"))[0]'
many='map(select(.attack == "many addresses"))[0]'
ids='map(select(.attack == "fresh ids"))[0]'
share='map(select(.attack == "newcomers'"'"' share"))[0]'
measure brimbo-hostile-accounts
# What the database holds, read through its log; the log's own file is a bounded buffer, reported below.
row "A hostile neighbour: one address making accounts and filling them for 15 s: database growth, MB" \
    "$one.db_growth_mb // 1e9" '<' 20
row "... accounts it made" "$one.accounts"
row "... honest calls that failed meanwhile" "$one.honest_errors // 1e9" '==' 0
row "Five wrong passwords from one address, then the owner's right one from another: signed in (1 is yes)" \
    "if $one.owner_after_stranger == \"signed in\" then 1 else 0 end" '==' 1
row "An unknown login, median, ms" "$one.unknown_login_ms"
row "... a wrong password, median, ms" "$one.wrong_password_ms"
# Each newcomer keeps 64 kB at most, its kept answers included: 50 of them hold 3.3 MB.
row "Fifty newcomers sending calls under fresh operation ids for 15 s: answers kept, MB" "$ids.kept_mb // 1e9" '<=' 3.3
row "... calls sent" "$ids.fresh_ids"
# The log is copied back at 8,000 pages and starts again by 12,000; its file is cut back to 65.92 MB after a reader held it.
row "... the write-ahead log at its largest, MB" "$ids.largest_log_mb // 1e9" '<=' 65.92
row "Filling the newcomers' 250 MB share, five accounts an address: accounts needed" "$share.accounts" '>=' 3000
row "... addresses needed" "$share.addresses"
row "... seconds it took" "$share.seconds"
row "Many addresses making accounts and filling them for 15 s: user data stored, of a 20 MB ceiling, MB" \
    "$many.stored_mb"
row "... established players' saves of 5 kB that were refused" \
    "($many.established_saves // 1e9) - ($many.established_saved // 0)" '==' 0
row "... a newcomer after them: refused before an account is made (1 is yes)" \
    "if $many.newcomer_save == \"NewcomersFull\" then 1 else 0 end" '==' 1
row "Twelve addresses guessing at a login for 15 s: the owner's tries from their own device that were refused" \
    "($many.owner_tries // 1e9) - ($many.owner_signed_in // 0)" '==' 0

# A hostile neighbour: HTTPS
measure brimbo-hostile-https
row "A hostile neighbour: an honest sign-in beside 130 trickled handshakes, slowest, s" last.sign_in_s_max '<=' 3
row "... median, s" last.sign_in_s_p50
row "... honest calls that failed" last.failures '==' 0
row "... longest that a trickled handshake was held, s" last.handshake_cut_after_s_max
row "... a request trickled after a handshake: held until cut, s" last.request_held_s '<=' 20
measure brimbo-hostile-https --trickles 800 --requests 800 --addresses 50 --max-sign-in 1
row "An honest sign-in beside 800 handshakes and 800 requests trickled from 50 addresses each, slowest, s" \
    last.sign_in_s_max '<=' 1
row "... honest calls that failed" last.failures '==' 0
row "... longest that a trickled request was held, s" last.request_held_s '<=' 20
measure brimbo-hostile-https --trickles 0 --requests 0 --stalled 256 --addresses 16 --seconds 20 --max-sign-in 1
row "Honest sign-ins beside 256 connections tried a second from 16 addresses that ask for their data and never read it, p99, s" \
    last.sign_in_s_p99 '<' 1
row "... slowest, s" last.sign_in_s_max
row "... honest calls that failed" last.failures '==' 0
row "... such connections that it took meanwhile" last.stalled_connections_made

# Handshakes beside what their cryptography costs on one core of the same machine, in the same run.
handshakes() {
    taskset -c 0 openssl speed -seconds 3 ecdsap256 ecdhx25519 2>/dev/null | awk '
        /ecdsa \(nistp256\)/ { print "{\"sign_per_second\": " $(NF - 1) "}" }
        /ecdh \(X25519\)/ { print "{\"x25519_per_second\": " $NF "}" }'
    brimbo-hostile-https --handshake-rate 12 --loops 1 --seconds 10
}
measure handshakes
crypto='(1 / (1 / map(.sign_per_second // empty)[0] + 1 / map(.x25519_per_second // empty)[0]))'
row "P-256 signatures a second on one core, by openssl speed" 'map(.sign_per_second // empty)[0]'
row "... X25519 key exchanges" 'map(.x25519_per_second // empty)[0]'
row "... so full handshakes at most" "$crypto"
row "... and at half of that, a core's time for each, kernel included, µs" "2e6 / $crypto"
row "Full TLS handshakes a second on one loop, from 12 clients" 'map(.per_loop // empty)[0]'
row "... for each second of the server's cores" 'map(.per_core // empty)[0]'
row "... of which the kernel's time, on loopback, µs a handshake" 'map(.kernel_us // empty)[0]'
row "... as a share of what the cryptography allows" "map(.per_core // empty)[0] / $crypto" '>=' 0.5
row "... the TLS library alone, the server's side of handshakes in memory, for each second of a core" \
    'map(.in_memory_per_core // empty)[0]'
row "... as a share of what the cryptography allows" "map(.in_memory_per_core // empty)[0] / $crypto"
row "... of which the fresh X25519 key that each makes, which the share leaves out, µs" 'map(.x25519_key_us // empty)[0]'
churn() {
    brimbo-hostile-https --trickles 0 --requests 0 --churns "$1" --addresses 100 --seconds 15 --max-sign-in 1
}
measure churn 400
row "Honest sign-ins beside 400 connections from 100 addresses that churn slow ClientHellos, p99, s" \
    last.sign_in_s_p99 '<' 1
row "... the hellos churned a second" last.churned_hellos_per_second
row "... honest calls that failed" last.failures
measure churn 2000
row "... beside 2,000, p99, s" last.sign_in_s_p99 '<' 1
row "... the hellos churned a second" last.churned_hellos_per_second
row "... honest calls that failed" last.failures

# A hostile neighbour: garbage inside TLS, after handshakes of its own
garbage() {
    brimbo-hostile-https --garbage "$1" --garbage-connections 16 --addresses 4 --seconds 10 --max-sign-in 1
}
measure garbage key-updates
row "Honest sign-ins beside 16 connections from 4 addresses that send key updates without end, p99, s" \
    last.sign_in_s_p99 '<' 1
row "... honest calls that failed" last.failures '==' 0
row "... the server's cores meanwhile" last.server_cores
measure garbage small-records
row "... beside 16 that send 128 kB heads in records of a byte, p99, s" last.sign_in_s_p99 '<' 1
row "... honest calls that failed" last.failures '==' 0
row "... the server's cores meanwhile" last.server_cores
measure garbage large-heads
row "... beside 16 that send 128 kB heads that never end, p99, s" last.sign_in_s_p99 '<' 1
row "... honest calls that failed" last.failures '==' 0
row "... the server's cores meanwhile" last.server_cores
measure garbage trickled-body
row "... beside 16 that send thousands of tiny headers and then a body a record a millisecond, p99, s" \
    last.sign_in_s_p99 '<' 1
row "... honest calls that failed" last.failures '==' 0
row "... the server's cores meanwhile" last.server_cores
row "... its memory at most, MB" last.server_peak_mb
measure brimbo-hostile-https --garbage unsent-bodies --garbage-connections 160 --addresses 10 --seconds 10 --max-sign-in 1
row "... beside 160 from 10 addresses that wait to be asked for bodies that they never send, slowest, s" \
    last.sign_in_s_max '<' 1
row "... honest calls that failed" last.failures '==' 0
measure brimbo-hostile-https --garbage large-bodies --garbage-connections 160 --addresses 10 --seconds 10 --max-sign-in 1
row "... beside 160 from 10 addresses that declare bodies of 10 MB and send them slowly, slowest, s" \
    last.sign_in_s_max '<' 1
row "... honest calls that failed" last.failures '==' 0

# A hostile neighbour: broken TLS and descriptors
alone='map(select(.attack == "none"))[0]'
broken='map(select(.attack == "broken hellos"))[0]'
flood='map(select(.attack == "descriptor flood"))[0]'
measure brimbo-hostile-tls
row "16 honest players' calls on connections kept alive, 25 a connection: cut, of 20,000" "$alone.cut // 1e9" '==' 0
row "... beside one address's broken handshakes: cut" "$broken.cut // 1e9" '==' 0
row "... broken handshakes that it sent meanwhile" "$broken.broken_hellos"
row "1,020 bare connections from 64 addresses under a limit of 1,024 open files: the server alive (1 is yes)" \
    "if $flood.alive then 1 else 0 end" '==' 1
row "... an honest sign-in after them, s" "$flood.sign_in_after_s // 1e9" '<=' 2
row "... an honest sign-in beside them, s" "$flood.sign_in_during_s // 1e9"
row "... the server's cores meanwhile" "$flood.server_cores"
row "... the rooms answering meanwhile (1 is yes)" "if $flood.rooms_answered then 1 else 0 end" '==' 1
row "... two players in a room meanwhile: the slowest word each way, ms" "$flood.relay_worst_ms // 1e9" '<=' 1000

exit $missed

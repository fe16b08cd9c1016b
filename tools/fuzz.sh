#!/usr/bin/env bash
# Fuzzes what parses outside bytes: tools/fuzz.sh [TARGET...], by default every folder of tests/fuzz/corpus.
# DURATION is the seconds for each target (300), JOBS how many run at once. docs/testing.md says what to do with a find.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/prepare.sh

install_packages packages.txt
install_packages tools/packages-dev.txt fuzz
build fuzz brimbo-fuzz

fuzz() {
    local work=build/fuzz/runs/$1 status=0
    mkdir -p "$work/corpus"
    build/fuzz/bin/brimbo-fuzz --target="$1" -max_total_time="${DURATION:-300}" -timeout=60 -print_final_stats=1 \
        -dict=tests/fuzz/words.dict -artifact_prefix="$work/" "$work/corpus" "tests/fuzz/corpus/$1" \
        >"$work/log" 2>&1 || status=1
    echo "$1: $(awk '/number_of_executed_units/ {print $2}' "$work/log") inputs"
    [ $status = 0 ] || echo "$1: a find; see $work/log"
    return $status
}
export -f fuzz

# The targets that write files would otherwise spend their time waiting for the disk.
TMPDIR=$(mktemp -d -p /dev/shm)
trap 'rm -rf "$TMPDIR"' EXIT
export TMPDIR UBSAN_OPTIONS=print_stacktrace=1

targets=("$@")
[ $# -gt 0 ] || mapfile -t targets < <(ls tests/fuzz/corpus)
printf '%s\n' "${targets[@]}" | xargs -n 1 -P "${JOBS:-$(nproc)}" bash -c 'fuzz "$0"'

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: ./test.sh -R match
set -euo pipefail
cd "$(dirname "$0")"
. tools/prepare.sh

preset=${PRESET:-release}
install_packages packages.txt
build "$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure "$@"

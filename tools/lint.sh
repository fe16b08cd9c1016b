#!/usr/bin/env bash
# Checks the sources against .clang-tidy. Arguments go to run-clang-tidy: tools/lint.sh src/match, or -fix to mend.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/prepare.sh

install_packages packages.txt
install_packages tools/packages-dev.txt lint
# It needs the commands and the precompiled headers of a clang build, which the fuzzers' is.
build fuzz common_headers
run-clang-tidy-22 -p build/fuzz -quiet -j "${JOBS:-$(nproc)}" "$@"

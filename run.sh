#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. With --build-only it stops after the build.
set -euo pipefail
case "$*" in
    "" | --build-only) ;;
    *) echo "usage: $0 [--build-only]" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    . tools/prepare.sh
    install_packages packages.txt
    build release brimbo brimbo-server brimbo-drive
)
[ $# -gt 0 ] || exec "$root/build/release/bin/brimbo"

#!/usr/bin/env bash
# Remakes the README's pictures in docs/pictures/ from the running game. Arguments go to `brimbo-drive highlight`.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/prepare.sh

install_packages packages.txt
install_packages tools/packages-dev.txt pictures
build release brimbo-drive

raw=$(mktemp -d)
trap 'rm -r "$raw"' EXIT
mkdir -p docs/pictures

# still SOURCE NAME
still() {
    convert "$raw/$1.png" -resize 960x -strip -sampling-factor 1x1 -define jpeg:extent=148kb "docs/pictures/$2.jpg"
}

build/release/bin/brimbo-drive gallery "$raw" --only lobby skins
build/release/bin/brimbo-drive highlight "$raw" "$@"
still still match
still lobby_talk lobby
still skins skins

mogrify -resize 576x -alpha off "$raw"/frame*.png
img2webp -loop 0 -lossy -q 35 -m 6 -d 50 "$raw"/frame*.png -o docs/pictures/play.webp

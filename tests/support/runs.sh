# Sourced by the tests that run the game several times on one data folder. Their first argument is the build folder.
set -Eeuo pipefail
build=$(readlink -f "$1")
tests=$(dirname "$(readlink -f "$0")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'echo "failed at line $LINENO"; cat "$scratch/log"' ERR
cd "$scratch"

# play SCRIPT [OPTION...]: the wall clock starts at $now.
now=1800000000
play() { printf '%b' "$1" | "$build/playtest" --data-dir data --now "$now" "${@:2}" - 2>>log; }

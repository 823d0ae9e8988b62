#!/usr/bin/env bash
# replay.sh BUILD_FOLDER: one seed and one script give one match, whether or not anyone looks.
set -euo pipefail

# hash_after SEED [COMMAND]
hash_after() {
    printf '%s\n' 'load SC_Map_TheIsland_BattleRoyale' 'until control Play' 'tap Play' 'until state PLAYING' \
        'autopilot HARD' 'wait 10' "${2:-}" 'wait 15' report |
        "$build/playtest" --seed "$1" --now 1800000000 - | grep -o '"hash":"[0-9a-f]*"'
}

build=$1
first=$(hash_after 7)
watched=$(hash_after 7 'shot /dev/null')
other=$(hash_after 8)
echo "$first, watched $watched, with another seed $other"
[[ $watched == "$first" && $other != "$first" ]]

#!/usr/bin/env bash
# first-session.sh BUILD_FOLDER: a new player's first run sends the whole funnel, and the second finds everything kept.
source "$(dirname "$(readlink -f "$0")")/support/runs.sh"

funnel() { grep -F '"game.first.ux"' data/analytics/telemetry.jsonl | grep -oP '"stepName":"_\K\d+' | xargs; }

played=$(play "$(<"$tests/journeys/new-player.txt")\nreport" | grep -oP '"time":\K\d+')
# The second run comes later: one that started earlier would find the waits of the first set by a clock gone back.
now=$((now + played + 1))
[[ $(funnel) == "$(seq 14 | xargs)" ]]
trophies=$(sed -n 's/^trophies://p' data/SaveData.sav)
((trophies > 0))
cp data/SaveData.sav first.sav

play "until scene SC_Character_Selection
expect text Robin
expect text Speeder
expect text $trophies
tap Play
expect control PlayMode
tap Back
tap TrophyRoad
until scene SC_TrophyRoad
expect no control Claim"
[[ $(funnel) == "$(seq 14 | xargs)" ]]
cmp first.sav data/SaveData.sav
grep -qP '"sound": ?0' data/preferences.json

#!/usr/bin/env bash
# lifecycle.sh BUILD_FOLDER: several runs of the real game on one data folder, and the files that they leave.
source "$(dirname "$(readlink -f "$0")")/support/runs.sh"

# has COUNT WORDS FILE
has() { [[ $(grep -cF -- "$2" "data/$3" || true) == "$1" ]]; }

# A first run, and a second.
play 'until scene SC_Map_Tutorial1\nwait 2'
[[ $(wc -l <data/SaveData.sav) == 22 ]]
play 'wait 2'
has 2 '"mobile.start"' analytics/telemetry.jsonl
has 4 '"game.load.funnel"' analytics/telemetry.jsonl
has 1 '"player.info"' analytics/telemetry.jsonl
has 2 '"app_closed"' analytics/telemetry.jsonl
has 1 '"player_info"' analytics/app.jsonl
has 2 '"af_app_launch"' analytics/attribution.jsonl

# Neither of the build's two secrets is written anywhere.
secrets=$(sed -En 's/^SMUDGERY_(ATTRIBUTION_KEY|TELEMETRY_APP_ID):STRING=//p' "$build/CMakeCache.txt")
[[ -n $secrets && -z $(grep -rlF -- "$secrets" log data || true) ]]

# Going to the background leaves reminders, and coming back takes them away.
printf 'live_ops_game_modes:-1@1@1800000300\ndouble_trophy_timestamp:1800000100\n' >>data/SaveData.sav
play 'wait 2\npause'
has 1 'NEW GAME MODE' notifications.jsonl
has 1 'DOUBLE TROPHIES' notifications.jsonl
play 'wait 2\npause\nresume'
[[ ! -e data/notifications.jsonl ]]
has 2 '"no_activity"' analytics/telemetry.jsonl

# Offline, the services that need the network hear nothing.
before=$(cat data/analytics/{telemetry,attribution}.jsonl)
play 'until scene SC_Map_Tutorial1\nwait 2' --offline
[[ $(cat data/analytics/{telemetry,attribution}.jsonl) == "$before" ]]

# A data folder that can't be made costs a line of the log for each thing that it can't keep, and no play.
rm -r data log
touch data
play 'load SC_Map_TheFort_PaintMode\nwait 1\ntap? Play\nuntil control Next\ntap Next\npause\nresume
load SC_TrophyRoad\nload SC_Character_Selection\ntap Sound\npause'
[[ $(grep warning log | sort -u | grep -c "can't be written, so .* can't be kept") == $(grep -c warning log) ]]
for lost in progress 'the preferences' 'the reminders'; do [[ $(grep -c "so $lost can't be kept" log) == 1 ]]; done

# Events that the service could not take wait in the cache, even through a run killed just after its session opened;
# a later run delivers each of them once.
rm -r data log
mkdir -p data/analytics/telemetry.jsonl  # So the service can deliver nothing.
play 'until scene SC_Map_Tutorial1\nwait 2'
cp data/evcache held
has 1 '"player.info"' evcache
echo 'until text "Never there"' >forever.txt
cache=$(stat -c %i data/evcache)
"$build/playtest" --data-dir data --now 1800000000 forever.txt 2>>log &
for ((i = 0; i < 6000; ++i)); do  # Up to a minute, for a loaded machine.
    [[ $(stat -c %i data/evcache 2>/dev/null) == "$cache" ]] || break
    sleep 0.01
done
kill -KILL $!
wait $! || true
[[ $(stat -c %i data/evcache 2>/dev/null) != "$cache" ]]  # The kill came after the session had opened.
rmdir data/analytics/telemetry.jsonl
play 'wait 3'
[[ ! -e data/evcache && $(head -n "$(wc -l <held)" data/analytics/telemetry.jsonl) == "$(<held)" ]]
has 1 '"player.info"' analytics/telemetry.jsonl

# A second copy on the same data folder says that it is in use, and writes none of the player's files.
second() { if "$build/playtest" --data-dir data --now 1800000000 - <<<'wait 1' 2>second; then false; fi; }
"$build/playtest" --data-dir data --now 1800000000 forever.txt 2>>log &
first=$!
lock=$(stat -c %i data/.lock)
for ((i = 0; i < 6000; ++i)); do  # Up to a minute, for a loaded machine. Probing with flock could beat the copy to it.
    grep -q ":$lock " /proc/locks && break
    sleep 0.01
done
second
grep -q "in use by another copy" second
kill $first
wait $first || true
before=$(ls -lR --time-style=full-iso data && cat data/SaveData.sav data/preferences.json)
exec {lock}>data/.lock
flock "$lock"  # Held as the first copy holds it, but it writes nothing itself.
second
exec {lock}>&-
grep -q "in use by another copy" second
[[ $(ls -lR --time-style=full-iso data && cat data/SaveData.sav data/preferences.json) == "$before" ]]

# A closed terminal quits the game as closing its window does: it says goodbye, rather than being cut off.
lines() { wc -l <data/analytics/app.jsonl; }
closed=$(grep -c '"app_closed"' data/analytics/app.jsonl)
started=$(lines)
# Started as from a terminal, which hears hangups, even where these checks run under nohup.
env --default-signal=HUP "$build/playtest" --data-dir data --now "$now" forever.txt 2>hung &
game=$!
for ((i = 0; i < 6000; ++i)); do  # Up to a minute, for a loaded machine.
    (($(lines) > started)) && break
    sleep 0.01
done
kill -HUP $game
status=0
wait $game || status=$?
[[ $status == 1 && $(<hung) == *"asked to quit"* ]]
has $((closed + 1)) '"app_closed"' analytics/app.jsonl

# A copy of the program has no online-services library beside it.
cp "$build/playtest" .
rm -r data log
build=$scratch play 'until scene SC_Map_Tutorial1\nwait 2'
[[ $(grep -c libtozuservices log) == 1 && -s data/SaveData.sav ]]

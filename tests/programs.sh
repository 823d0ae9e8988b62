#!/usr/bin/env bash
# programs.sh BUILD_FOLDER: the two programs answer bad input with the right exit status and a reason.
set -u
root=$(dirname "$(dirname "$(readlink -f "$0")")")
build=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
failed=0

# expect STATUS WORDS COMMAND...
expect() {
    local output status
    output=$("${@:3}" 2>&1)
    status=$?
    if [[ $status != "$1" || $output != *"$2"* ]]; then
        printf '%s\nshould exit with %s and say "%s", but exited with %s:\n%s\n\n' "${*:3}" "$1" "$2" "$status" "$output"
        failed=1
    fi
}

game() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" "$build/smudgery" --data-dir data "$@"; }
# play SCRIPT [OPTION...]
play() {
    printf '%b' "$1" | "$build/playtest" --assets . --assets "$root/tests/fixtures" --assets "$root/assets" \
        --first-scene SC_Sandbox "${@:2}" -
}

expect 2 "--fullscreen" game --loud
expect 2 "no size like" game --size 12x
expect 2 "unknown scene 'Moon'" game --scene Moon
expect 1 "no display" game
expect 2 "DIR is empty" game --data-dir ""
mkdir data
exec {lock}>data/.lock
flock "$lock"
expect 1 "in use by another copy" game
exec {lock}>&-

# Without a home folder in the environment, the game takes the one in the user database, or says that there is none.
expect 0 "$(getent passwd "$(id -u)" | cut -d: -f6)/.local/share/smudgery" env -u HOME -u XDG_DATA_HOME "$build/smudgery" --help
stranger=4242  # A user whom the user database doesn't know.
if [[ $(id -u) == 0 ]] && ! getent passwd $stranger >/dev/null; then
    as_stranger() {
        setpriv --reuid $stranger --regid $stranger --clear-groups env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
            -u HOME -u XDG_DATA_HOME XDG_RUNTIME_DIR="$scratch" "$build/smudgery" "$@"
    }
    chmod 0711 "$scratch"
    expect 1 "no home folder" as_stranger

    # Started from a launcher, with no terminal to read, the copy says so in a dialog too.
    if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwininfo >/dev/null; then
        Xvfb -displayfd 3 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
        xserver=$!
        for ((tries = 0; tries < 100; ++tries)); do [[ -s $scratch/display ]] && break || sleep 0.1; done
        display=":$(cat "$scratch/display")"
        setpriv --reuid $stranger --regid $stranger --clear-groups env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u HOME \
            -u XDG_DATA_HOME DISPLAY="$display" XDG_RUNTIME_DIR="$scratch" "$build/smudgery" >"$scratch/said" 2>&1 &
        refused=$!
        dialog=
        # A busy machine, or a sanitized build, may take a while to bring it up.
        for ((tries = 0; tries < 300; ++tries)); do
            dialog=$(DISPLAY=$display xwininfo -root -tree | awk '/"Smudgery can.t start"/ { print $1; exit }')
            [[ -n $dialog ]] && break || sleep 0.1
        done
        if [[ -n $dialog ]]; then DISPLAY=$display xdotool key --window "$dialog" Return 2>/dev/null; else kill $refused 2>/dev/null; fi
        wait $refused
        status=$?
        kill $xserver
        wait $xserver
        if [[ -z $dialog || $status != 1 || $(cat "$scratch/said") != *"no home folder"* ]]; then
            printf 'without a home folder, the game should say so in a dialog (%s) and exit with 1, but exited with %s:\n%s\n\n' \
                "${dialog:-none was shown}" "$status" "$(cat "$scratch/said")"
            failed=1
        fi
    else
        echo "Xvfb, xdotool or xwininfo is missing, so the dialog of a game without a home folder goes unchecked"
    fi

    # A lock file that the user may not open doesn't let two copies share a folder; one without any lock won't start.
    mkdir theirs
    touch theirs/.lock
    chmod 0 theirs/.lock
    chown $stranger theirs
    exec {lock}<theirs
    flock "$lock"
    expect 1 "in use by another copy" as_stranger --data-dir theirs
    exec {lock}<&-
    chmod 0300 theirs
    expect 1 "can't be locked" as_stranger --data-dir theirs

    # In a data folder that the player may not write in, the game says so once, goes away by itself, and play goes on.
    mkdir readonly
    expect 0 '"state":"PLAYING"' setpriv --reuid $stranger --regid $stranger --clear-groups \
        "$build/playtest" --data-dir readonly - <<<'until text "Your progress can'"'"'t be saved right now"
expect text "The game may not write in its folder."
wait 7
expect no text "Your progress"
until control Play
tap Play
until state PLAYING
pause
resume
wait 1
expect no text "Your progress"
report'

    # An event cache far too large to read, in a folder where it can't be put aside, is left there and named once, and
    # the run's telemetry goes on.
    mkdir -p unmovable/analytics
    chown $stranger unmovable/analytics
    head -c $(((1 << 20) + 1)) /dev/zero >unmovable/evcache
    output=$(setpriv --reuid $stranger --regid $stranger --clear-groups "$build/playtest" --data-dir unmovable - \
        <<<'wait 3' 2>&1)
    if [[ $(grep -c "event cache" <<<"$output") != 1 || $(stat -c %s unmovable/evcache) != $(((1 << 20) + 1)) ||
        $(grep -c '"name":"mobile.start"' unmovable/analytics/telemetry.jsonl 2>/dev/null) != 1 ]]; then
        printf 'an event cache that cannot be put aside should be named once and keep telemetry on:\n%s\n\n' "$output"
        failed=1
    fi
fi

# The notice that progress can't be kept lies over controls of the mode picker on a wide screen, and keeps none of them
# from the player.
mkdir -p blocked/SaveData.sav.new/taken
printf 'tutorial_done:True\nftux_done:True\n' >blocked/SaveData.sav
expect 0 '"controls":["PAINT","Info","PAINT_BUCKET","Info","BATTLE_ROYALE","Info","TIC_TAC_TOE","Info","Upcoming","Info","Back","PlayMode"]' \
    "$build/playtest" --data-dir blocked --size 2400x1080 --offline - <<<'until control Play
tap Play
until control PlayMode
expect text "Something else is in the place of its files."
report'

expect 0 '"controls":["MoveStick","Sparkle","One","Two","Three","Bar"]' play 'tap? Six # Out of view.\nreport'
# In a window a lap tells, beside the frame times, the frame rate, the scene's scale and when the picture shows a press.
SDL_VIDEODRIVER=offscreen expect 0 '"medianPressToPictureMs":' play 'wait 0.5\nlap' --window
expect 2 "--offline" play '' --loud
expect 2 "-:2: unknown command 'jump'" play 'report\njump'
expect 2 "-:1: SECONDS must be" play 'wait soon'
expect 2 "-:1: unexpected word 'now'" play 'skill now'
expect 2 "-:1: a quote is not closed" play 'tap "One'
expect 2 "can't read the script" "$build/playtest" missing.txt
expect 1 "-:2: can't tap 'Six': it is off the screen" play '\ntap Six'
expect 1 "-:1: waited 300 s in vain" play 'until text "Never there"'
expect 1 "-:1: expected that" play 'expect no control Sparkle'
expect 1 "SC_Sandbox" play 'load Moon'
expect 1 "-:1: " play 'shot /dev/null/shot.png'

mkdir scenes
echo 'objects: {Thing: {NoSuchComponent: {}}}' >scenes/SC_Broken.yaml
expect 1 "-:1: the game logged an error" play 'load SC_Broken'

# A folder in place of the rivals' names is named once, and the rivals play on without names.
cp -r "$root/assets" nameless
rm nameless/data/Misc/names.txt
mkdir -p nameless/data/Misc/names.txt/theirs
output=$("$build/playtest" --assets nameless - 2>&1 <<<'load SC_Map_TheFort_PaintMode
until control Play
tap Play
until state PLAYING
wait 1
report')
if [[ $(grep -c "^error: data/Misc/names.txt:1: a folder stands in the file's place" <<<"$output") != 1 ||
    $output == *exception* ||
    $output != *'"state":"PLAYING"'* ]]; then
    printf 'a folder in place of the names should be named once, and the match should go on:\n%s\n\n' "$output"
    failed=1
fi
exit $failed

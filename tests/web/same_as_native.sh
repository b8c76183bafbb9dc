#!/bin/sh
# The node build plays like the desktop build: 120 headless frames of a new
# game leave the same output, the same save file, and the same events and
# notifications apart from the clock's times; a damaged save is refused with
# the same exit code and message, and a launch over one recovers the same way.
# usage: same_as_native.sh NODE_GAME_JS NATIVE_GAME SCRATCH_DIR
js=$1 native=$2 scratch=$3
if [ ! -x "$native" ]; then
    echo "FAIL: no desktop game at $native to compare with (build the debug preset first)"
    exit 1
fi
rm -rf "$scratch" && mkdir -p "$scratch/native" "$scratch/node" || exit 1
# Never the real home folder, and the same paths on both sides: each game runs
# in its own folder with the same relative arguments.
HOME=$scratch/home XDG_DATA_HOME=$scratch/xdg
export HOME XDG_DATA_HOME
save=coresaverRawFinal23d694295797zz.gd
failed=0

# play SIDE ARGS...: runs one build in $scratch/SIDE, keeping stdout, stderr and the exit code.
play() {
    side=$1
    shift
    if [ "$side" = native ]; then
        (cd "$scratch/native" && "$native" "$@" >stdout 2>stderr; echo $? >exit)
    else
        (cd "$scratch/node" && node --no-experimental-fetch "$js" "$@" >stdout 2>stderr; echo $? >exit)
    fi
}

# same WHAT FILE [FILTER]: the file from both sides, through FILTER, is equal; a diff otherwise.
same() {
    what=$1 file=$2 filter=${3:-cat}
    if [ ! -e "$scratch/native/$file" ] || [ ! -e "$scratch/node/$file" ]; then
        echo "FAIL: $what: $file is missing on one side:"
        ls -l "$scratch/native/$file" "$scratch/node/$file" 2>&1
        failed=1
        return
    fi
    $filter <"$scratch/native/$file" >"$scratch/native.cmp"
    $filter <"$scratch/node/$file" >"$scratch/node.cmp"
    if ! cmp -s "$scratch/native.cmp" "$scratch/node.cmp"; then
        echo "FAIL: $what: $file differs (- desktop, + node):"
        if LC_ALL=C grep -q '[^[:print:][:space:]]' "$scratch/native.cmp" "$scratch/node.cmp"; then
            # A binary file: its bytes, sixteen a line.
            od -An -tx1 -v "$scratch/native.cmp" >"$scratch/native.hex"
            od -An -tx1 -v "$scratch/node.cmp" >"$scratch/node.hex"
            mv "$scratch/native.hex" "$scratch/native.cmp" && mv "$scratch/node.hex" "$scratch/node.cmp"
        fi
        diff -u "$scratch/native.cmp" "$scratch/node.cmp" | head -60
        failed=1
    fi
}

# The clock's times: when each event was written, and a notification's fire
# time, which is counted from the clock too. An event's fire time is kept as its
# distance from the event's own time in whole minutes (the two are read from the
# clock a moment apart), so a wrong delay still shows.
iso_ms() { date -u -d "$1" +%s%3N; }
events_without_times() {
    while IFS= read -r line; do
        fire=$(printf '%s\n' "$line" | sed -n 's/.*"fireTime":"\([^"]*\)".*/\1/p')
        if [ -n "$fire" ]; then
            at=$(printf '%s\n' "$line" | sed -n 's/^{"time":"\([^"]*\)".*/\1/p')
            delay=$((($(iso_ms "$fire") - $(iso_ms "$at") + 30000) / 60000))
            line=$(printf '%s\n' "$line" | sed "s/\"fireTime\":\"[^\"]*\"/\"fireTime\":\"time+${delay}min\"/")
        fi
        printf '%s\n' "$line" | sed 's/^{"time":"[^"]*"/{"time":"?"/'
    done
}
# The absolute paths of the two folders, and the clock in a moved-aside save's name.
launch_without_paths() { sed -e "s|$scratch/native/|DIR/|g" -e "s|$scratch/node/|DIR/|g" -e 's/\.damaged-[0-9-]*/.damaged-?/g'; }
notifications_without_times() { sed 's/"fireTime": *"[^"]*"/"fireTime": "?"/'; }

# 120 frames of a new game.
play native --headless --frames 120 --data-dir data
play node --headless --frames 120 --data-dir data
same "new game" exit
same "new game" stdout
same "new game" stderr
same "new game" "data/$save"
same "new game" data/events.jsonl events_without_times
same "new game" data/notifications.json notifications_without_times

# A damaged save: shown with exit 2 and the same one line on stderr.
for side in native node; do
    mkdir -p "$scratch/$side/damaged"
    head -c 100 "$scratch/native/data/$save" >"$scratch/$side/damaged/$save"
    cp "$scratch/native/data/$save.bak" "$scratch/$side/damaged/"
done
play native save show damaged/$save
play node save show damaged/$save
same "save show of a damaged save" exit
same "save show of a damaged save" stdout
same "save show of a damaged save" stderr
[ "$(cat "$scratch/node/exit")" = 2 ] || { echo "FAIL: save show of a damaged save exits $(cat "$scratch/node/exit"), not 2"; failed=1; }

# A launch over a damaged save: it is moved aside and the backup played on.
play native --headless --frames 10 --data-dir damaged
play node --headless --frames 10 --data-dir damaged
same "a launch over a damaged save" exit
same "a launch over a damaged save" stderr launch_without_paths
for side in native node; do (cd "$scratch/$side/damaged" && ls) >"$scratch/$side/files"; done
same "a launch over a damaged save" files launch_without_paths
same "a launch over a damaged save" "damaged/$save"

[ "$failed" = 0 ] && rm -rf "$scratch"
exit $failed

#!/bin/sh
# --dump-scene from the real program: a JSON file of the scene in hierarchy
# order at the end of a headless run, and a clear failure for a file that cannot
# be written, with the save left in place.
# usage: scene_dump_test.sh RAVELWICK SCRATCH_DIR
bin=$1 scratch=$2
rm -rf "$scratch" && mkdir -p "$scratch/data" || exit 1
HOME=$scratch/home XDG_DATA_HOME=$scratch/xdg
export HOME XDG_DATA_HOME
failed=0

if ! "$bin" --headless --frames 30 --data-dir "$scratch/data" --dump-scene "$scratch/scene.json" 2>"$scratch/err"; then
    echo "FAIL: the headless run with --dump-scene failed:"; cat "$scratch/err"; failed=1
fi
if command -v python3 >/dev/null; then
    python3 - "$scratch/scene.json" <<'PY' || failed=1
import json, sys
d = json.load(open(sys.argv[1]))
assert d["frame"] == 30, d["frame"]
seen = set()
for o in d["objects"]:
    assert set(o) == {"path", "active", "local", "world", "euler", "components"}, o
    parent = o["path"].rpartition("/")[0]
    # Depth first: a parent comes before its children.
    assert parent == "" or parent in seen, "parent after child: " + o["path"]
    assert all(len(o[k]) == 3 for k in ("local", "world", "euler")), o
    seen.add(o["path"])
assert any(o["path"] == "Main/Music" and o["components"] == ["AudioSource"] for o in d["objects"])
assert not any(o["path"].startswith("Templates") for o in d["objects"])
# A first launch drives into the first street: its zombie is on the road.
assert any(o["path"].startswith("Level6/ZombieHolder/Zombie_basic") and o["active"] for o in d["objects"])
PY
else
    grep -q '"path":"Main/Music"' "$scratch/scene.json" || { echo "FAIL: no Main/Music in the dump"; failed=1; }
fi

# A dump that cannot be written: exit 1, one line saying so, the save still there.
rm -rf "$scratch/data"
"$bin" --headless --frames 30 --data-dir "$scratch/data" --dump-scene "$scratch/no/such/folder.json" 2>"$scratch/err"
got=$?
if [ "$got" -ne 1 ] || ! grep -q "^ravelwick: cannot write the scene dump $scratch/no/such/folder.json: " "$scratch/err"; then
    echo "FAIL: unwritable dump: exit $got, stderr:"; cat "$scratch/err"; failed=1
fi
ls "$scratch/data"/*.gd >/dev/null 2>&1 || { echo "FAIL: the save is gone after a failed dump"; failed=1; }

rm -rf "$scratch"
exit $failed

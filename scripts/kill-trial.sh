#!/usr/bin/env bash
# Kills the game at random moments of a scripted game and checks what each kill left behind.
#   bash scripts/kill-trial.sh [KILLS] [PETGAME]      (default 100, build/debug/app/petgame)
# Each trial plays scripts/kill-trial-play.txt headlessly on a fresh data folder, with
# --ledger writing what the player owns at the end of each frame that changed it, and sends
# SIGKILL at a random moment of the run. Then: prefs.db must pass integrity_check, newsave.json
# must parse as an inventory, a next start (on a copy) must log no error, and each of the
# coins, accessories and food counts in the store and the inventory must be what the ledger's
# last line says, or, for the frame in flight at the kill, what the line before it says or
# what the next line of an unkilled run says (a seeded headless game replays exactly, so the
# killed run's ledger is the start of the unkilled one's). Prints the failures by kind and
# exits 1 when there is any. Needs python3; not run by CI.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-100}
game=${2:-build/debug/app/petgame}
play=scripts/kill-trial-play.txt
if [ ! -x "$game" ]; then
  cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug > /dev/null
  cmake --build build/debug --target petgame
fi
command -v python3 > /dev/null || bash scripts/deps.sh python3

work=$(mktemp -d /tmp/kill-trial-XXXXXX)
trap 'rm -rf "$work"' EXIT
# A copy of its own, so a rebuild meanwhile does not pull the binary from under the trial.
cp "$game" "$work/petgame"
game=$work/petgame
check="$work/check.txt"
printf 'dump prefs\nframes 3\ndump log\n' > "$check"

# Plays the whole game once: how long it takes bounds the kill moments, and an unkilled run
# must pass the same checks.
start=$(date +%s.%N)
"$game" --headless --seed 7 --script "$play" --data "$work/whole" --ledger "$work/whole.ledger" \
  > /dev/null 2> "$work/whole.err" || { cat "$work/whole.err"; echo "the play script fails"; exit 1; }
length=$(python3 -c "print($(date +%s.%N) - $start)")
echo "one whole game: ${length} s"

verdicts="$work/verdicts"
: > "$verdicts"
judge() {  # FOLDER LEDGER: one line, "ok" or the failed checks
  local folder=$1 ledger=$2 copy="$1.copy" whole="$work/whole.ledger"
  # A kill before the game made its folder leaves nothing to check but the next start.
  mkdir -p "$folder"
  cp -a "$folder" "$copy"
  cp -a "$folder" "$folder.db"
  "$game" --headless --script "$check" --data "$copy" > "$copy.out" 2> /dev/null || true
  python3 - "$folder" "$copy" "$ledger" "$whole" << 'PY'
import json, os, sqlite3, sys
folder, copy, ledger, whole = sys.argv[1:5]
failed = []

# The store as the kill left it, opened as the game opens it (so SQLite may roll a journal back
# or take in its write-ahead log), in a copy of its own.
db = os.path.join(folder + ".db", "prefs.db")
if os.path.exists(db):
    try:
        con = sqlite3.connect(db)
        verdict = con.execute("PRAGMA integrity_check").fetchone()[0]
        con.close()
    except sqlite3.Error as e:
        verdict = str(e)
    if verdict != "ok":
        failed.append("integrity")
        print("  prefs.db: " + verdict, file=sys.stderr)

food = {}
inventory = os.path.join(folder, "newsave.json")
if os.path.exists(inventory):
    try:
        for line in json.load(open(inventory, encoding="utf-8"))["serializableList"]:
            food[line["name"]] = food.get(line["name"], 0) + int(line["count"])
    except (ValueError, KeyError, TypeError):
        failed.append("inventory")

out = open(copy + ".out", encoding="utf-8", errors="replace").read().splitlines()
try:
    prefs, log = json.loads(out[0]), json.loads(out[1])
except (IndexError, ValueError):
    prefs, log = {}, [{"level": "error", "text": "the next start did not finish"}]
if any(entry["level"] == "error" for entry in log):
    failed.append("start-error")

def holding(line):
    words = line.split()[2:]
    food_at = words.index("food")
    owned = dict(w.split("=", 1) for w in words[:food_at])
    owned.update(("food " + k, v) for k, v in (w.split("=", 1) for w in words[food_at + 1:]))
    return {k: int(v) for k, v in owned.items()}

lines = open(ledger).read().splitlines() if os.path.exists(ledger) else []
replay = open(whole).read().splitlines()
if lines != replay[:len(lines)]:
    failed.append("replay")
if lines:
    last = holding(lines[-1])
    before = holding(lines[-2]) if len(lines) > 1 else last
    after = holding(replay[len(lines)]) if len(replay) > len(lines) else last
    stored = {"coins": prefs.get("_money", {}).get("value", 250)}
    for key in ("Bowl", "Ball", "Bed"):
        if key in prefs:
            stored[key] = prefs[key]["value"]
    stored.update(("food " + k, v) for k, v in food.items())
    kinds = {"coins": "coins", "Bowl": "accessories", "Ball": "accessories", "Bed": "accessories"}
    for key in set(last) | set(before) | set(stored):
        kind = kinds.get(key, "food")
        default = None if kind == "accessories" else 0
        have = stored.get(key, default)
        allowed = [state.get(key, default) for state in (before, last, after)]
        if have not in allowed:
            failed.append(kind)
            print("  %s: stored %s, ledger %s, %s, next %s" % ((key, have) + tuple(allowed)),
                  file=sys.stderr)
print(" ".join(sorted(set(failed))) or "ok")
PY
}

echo "unkilled run: $(judge "$work/whole" "$work/whole.ledger")"
for ((i = 1; i <= kills; i++)); do
  folder="$work/trial$i"
  delay=$(python3 -c "import random; print('%.3f' % random.uniform(0.02, $length))")
  "$game" --headless --seed 7 --script "$play" --data "$folder" --ledger "$folder.ledger" \
    > /dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  verdict=$(judge "$folder" "$folder.ledger" 2> "$folder.why")
  echo "$verdict" >> "$verdicts"
  if [ "$verdict" != ok ]; then
    echo "kill $i at ${delay} s: $verdict"
    sed 's/^/  /' "$folder.why"
  fi
  rm -rf "$folder" "$folder.copy" "$folder.db"
done

failures=$(grep -vc '^ok$' "$verdicts" || true)
echo "kills: $kills, trials with a failure: $failures"
tr ' ' '\n' < "$verdicts" | grep -v '^ok$' | sort | uniq -c | sed 's/^/  /' || true
[ "$failures" -eq 0 ]

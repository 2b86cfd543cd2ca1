#!/usr/bin/env bash
# --ledger writes one line per frame that changed what the player owns, with frames counted up,
# and no line for the frame where a scene's new pet has not read the store yet.
#   ledger.sh BINARY DATA
set -u
binary=$1 data=$2
rm -rf "$data" "$data.ledger"
mkdir -p "$data"
script=$data/../ledger.txt
cat > "$script" << 'SCRIPT'
pref PetSelected int 0
pref _money int 90
frames 2
scene "Food Shop"
run 0.5
tap Apple
tap Apple
click BackToMain
run 1
SCRIPT
"$binary" --headless --script "$script" --data "$data" --ledger "$data.ledger" > /dev/null ||
  { echo "the script failed"; exit 1; }
holdings=$(cut -d' ' -f3- "$data.ledger")
expected=$'coins=90 food\ncoins=80 food Apple=1\ncoins=70 food Apple=2'
[ "$holdings" = "$expected" ] || { echo "ledger:"; cat "$data.ledger"; exit 1; }
cut -d' ' -f2 "$data.ledger" | sort -nuc || { echo "frames out of order"; exit 1; }
echo "ok"

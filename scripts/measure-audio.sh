#!/usr/bin/env bash
# The sound report: every clip rendered offline with the game's own mixer (track lengths and
# how long before any 4 s repeats, each effect's loudest 100 ms against the music, the jump a
# stop or a restart adds), then a room visit and a minute of match-three played in real time
# through SDL's disk audio driver and measured as recorded (integrated loudness, peak, samples
# in the soft clip). Loudness is K-weighted, in LUFS (our meter in platform/audio/Loudness).
#   bash scripts/measure-audio.sh          (about two minutes: the games play in real time)
# With sox installed (apt install sox) it also redraws the pictures of the pet's voices in
# docs/sounds/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build/release -j "$(nproc)" --target petgame audio_report > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build/release/bench/audio/audio_report clips
echo
echo "== recorded through the disk audio driver"
for game in room match3; do
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$game.raw" \
    build/release/app/petgame --headless --sound --seed 7 --data "$work/data-$game" \
    --script "scripts/audio/$game.txt" > "$work/$game.log" 2>&1 || { cat "$work/$game.log"; exit 1; }
  echo -n "$game: "
  build/release/bench/audio/audio_report stream "$work/$game.raw"
done

if command -v sox > /dev/null; then
  for voice in bark meow; do
    build/release/bench/audio/audio_report wav "$voice" "$work/$voice.wav"
    sox "$work/$voice.wav" -n rate 8000 spectrogram -x 640 -y 257 -z 70 -t "$voice: 0-4 kHz" \
      -c "synthesised by the game" -o "docs/sounds/$voice-frequencies.png"
  done
  echo "frequency pictures of the bark and the meow: docs/sounds/"
fi

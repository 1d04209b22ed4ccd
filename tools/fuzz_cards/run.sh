#!/usr/bin/env bash
# Builds and runs the card-input fuzz driver with clang's libFuzzer.
# Usage: tools/fuzz_cards/run.sh [libFuzzer options, e.g. -max_total_time=60]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
out="$top/build-fuzz"
mkdir -p "$out/corpus"
for d in "$top"/tests/data/cards/*/; do cp "$d/job.inp" "$out/corpus/$(basename "$d").inp"; done
srcs=$(find "$top/src" -name '*.cpp' ! -name main_entry.cpp | sort)
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I"$top/src" \
  $srcs "$here/fuzz_cards.cpp" -o "$out/fuzz_cards"
cd "$out" && ./fuzz_cards corpus -max_len=4096 "$@"

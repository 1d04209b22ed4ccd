#!/usr/bin/env bash
# Builds and runs the card-input fuzz driver with clang's libFuzzer,
# AddressSanitizer and UBSan, with the checked one-based indices; the first
# sanitizer report stops the run.  The corpus is seeded from every job of
# tests/data.  Scratch files go to TMPDIR (else /tmp) and are removed.
# Usage: tools/fuzz_cards/run.sh [libFuzzer options, e.g. -max_total_time=60]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
out="$top/build-fuzz"
mkdir -p "$out/corpus"
find "$top/tests/data" -name '*.inp' | while read -r f; do
  rel="${f#"$top/tests/data/"}"
  cp "$f" "$out/corpus/${rel//\//_}"
done
if [ ! -x "$out/fuzz_cards" ] || [ -n "$(find "$top/src" "$here" -newer "$out/fuzz_cards" -name '*.[ch]*' -print -quit)" ]; then
  srcs=$(find "$top/src" -name '*.cpp' ! -name main_entry.cpp | sort)
  clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$top/src" -DTW_CHECKED=1 $srcs "$here/fuzz_cards.cpp" -o "$out/fuzz_cards"
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
cd "$out" && ./fuzz_cards corpus -max_len=4096 "$@"

#!/usr/bin/env bash
# Builds and runs the whole-job fuzz driver with clang's libFuzzer, AddressSanitizer and UBSan.
# The corpus is seeded from the card, model and mass test jobs and the example.
# Usage: tools/fuzz_job/run.sh [libFuzzer options, e.g. -max_total_time=120]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
out="$top/build-fuzz"
mkdir -p "$out/job_corpus"
for d in "$top"/tests/data/cards/*/; do cp "$d/job.inp" "$out/job_corpus/cards_$(basename "$d").inp"; done
for f in "$top"/tests/data/model/frame/*.inp; do cp "$f" "$out/job_corpus/model_$(basename "$f")"; done
cp "$top/tests/data/mass/frame/job.inp" "$out/job_corpus/mass_frame.inp"
cp "$top/examples/frame.inp" "$out/job_corpus/example_frame.inp"
for f in "$here"/seeds/*.inp; do [ -e "$f" ] && cp "$f" "$out/job_corpus/seed_$(basename "$f")"; done
if [ ! -x "$out/fuzz_job" ] || [ -n "$(find "$top/src" "$here" -newer "$out/fuzz_job" -name '*.[ch]*' -print -quit)" ]; then
  srcs=$(find "$top/src" -name '*.cpp' ! -name main_entry.cpp | sort)
  clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$top/src" -DTW_CHECKED=1 $srcs "$here/fuzz_job.cpp" -o "$out/fuzz_job"
fi
cd "$out" && ./fuzz_job job_corpus -dict="$here/job.dict" -max_len=16384 -timeout=20 -rss_limit_mb=4096 "$@"

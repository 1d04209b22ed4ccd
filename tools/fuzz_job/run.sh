#!/usr/bin/env bash
# Builds and runs the whole-job fuzz driver with clang's libFuzzer,
# AddressSanitizer and UBSan, with the checked one-based indices; the first
# sanitizer report stops the run.  The corpus is seeded from every job of
# tests/data, the example and the seeds here.  The run folder is made in
# TMPDIR (else /tmp) and removed when the fuzzer ends.
# Usage: tools/fuzz_job/run.sh [libFuzzer options, e.g. -max_total_time=120]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
out="$top/build-fuzz"
mkdir -p "$out/job_corpus"
find "$top/tests/data" -name '*.inp' | while read -r f; do
  rel="${f#"$top/tests/data/"}"
  cp "$f" "$out/job_corpus/${rel//\//_}"
done
cp "$top/examples/frame.inp" "$out/job_corpus/example_frame.inp"
for f in "$here"/seeds/*.inp; do [ -e "$f" ] && cp "$f" "$out/job_corpus/seed_$(basename "$f")"; done
if [ ! -x "$out/fuzz_job" ] || [ -n "$(find "$top/src" "$here" -newer "$out/fuzz_job" -name '*.[ch]*' -print -quit)" ]; then
  srcs=$(find "$top/src" -name '*.cpp' ! -name main_entry.cpp | sort)
  clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$top/src" -DTW_CHECKED=1 $srcs "$here/fuzz_job.cpp" -o "$out/fuzz_job"
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
cd "$out" && ./fuzz_job job_corpus -dict="$here/job.dict" -max_len=16384 -timeout=20 -rss_limit_mb=4096 "$@"

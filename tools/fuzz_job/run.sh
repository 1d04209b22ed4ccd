#!/usr/bin/env bash
# Builds and runs the whole-job fuzz driver (see tools/fuzz_common.sh: the
# corpus from tests/data, sanitizers, checked indices, stop at the first
# report; the run folder in TMPDIR, removed at the end), with the example and
# the seeds here added to the corpus.
# Usage: tools/fuzz_job/run.sh [libFuzzer options, e.g. -max_total_time=120]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
out="$top/build-fuzz"
. "$top/tools/fuzz_common.sh"
seed_corpus "$out/job_corpus"
cp "$top/examples/frame.inp" "$out/job_corpus/example_frame.inp"
for f in "$here"/seeds/*.inp; do [ -e "$f" ] && cp "$f" "$out/job_corpus/seed_$(basename "$f")"; done
build_driver fuzz_job "$here/fuzz_job.cpp"
cd "$out" && ./fuzz_job job_corpus -dict="$here/job.dict" -max_len=16384 -timeout=20 -rss_limit_mb=4096 "$@"

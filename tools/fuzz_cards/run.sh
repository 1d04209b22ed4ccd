#!/usr/bin/env bash
# Builds and runs the card-input fuzz driver (see tools/fuzz_common.sh: the
# corpus from tests/data, sanitizers, checked indices, stop at the first
# report; the card file in TMPDIR, removed at the end).
# Usage: tools/fuzz_cards/run.sh [libFuzzer options, e.g. -max_total_time=60]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
out="$top/build-fuzz"
. "$top/tools/fuzz_common.sh"
seed_corpus "$out/corpus"
build_driver fuzz_cards "$here/fuzz_cards.cpp"
cd "$out" && ./fuzz_cards corpus -max_len=4096 "$@"

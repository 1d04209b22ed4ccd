#!/usr/bin/env bash
# Builds and runs the word-file throughput benchmark (not part of CI).
# Usage: tools/bench_words/run.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
out="$top/build-bench"
mkdir -p "$out"
g++ -std=c++20 -O2 -I"$top/src" "$top/src/shell/word_files.cpp" "$here/bench_words.cpp" -o "$out/bench_words"
"$out/bench_words"

#!/usr/bin/env bash
# Builds and runs the benchmark of the barge and jacket combination (optimised build).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
out="$top/build-bench"
mkdir -p "$out"
srcs=$(find "$top/src" -name '*.cpp' ! -name main_entry.cpp | sort)
g++ -std=c++20 -O2 -ffp-contract=off -Wno-restrict -Wno-format-truncation -Wno-free-nonheap-object -I"$top/src" -DTW_RELEASE_DATE='"01-JAN-2000"' \
  $srcs "$here/bench_combbj.cpp" -o "$out/bench_combbj"
"$out/bench_combbj"

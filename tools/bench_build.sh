#!/usr/bin/env bash
# Builds benchmark NAME (tools/NAME/NAME.cpp with every source of src/ but the
# program entry) optimised into build-bench/ and runs it with the arguments.
set -euo pipefail
name="$1"
shift
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$top/build-bench"
mkdir -p "$out"
srcs=$(find "$top/src" -name '*.cpp' ! -name main_entry.cpp | sort)
g++ -std=c++20 -O2 -ffp-contract=off -Wno-restrict -Wno-format-truncation -Wno-free-nonheap-object -I"$top/src" -DTW_RELEASE_DATE='"01-JAN-2000"' \
  $srcs "$top/tools/$name/$name.cpp" -o "$out/$name"
"$out/$name" "$@"

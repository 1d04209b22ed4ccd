#!/usr/bin/env bash
# The launch benchmark: builds the program and the job generator optimised
# (build-release/), runs the same 60 s launch of jackets of about 250, 500,
# 1,000 and 2,000 tube members and prints, per jacket, the members, steps,
# passes, wall time and the microseconds per element and pass; then the
# ratio of that cost at 2,000 members to that at 250 (1 is linear growth in
# members x steps), the bare element chain of one tube (HLTUBE, CLTBDC,
# DATUBE, SSTUBE) timed in-process, and the overhead ratio of the launch's
# cost per element and pass over that chain.  It ends with status 1 when
# the growth ratio is above 1.3 or the overhead ratio above 1.5.
#
#   bench/launch_scale/run.sh [--reference DIR]
#
# With --reference the print file and the VTF file of the 500-member run are
# kept in DIR the first time and compared byte for byte with it on every
# later run: the script fails on a difference (speed work must not change a
# printed digit).
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="$top/build-release"
reference=""
if [[ "${1:-}" == "--reference" ]]; then
  reference="$(mkdir -p "$2" && cd "$2" && pwd)"
fi
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTW_TESTS=OFF > /dev/null
cmake --build "$build" -j4 --target tidewright launch_scale > /dev/null
gen="$build/bin/launch_scale"
exe="$build/bin/tidewright"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf '%8s %6s %7s %9s %12s\n' members steps passes "wall (s)" "us/el-pass"
declare -A cost
for bays in 15 31 62 125; do
  dir="$work/b$bays"
  mkdir -p "$dir"
  members=$("$gen" job "$bays" "$dir/job.inp")
  steps=$(sed -n 's/^TIME,\([0-9]*\),.*/\1/p' "$dir/job.inp")
  passes=$((2 * steps))
  start=$(date +%s.%N)
  (cd "$dir" && TIDEWRIGHT_CLOCK=20000101000000 "$exe" /INPUT=job > /dev/null 2>&1)
  end=$(date +%s.%N)
  if [[ "$(tail -n 1 "$dir/job.LOG")" != " *** TIDEWRIGHT ENDED - OK ***" ]]; then
    echo "the run of $members members did not end OK" >&2
    exit 1
  fi
  us=$(echo "($end - $start) * 1000000 / ($members * $passes)" | bc -l)
  cost[$bays]=$us
  printf '%8d %6d %7d %9.3f %12.4f\n' "$members" "$steps" "$passes" "$(echo "$end - $start" | bc -l)" "$us"
done
growth=$(echo "${cost[125]} / ${cost[15]}" | bc -l)
printf 'cost per element and pass, 2,000 over 250 members: %.3f (at most 1.3)\n' "$growth"

read -r _ wet _ _ _ splash _ _ < <("$gen" kernels)
chain=$(echo "($wet + $splash) / 2" | bc -l)
overhead=$(echo "${cost[125]} / $chain" | bc -l)
printf 'bare chain of one tube: %.4f us submerged, %.4f us in the splash zone\n' "$wet" "$splash"
printf 'overhead of the launch over the bare chain at 2,000 members: %.3f (at most 1.5)\n' "$overhead"
if (( $(echo "$growth > 1.3 || $overhead > 1.5" | bc -l) )); then
  echo "the launch grows faster than members x steps or costs more than its arithmetic" >&2
  exit 1
fi

if [[ -n "$reference" ]]; then
  status=0
  for f in job.LOG job.vtf; do
    if [[ ! -f "$reference/$f" ]]; then
      cp "$work/b31/$f" "$reference/$f"
      echo "reference $reference/$f kept"
    elif ! cmp -s "$work/b31/$f" "$reference/$f"; then
      echo "the 500-member run's $f differs from $reference/$f" >&2
      status=1
    fi
  done
  [[ $status -eq 0 ]] && echo "500-member print file and VTF file identical to the reference"
  exit $status
fi

#!/bin/sh
# Writes tests/data/format/expected.txt: every case of
# tests/data/format/cases.txt formatted (or read) by gfortran.
#
# Run by hand after changing the case table:   tools/format_gen/run.sh
# Needs gfortran (apt-get install -y gfortran).  Not run by CI; the file it
# writes is committed and read by the formatter's table test.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cases="$root/tests/data/format/cases.txt"
out="$root/tests/data/format/expected.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -f "$here/make_program.awk" "$cases" > "$work/gen.f90"
gfortran -ffree-line-length-none -o "$work/gen" "$work/gen.f90"
(cd "$work" && ./gen)
{
  echo "# Written by tools/format_gen/run.sh with $(gfortran --version | head -n 1)"
  echo "# from tests/data/format/cases.txt; do not edit by hand."
  cat "$work/expected.txt"
} > "$out"
echo "wrote $out"

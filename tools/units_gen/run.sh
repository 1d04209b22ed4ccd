#!/bin/sh
# Builds the generator with gfortran and writes its file into tests/data/units.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../tests/data/units"
tmp=$(mktemp -d)
gfortran -o "$tmp/units_gen" "$here/units_gen.f90"
(cd "$out" && "$tmp/units_gen")
rm -rf "$tmp"

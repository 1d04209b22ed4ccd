#!/bin/sh
# Builds the generator with gfortran and writes its files into tests/data/fedb.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../tests/data/fedb"
tmp=$(mktemp -d)
gfortran -o "$tmp/fem_gen" "$here/fem_gen.f90"
mkdir -p "$out/formatted" "$out/unformatted" "$out/copy" "$out/database"
(cd "$out" && "$tmp/fem_gen")
rm -rf "$tmp"

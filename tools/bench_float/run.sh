#!/usr/bin/env bash
# Builds and runs the benchmark of the FLOAT driver (optimised build).
# Arguments go to the benchmark: member counts.
exec "$(dirname "$0")/../bench_build.sh" bench_float "$@"

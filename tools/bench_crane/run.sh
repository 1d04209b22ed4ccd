#!/usr/bin/env bash
# Builds and runs the benchmark of the crane routine (optimised build).
# Arguments go to the benchmark: line counts.
exec "$(dirname "$0")/../bench_build.sh" bench_crane "$@"

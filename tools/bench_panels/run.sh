#!/usr/bin/env bash
# Builds and runs the benchmark of the panel element loads (optimised build).
exec "$(dirname "$0")/../bench_build.sh" bench_panels "$@"

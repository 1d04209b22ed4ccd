#!/usr/bin/env bash
# Builds and runs the benchmark of the barge and jacket combination (optimised build).
exec "$(dirname "$0")/../bench_build.sh" bench_combbj "$@"

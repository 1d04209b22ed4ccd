#!/usr/bin/env bash
# Builds and runs the benchmark of the launch pass machine (optimised build).
exec "$(dirname "$0")/../bench_build.sh" bench_pass "$@"

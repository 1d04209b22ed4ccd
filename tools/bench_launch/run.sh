#!/usr/bin/env bash
# Builds and runs the benchmark of the launch step driver (optimised build).
# Arguments go to the benchmark: -b (the jacket on a barge), member counts,
# then -s and step counts; -v and valved-member counts for the flooding cost.
exec "$(dirname "$0")/../bench_build.sh" bench_launch "$@"

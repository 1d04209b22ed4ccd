#!/usr/bin/env bash
# Builds and runs the benchmark of the fluid-ballast tables and the print-node page (optimised build).
set -euo pipefail
exec "$(cd "$(dirname "$0")/.." && pwd)/bench_build.sh" bench_summaries "$@"

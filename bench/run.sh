#!/usr/bin/env bash
# Builds and runs the benchmarks: expressions evaluated per second, and statements
# run per second by the interpreter, and frames per second of a scene of sprites.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
build/bin/eval_bench
build/bin/statements_bench
build/bin/sprites_bench


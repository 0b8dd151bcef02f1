#!/usr/bin/env bash
# Builds and runs the benchmarks: expressions evaluated per second, and statements
# run per second by the interpreter.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
build/bin/eval_bench
build/bin/statements_bench

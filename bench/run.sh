#!/usr/bin/env bash
# Builds and runs the evaluator benchmark: expressions evaluated per second.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
build/bin/eval_bench

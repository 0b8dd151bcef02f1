#!/usr/bin/env bash
# Program fuzzer: scripts/fuzz.sh MINUTES [BUILD_DIR] runs generated programs
# against BUILD_DIR's binaries (default build/) for MINUTES, under one Xvfb server
# with a runtime folder of its own, prints the figures and keeps the failing
# programs in BUILD_DIR/fuzz-out. Fails on a crash, a sanitizer report or a hang.
# Further options go to tests/fuzz/fuzz.py (--jobs, --timeout, --seed).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "usage: scripts/fuzz.sh MINUTES [BUILD_DIR] [fuzz.py options]" >&2
  exit 2
fi
minutes=$1
build=${2:-build}
shift $(($# >= 2 ? 2 : 1))

runtime=$(mktemp -d /tmp/quillmark-fuzz-XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
trap 'rm -rf "$runtime"' EXIT

xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  python3 tests/fuzz/fuzz.py --minutes "$minutes" --build "$build" "$@"

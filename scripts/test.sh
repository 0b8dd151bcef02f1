#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Tests that need a display
# run under one Xvfb server started here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh

runtime=$(mktemp -d /tmp/quillmark-test-XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
trap 'rm -rf "$runtime"' EXIT

exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  ctest --test-dir build -j "$(nproc)" --output-on-failure

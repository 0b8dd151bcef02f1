#!/usr/bin/env bash
# Installs what is missing, builds, and runs the example program: the editor
# stand-in starts the interpreter and sends it examples/welcome.bas. Close the
# program's window to end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
program=${1:-examples/welcome.bas}
if [ -z "${DISPLAY:-}" ]; then
  # No display: show it on a virtual one for a few seconds.
  xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/qm-editor --timeout 5 "$program" ||
    [ $? -eq 124 ]
  exit
fi
exec build/bin/qm-editor "$program"

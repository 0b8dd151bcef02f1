#!/usr/bin/env bash
# Installs what is missing, builds, and runs the examples: the editor stand-in
# sends examples/welcome.bas (or the program named) to the interpreter; then the
# packager turns examples/hello.bas into the stand-alone examples/hello.exe, which
# is started. Close each program's window to go on.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
program=${1:-examples/welcome.bas}
build/bin/packager -E examples/hello.bas
if [ -z "${DISPLAY:-}" ]; then
  # No display: show them on a virtual one for a few seconds each.
  xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/qm-editor --timeout 5 "$program" ||
    [ $? -eq 124 ]
  xvfb-run -a -s "-screen 0 1280x1024x24" timeout 5 examples/hello.exe || [ $? -eq 124 ]
  exit
fi
build/bin/qm-editor "$program"
exec examples/hello.exe

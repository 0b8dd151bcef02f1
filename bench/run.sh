#!/usr/bin/env bash
# Builds and runs the benchmarks: expressions evaluated per second, statements
# run per second by the interpreter, frames per second of a scene of sprites and
# of a 3D scene.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
build/bin/eval_bench
build/bin/statements_bench
build/bin/sprites_bench
# The 3D scene needs a display with OpenGL: Mesa's software rasteriser under Xvfb.
if [ -n "${DISPLAY:-}" ]; then
  build/bin/scene_bench
else
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" build/bin/scene_bench
fi

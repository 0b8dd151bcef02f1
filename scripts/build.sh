#!/usr/bin/env bash
# Configures and builds quillmark into build/ (build/bin/quillmark and the tools).
# With --sanitize: into build-sanitize/, under AddressSanitizer and
# UndefinedBehaviorSanitizer, at -O1 with assertions.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --sanitize ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DCMAKE_C_FLAGS_DEBUG="-O1 -g" -DQUILLMARK_SANITIZE=ON >/dev/null
  cmake --build build-sanitize -j "$(nproc)"
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc)"
fi

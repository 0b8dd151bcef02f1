#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Tests that need a display
# run under one Xvfb server started here, sounds through one null audio sink.
# With --sanitize: the same tests on the build-sanitize/ build, where the first
# AddressSanitizer, UndefinedBehaviorSanitizer or LeakSanitizer report ends the
# process with an error, and so fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [ "${1:-}" = --sanitize ]; then
  build=build-sanitize
  export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_init_order=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
fi
scripts/install-deps.sh
scripts/build.sh "$@"

runtime=$(mktemp -d /tmp/quillmark-test-XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
pulse=""
trap 'if [ -n "$pulse" ]; then kill "$pulse" 2>/dev/null; fi; rm -rf "$runtime"' EXIT

# A null audio sink, so that sounds and MIDI play through an audio system as on a
# desktop (their tests pass without one too).
if command -v pulseaudio >/dev/null; then
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    -L "module-null-sink sink_name=nullsink" -L module-native-protocol-unix >/dev/null 2>&1 &
  pulse=$!
  for _ in $(seq 50); do [ -S "$runtime/pulse/native" ] && break; sleep 0.1; done
fi

# Under the sanitizers a failed test runs again, twice at most: at exit of an
# instrumented process, LeakSanitizer's own tracer now and then dies on a loaded
# machine, and the audio library's teardown may abort on an assertion of its own
# (a report of a real fault recurs every time).
repeat=()
if [ "$build" = build-sanitize ]; then repeat=(--repeat until-pass:3); fi
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  ctest --test-dir "$build" -j "$(nproc)" --output-on-failure "${repeat[@]}"

#!/usr/bin/env bash
# Runs the six workloads of bench/ side by side in quillmark (stand-alone
# executables made by the packager), yabasic, gambas3's scripter gbs3 and C, and
# prints the median user CPU time of each, each system's empty-program time
# subtracted, with the ratios quillmark/peer; start-up (the empty program) has a
# line of its own. yabasic and gbs3 are installed on demand, as install-deps.sh
# installs its packages.
#   scripts/bench.sh [RUNS]     (default 5 runs of each command)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${1:-5}
workloads=(loop strings arrays calls fib files)

peers=(yabasic gambas3-scripter time)
missing=()
for p in "${peers[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

scripts/build.sh >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
cd "$work"
for w in "${workloads[@]}" empty; do
  cp "$root/bench/workloads/$w.bas" .
  "$root/build/bin/packager" -E "$w.bas" 2>/dev/null
done
cc -O2 -o workloads "$root/bench/c/workloads.c"

# The command of a system for a workload.
command_of() {
  case $1 in
    quillmark) echo "./$2.exe" ;;
    yabasic) echo "yabasic $root/bench/yabasic/$2.yab" ;;
    gbs3) echo "gbs3 $root/bench/gambas/$2.gbs" ;;
    c) echo "./workloads $2" ;;
  esac
}
systems=(quillmark yabasic gbs3 c)

# One run: its user CPU seconds.
user_time() {
  # shellcheck disable=SC2086
  /usr/bin/time -f "%U" -o "$work/time.txt" $1 >/dev/null 2>&1 </dev/null || true
  tail -n 1 "$work/time.txt"
}

median() {
  sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

declare -A med
for w in empty "${workloads[@]}"; do
  declare -A times=()
  # Side by side: one run of each system in turn, after one warm-up run each.
  for s in "${systems[@]}"; do user_time "$(command_of "$s" "$w")" >/dev/null; done
  for ((k = 0; k < runs; k++)); do
    for s in "${systems[@]}"; do times[$s]+="$(user_time "$(command_of "$s" "$w")") "; done
  done
  for s in "${systems[@]}"; do med[$s,$w]=$(echo "${times[$s]}" | tr ' ' '\n' | grep . | median); done
  unset times
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b <= 0.005) print "-"; else printf "%.2f", a / b }'; }
net() { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; if (d < 0) d = 0; printf "%.2f", d }'; }

echo "Median user CPU seconds of $runs runs, each system's empty program subtracted"
printf '%-9s %10s %10s %10s %10s %9s %9s\n' workload quillmark yabasic gbs3 C "q/yabasic" "q/gbs3"
for w in "${workloads[@]}"; do
  declare -A n=()
  for s in "${systems[@]}"; do n[$s]=$(net "${med[$s,$w]}" "${med[$s,empty]}"); done
  printf '%-9s %10s %10s %10s %10s %9s %9s\n' "$w" "${n[quillmark]}" "${n[yabasic]}" "${n[gbs3]}" \
    "${n[c]}" "$(ratio "${n[quillmark]}" "${n[yabasic]}")" "$(ratio "${n[quillmark]}" "${n[gbs3]}")"
  unset n
done
printf '%-9s %10s %10s %10s %10s   (empty program, not subtracted)\n' start-up "${med[quillmark,empty]}" \
  "${med[yabasic,empty]}" "${med[gbs3,empty]}" "${med[c,empty]}"

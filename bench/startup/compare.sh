#!/usr/bin/env bash
# Start-up against a bare Qt window, measured side by side in one virtual X server.
#   bench/startup/compare.sh [-n RUNS] BUILD_DIR [BUILD_DIR...]   (the probes in BUILD_DIR/bench)
# For each build folder (a Release build is what the figures are about) and each run, in an order
# that turns every run: the start-up probe and the bare window, each to its exit after the first
# paint of its main window (time and peak RSS); then the program itself and the bare window, from
# exec to their main window mapped. Prints the medians and the ratios to the bare window, whose runs
# are pooled over every build folder given (the bare window does not change with the program).
set -euo pipefail
runs=20
if [ "${1:-}" = "-n" ]; then runs=$2; shift 2; fi
[ $# -ge 1 ] || { sed -n '2,7p' "$0"; exit 2; }
builds=()
for b in "$@"; do builds+=("$(cd "$b" && pwd)"); done
# The probes are in the build folder's bench/ (or beside the program, in a folder made by hand).
probes=()
for b in "${builds[@]}"; do
  p=$b; [ -x "$b/bench/startup_probe" ] && p=$b/bench
  probes+=("$p")
  for exe in "$p/startup_probe" "$p/bare_window" "$p/launch_timer" "$b/vantry"; do
    [ -x "$exe" ] || { echo "compare: $exe is missing" >&2; exit 2; }
  done
done

for n in $(seq 80 99); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
export XDG_RUNTIME_DIR=$(mktemp -d)
out=$(mktemp -d)
trap 'kill $xpid 2>/dev/null; wait 2>/dev/null; rm -rf "$out" "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

measure() { # build index, what
  local b=${builds[$1]} p=${probes[$1]} what=$2
  case "$what" in
    probe) (cd "$b" && "$p/launch_timer" -- "$p/startup_probe") ;;
    bare) (cd "$b" && "$p/launch_timer" -- "$p/bare_window") ;;
    program) (cd "$b" && "$p/launch_timer" --map "Ombrel's Vantry" -- ./vantry) ;;
    baremap) (cd "$b" && "$p/launch_timer" --map "Bare window" -- "$p/bare_window") ;;
  esac >>"$out/$1.$what" || echo "compare: one $what run of ${builds[$1]} failed; left out" >&2
}

kinds=(probe bare program baremap)
for r in $(seq "$runs"); do
  for i in "${!builds[@]}"; do
    for k in $(seq 0 3); do
      measure "$i" "${kinds[$(( (k + r + i) % 4 ))]}"
    done
  done
done

median() { # file, column
  sort -g -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
cat "$out"/*.bare >"$out/all.bare"
cat "$out"/*.baremap >"$out/all.baremap"
b=$(median "$out/all.bare" 1); br=$(median "$out/all.bare" 2); bm=$(median "$out/all.baremap" 1)
for i in "${!builds[@]}"; do
  p=$(median "$out/$i.probe" 1); pr=$(median "$out/$i.probe" 2); m=$(median "$out/$i.program" 1)
  echo "${builds[$i]} ($runs runs, medians)"
  awk -v p="$p" -v b="$b" -v pr="$pr" -v br="$br" -v m="$m" -v bm="$bm" 'BEGIN {
    printf "  start-up probe to first paint  %8.1f ms   bare window %8.1f ms   ratio %.2f\n", p, b, p / b
    printf "  program, exec to window mapped %8.1f ms   bare window %8.1f ms   ratio %.2f\n", m, bm, m / bm
    printf "  peak RSS                       %8d KiB  bare window %8d KiB  ratio %.2f\n", pr, br, pr / br
  }'
done

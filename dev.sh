#!/usr/bin/env bash
# Sets up a Debian machine for Ombrel's Vantry, builds it, and either starts it or runs the tests.
#   ./dev.sh run     install what is missing, build, start the program
#   ./dev.sh test    install what is missing, build, run the tests
# Extra arguments after "run" go to the program (a sheet to open).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${VANTRY_BUILD_DIR:-$here/build}
mode=${1:-run}
shift || true

packages=(build-essential cmake qt6-base-dev fonts-dejavu-core fonts-liberation2 xvfb xauth xdotool imagemagick openbox libbenchmark-dev libgl-dev libfontconfig-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  mkdir -p "$build"
  log=$build/apt-get.log
  echo "dev.sh: installing ${missing[*]} (log in $log)"
  if ! { $sudo apt-get update -q &&
         DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"; } \
       >"$log" 2>&1; then
    echo "dev.sh: installing the packages failed; the end of $log:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
fi

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${VANTRY_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"

case "$mode" in
  run) exec "$build/vantry" "$@" ;;
  test) cd "$build" && ctest --output-on-failure -j"$(nproc)" ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

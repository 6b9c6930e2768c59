#!/usr/bin/env bash
# Installs what is missing, builds, and then either starts the program
# (./build.sh run) or runs the whole test suite (./build.sh test).
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}

packages=(cmake make g++ qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev xdg-utils
          fonts-dejavu-core)
if [[ $mode == test ]]; then
  packages+=(xvfb xauth xdotool x11-utils imagemagick procps cups ghostscript poppler-utils
             unrtf desktop-file-utils xclip)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo=sudo
  $sudo apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
# The tests build with warnings as errors; a plain run does not stop on a new
# compiler's warning.
werror=OFF
[[ $mode == test ]] && werror=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_WERROR=$werror
cmake --build build -j"$jobs"

case $mode in
  run)
    exec build/window/quorvane
    ;;
  test)
    # Tests without a limit of their own get five minutes, so no hang holds CI.
    ctest --test-dir build --output-on-failure --timeout 300 -j"$jobs"
    # The same tests, the program's end-to-end ones included, under
    # AddressSanitizer (with leak detection) and UndefinedBehaviorSanitizer.
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON \
      -DQUORVANE_BENCH=OFF -DQUORVANE_E2E=ON -DQUORVANE_WERROR=ON
    cmake --build build-sanitize -j"$jobs"
    ctest --test-dir build-sanitize --output-on-failure --timeout 300 -j"$jobs"
    # Benchmarks as a smoke run: one short repetition each, no timing asserted.
    for b in build/bench/*_bench; do
      "$b" --benchmark_min_time=0.01
    done
    bash bench/startup.sh build 3
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

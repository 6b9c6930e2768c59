#!/usr/bin/env bash
# Installs what is missing, builds, and then either starts the program
# (./build.sh run) or runs the whole test suite (./build.sh test).
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}

packages=(cmake make g++ qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev xdg-utils
          fonts-dejavu-core)
if [[ $mode == test ]]; then
  packages+=(xvfb xauth xdotool x11-utils imagemagick cups printer-driver-cups-pdf
             poppler-utils unrtf xclip)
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
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"

case $mode in
  run)
    exec build/window/quorvane
    ;;
  test)
    ctest --test-dir build --output-on-failure -j"$jobs"
    # The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON \
      -DQUORVANE_BENCH=OFF -DQUORVANE_E2E=OFF
    cmake --build build-sanitize -j"$jobs"
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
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

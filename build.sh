#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and then runs the program or the tests.
#   bash build.sh run    build and start the program
#   bash build.sh test   build and run every test, the core's also under the
#                        sanitizers, and the fuzz targets of the file readers
set -euo pipefail
cd "$(dirname "$0")"
what=${1:-run}

packages=(build-essential cmake ninja-build pkg-config libgtest-dev libbenchmark-dev
          qt6-base-dev qt6-multimedia-dev libxcb1-dev fonts-ipafont-gothic fonts-ipafont-mincho)
# The fuzz targets need clang and its libFuzzer; the tests of the real program
# an X server, a window manager and the tools that drive and watch the windows.
if [ "$what" = test ]; then
  packages+=(clang libclang-rt-14-dev xvfb xauth xdotool x11-utils openbox python3 python3-xlib)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

case "$what" in
  run)
    # The program keeps its files in a working folder of its own.
    home="${DORUMEKI_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/dorumeki}"
    mkdir -p "$home"
    cp -u build/data/*.wav "$home"/
    cd "$home"
    exec "$OLDPWD/build/dorumeki"
    ;;
  test)
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
    # The core and its tests again under AddressSanitizer and UBSan, then the
    # file readers under libFuzzer, each in a build folder of its own.
    cmake -S . -B build-asan -G Ninja -DDM_CORE_ONLY=ON -DDM_SANITIZE=ON >/dev/null
    cmake --build build-asan
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
    cmake -S . -B build-fuzz -G Ninja -DDM_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build build-fuzz
    ctest --test-dir build-fuzz --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: bash build.sh run|test" >&2
    exit 2
    ;;
esac

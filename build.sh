#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and then runs the program or the tests.
#   bash build.sh run    build and start the program
#   bash build.sh test   build and run every test
set -euo pipefail
cd "$(dirname "$0")"
what=${1:-run}

packages=(build-essential cmake ninja-build pkg-config libgtest-dev libbenchmark-dev
          qt6-base-dev qt6-multimedia-dev fonts-ipafont-gothic fonts-ipafont-mincho)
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
    ;;
  *)
    echo "usage: bash build.sh run|test" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Installs what is missing, builds the programs, and starts keldare on the shipped
# data. Simulated drives answer on port 1 so the program can go ONLINE without
# hardware; set KELDARE_PORT1 to a real serial device to use one instead.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/deps.sh"
build="$top/build/run"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELDARE_TESTS=OFF -DKELDARE_BENCHMARKS=OFF
cmake --build "$build" -j "$(nproc)"
bin="$build/bin"

# The component servers register into a per-user registry kept in the build tree.
export KELDARE_REGISTRY="${KELDARE_REGISTRY:-$build/registry.dat}"
if [ -x "$bin/regsvr" ]; then
  "$bin/regsvr" "$bin/libTalbridgeInv.so"
  "$bin/regsvr" "$bin/libTalInvAut.so"
fi

sim_pid=""
if [ -z "${KELDARE_PORT1:-}" ] && [ -x "$bin/drivesim" ]; then
  link="$build/drivesim.pty"
  rm -f "$link"
  "$bin/drivesim" --link "$link" --models "$bin/files/us" --station 0 --station 1 --station 2 &
  sim_pid=$!
  for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
  export KELDARE_PORT1="$link"
fi
trap '[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true' EXIT

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/keldare" "$@"
else
  "$bin/keldare" "$@"
fi

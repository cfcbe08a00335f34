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

# The build registers the component servers into a registry kept in the build tree;
# a registry named in KELDARE_REGISTRY gets them here.
export KELDARE_REGISTRY="${KELDARE_REGISTRY:-$build/registry.dat}"
if [ "$KELDARE_REGISTRY" != "$build/registry.dat" ] && [ -x "$bin/regsvr" ]; then
  "$bin/regsvr" "$bin/libTalbridgeInv.so"
  "$bin/regsvr" "$bin/libTalInvAut.so"
fi

source "$top/scripts/demo-system.sh"

sim_pid=""
args=("$@")
if [ -z "${KELDARE_PORT1:-}" ] && [ -x "$bin/drivesim" ]; then
  # Each run has a link and a control FIFO of its own, so a second run leaves the
  # drives of the first one alone.
  link="$build/drivesim.$$.pty"
  control="$build/drivesim.$$.ctl"
  echo "Simulated drives on $link; control commands go to $control, for example:"
  echo "  echo \"fault 2 noreply\" > $control"
  start_demo_drives "$bin" "$link" "$control"
  export KELDARE_PORT1="$link"
  # Unless a system file is named, open the demo system of the simulated stations.
  named=""
  for a in "${args[@]}"; do [ -f "$a" ] && named=1; done
  if [ -z "$named" ]; then
    write_demo_system > "$build/demo.dsf.$$" && mv -f "$build/demo.dsf.$$" "$build/demo.dsf"
    args+=("$build/demo.dsf")
  fi
fi
trap '[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true' EXIT

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/keldare" "${args[@]}"
else
  "$bin/keldare" "${args[@]}"
fi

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

# A system file of the simulated stations (old format, no stored values):
# a 2568-byte header of comment, tag and 32 station entries of 78 bytes, then one
# record of 765 bytes per configured station (771 with the sensor selection of the
# VQ-P340).
demo_models=(VQ-M440 VQ-L320 VQ-N320 VQ-P340)
write_demo_system() {
  local capacities=('\xcd\xcc\x0c\x40' '\x00\x00\x40\x3f' '\xcd\xcc\x6c\x40'  # 2.2, 0.75, 3.7 kW
                    '\x00\x00\xc0\x3f')  # 1.5 kW
  printf '%-72s' ''
  for n in $(seq 0 31); do
    if [ "$n" -lt "${#demo_models[@]}" ]; then
      printf '%-16s%-48s' "${demo_models[$n]}" ''
      printf "${capacities[$n]}"'\x00\x00'
      printf '%-8s' 'Ver2.0E'
    else
      printf '%-64s\x00\x00\x80\xbf\xff\xff%-8s' '' ''
    fi
  done
  head -c $((${#demo_models[@]} * 765 + 6)) /dev/zero
}

sim_pid=""
args=("$@")
if [ -z "${KELDARE_PORT1:-}" ] && [ -x "$bin/drivesim" ]; then
  # Each run has a link and a control FIFO of its own, so a second run leaves the
  # drives of the first one alone.
  link="$build/drivesim.$$.pty"
  control="$build/drivesim.$$.ctl"
  echo "Simulated drives on $link; control commands go to $control, for example:"
  echo "  echo \"fault 2 noreply\" > $control"
  "$bin/drivesim" --link "$link" --control "$control" --models "$bin/files/us" \
    --station "0:${demo_models[0]}@2.2" --station "1:${demo_models[1]}@0.75" --station "2:${demo_models[2]}@3.7" \
    --station "3:${demo_models[3]}@1.5" </dev/null &
  sim_pid=$!
  for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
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

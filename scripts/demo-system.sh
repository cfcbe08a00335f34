# shellcheck shell=bash
# The demo system of the run script and the documentation pictures, sourced by both:
# four simulated drives and the system file that names them.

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

# start_demo_drives BIN LINK CONTROL: starts drivesim in the background with the
# stations of the demo system (each with the capacity the system file names), its
# pseudo-terminal linked at LINK and its control FIFO at CONTROL; sets sim_pid and
# returns once the link is there.
start_demo_drives() {
  local bin=$1 link=$2 control=$3
  "$bin/drivesim" --link "$link" --control "$control" --models "$bin/files/us" \
    --station "0:${demo_models[0]}@2.2" --station "1:${demo_models[1]}@0.75" --station "2:${demo_models[2]}@3.7" \
    --station "3:${demo_models[3]}@1.5" </dev/null &
  # shellcheck disable=SC2034  # the sourcing script ends it
  sim_pid=$!
  for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
}

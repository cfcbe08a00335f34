#!/usr/bin/env bash
# Makes the pictures of docs/images that the README shows. Installs what is missing,
# builds the demo programs (each shows one window with fixed data; the main window
# goes ONLINE to the demo system's simulated drives) and takes each window's picture
# on a private X server, cropped to the window and kept to a small palette.
#   bash scripts/make-doc-images.sh
# KELDARE_DOC_BUILD names the build folder (default build/doc, a Release build).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
demos=(main_window_demo print_dialogs_demo system_window_demo basic_settings_demo transfer_demo
  special_dialogs_demo monitor_windows_demo oscillo_demo diagnosis_demo testrun_demo autotune_demo
  trace_window_demo analyzer_window_demo)

if [ -z "${KELDARE_DOC_SHOTS:-}" ]; then
  bash "$top/scripts/deps.sh" imagemagick
  build=${KELDARE_DOC_BUILD:-$top/build/doc}
  if [ ! -f "$build/CMakeCache.txt" ]; then
    launcher=()
    if command -v ccache >/dev/null; then
      launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELDARE_BENCHMARKS=OFF "${launcher[@]}"
  fi
  cmake --build "$build" --target "${demos[@]}" vellume drivesim shipped_data register_servers
  KELDARE_DOC_SHOTS=1 exec xvfb-run -a -s "-screen 0 1100x760x24 -br -nolisten tcp" bash "$0" "$(cd "$build" && pwd)"
fi

# From here on under the X server of xvfb-run, with the build folder as argument.
build=$1
bin="$build/bin"
out="$top/docs/images"
work=$(mktemp -d)
sim_pid=""
trap '[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$out"
export KELDARE_REGISTRY="$build/registry.dat" KELDARE_PROGRAM_DIR="$bin" KELDARE_SOURCE_DIR="$top" KELDARE_DEMO_OUT="$work" KELDARE_DEMO_LANG=en
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

program() { find "$build" -type f -name "$1" -perm -u+x -print -quit; }

# keep PICTURE NAME [CONVERT-OPTIONS...]: keeps a picture as docs/images/NAME.png.
keep() {
  convert "$1" "${@:3}" -strip +dither -colors 64 "PNG8:$out/$2.png"
  echo "docs/images/$2.png"
}

# The screen's black background turned white through a black frame around it, then cut away.
windows_only=(-bordercolor black -border 1 -fill white -draw "color 0,0 floodfill" -shave 1x1 -trim +repage)

# screen NAME SECONDS PROGRAM [ARGS...]: runs a program that shows its windows until it
# is ended, takes the screen after SECONDS into NAME-screen.png, ends the program and
# keeps the windows' part of the screen as NAME.
screen() {
  local name=$1 secs=$2
  shift 2
  "$@" >"$work/$name.log" 2>&1 &
  local pid=$!
  sleep "$secs"
  import -window root "$work/$name-screen.png"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  keep "$work/$name-screen.png" "$name" "${windows_only[@]}"
}

# The main window ONLINE to the demo system, the all list of station 0 read from its drive.
source "$top/scripts/demo-system.sh"
start_demo_drives "$bin" "$work/drives.pty" "$work/drives.ctl" >"$work/drivesim.log" 2>&1
write_demo_system >"$work/demo.dsf"
KELDARE_PORT1="$work/drives.pty" screen main-window 8 "$(program main_window_demo)" /LANG=English "$work/demo.dsf" --online
kill "$sim_pid" 2>/dev/null || true
sim_pid=""

screen system-settings 3 "$(program system_window_demo)" "$bin" en
screen print-options 3 "$(program print_dialogs_demo)" /LANG=English options
screen block-check 3 "$(program transfer_demo)" "$bin" en check
screen meter-calibration 3 "$(program special_dialogs_demo)" "$bin" 900 VQ-M440
screen editor 4 "$(program vellume)" "$bin/files/us/VQM440.INE"
# The editor fills the screen: its top rows are enough.
keep "$work/editor-screen.png" editor -crop 1100x552+0+0 +repage

"$(program basic_settings_demo)" "$bin" en VQ-M440 2.2 window1 "$work/basic.png"
keep "$work/basic.png" basic-settings
"$(program monitor_windows_demo)" >"$work/monitor.log" 2>&1
keep "$work/moni_data_en.png" data-display
keep "$work/meters_en.png" meters
"$(program oscillo_demo)" >"$work/oscillo.log" 2>&1
keep "$work/osiro_en.png" oscilloscope
"$(program diagnosis_demo)" "$work" "$bin" en
keep "$work/history.png" alarm-history
keep "$work/chart2.png" diagnosis-chart
keep "$work/health.png" health-check
"$(program testrun_demo)" en "$work/testrun.png"
keep "$work/testrun.png" test-run
"$(program autotune_demo)" "$bin" en "$work/autotune.png" "$work/tunebox.png"
keep "$work/autotune.png" auto-tuning
"$(program trace_window_demo)" "$work/trace.png" English
keep "$work/trace.png" trace
"$(program analyzer_window_demo)" "$work/analyzer.png" English
keep "$work/analyzer.png" analyzer
du -ch "$out"/*.png | tail -1

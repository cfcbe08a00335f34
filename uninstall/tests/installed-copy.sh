#!/usr/bin/env bash
# An installed copy as a user meets it: installs the build into a fresh prefix,
# starts the installed keldare on the demo system against simulated drives on
# port 1 (the probe library, preloaded, answers the first-start screens, goes
# ONLINE, opens the needle meters and prints them on a PDF file chosen in the
# print set-up), then uninstalls it and checks that no file and no registration of
# the installed servers is left.
#   installed-copy.sh BUILD_FOLDER SOURCE_FOLDER PROBE_LIBRARY
set -euo pipefail
build=$1 top=$2 probe=$3
work=$(mktemp -d)
sim_pid=""
trap '[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

prefix="$work/install prefix"
folder="$prefix/keldare"
"${CMAKE_COMMAND:-cmake}" --install "$build" --prefix "$prefix" >/dev/null

# The shipped data as data/ holds it, never the build tree's settings as run there.
diff -r "$top/data/files" "$folder/files" || fail "the installed files/ differ from data/files"
for file in "$top"/data/program/*; do
  cmp "$file" "$folder/$(basename "$file")" || fail "$(basename "$file") is not installed as shipped"
done
[ -x "$folder/regsvr" ] || fail "regsvr is not installed"

# The user's own places, fresh: the class registry, the runtime and settings folders.
export KELDARE_REGISTRY="$work/registry.dat" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen

# shellcheck source=scripts/demo-system.sh
source "$top/scripts/demo-system.sh"
start_demo_drives "$build/bin" "$work/link" "$work/control"
write_demo_system >"$work/demo.dsf"
status=0
export KELDARE_PROBE_PDF="$work/meters.pdf"
KELDARE_PORT1="$work/link" LD_PRELOAD="$probe" "$folder/keldare" "$work/demo.dsf" 2>"$work/keldare.err" || status=$?
grep "^probe:" "$work/keldare.err" || true
[ "$status" -eq 0 ] || { cat "$work/keldare.err"; fail "the installed keldare ended with status $status"; }
for step in "first-start screen 1" "first-start screen 2" "operation mode" "meters open" "print set-up" "printed"; do
  grep -q "^probe: .*$step" "$work/keldare.err" || fail "no \"$step\""
done
printed=$(pdftotext "$KELDARE_PROBE_PDF" -) || fail "the printed meters are no readable PDF"
grep -q "Max Val" <<<"$printed" || fail "the printed meters hold no \"Max Val\""

grep -qF "$folder/libTalInvAut.so" "$KELDARE_REGISTRY" || fail "the installed servers were not registered"

"$folder/Uninstall" -y || fail "Uninstall did not start the uninstaller"
for _ in $(seq 600); do [ -e "$folder" ] || break; sleep 0.1; done
[ ! -e "$folder" ] || { find "$folder"; fail "files are left in $folder"; }
if grep -qF "$folder/" "$KELDARE_REGISTRY"; then fail "registrations of the removed servers are left"; fi
echo "The installed copy went ONLINE, opened and printed the meters and was removed with its registration."

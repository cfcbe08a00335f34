#!/usr/bin/env bash
# Installs what is missing, builds the fuzz targets with clang and runs each one
# for a few seconds, then builds everything with the sanitizers and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/deps.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Both builds use clang: with its precompiled headers a clean build takes well under
# half the processor time GCC needs. Line tables are all the debug information that
# sanitizer and fuzzer reports need.
fuzz="$top/build/fuzz"
fuzz_flags="-O2 -gline-tables-only -DNDEBUG"
CC=clang CXX=clang++ cmake -S "$top" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$fuzz_flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$fuzz_flags" -DKELDARE_PCH=ON \
  -DKELDARE_FUZZ=ON -DKELDARE_TESTS=OFF -DKELDARE_BENCHMARKS=OFF -DKELDARE_SANITIZE=ON -DKELDARE_FUZZ_SECONDS=5
cmake --build "$fuzz" -j "$jobs" --target fuzz_targets
if [ -n "$(ctest --test-dir "$fuzz" -N -L fuzz | grep -E '^ +Test +#')" ]; then
  ctest --test-dir "$fuzz" --output-on-failure -j "$jobs" -L fuzz
fi

build="$top/build/test"
# A test build that another compiler configured (GCC, before) is started afresh:
# CMake keeps a folder's compiler, and the flags below are clang's.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:FILEPATH=.*clang' "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELDARE_SANITIZE=ON \
  -DKELDARE_BENCHMARKS=ON -DKELDARE_PCH=ON -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only
cmake --build "$build" -j "$jobs"
# The tests against simulated drives spend most of their time waiting for the line,
# so twice as many run as there are processors.
ctest --test-dir "$build" --output-on-failure -j "$((jobs * 2))"

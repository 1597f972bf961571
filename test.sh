#!/usr/bin/env bash
# Sets everything up and runs the whole test suite twice: once plain, once under AddressSanitizer
# and UndefinedBehaviorSanitizer, each also once shuffled; then runs every fuzz target once over
# its seed corpus.
# Warnings are errors; no display is needed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/scripts/packages.sh"
swoon_install_packages "${swoon_fuzz_packages[@]}"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
# Each test program also runs once in a shuffled order, so that a test leaning on what another
# left behind fails; the seed changes from run to run and is printed for replaying a failure.
shuffle_seed=${SWOON_SHUFFLE_SEED:-$((RANDOM % 99999 + 1))}

run_suite() {
    local build=$1
    shift
    cmake -S "$here" -B "$build" -G Ninja -DSWOON_WERROR=ON "$@" >/dev/null
    cmake --build "$build" -j "$jobs"
    ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$jobs"
    run_shuffled "$build"
}

run_shuffled() {
    local program
    echo "== shuffled, seed $shuffle_seed (SWOON_SHUFFLE_SEED=$shuffle_seed bash test.sh replays it) =="
    for program in "$1"/tests/*_tests; do
        echo "-- $(basename "$program")"
        "$program" --gtest_shuffle --gtest_random_seed="$shuffle_seed" --gtest_brief=1
    done
}

echo "== plain build =="
run_suite "$here/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build =="
run_suite "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DSWOON_SANITIZE=ON
echo "== fuzz targets over their corpora =="
cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DSWOON_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DSWOON_FUZZ=ON -DSWOON_TESTS=OFF >/dev/null
cmake --build "$here/build-fuzz" --target fuzz_targets -j "$jobs"
ctest --test-dir "$here/build-fuzz" --output-on-failure --timeout 300 -j "$jobs"

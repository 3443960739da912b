#!/usr/bin/env bash
# Builds everything and runs every test.
#   scripts/test.sh             the build in build/, the example script run into build/demo/ (as
#                               scripts/demo.sh runs it: that script builds and runs it), then the
#                               build's tests, among them those of the example script's outputs;
#                               in CI (CI=true) a skipped test of those fails the run, and the
#                               checked suite below follows, on machines with at least min_cores cores
#   scripts/test.sh --sanitize  only the checked suite: everything built in build-asan with clang,
#                               AddressSanitizer (leaks checked) and UndefinedBehaviorSanitizer,
#                               every finding fatal; every test, and each fuzz harness for 10 seconds
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh

# The checked build costs about 1.4 times the plain one (clang with the sanitizers against g++):
# on 8 cores the two builds and the suites take about 20 minutes, on fewer cores they would
# not fit CI's time.
min_cores=8

checked_suite() {
    # Without precompiled headers: every source and header shows that it includes what it uses;
    # warnings fail this build as they fail the plain one.
    CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTV_SANITIZE=ON \
        -DSTV_FUZZ=ON -DSTV_PCH=OFF -DSTV_WERROR=ON >/dev/null
    cmake --build build-asan
    export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    cd build-asan && ctest --output-on-failure -j "$(nproc)"
}

if [ "${1:-}" = --sanitize ]; then
    checked_suite
    exit
fi

# The main job: the build, then the example script; its transcript stays in build/demo/.
scripts/demo.sh --no-bootstrap
if [ "${CI:-}" != true ]; then
    cd build && ctest --output-on-failure -j "$(nproc)"
    exit
fi
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
(cd build && ctest --output-on-failure -j "$(nproc)") | tee "$summary"
# The tests of the example script's outputs (named *_demo) skip without build/demo/ or their
# readers; in CI both are there, so a skip is a fault.
skipped=$(sed -n 's/^[[:space:]]*[0-9]* - \([A-Za-z0-9_]*_demo\) (Skipped)$/\1/p' "$summary" | paste -sd ' ' -)
if [ -n "$skipped" ]; then
    echo "The tests of the example script's outputs skipped: $skipped"
    exit 1
fi
if [ "$(nproc)" -lt "$min_cores" ]; then
    echo "The sanitizer suite and the fuzz runs are skipped: this machine has $(nproc) cores, they need" \
        "$min_cores to fit CI's time (scripts/test.sh --sanitize runs them)."
    # The plain suite's summary stays the closing line.
    grep "tests passed" "$summary"
    exit
fi
checked_suite

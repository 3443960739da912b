#!/usr/bin/env bash
# Builds the fuzz harnesses (clang, AddressSanitizer and UndefinedBehaviorSanitizer, in
# build-asan) and runs each for the given seconds (default 10), all at once.
#   scripts/fuzz.sh [seconds] [harness ...]   the corpus grows in build-asan/fuzz/<harness>/corpus
#                                             between runs; crash inputs go to build-asan/fuzz/<harness>/crashes
#   scripts/fuzz.sh --seeds                   rewrites fuzz/seeds from the files the harnesses write
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTV_SANITIZE=ON -DSTV_FUZZ=ON \
    -DSTV_PCH=OFF >/dev/null
cmake --build build-asan --target fuzz_all
# The harnesses of this build (not programs an older build left in bin/fuzz).
mapfile -t names < <(ctest --test-dir build-asan -N -L fuzz | sed -n 's/^ *Test *#[0-9]*: //p')
harnesses=("${names[@]/#/build-asan/bin/fuzz/}")

if [ "${1:-}" = --seeds ]; then
    # The font library's caches are not leaks of ours.
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
    for h in "${harnesses[@]}"; do
        name=$(basename "$h")
        # Hand-made seeds: this harness writes none and would fuzz instead.
        [ "$name" = fuzz_dxf_drawing ] && continue
        # Written seeds replace their files; seeds added by hand (regressions) stay.
        scratch=$(mktemp -d)
        (cd "$scratch" && STV_REGISTRY_DIR="$scratch/registry" HOME="$scratch/home" \
            STV_FUZZ_SEEDS="$OLDPWD/fuzz/seeds/$name" "$OLDPWD/$h" 2>/dev/null)
        rm -rf "$scratch"
    done
    du -sh fuzz/seeds
    exit 0
fi

seconds=${1:-10}
shift || true
[ $# -gt 0 ] && harnesses=("${@/#/build-asan/bin/fuzz/}")
pids=() names=()
for h in "${harnesses[@]}"; do
    name=$(basename "$h")
    log="build-asan/fuzz/$name/log.txt"
    mkdir -p "build-asan/fuzz/$name"
    fuzz/run-harness.sh "$h" "$seconds" "build-asan/fuzz/$name/corpus" >"$log" 2>&1 &
    pids+=($!) names+=("$name")
done
passed=0 failed=0
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "${names[$i]} failed; its log: build-asan/fuzz/${names[$i]}/log.txt"
        tail -n 30 "build-asan/fuzz/${names[$i]}/log.txt"
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

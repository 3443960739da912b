#!/usr/bin/env bash
# The benchmarks' figures as one markdown table (docs/PERFORMANCE.md):
#   scripts/bench.sh              every row
#   scripts/bench.sh union dxf    the rows whose key holds one of the words, or of a program named
# Builds the benchmark programs (and the host program with its modules, for the start-up) in a
# Release build of its own, build-release, runs each row's cases with their peers in one run
# (scripts/bench_table.py holds the rows) and prints the table on stdout. The runs' JSON files
# and console output go to build-release/bench. Exits non-zero, naming the program, when a
# benchmark fails. On a shared machine run it as `nice -n 10 scripts/bench.sh`.
set -euo pipefail
cd "$(dirname "$0")/.."

programs=(geometryzvx_bench gfx_bench gfxcontext_bench command_bench entitystore_bench cmdsections_bench
          cmdmeshes_bench cadhost_bench report_bench elementwizards_bench settings_bench cmdrefs_bench
          s3convert_bench importcmds_bench settingsdialogs_bench)
# The rows chosen, before anything is built: a word that matches no row ends here.
plan=$(python3 scripts/bench_table.py runs "$@")

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
# Only the programs of the rows chosen.
targets=()
for p in "${programs[@]}"; do
    if grep -q -P "^[^\t]*\t$p\t" <<<"$plan"; then targets+=("$p"); fi
done
cmake --build build-release --target "${targets[@]}" >build-release/bench-build.log 2>&1 ||
    { tail -n 30 build-release/bench-build.log >&2; echo "bench.sh: the build failed" >&2; exit 1; }

out=$PWD/build-release/bench
mkdir -p "$out"
# The programs write the product's registry and settings files: into a scratch folder, which is
# also the folder they run in, never into the user's configuration or the source tree.
scratch=$out/scratch
rm -rf "$scratch"
mkdir -p "$scratch"
export STV_REGISTRY_DIR=$scratch/registry
echo "Benchmarks of $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD), Release build;" \
     "$(nproc) cores (nproc), load average $(cut -d' ' -f1-3 /proc/loadavg | sed 's/ /, /g') (1, 5, 15 min) at the start."
echo
failed=()
while IFS=$'\t' read -r -a run; do
    id=${run[0]} program=${run[1]}
    rm -f "$out/$id.json"
    if ! (cd "$scratch" && "$OLDPWD/build-release/bin/$program" "${run[@]:2}" --benchmark_out="$out/$id.json" \
        --benchmark_out_format=json >"$out/$id.log" 2>&1); then
        failed+=("$program")
        echo "bench.sh: $program failed (${run[2]}), its output:" >&2
        tail -n 20 "$out/$id.log" >&2
    fi
done <<<"$plan"

# The table names the programs whose cases report an error or lack a result.
status=0
python3 scripts/bench_table.py table "$out" "$@" || status=1
if [ ${#failed[@]} -gt 0 ]; then
    echo "bench.sh: failed: ${failed[*]}" >&2
    exit 1
fi
exit $status

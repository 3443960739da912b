#!/bin/sh
# Runs a test program in a state of its own: a fresh temporary folder, its working folder, whose
# "registry" is the program's registry store, removed when the program ends.
#   TestRun.sh [VAR=value ...] program [arguments ...]
# "@TMP@" in a value stands for that folder. STV_TEST_SEED=<folder> copies the folder's contents
# into it first, with "@TMP@" replaced in every file.
dir=$(mktemp -d "${TMPDIR:-/tmp}/stv-test.XXXXXX") || exit 1
trap 'rm -rf "$dir"' EXIT
trap 'exit 130' INT TERM
STV_REGISTRY_DIR="$dir/registry"
STV_TEST_DIR="$dir"
export STV_REGISTRY_DIR STV_TEST_DIR
while [ $# -gt 0 ]; do
    case "$1" in
    *=*)
        name=${1%%=*}
        value=$(printf '%s' "${1#*=}" | sed "s|@TMP@|$dir|g")
        export "$name=$value"
        shift
        ;;
    *) break ;;
    esac
done
if [ -n "$STV_TEST_SEED" ]; then
    cp -R "$STV_TEST_SEED/." "$dir/" || exit 1
    find "$dir" -type f -exec sed -i "s|@TMP@|$dir|g" {} + || exit 1
fi
program=$(realpath "$1") || exit 1
shift
cd "$dir" || exit 1
"$program" "$@"

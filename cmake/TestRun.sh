#!/bin/sh
# Runs a test program in a state of its own: a fresh temporary folder, its working folder, whose
# "registry" is the program's registry store and whose "home" is its home folder (HOME and the
# XDG folders below it), removed when the program ends: nothing reads or writes the user's own.
#   TestRun.sh [VAR=value ...] program [arguments ...]
# "@TMP@" in a value stands for that folder. STV_TEST_SEED=<folder> copies the folder's contents
# into it first, with "@TMP@" replaced in every file.
dir=$(mktemp -d "${TMPDIR:-/tmp}/stv-test.XXXXXX") || exit 1
trap 'rm -rf "$dir"' EXIT
trap 'exit 130' INT TERM
STV_REGISTRY_DIR="$dir/registry"
STV_TEST_DIR="$dir"
HOME="$dir/home"
XDG_CONFIG_HOME="$HOME/.config"
XDG_DATA_HOME="$HOME/.local/share"
XDG_CACHE_HOME="$HOME/.cache"
export STV_REGISTRY_DIR STV_TEST_DIR HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
unset XDG_DESKTOP_DIR
mkdir -p "$HOME" || exit 1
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

#!/bin/sh
# own_folders.sh PLATFORM_TESTS PROGRAM: test programs started by hand, as a person starts them,
# with a home that holds a registry store and a settings folder of its own: the platform's tests
# find everything they keep in their own temporary folder, PROGRAM (whose libraries read their
# settings as they load and write them as they unload) lists its tests, and afterwards that home
# is as it was, file for file.
set -u
platform=$(realpath "$1") program=$(realpath "$2") || exit 1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/stv-own-folders.XXXXXX") || exit 1
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
home="$tmp/home"
mkdir -p "$home/.config/stavrix7/registry" "$home/.config/stavrix7/local" "$tmp/work"
printf '[SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Path]\n"LocalPath"="%s/.config/stavrix7/local/"\n' "$home" \
    >"$home/.config/stavrix7/registry/HKEY_CURRENT_USER.reg"
printf '; Stavrix7 registry store\n' >"$home/.config/stavrix7/registry/HKEY_LOCAL_MACHINE.reg"
printf 'a stray set left by another run\n' >"$home/.config/stavrix7/local/Stavrix7.\$skso"
state() { (cd "$home" && find . -exec stat -c '%n %s %Y' {} + | sort && find . -type f -exec md5sum {} + | sort); }
before=$(state)
# Written files show even when the check runs as a user that may write anywhere.
chmod -R a-w "$home"
cd "$tmp/work" || exit 1
status=0
for run in "$platform --gtest_filter=TestFoldersTest.*" "$program --gtest_list_tests"; do
    if ! env -u STV_TEST_DIR -u STV_REGISTRY_DIR -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME \
        HOME="$home" $run >"$tmp/output.txt" 2>&1; then
        echo "failed: $run"
        cat "$tmp/output.txt"
        status=1
    fi
done
chmod -R u+w "$home"
after=$(state)
if [ "$before" != "$after" ]; then
    echo "the home changed:"
    printf '%s\n' "$before" >"$tmp/before.txt"
    printf '%s\n' "$after" >"$tmp/after.txt"
    diff "$tmp/before.txt" "$tmp/after.txt"
    status=1
fi
if [ -n "$(ls -A "$tmp/work")" ]; then
    echo "the working folder got: $(ls -A "$tmp/work")"
    status=1
fi
[ $status = 0 ] && echo "test programs started by hand keep the home as it was"
exit $status

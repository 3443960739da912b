#!/usr/bin/env bash
# Builds the product and runs the host program on the example script. The run has a registry
# store and a settings folder of its own, never the user's: the host program records the
# product's settings folder beside the store ($demo/local/). At the end it names what the run
# produced and keeps the drawings the script saved, with a plot of each, in build/demo/, with a
# page that shows them step by step (scripts/gallery.py); its last line names that page.
# scripts/test.sh calls it after its own package check, with --no-bootstrap, and runs the suite
# after it: both build build/ in this one configuration, so one after the other builds once.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" = --no-bootstrap ] || scripts/bootstrap.sh
# The plain build, compiler warnings being errors.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTV_WERROR=ON >/dev/null
cmake --build build
# Every drawing the script saves, with its plots and the dialog pictures, is kept in build/demo/,
# emptied first.
rm -rf build/demo
mkdir -p build/demo
demo=$(mktemp -d)
trap 'rm -rf "$demo"' EXIT
root=$(pwd)
# The host program runs in the scratch folder, where the script saves its drawings; the drawing
# with bar positions, the one at 1 : 50, the two lines and the placed meshes that the script
# opens are copied there first.
cp scripts/demo-positions.dxf scripts/demo-scale.dxf scripts/demo-lines.dxf scripts/demo-mesh-plan.dxf \
    scripts/demo-mesh-join.dxf scripts/demo-stirrup.dxf scripts/demo-beam.dxf scripts/demo-bamtec.dxf \
    scripts/demo-slab-styles.dxf "$demo/"
# The example exchange file of a beam that the import step reads, written by the build.
cp build/beam.ps4 "$demo/"
# The example exchange file of a slab that the slab import step reads, written by the build.
cp build/slab.ps4 "$demo/"
# The drawing of the legacy generation that the conversion step opens.
cp scripts/demo-s2000-positions.dxf "$demo/"
# The legacy drawing of a cross section that the section conversion step opens.
cp scripts/demo-s2000-section.dxf "$demo/"
# The legacy drawing of drawn bars and bar labels that the bars conversion step opens.
cp scripts/demo-s2000-bars.dxf "$demo/"
# The legacy slab drawing of series that the slab conversion step opens.
cp scripts/demo-s2000-slab.dxf "$demo/"
# The legacy drawing of a mesh position's meshes that the mesh conversion step opens.
cp scripts/demo-s2000-meshes.dxf "$demo/"
# The legacy drawing of a bar position's bars, series and specifiers that the specifiers conversion step opens.
cp scripts/demo-s2000-specifiers.dxf "$demo/"
(cd "$demo" && STV_REGISTRY_DIR="$demo/registry" TMP="$demo" STV_DRIVE_ROOT="$demo" \
    "$root/build/bin/cadhost" "$root/scripts/demo.scr") | tee "$demo/output.txt"

# The product started by its launcher on a scratch store of its own: the host program stands in
# for "acad.exe" beside it; the product's template is in the host's template folder; the host
# saves what the launcher opened, and the splash it showed is kept as a picture.
launch="$demo/launch"
mkdir -p "$launch/cadhost/Template"
ln -sf cadhost build/bin/acad.exe
cp build/bin/Stavrix7.dwt "$launch/cadhost/Template/"
echo "SAVEAS $demo/launcher-start.dxf" >"$launch/start.scr"
STV_REGISTRY_DIR="$launch/registry" build/bin/cadhost /dev/null >/dev/null
STV_REGISTRY_DIR="$launch/registry" STV_HOST_SCRIPT="$launch/start.scr" STV_SPLASH_PNG="$demo/launcher-splash.png" \
    build/bin/Stavrix >"$launch/output.txt" 2>&1
for i in $(seq 600); do
    grep -q 'unloaded' "$launch/output.txt" && break
    sleep 0.1
done
grep -E '^(Template|CPROFILE)' "$launch/output.txt" | sed 's/^/  launcher: /'

# Set-up and removal on a scratch store: Setup beside the installation library's stand-in
# writes the list of the product's files there, the entries and the shortcut; the removal tool
# (its box answered Yes) takes them away again and then deletes itself and the folder.
inst="$demo/install folder"
rm -rf "$inst" && mkdir -p "$inst" "$demo/install-desktop"
cp build/bin/Setup build/bin/InstallAidC.so build/bin/RemovalTool "$inst/"
printf '#!/bin/sh\nexit 0\n' >"$inst/Stavrix" && chmod +x "$inst/Stavrix"
export_install="STV_REGISTRY_DIR=$demo/install-registry STV_FOLDER_DESKTOP=$demo/install-desktop"
env $export_install LD_LIBRARY_PATH="$root/build/bin" "$inst/Setup" >/dev/null 2>&1
echo "  setup wrote: $(ls "$inst" | paste -sd ' ' -); desktop: $(ls "$demo/install-desktop" | paste -sd ' ' -)"
# The removal's dialog as it stands after the removal is kept as a picture.
env $export_install LD_LIBRARY_PATH="$root/build/bin" TMPDIR="$demo" STV_UNINSTALL_PNG="$demo/uninstall-dialog.png" \
    "$inst/RemovalTool" 2>&1 | grep -v '^\[' | sed 's/^/  removal: /'
for i in $(seq 100); do [ -e "$inst" ] || break; sleep 0.05; done
if [ -e "$inst" ]; then left=$(ls "$inst" | paste -sd ' ' -); else left="the folder is gone"; fi
echo "  after removal: $left; desktop: $(ls "$demo/install-desktop" | paste -sd ' ' -)"
echo "  the removal dialog after the removal: build/demo/uninstall-dialog.png"

echo
echo "The run produced:"
modules=$(sed -n 's/^Loading \(.*\) : Ok$/\1/p' "$demo/output.txt" | paste -sd ' ' -)
echo "  modules loaded: ${modules:-none}"
echo "  settings files written in the scratch settings folder:"
found=0
for f in "$demo"/local/*; do
    [ -f "$f" ] || continue
    echo "    $(basename "$f") ($(stat -c %s "$f") bytes)"
    found=1
done
[ "$found" = 1 ] || echo "    none"
echo "  display settings in the registry store:"
grep -A2 -F 'ParamPrikaza]' "$demo/registry/HKEY_CURRENT_USER.reg" | sed 's/^/    /' || echo "    none"
# With a word processor at hand, each RTF document gets its PDF beside it (<name>.rtf.pdf, apart
# from the printed report's PDF of the same name).
if command -v soffice >/dev/null 2>&1; then
    for f in "$demo"/*.rtf; do
        [ -f "$f" ] || continue
        if soffice -env:UserInstallation="file://$demo/soffice" --headless --convert-to pdf \
            --outdir "$demo/rtf-pdf" "$f" >/dev/null 2>&1; then
            mv "$demo/rtf-pdf/$(basename "${f%.rtf}").pdf" "$f.pdf"
        else
            echo "  no PDF of $(basename "$f")"
        fi
    done
fi
echo "  drawings, plots, pictures, RTF documents, BVBS and XML files kept in build/demo/:"
found=0
for f in "$demo"/*.dxf "$demo"/*.png "$demo"/*.pdf "$demo"/*.rtf "$demo"/*.bvbs "$demo"/*.xml; do
    [ -f "$f" ] || continue
    cp "$f" build/demo/
    echo "    $(basename "$f") ($(stat -c %s "$f") bytes)"
    found=1
done
[ "$found" = 1 ] || echo "    none"
# What the run printed, which the gallery shows under the steps without a plot.
cp "$demo/output.txt" build/demo/demo-output.txt
echo "  the run's transcript: build/demo/demo-output.txt"
# The gallery leaves out, and names on standard error, what the run did not write.
python3 scripts/gallery.py scripts/demo.scr build/demo build/demo/demo-output.txt
echo "The gallery of the run: $root/build/demo/index.html"

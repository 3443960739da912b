#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Safe to run again.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libcairo2-dev libpng-dev libpugixml-dev libfontconfig-dev libfreetype-dev fontconfig fonts-liberation fonts-dejavu-core
          clang libclang-rt-14-dev llvm python3 python3-ezdxf python3-matplotlib poppler-utils libgeos-dev libosmesa6-dev
          libxml2-utils unrtf libjpeg62-turbo-dev python3-pil libreoffice-writer-nogui)
# clang, libclang-rt-14-dev (the sanitizer and libFuzzer runtimes) and llvm (llvm-symbolizer for
# readable reports) serve the checked build: scripts/test.sh --sanitize and scripts/fuzz.sh;
# python3 chooses the precompiled headers of the modules; python3-ezdxf checks saved drawings in the
# tests and, with python3-matplotlib, renders them; poppler-utils (pdftotext) reads printed PDFs back;
# libgeos-dev is the outside oracle of the contour Boolean tests and the peer of their benchmark;
# libosmesa6-dev renders the OpenGL of the orbit view offscreen; libxml2-utils (xmllint) checks that the
# main job's gallery page (scripts/gallery.py) is well-formed HTML and that the XML export's files are
# well-formed XML; unrtf reads the RTF texts of report
# page-header cells back in their tests; libjpeg62-turbo-dev encodes the XML export's pictures and
# decodes them in the tests, python3-pil opens them in the outside check of an exported file;
# libreoffice-writer-nogui prints the RTF exports to PDF (headless) in their outside checks.
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

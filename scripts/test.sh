#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
# The print tests send a real page to a private CUPS server with a PDF queue.
QT_QPA_PLATFORM=offscreen ../scripts/with-cups.sh ctest --output-on-failure -j"$(nproc)"

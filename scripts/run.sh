#!/usr/bin/env bash
# Sets up what is missing, builds the Windows program and runs it under Wine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build build/windows --target parvane
echo "built: build/windows/parvane.exe"
echo "The main window is not built yet; once it is, this runs: scripts/wine-run.sh build/windows/parvane.exe"

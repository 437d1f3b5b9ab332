#!/bin/bash
# Runs the manager demo: installs the bundled demo aircraft into <build dir>/velmaro-demo, then
# creates one variation (textures cut from a paint template and converted to DXT3) and deletes
# another, printing each step. The conversion needs Direct3D, so a private display is started.
#   manager/demo/run-demo.sh <cross build dir>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
build="$(cd "${1:?usage: run-demo.sh <cross build dir>}" && pwd)"
winpath() { printf 'Z:%s' "${1//\//\\}"; }
"$repo/tools/xvfb-session" "$build" "$repo/tools/wine-run" "$build/bin/velmaro_demo.exe" \
  "$(winpath "$here/fixture")" "$(winpath "$build/velmaro-demo")" | tr -d '\r'

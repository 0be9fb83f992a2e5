#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The WebAssembly package and page from the default build's tests: the
# preset wasm configured afresh, built, and its tests (js/CMakeLists.txt)
# run against this build's command. Skipped (77) without Debian's
# emscripten or Node; skipped as well, after passing, when a test inside
# skipped, so that a missing browser or compiler never passes silently.
# Arguments: the source folder, the native lunari.
set -euo pipefail
source_dir=$1 command=$2
for tool in emcc node; do
  if ! command -v "$tool" > /dev/null; then
    echo "$tool missing (Debian's emscripten, nodejs): skipped"
    exit 77
  fi
done
cd "$source_dir"
cmake --preset wasm --fresh -DLUNARI_COMMAND="$command" > /dev/null
cmake --build --preset wasm
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
ctest --preset wasm 2>&1 | tee "$log" || status=$?
if ((status != 0)); then exit "$status"; fi
if grep -q 'Skipped' "$log"; then
  echo "some of the WebAssembly tests skipped"
  exit 77
fi

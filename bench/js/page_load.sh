#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The page's weight and first render (page_load.mjs), with playwright-core
# from the browser tests' cache of the build (installed there if missing).
# Usage: page_load.sh WEB-FOLDER CACHE-FOLDER [RUNS]
set -euo pipefail
web=$(cd "$1" && pwd) cache=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$cache"
if [[ ! -f $cache/node_modules/playwright-core/package.json ]]; then
  (cd "$cache" && npm install --no-audit --no-fund --silent --no-save playwright-core)
fi
node "$here/page_load.mjs" "$web" "$(cd "$cache" && pwd)/node_modules" "${3:-15}"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The page in a real browser: browser_test.mjs under node --test, driving
# Debian's chromium through playwright-core, with axe-core, both from npm,
# installed at test time into a cache folder of the build (never into the
# sources). Skipped (77) without chromium or Node, or when npm can reach no
# registry and the cache is empty.
# Arguments: the page folder, the cache folder, this folder.
set -euo pipefail
web=$(cd "$1" && pwd) cache=$2 tests=$3
for tool in node npm chromium; do
  if ! command -v "$tool" > /dev/null; then echo "$tool missing: skipped"; exit 77; fi
done
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
if [[ ! -f $cache/node_modules/playwright-core/package.json ||
      ! -f $cache/node_modules/axe-core/axe.min.js ]]; then
  [[ -f $cache/package.json ]] || echo '{"name": "lunari-browser-tests", "private": true}' \
    > "$cache/package.json"
  if ! (cd "$cache" && npm install --no-audit --no-fund --silent playwright-core axe-core); then
    echo "npm could not install playwright-core and axe-core: skipped"
    exit 77
  fi
fi
WEB=$web MODULES=$cache/node_modules CHROMIUM=$(command -v chromium) \
  node --test --test-concurrency=1 "$tests/browser_test.mjs"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The npm package as a user gets it: packed with npm pack (at most 1.5 MB),
# unpacked into node_modules/lunari of a scratch folder, then
# package.test.mjs under node --test against the native command, with
# TZ=UTC (the local days of moon() with a place are then UTC's).
# Arguments: the package folder, the native lunari, this folder.
set -euo pipefail
package=$(cd "$1" && pwd) command=$2 tests=$3
for tool in node npm; do
  if ! command -v "$tool" > /dev/null; then echo "$tool missing: skipped"; exit 77; fi
done
if [[ ! -x $command ]]; then
  echo "the native command $command is not built (cmake --workflow --preset default): skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tarball=$(cd "$work" && npm pack --silent --offline "$package" | tail -n 1)
size=$(stat -c %s "$work/$tarball")
echo "npm pack: $tarball, $size bytes"
if ((size > 1500000)); then
  echo "the packed package is $size bytes: more than 1.5 MB"
  exit 1
fi
mkdir -p "$work/node_modules/lunari"
tar -xzf "$work/$tarball" -C "$work/node_modules/lunari" --strip-components=1
cp "$tests/package.test.mjs" "$work/"
cd "$work"
TZ=UTC LUNARI_COMMAND=$command node --test package.test.mjs

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The npm package as a user gets it: packed with npm pack (at most 1.5 MB)
# and installed from the tarball into a scratch folder with npm install, as
# its README says, then package.test.mjs under node --test against the
# native command, with TZ=UTC (the local days of moon() with a place and
# no timeZone are then UTC's). The native command missing is a failure:
# without it nothing is compared; so is the Python module beside it (its
# python/ folder), which the crescent's figures are compared with.
# Arguments: the package folder, the native lunari, this folder.
set -euo pipefail
package=$(cd "$1" && pwd) command=$2 tests=$3
for tool in node npm; do
  if ! command -v "$tool" > /dev/null; then echo "$tool missing: skipped"; exit 77; fi
done
if [[ ! -x $command ]]; then
  echo "the native command $command is not built (cmake --workflow --preset default)"
  exit 1
fi
python_dir=$(cd "$(dirname "$command")" && pwd)/python
if [[ ! -d $python_dir/lunari ]]; then
  echo "the Python module $python_dir/lunari is not built (pybind11-dev, python3-pybind11)"
  exit 1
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
(cd "$work" && npm init -y > /dev/null &&
  npm install --offline --no-audit --no-fund --silent "./$tarball")
cp "$tests/package.test.mjs" "$work/"
cd "$work"
TZ=UTC LUNARI_COMMAND=$command LUNARI_PYTHONPATH=$python_dir node --test package.test.mjs

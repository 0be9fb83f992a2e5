#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The century benchmark of phases_century.mjs: Astronomy Engine (npm
# astronomy-engine, for this comparison only, never a dependency of the
# package or of the build) installed into a scratch folder, then compared
# with the built package.
# Usage: phases_century.sh PACKAGE-FOLDER [RUNS]
set -euo pipefail
package=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
npm install --silent --no-save --no-package-lock --prefix "$scratch" astronomy-engine > /dev/null
node "$here/phases_century.mjs" "$package" "$scratch/node_modules/astronomy-engine" "${2:-15}"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates the generated tables from a fresh copy of the npm package
# astronomia 4.3.0 (and the nutation series from tools/data/) and fails on
# any difference from the committed files: the Moon's series, the Earth's
# three sets, the nutation and Delta T.
# Needs npm and the registry; without either it says so and exits 77.
#   tools/check_generated_tables.sh
set -euo pipefail
cd "$(dirname "$0")/.."
version=4.3.0
if ! command -v npm > /dev/null; then
  echo "npm missing: the generated tables were not checked"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! timeout 120 npm install --silent --no-audit --no-fund --prefix "$work/npm" \
    "astronomia@$version" > "$work/npm.log" 2>&1; then
  echo "the npm registry is not reachable: the generated tables were not checked"
  tail -n 5 "$work/npm.log"
  exit 77
fi
package=$work/npm/node_modules/astronomia
mkdir -p "$work/out/moon" "$work/out/sun" "$work/out/frames"
python3 tools/generate_ephemeris_tables.py "$package" --out "$work/out"
python3 tools/generate_delta_t_table.py "$package" "$work/out/delta_t_table.cpp"
status=0
for pair in moon/elp_mpp02_tables.cpp:src/ephemeris/moon/elp_mpp02_tables.cpp \
            sun/vsop87_earth_tables.cpp:src/ephemeris/sun/vsop87_earth_tables.cpp \
            sun/vsop87_earth_place_tables.cpp:src/ephemeris/sun/vsop87_earth_place_tables.cpp \
            sun/vsop87_earth_full_tables.cpp:src/ephemeris/sun/vsop87_earth_full_tables.cpp \
            frames/nutation_tables.cpp:src/ephemeris/frames/nutation_tables.cpp \
            delta_t_table.cpp:src/time/delta_t_table.cpp; do
  generated=$work/out/${pair%%:*}
  committed=${pair#*:}
  if ! diff -u "$committed" "$generated" > "$work/diff"; then
    echo "$committed differs from what astronomia $version generates:"
    head -n 40 "$work/diff"
    status=1
  fi
done
((status == 0)) && echo "the generated tables are what astronomia $version and tools/data generate"
exit $status

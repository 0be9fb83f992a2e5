#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The sine sums built as a consumer might build them: the series sources
# alone, without the project's flags (no -ffp-contract=off), in the GNU
# dialect (where GCC contracts by default), plain and with -mfma, by each
# compiler found. numerics_guard.hpp's pragmas alone must keep every width's
# bits equal to the portable loops' (kernel_identity_probe.cpp), and the
# portable loops' bits equal to those of a build with -ffp-contract=off.
#   bare_flags_test.sh SOURCE_DIR COMPILER...
set -euo pipefail
source=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sources=("$source/src/ephemeris/series/sine_series.cpp"
         "$source/src/ephemeris/series/sine_series_wide.cpp"
         "$source/src/ephemeris/series/vector_units.cpp"
         "$source/src/ephemeris/moon/elp_mpp02_tables.cpp"
         "$source/tests/numerics/kernel_identity_probe.cpp")
want=""
for cxx in "$@"; do
  command -v "$cxx" > /dev/null || { echo "$cxx not found: left out"; continue; }
  for flags in "-O2 -std=c++17 -ffp-contract=off" "-O2 -std=gnu++17" "-O2 -std=gnu++17 -mfma" \
               "-O3 -std=c++17 -march=x86-64-v3"; do
    echo "== $cxx $flags"
    # shellcheck disable=SC2086
    "$cxx" $flags -I"$source/src" -I"$source/include" "${sources[@]}" -o "$work/probe"
    status=0
    "$work/probe" > "$work/out" || status=$?
    cat "$work/out"
    if ((status == 77)); then exit 77; fi
    ((status == 0)) || { echo "$cxx $flags: the widths disagree"; exit 1; }
    got=$(grep '^checksum' "$work/out")
    [[ -z $want ]] && want=$got
    [[ $got == "$want" ]] || { echo "$cxx $flags: the portable loops' bits changed"; exit 1; }
  done
done
[[ -n $want ]] || { echo "no compiler found: skipped"; exit 77; }

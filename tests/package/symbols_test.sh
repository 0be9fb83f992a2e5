#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The dynamic symbols liblunari.so exports are exactly those of the
# committed list, packaging/liblunari2/symbols (in the form of Debian's
# .symbols files, shipped in liblunari2's control area): a symbol added or
# removed is an ABI change, to be written down there on purpose. The
# library also calls nothing that changes the process's time zone.
#   symbols_test.sh LIBRARY SYMBOLS_FILE
set -euo pipefail
library=$1 symbols=$2
command -v nm > /dev/null || { echo "nm is not installed"; exit 77; }
exported=$(nm -D --defined-only "$library" | awk '{print $3}' | sort)
listed=$(sed -n 's/^ \([^@ ]*\)@Base .*/\1/p' "$symbols" | sort)
if [[ "$exported" != "$listed" ]]; then
  echo "exported symbols differ from $symbols (< exported, > listed):"
  diff <(echo "$exported") <(echo "$listed") | c++filt || true
  exit 1
fi
head -n 1 "$symbols" | grep -qx 'liblunari.so.2 liblunari2 #MINVER#' ||
  { echo "$symbols does not begin with its SONAME and package"; exit 1; }
[[ "$(objdump -p "$library" | awk '$1 == "SONAME" {print $2}')" == liblunari.so.2 ]] ||
  { echo "the SONAME is not liblunari.so.2"; exit 1; }
undefined=$(nm -D --undefined-only "$library" | awk '{print $2}')
for call in setenv putenv tzset unsetenv; do
  if grep -qx "$call\(@.*\)\?" <<< "$undefined"; then
    echo "liblunari calls $call"
    exit 1
  fi
done
echo "$(wc -l <<< "$exported") symbols, as listed"

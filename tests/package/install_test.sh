#!/usr/bin/env bash
# cmake --install into a fresh prefix puts bin/lunari and
# share/man/man1/lunari.1 there, and the installed binary runs.
#   install_test.sh BUILD_DIR EXPECTED_OUTPUT_CASE
set -euo pipefail
build=$1 case_file=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
test -x "$prefix/bin/lunari" || { echo "no bin/lunari"; exit 1; }
test -f "$prefix/share/man/man1/lunari.1" || { echo "no share/man/man1/lunari.1"; exit 1; }
expected=$(sed '1,/^output$/d' "$case_file")
actual=$("$prefix/bin/lunari" 1 2000)
if [[ "$actual" != "$expected" ]]; then
  echo "installed lunari 1 2000 printed:"; echo "$actual"; exit 1
fi
"$prefix/bin/lunari" --version | grep -qx "lunari [0-9]*\.[0-9]*\.[0-9]*"
echo "installed and ran from $prefix"

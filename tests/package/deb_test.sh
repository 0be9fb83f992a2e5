#!/usr/bin/env bash
# cpack -G DEB builds a package holding the binary and the gzipped man page,
# in section utils, with no dependencies (the binary is static).
#   deb_test.sh BUILD_DIR
set -euo pipefail
build=$1
command -v dpkg-deb > /dev/null || { echo "dpkg-deb is not installed"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
fail() { echo "$1"; echo "$contents"; dpkg-deb -f "$deb"; exit 1; }
grep -qx './usr/bin/lunari' <<< "$contents" || fail "no /usr/bin/lunari"
grep -qx './usr/share/man/man1/lunari.1.gz' <<< "$contents" || fail "no gzipped man page"
grep -q '\.1$' <<< "$contents" && fail "an uncompressed man page"
[[ "$(dpkg-deb -f "$deb" Package)" == lunari ]] || fail "wrong package name"
[[ "$(dpkg-deb -f "$deb" Section)" == utils ]] || fail "wrong section"
[[ -z "$(dpkg-deb -f "$deb" Depends)" ]] || fail "unexpected dependencies"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man1/lunari.1.gz | gzip -t ||
  fail "the man page is not valid gzip"
echo "package $(basename "$deb") is sound"

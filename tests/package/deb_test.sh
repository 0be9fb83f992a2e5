#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# cpack -G DEB builds four packages. lunari holds the binary, the gzipped
# man page, the shell completions, a machine-readable copyright file and the
# gzipped changelog, in section utils, with no dependencies (the binary is
# static), its description naming the eclipses, rise and set, places and
# pictures. liblunari2 holds the shared library under its SONAME, with a
# shlibs file and the ldconfig trigger; liblunari-dev the headers, the
# static library, the link name, the CMake package and the pkg-config file,
# depending on liblunari2 of the same version; python3-lunari the Python
# module, over liblunari2 (when the build made it). liblunari2 shares no
# file with liblunari1, so the two install side by side, as Debian's policy
# (8.1) wants of a new SONAME: neither conflicts with the other. The
# libraries lie in the multiarch directory. Each package carries the
# upstream changelog as itself (changelog.gz) and its Debian changelog
# (changelog.Debian.gz); no maintainer script calls ldconfig (the trigger
# does); every lintian override has its reason written above it; lintian
# finds no error and no warning in any of them.
#   deb_test.sh BUILD_DIR CHANGELOG_MD
set -euo pipefail
build=$1 changelog=$2
command -v dpkg-deb > /dev/null || { echo "dpkg-deb is not installed"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/lunari_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
fail() { echo "$1"; echo "$contents"; dpkg-deb -f "$deb"; exit 1; }
for file in usr/bin/lunari \
            usr/share/man/man1/lunari.1.gz \
            usr/share/bash-completion/completions/lunari \
            usr/share/zsh/vendor-completions/_lunari \
            usr/share/fish/vendor_completions.d/lunari.fish \
            usr/share/doc/lunari/copyright \
            usr/share/doc/lunari/changelog.gz; do
  grep -qx "./$file" <<< "$contents" || fail "no /$file"
done
grep -q '\.1$' <<< "$contents" && fail "an uncompressed man page"
grep -qx './usr/share/doc/lunari/changelog' <<< "$contents" && fail "an uncompressed changelog"
[[ "$(dpkg-deb -f "$deb" Package)" == lunari ]] || fail "wrong package name"
[[ "$(dpkg-deb -f "$deb" Section)" == utils ]] || fail "wrong section"
[[ -z "$(dpkg-deb -f "$deb" Depends)" ]] || fail "unexpected dependencies"
# The description names what the command does beyond the phases.
description=$(dpkg-deb -f "$deb" Description)
for word in eclipses moonrise --rise-set --place picture SVG; do
  grep -qF -- "$word" <<< "$description" || fail "the description does not name $word"
done

root=$out/root
dpkg-deb -x "$deb" "$root"
gzip -t "$root/usr/share/man/man1/lunari.1.gz" || fail "the man page is not valid gzip"

# The changelog: the text of CHANGELOG.md, gzipped without name or time
# stamp (bytes 4 to 7 of the header, the modification time, are zero).
gz=$root/usr/share/doc/lunari/changelog.gz
cmp -s <(gzip -dc "$gz") "$changelog" || fail "changelog.gz is not CHANGELOG.md"
[[ "$(od -An -tx1 -j3 -N5 "$gz" | tr -d ' \n')" == 0000000000 ]] ||
  fail "changelog.gz carries a name or a time stamp"

# The copyright file, as copyright-format 1.0: the Format line first, a
# Files: * stanza, a stanza for the generated tables, every Files stanza with
# its Copyright and License fields, and a stand-alone MIT licence text.
copyright=$root/usr/share/doc/lunari/copyright
head -n 1 "$copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright does not begin with the copyright-format 1.0 Format line"
problems=$(awk '
  function close_stanza() {
    if (files && !(has_copyright && has_license)) print "a Files stanza without Copyright or License: " files
    files = ""; has_copyright = 0; has_license = 0
  }
  /^[ \t]*$/ { close_stanza(); next }
  /^Files: / { files = substr($0, 8); if (files == "*") star = 1 }
  /^[ \t]+src\/time\/delta_t_table\.cpp$/ && files != "" { delta_t = 1 }
  /^Files: .*src\/ephemeris\/\*\/\*_tables\.cpp/ { tables = 1 }
  /^Copyright: / { has_copyright = 1 }
  /^License: / { has_license = 1; if (!files && $2 == "MIT") mit_text = 1 }
  /^[^ \t]/ && !/^[A-Za-z-]+:( |$)/ { print "not a field: " $0 }
  END {
    close_stanza()
    if (!star) print "no Files: * stanza"
    if (!tables) print "no Files stanza for src/ephemeris/*/*_tables.cpp"
    if (!delta_t) print "no Files stanza for src/time/delta_t_table.cpp"
    if (!mit_text) print "no stand-alone License: MIT paragraph"
  }' "$copyright")
[[ -z $problems ]] || fail "copyright: $problems"
# Debian's own parser (python3-debian), strictly, when it is installed: every
# source file falls under a stanza, the tables under theirs.
if /usr/bin/python3 -c 'import debian.copyright' 2> /dev/null; then
  parsed=$(/usr/bin/python3 - "$copyright" << 'PY' 2>&1
import sys
from debian import copyright
with open(sys.argv[1], encoding="utf-8") as f:
    c = copyright.Copyright(f, strict=True)
for path, files in (("src/main.cpp", ("*",)),
                    ("src/ephemeris/moon/elp_mpp02_tables.cpp", None),
                    ("src/ephemeris/sun/vsop87_earth_tables.cpp", None),
                    ("src/time/delta_t_table.cpp", None)):
    stanza = c.find_files_paragraph(path)
    if stanza is None or stanza.license.synopsis != "MIT":
        sys.exit("no MIT stanza for " + path)
    if files is None and "*" in stanza.files:
        sys.exit(path + " falls under Files: *")
    if files is not None and stanza.files != files:
        sys.exit(path + " falls under " + " ".join(stanza.files))
print("parsed")
PY
  ) || fail "copyright under python3-debian: $parsed"
fi
for source in ELP/MPP02 VSOP87 'astronomia 4.3.0' IERS USNO; do
  grep -q "$source" "$copyright" || fail "copyright does not name $source"
done
echo "package $(basename "$deb") is sound"

# The library packages.
version=$(dpkg-deb -f "$deb" Version)
package_of() { ls "$out/$1_"*.deb 2> /dev/null || true; }
holds() { # PACKAGE_FILE PATH...
  local file=$1 listing
  shift
  listing=$(dpkg-deb -c "$file" | awk '{print $6}')
  for path in "$@"; do
    grep -qx "./$path" <<< "$listing" || { echo "$(basename "$file") has no /$path"; echo "$listing"; exit 1; }
  done
}
runtime=$(package_of liblunari2)
dev=$(package_of liblunari-dev)
multiarch=$(cc -print-multiarch 2> /dev/null || true)
[[ -n $multiarch ]] || { echo "the compiler names no multiarch triplet"; exit 77; }
lib=usr/lib/$multiarch
[[ -n $runtime && -n $dev ]] || { echo "no liblunari2 or liblunari-dev package"; ls "$out"; exit 1; }
holds "$runtime" $lib/liblunari.so.2.0.0 usr/share/doc/liblunari2/copyright \
  usr/share/doc/liblunari2/changelog.gz
grep -q " \./$lib/liblunari\.so\.2 -> liblunari\.so\.2\.0\.0$" <<< "$(dpkg-deb -c "$runtime")" ||
  { echo "liblunari2 has no link liblunari.so.2"; exit 1; }
grep -q 'include/\|\.a$' <<< "$(dpkg-deb -c "$runtime")" && { echo "liblunari2 holds development files"; exit 1; }
holds "$dev" usr/include/lunari/lunari.hpp usr/include/lunari/lunari.h $lib/liblunari.a \
  $lib/cmake/lunari/lunariConfig.cmake $lib/cmake/lunari/lunariConfigVersion.cmake \
  $lib/pkgconfig/lunari.pc usr/share/doc/liblunari-dev/copyright
grep -q " \./$lib/liblunari\.so -> liblunari\.so\.2$" <<< "$(dpkg-deb -c "$dev")" ||
  { echo "liblunari-dev has no link name liblunari.so"; exit 1; }
[[ "$(dpkg-deb -f "$runtime" Section)" == libs ]] || { echo "liblunari2 not in libs"; exit 1; }
for field in Conflicts Replaces Breaks; do
  [[ -z "$(dpkg-deb -f "$runtime" $field)" ]] ||
    { echo "liblunari2 declares $field: $(dpkg-deb -f "$runtime" $field)"; exit 1; }
done
[[ "$(dpkg-deb -f "$dev" Section)" == libdevel ]] || { echo "liblunari-dev not in libdevel"; exit 1; }
[[ "$(dpkg-deb -f "$dev" Depends)" == "liblunari2 (= $version)" ]] ||
  { echo "liblunari-dev depends on: $(dpkg-deb -f "$dev" Depends)"; exit 1; }
depends=$(dpkg-deb -f "$runtime" Depends)
for needed in libc6 libstdc++6; do
  grep -q "$needed" <<< "$depends" || { echo "liblunari2 does not depend on $needed: $depends"; exit 1; }
done
control=$out/control
dpkg-deb -e "$runtime" "$control"
grep -qx "liblunari 2 liblunari2 (>= $version)" "$control/shlibs" ||
  { echo "liblunari2's shlibs:"; cat "$control/shlibs"; exit 1; }
grep -qx 'activate-noawait ldconfig' "$control/triggers" || { echo "no ldconfig trigger"; exit 1; }

# Every package: its changelogs, its maintainer scripts, its overrides.
for file in "$out"/*.deb; do
  package=$(dpkg-deb -f "$file" Package)
  unpacked=$out/unpacked/$package
  mkdir -p "$out/unpacked"
  dpkg-deb -R "$file" "$unpacked"
  docs=$unpacked/usr/share/doc/$package
  cmp -s <(gzip -dc "$docs/changelog.gz") "$changelog" ||
    { echo "$package: changelog.gz is not the upstream changelog"; exit 1; }
  [[ "$(gzip -dc "$docs/changelog.Debian.gz" | head -n 1)" == \
     "$package ($(dpkg-deb -f "$file" Version)) unstable; urgency=medium" ]] ||
    { echo "$package: changelog.Debian.gz begins:"; gzip -dc "$docs/changelog.Debian.gz" | head -n 3; exit 1; }
  [[ "$(dpkg-deb -f "$file" Maintainer)" == "$(dpkg-deb -f "$deb" Maintainer)" ]] ||
    { echo "$package: another maintainer, $(dpkg-deb -f "$file" Maintainer)"; exit 1; }
  for script in preinst postinst prerm postrm; do
    if [[ -f $unpacked/DEBIAN/$script ]] && grep -v '^[[:space:]]*#' "$unpacked/DEBIAN/$script" |
                                           grep -qw ldconfig; then
      echo "$package: the $script calls ldconfig"; exit 1
    fi
  done
  overrides=$unpacked/usr/share/lintian/overrides/$package
  if [[ -f $overrides ]]; then
    # An override line belongs to the comment above it, within its paragraph.
    unexplained=$(awk '/^#/ { reason = 1; next } /^[ \t]*$/ { reason = 0; next }
                       { if (!reason) print }' "$overrides")
    [[ -z $unexplained ]] ||
      { echo "$package: an override without its reason above it: $unexplained"; exit 1; }
  fi
done
grep -q 'shared-library-lacks-prerequisites' "$out/unpacked/lunari/usr/share/lintian/overrides/lunari" ||
  { echo "lunari: no override for its static command"; exit 1; }
python=$(package_of python3-lunari)
if [[ -n $python ]]; then
  listing=$(dpkg-deb -c "$python" | awk '{print $6}')
  for path in __init__.py __init__.pyi py.typed; do
    grep -qx "./usr/lib/python3/dist-packages/lunari/$path" <<< "$listing" ||
      { echo "python3-lunari has no lunari/$path"; echo "$listing"; exit 1; }
  done
  grep -q '^\./usr/lib/python3/dist-packages/lunari/_lunari\.cpython-.*\.so$' <<< "$listing" ||
    { echo "python3-lunari has no extension module"; echo "$listing"; exit 1; }
  grep -q 'python3 (>= 3\.' <<< "$(dpkg-deb -f "$python" Depends)" ||
    { echo "python3-lunari does not depend on python3: $(dpkg-deb -f "$python" Depends)"; exit 1; }
  grep -q "liblunari2 (= $version)" <<< "$(dpkg-deb -f "$python" Depends)" ||
    { echo "python3-lunari does not depend on liblunari2: $(dpkg-deb -f "$python" Depends)"; exit 1; }
fi
echo "library packages $(basename "$runtime") $(basename "$dev") ${python:+$(basename "$python")} are sound"

if ! command -v lintian > /dev/null; then
  echo "lintian is not installed: the packages were not linted"
  exit 77
fi
# The packages are linted as released: with the static command. A build
# that links it dynamically (the sanitizers' builds, LUNARI_STATIC=OFF)
# makes packages that are checked above but not linted.
if readelf -d "$out/unpacked/lunari/usr/bin/lunari" | grep -q '(NEEDED)'; then
  echo "the command is linked dynamically in this build: the packages were not linted"
  exit 0
fi
errors=$(lintian --tag-display-limit 0 "$out"/*.deb 2>&1 | grep '^[EW]: ' || true)
[[ -z $errors ]] || { echo "lintian errors and warnings:"; echo "$errors"; exit 1; }
echo "lintian finds no error and no warning"

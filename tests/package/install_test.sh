#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# cmake --install into a fresh prefix puts bin/lunari, share/man/man1/lunari.1,
# the bash, zsh and fish completions, the copyright file and the changelog
# there, and the installed binary runs. The libraries lie in Debian's
# multiarch directory; the Python module (when built) where Debian's python3
# looks under a prefix other than /usr, as it does under /usr/local
# (lib/python3.X/dist-packages), and it imports from there. Every public
# header of the source tree (INCLUDE_DIR/lunari) is installed.
#   install_test.sh BUILD_DIR EXPECTED_OUTPUT_CASE [INCLUDE_DIR]
set -euo pipefail
build=$1 case_file=$2 include=${3:-}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
test -x "$prefix/bin/lunari" || { echo "no bin/lunari"; exit 1; }
for file in share/man/man1/lunari.1 \
            share/bash-completion/completions/lunari \
            share/zsh/vendor-completions/_lunari \
            share/fish/vendor_completions.d/lunari.fish \
            share/doc/lunari/copyright \
            share/doc/lunari/changelog; do
  test -s "$prefix/$file" || { echo "no $file"; exit 1; }
done
if [[ -n $include ]]; then
  for header in "$include"/lunari/*; do
    installed=$(find "$prefix" -path "*/include/lunari/$(basename "$header")" | head -n 1)
    [[ -n $installed ]] || { echo "$(basename "$header") is not installed"; exit 1; }
  done
fi
grep -q '^complete -F _lunari lunari$' "$prefix/share/bash-completion/completions/lunari" ||
  { echo "the bash completion does not register itself for lunari"; exit 1; }
head -n 1 "$prefix/share/zsh/vendor-completions/_lunari" | grep -qx '#compdef lunari' ||
  { echo "the zsh completion does not start with #compdef lunari"; exit 1; }
expected=$(sed '1,/^output$/d' "$case_file")
actual=$("$prefix/bin/lunari" 1 2000)
if [[ "$actual" != "$expected" ]]; then
  echo "installed lunari 1 2000 printed:"; echo "$actual"; exit 1
fi
"$prefix/bin/lunari" --version | grep -qx "lunari [0-9]*\.[0-9]*\.[0-9]*"
multiarch=$(cc -print-multiarch 2> /dev/null || true)
if [[ -n $multiarch ]]; then
  test -e "$prefix/lib/$multiarch/liblunari.so.2" || { echo "no lib/$multiarch/liblunari.so.2"; exit 1; }
fi
module=$(find "$prefix" -name '_lunari*.so' | head -n 1)
if [[ -n $module && -x /usr/bin/python3 ]]; then
  # The directory Debian's python3 reads under /usr/local, relative to it.
  site=$(/usr/bin/python3 -c 'import sys; print(next(p for p in sys.path if p.startswith("/usr/local/") and p.endswith("-packages"))[len("/usr/local/"):])')
  [[ "$(dirname "$(dirname "$module")")" == "$prefix/$site" ]] ||
    { echo "the Python module lies in ${module#$prefix/}, not under $site"; exit 1; }
  PYTHONPATH=$prefix/$site LD_LIBRARY_PATH=$(dirname "$(find "$prefix" -name liblunari.so.2 | head -n 1)") \
    /usr/bin/python3 -c 'import lunari, sys; sys.exit(lunari.__file__.find(sys.argv[1]) != 0)' "$prefix/" ||
    { echo "lunari does not import from $prefix/$site"; exit 1; }
fi
echo "installed and ran from $prefix"

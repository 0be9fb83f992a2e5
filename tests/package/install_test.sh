#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# cmake --install into a fresh prefix puts bin/lunari, share/man/man1/lunari.1,
# the bash, zsh and fish completions, the copyright file and the changelog
# there, and the installed binary runs.
#   install_test.sh BUILD_DIR EXPECTED_OUTPUT_CASE
set -euo pipefail
build=$1 case_file=$2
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
echo "installed and ran from $prefix"

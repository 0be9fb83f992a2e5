#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The JavaScript example of docs/library.md against the package's declarations:
# tsc --noEmit --strict (Debian's node-typescript) over it as a TypeScript
# module importing 'lunari', then the example itself run by Node, its
# output compared with the ```text block after it when there is one; and
# types_check.ts, what the declarations must accept and refuse.
# Arguments: the package folder, docs/library.md, this folder.
set -euo pipefail
package=$(cd "$1" && pwd) readme=$2 tests=$3
for tool in tsc node; do
  if ! command -v "$tool" > /dev/null; then echo "$tool missing: skipped"; exit 77; fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The first ```js block after the heading "## JavaScript and the web".
awk '/^## JavaScript and the web/ { section = 1 }
     section && /^```js$/ { inside = 1; next }
     inside && /^```$/ { exit }
     inside { print }' "$readme" > "$work/example.ts"
if [[ ! -s $work/example.ts ]]; then
  echo "no \`\`\`js example in docs/library.md's section on JavaScript"
  exit 1
fi
mkdir -p "$work/node_modules"
cp -r "$package" "$work/node_modules/lunari"
cd "$work"
tsc --noEmit --strict --target es2022 --module es2022 --moduleResolution node example.ts
echo "tsc --noEmit: the example checks against index.d.ts"
cp "$tests/types_check.ts" .
tsc --noEmit --strict --target es2022 --module es2022 --moduleResolution node types_check.ts
echo "tsc --noEmit: types_check.ts: the declarations accept and refuse as they should"
cp example.ts example.mjs
# Its output is the ```text block right after it (blank lines between), when
# there is one, exactly.
awk '/^## JavaScript and the web/ { section = 1 }
     section && state == 0 && /^```js$/ { state = 1; next }
     state == 1 && /^```$/ { state = 2; next }
     state == 2 && /^$/ { next }
     state == 2 && /^```text$/ { state = 3; next }
     state == 2 { exit }
     state == 3 && /^```$/ { exit }
     state == 3 { print }' "$readme" > "$work/expected.txt"
node example.mjs > "$work/printed.txt"
cat "$work/printed.txt"
if [[ -s $work/expected.txt ]]; then
  diff -u "$work/expected.txt" "$work/printed.txt"
  echo "node: the example prints what docs/library.md shows"
fi

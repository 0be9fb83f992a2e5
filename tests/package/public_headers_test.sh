#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The public headers stand alone: each C++ header compiles by itself as
# C++17, lunari.h by itself as C99 and as C++, each with every warning as an
# error; they include nothing but the standard library and each other, and
# no two include each other (vocabulary.hpp, the words every other header
# uses, includes only export.h; lunari.hpp and lunari.h include every
# header of their language, one a concept, and none of that language
# includes them back). The clients
# named after them (folders or files) include, of the project's headers,
# only lunari/... and those of the clients themselves (a client folder
# src/cli may include "cli/..."), never the layers behind the API.
#   public_headers_test.sh INCLUDE_DIR CXX_COMPILER [CLIENT_DIR]...
set -euo pipefail
include=$1 cxx=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
flags=(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror -fsyntax-only -I "$include")

for header in "$include"/lunari/*; do
  bad=$(grep -n '^#include "' "$header" | grep -v '"lunari/[a-z_]*\.hp*"' || true)
  [[ -z $bad ]] || { echo "$header includes a private header:"; echo "$bad"; exit 1; }
done
for header in "$include"/lunari/*.hpp; do
  echo "#include <lunari/$(basename "$header")>" > "$work/a.cpp"
  "$cxx" -std=c++17 "${flags[@]}" "$work/a.cpp" ||
    { echo "$(basename "$header") does not stand alone"; exit 1; }
done
own=$(grep '^#include "' "$include/lunari/vocabulary.hpp" | grep -v '"lunari/export\.h"' || true)
[[ -z $own ]] || { echo "vocabulary.hpp includes more than export.h: $own"; exit 1; }
# lunari.hpp and lunari.h include every header of their language (a
# program that includes one of them alone has the whole API), and no other
# header includes them back.
for header in "$include"/lunari/*.hpp "$include"/lunari/*.h; do
  name=$(basename "$header")
  case $name in
    lunari.hpp | lunari.h | export.h) continue ;;
    *.hpp) umbrella=lunari.hpp ;;
    *) umbrella=lunari.h ;;
  esac
  grep -q "^#include \"lunari/$name\"" "$include/lunari/$umbrella" ||
    { echo "$umbrella does not include $name"; exit 1; }
  ! grep -q "^#include \"lunari/$umbrella\"" "$header" ||
    { echo "$name includes $umbrella, which includes it"; exit 1; }
done
# A program that includes lunari.hpp alone reaches every concept.
cat > "$work/c.cpp" <<'EOF'
#include <lunari/lunari.hpp>
int main() {
    const lunari::Instant t = lunari::Instant::from_utc(2460676.5).value;
    const lunari::Place berlin{52.52, 13.405, 34.0};
    const auto events = lunari::moon_events(t, lunari::Instant::from_utc(2460677.5).value, berlin);
    const auto svg = lunari::moon_svg(t);
    const auto listing = lunari::month_phases(1, 2025, 1, lunari::ListingOptions{});
    return events && svg && listing && lunari::moon_at(t) ? 0 : 1;
}
EOF
"$cxx" -std=c++17 "${flags[@]}" "$work/c.cpp" || { echo "lunari.hpp alone does not reach the API"; exit 1; }
echo '#include <lunari/lunari.h>' > "$work/b.c"
if command -v cc > /dev/null; then
  cc -std=c99 "${flags[@]}" "$work/b.c" || { echo "lunari.h is not C99"; exit 1; }
fi
cp "$work/b.c" "$work/b.cpp"
"$cxx" -std=c++17 "${flags[@]}" "$work/b.cpp" || { echo "lunari.h does not compile as C++"; exit 1; }

# Clients of the API: only the public headers and their own, and
# numerics_guard.hpp, which declares nothing: it holds the pragmas that keep
# a client's own floating-point arithmetic in the written order.
allowed='lunari'
for client in "$@"; do
  [[ -d $client ]] && allowed+="\\|$(basename "$client")"
done
for client in "$@"; do
  bad=$(grep -rn '^#include "' "$client" | grep -v "\"\\($allowed\\)/[a-z_]*\\.hp*\"" |
          grep -v '"numerics_guard\.hpp"' || true)
  [[ -z $bad ]] || { echo "$client reaches behind the API:"; echo "$bad"; exit 1; }
done
echo "the public headers stand alone${*:+; $* use only them}"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The public headers stand alone: each C++ header compiles by itself as
# C++17, lunari.h by itself as C99 and as C++, each with every warning as an
# error; they include nothing but the standard library and each other, and
# no two include each other (vocabulary.hpp, the words every other header
# uses, includes only export.h; listing.hpp includes lunari.hpp, never the
# other way round). The clients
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
! grep -q '^#include "lunari/listing\.hpp"' "$include/lunari/lunari.hpp" ||
  { echo "lunari.hpp includes listing.hpp, which includes it"; exit 1; }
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

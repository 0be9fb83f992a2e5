#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The examples built against an installed tree alone: cmake --install into
# a fresh prefix, then the C++ example through find_package, the C example
# through pkg-config and through the CMake package's lunari::lunari_static
# in a project of LANGUAGES C alone (the target brings the C++ runtime), and
# the Python example through the installed module, each run for 1 January
# 2025.
#   examples_test.sh BUILD_DIR EXAMPLES_DIR CXX_COMPILER PYTHON_BUILT
set -euo pipefail
build=$1 examples=$2 cxx=$3 python_built=$4
for tool in pkg-config cc; do
  command -v $tool > /dev/null || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
libdir=$(dirname "$(find "$prefix" -name liblunari.so.2 | head -n 1)")
expected="next full moon: 2025-01-13T22:26:54Z (JD 2460689.435355 UT)
eclipses of 2025:
  2025-03-14T06:58:46Z total lunar eclipse, magnitude 1.1784, gamma 0.3484, saros 123
  2025-03-29T10:47:26Z partial solar eclipse, magnitude 0.9376, gamma 1.0405, saros 149
  2025-09-07T18:11:48Z total lunar eclipse, magnitude 1.3619, gamma -0.2752, saros 128
  2025-09-21T19:41:55Z partial solar eclipse, magnitude 0.8550, gamma -1.0651, saros 154"
check() { # NAME OUTPUT
  [[ "$2" == "$expected" ]] || { echo "the $1 example printed:"; echo "$2"; exit 1; }
  echo "$1 example: as expected"
}

# C++, through the CMake package of the prefix and nothing else.
cmake -S "$examples/cpp" -B "$work/cpp" -DCMAKE_CXX_COMPILER="$cxx" \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
      -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF > "$work/cpp.log" 2>&1 ||
  { cat "$work/cpp.log"; exit 1; }
cmake --build "$work/cpp" >> "$work/cpp.log" 2>&1 || { cat "$work/cpp.log"; exit 1; }
check C++ "$("$work/cpp/next_full_moon" 2025-01-01)"

# C, through the prefix's pkg-config file alone.
export PKG_CONFIG_LIBDIR=$libdir/pkgconfig PKG_CONFIG_PATH=
cp -r "$examples/c" "$work/c"
make -s -C "$work/c" CC=cc > "$work/c.log" 2>&1 || { cat "$work/c.log"; exit 1; }
check C "$(LD_LIBRARY_PATH=$libdir "$work/c/next_full_moon" 2025-01-01)"

# C, in a CMake project that enables C alone, linked with the static
# library: the C compiler links, and lunari::lunari_static names the C++
# runtime and libm it needs.
mkdir "$work/c_static"
cp "$examples/c/next_full_moon.c" "$work/c_static/"
cat > "$work/c_static/CMakeLists.txt" << 'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(next_full_moon_static LANGUAGES C)
find_package(lunari 2.0 CONFIG REQUIRED)
add_executable(next_full_moon next_full_moon.c)
target_link_libraries(next_full_moon PRIVATE lunari::lunari_static)
CMAKE
cmake -S "$work/c_static" -B "$work/c_static/build" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF \
      > "$work/c_static.log" 2>&1 || { cat "$work/c_static.log"; exit 1; }
cmake --build "$work/c_static/build" >> "$work/c_static.log" 2>&1 ||
  { cat "$work/c_static.log"; exit 1; }
check "C (lunari::lunari_static, LANGUAGES C)" "$("$work/c_static/build/next_full_moon" 2025-01-01)"

# Python, through the installed module.
if [[ $python_built == 1 ]]; then
  site=$(dirname "$(find "$prefix" -name __init__.py -path '*lunari*' | head -n 1)")
  check Python "$(PYTHONPATH=$(dirname "$site") LD_LIBRARY_PATH=$libdir /usr/bin/python3 "$examples/python/next_full_moon.py" 2025-01-01)"
else
  echo "the Python module was not built: its example was not run"
fi

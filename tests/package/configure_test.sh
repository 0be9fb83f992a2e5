#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A fresh configure and build of lunari alone in a temporary directory, and
# a run of the binary it gives:
#   without_test_libraries  GoogleTest and Google Benchmark hidden from
#                           find_package and no GoogleTest sources: the
#                           configure says which Debian packages bring the
#                           tests and the benchmarks, the build needs
#                           neither, and the test step fails loudly instead
#                           of passing with nothing run;
#   gtest_from_sources      GoogleTest hidden from find_package, as on a
#                           machine with Debian's googletest (its sources in
#                           /usr/src/googletest) but not libgtest-dev: the
#                           tests are built with GoogleTest from the sources,
#                           and the end-to-end cases and a unit suite pass
#                           (skipped when /usr/src/googletest is missing);
#   sanitizer_flags         -fsanitize=address in CMAKE_CXX_FLAGS and
#                           CMAKE_EXE_LINKER_FLAGS: the static link is turned
#                           off, and the sanitized binary runs;
#   refused_flags           flags that let the compiler fuse multiplications
#                           and additions (-mfma, -march levels that imply
#                           it, -ffp-contract=fast): the configure fails and
#                           says why.
# Either way `lunari 1 2000` must print the listing of EXPECTED_OUTPUT_CASE.
#   configure_test.sh MODE SOURCE_DIR EXPECTED_OUTPUT_CASE CXX GENERATOR OUTER_SANITIZED
set -euo pipefail
mode=$1 source=$2 case_file=$3 cxx=$4 generator=$5 outer_sanitized=$6
if [[ $outer_sanitized == 1 ]]; then
  echo "skipped in a sanitized build: the plain build runs this fresh build"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "configure_test $mode: $1"; [[ -f $work/log ]] && tail -n 40 "$work/log"; exit 1; }

common=(-S "$source" -B "$work/build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx"
        -DCMAKE_BUILD_TYPE=Release -DLUNARI_WARNINGS_AS_ERRORS=ON)
case $mode in
  without_test_libraries)
    # Tests and benchmarks stay on, so their optional find_package is what
    # is exercised; only the lunari target is built.
    cmake "${common[@]}" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
      -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DLUNARI_GTEST_SOURCE_DIR="$work/no-googletest" \
      > "$work/log" 2>&1 || fail "configure failed"
    grep -q 'libgtest-dev, or googletest' "$work/log" ||
      fail "no message naming libgtest-dev and googletest"
    grep -q 'libbenchmark-dev' "$work/log" || fail "no message naming libbenchmark-dev"
    ;;
  gtest_from_sources)
    if [[ ! -f /usr/src/googletest/CMakeLists.txt ]]; then
      echo "skipped: /usr/src/googletest (Debian googletest) is not installed"
      exit 77
    fi
    cmake "${common[@]}" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
      -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON > "$work/log" 2>&1 || fail "configure failed"
    grep -q 'building it from /usr/src/googletest' "$work/log" ||
      fail "no message that GoogleTest is built from its sources"
    ;;
  sanitizer_flags)
    cmake "${common[@]}" -DBUILD_TESTING=OFF -DLUNARI_BUILD_BENCHMARKS=OFF \
      -DCMAKE_CXX_FLAGS=-fsanitize=address -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address \
      > "$work/log" 2>&1 || fail "configure failed"
    grep -q 'LUNARI_STATIC' "$work/log" || fail "no message that the static link is off"
    ;;
  refused_flags)
    for flags in -mfma -march=x86-64-v3 -march=haswell -march=znver2 -ffp-contract=fast; do
      if cmake "${common[@]}" -DBUILD_TESTING=OFF -DLUNARI_BUILD_BENCHMARKS=OFF \
          -DCMAKE_CXX_FLAGS="-O2 $flags" > "$work/log" 2>&1; then
        fail "configured with $flags"
      fi
      grep -q 'lunari must be built' "$work/log" || fail "no reason given for refusing $flags"
      rm -rf "$work/build"
    done
    # A -march level without FMA is accepted.
    cmake "${common[@]}" -DBUILD_TESTING=OFF -DLUNARI_BUILD_BENCHMARKS=OFF \
      -DCMAKE_CXX_FLAGS=-march=x86-64-v2 > "$work/log" 2>&1 || fail "refused -march=x86-64-v2"
    echo "every flag that brings fused multiply-adds was refused"
    exit 0
    ;;
  *) echo "unknown mode $mode"; exit 2 ;;
esac

jobs=$(nproc 2> /dev/null || echo 2)
((jobs <= 8)) || jobs=8
cmake --build "$work/build" --target lunari --parallel "$jobs" >> "$work/log" 2>&1 ||
  fail "build failed"
binary=$work/build/lunari

if [[ $mode == sanitizer_flags ]]; then
  # The sanitizer runtime is really in and the binary is no static PIE: a
  # dynamically linked binary (it names its loader) that loads libasan (g++)
  # or carries the runtime itself (clang links it in).
  readelf -l "$binary" | grep -q 'INTERP' || fail "the binary is linked statically"
  dynamic=$(readelf -d "$binary")
  symbols=$(nm "$binary" 2> /dev/null || true)
  [[ $dynamic == *NEEDED*libasan* || $symbols == *__asan_init* ]] ||
    fail "the binary holds no AddressSanitizer runtime"
fi

expected=$(sed '1,/^output$/d' "$case_file")
status=0
actual=$("$binary" 1 2000 2>&1) || status=$?
((status == 0)) || fail "lunari 1 2000 ended with status $status: $actual"
[[ $actual == "$expected" ]] || fail "lunari 1 2000 printed:
$actual"

if [[ $mode == gtest_from_sources ]]; then
  cmake --build "$work/build" --target lunari_cli_tests lunari_unit_tests --parallel "$jobs" \
    >> "$work/log" 2>&1 || fail "the tests did not build with GoogleTest from its sources"
  ctest --test-dir "$work/build" -N > "$work/ctest.log" 2>&1 || fail "ctest -N failed"
  ! grep -q 'gtest_missing' "$work/ctest.log" || fail "gtest_missing registered"
  ctest_status=0
  ctest --test-dir "$work/build" -R '^Cases/Cli\.|^Utc\.|^ListingPolicy\.' -j "$jobs" \
    --output-on-failure > "$work/ctest.log" 2>&1 || ctest_status=$?
  ((ctest_status == 0)) || { cat "$work/ctest.log"; fail "the tests failed"; }
  grep -q '100% tests passed' "$work/ctest.log" || { cat "$work/ctest.log"; fail "no tests ran"; }
  grep 'tests passed' "$work/ctest.log"
fi

if [[ $mode == without_test_libraries ]]; then
  # The test step of such a build must not pass with only the package tests.
  ctest_status=0
  ctest --test-dir "$work/build" -R '^gtest_missing$' --output-on-failure > "$work/ctest.log" 2>&1 ||
    ctest_status=$?
  ((ctest_status != 0)) || { cat "$work/ctest.log"; fail "ctest passed without GoogleTest"; }
  grep -q 'GoogleTest (Debian libgtest-dev or googletest) is needed for the tests' "$work/ctest.log" ||
    { cat "$work/ctest.log"; fail "ctest failed without naming libgtest-dev"; }
fi
echo "fresh $mode build of lunari printed the listing of 1 2000"

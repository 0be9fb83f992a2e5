#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The man page renders without a single warning, under mandoc's lint and
# under groff with every warning on.
#   man_lint_test.sh MAN_PAGE
set -euo pipefail
page=$1
checked=0
if command -v mandoc > /dev/null; then
  out=$(mandoc -Tlint -Wall "$page" 2>&1) || true
  if [[ -n "$out" ]]; then echo "mandoc -Tlint:"; echo "$out"; exit 1; fi
  checked=$((checked + 1))
fi
if command -v groff > /dev/null; then
  out=$(groff -t -man -ww -z "$page" 2>&1) || { echo "groff failed: $out"; exit 1; }
  if [[ -n "$out" ]]; then echo "groff -ww:"; echo "$out"; exit 1; fi
  checked=$((checked + 1))
fi
if ((checked == 0)); then echo "neither mandoc nor groff is installed"; exit 77; fi
echo "clean under $checked checker(s)"

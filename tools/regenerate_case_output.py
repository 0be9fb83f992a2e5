#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Rewrites the expected output of tests/cli cases from a built lunari.

    tools/regenerate_case_output.py build/default/lunari tests/cli/NAME.case...

Each case's command line ("arg" lines, \\t a tab) and environment ("env"
lines) are run as tests/cli/cli_test.cpp runs them, and every line after
"output" is replaced by what lunari writes. The status and "err" lines are
left as they are: check them, and the diff, before committing.
"""
import os
import subprocess
import sys


def unescape(text):
    return text.replace("\\t", "\t")


def regenerate(binary, path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    head = lines[: lines.index("output") + 1]
    args, env = [], dict(os.environ)
    for line in head:
        if line.startswith("arg "):
            args.append(unescape(line[4:]))
        elif line.startswith("env "):
            name, sep, value = unescape(line[4:]).partition("=")
            if sep:
                env[name] = value
            else:
                env.pop(name, None)
    run = subprocess.run([binary] + args, env=env, capture_output=True, check=False)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(head) + "\n" + run.stdout.decode("utf-8"))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    for path in sys.argv[2:]:
        regenerate(sys.argv[1], path)


if __name__ == "__main__":
    main()

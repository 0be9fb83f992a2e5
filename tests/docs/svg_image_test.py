#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The README's picture is what its command prints today: every line
"lunari ARGS > docs/NAME.svg" of the README is run (without a shell) and
its output compared, byte for byte, with the file.

Usage: svg_image_test.py PATH-TO-LUNARI README.md"""

import os
import re
import shlex
import subprocess
import sys


def main():
    lunari, readme = sys.argv[1], sys.argv[2]
    root = os.path.dirname(os.path.abspath(readme))
    commands = re.findall(r"^lunari (.+) > (docs/\S+\.svg)$", open(readme, encoding="utf-8").read(),
                          re.M)
    if not commands:
        print("FAIL: the README shows no command that makes a picture")
        return 1
    failed = 0
    for args, path in commands:
        if f"]({path})" not in open(readme, encoding="utf-8").read():
            print(f"FAIL: the README does not show {path}")
            failed += 1
        done = subprocess.run([lunari, *shlex.split(args)], capture_output=True,
                              env=dict(os.environ, TZ="UTC", LC_ALL="C"))
        with open(os.path.join(root, path), "rb") as f:
            shown = f.read()
        if done.returncode != 0 or done.stdout != shown:
            print(f"FAIL: lunari {args} (status {done.returncode}) does not print {path} "
                  f"({len(done.stdout)} bytes against {len(shown)}); make it again with: "
                  f"build/default/lunari {args} > {path}")
            failed += 1
        else:
            print(f"ok: {path} is what lunari {args} prints")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

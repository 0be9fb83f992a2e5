#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Zone names that must be refused: each is status 2, nothing on standard
output, and on standard error one "lunari: ..." line and the hint.

Usage: hostile_zones_test.py PATH-TO-LUNARI
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lunari_support as s  # noqa: E402

lunari = s.lunari_path()
TRY = "Try 'lunari --help' for more information."

# (name, why) — bytes, since some are not text.
NAMES = [
    (b"Mars/Olympus", "no such zone"),
    (b"", "empty"),
    (b"..", "the parent directory"),
    (b".", "the directory itself"),
    (b"../../../../etc/passwd", "path traversal"),
    (b"Europe/../../../etc/passwd", "traversal from inside the database"),
    (b"Europe/../Europe/Berlin", "a dot component, even one that leads back in"),
    (b"./Europe/Berlin", "a leading dot component"),
    (b"/etc/localtime", "an absolute path outside the database"),
    (b"/usr/share/zoneinfo/Europe/Berlin", "an absolute path into the database"),
    (b"Europe/Berlin" + b"/x" * 2493, "5000 characters"),
    (b"A" * 5000, "5000 characters in one component"),
    (b"Europe/Ber\nlin", "a newline"),
    (b"Europe/Berlin\t", "a tab"),
    (b"Europe/Ber\x1b[2Jlin", "an escape sequence"),
    (b"Europe/Berlin\x7f", "DEL"),
    (b"Europe/Berlin ", "a trailing blank"),
    (b" Europe/Berlin", "a leading blank"),
    (b"%n", "a printf directive"),
    (b"%s%s%s%s", "printf directives"),
    (b"Europe//Berlin", "an empty component"),
    (b"Europe/Berlin/", "a trailing slash"),
    (b"Europe", "a directory of the database"),
    (b"zone.tab", "a table in the database, not a zone"),
    (b"zone1970.tab", "a table in the database, not a zone"),
    (b"leap-seconds.list", "the leap second list"),
    (b"tzdata.zi", "the zone source text"),
    (b"iso3166.tab", "a table in the database, not a zone"),
    (b"leapseconds", "a text file of the database with a sound name: not TZif"),
    (b"right", "a directory of the database"),
    (b"posix", "a directory of the database"),
    (b"Europe/Berlin\xc3\xa9", "UTF-8 beyond ASCII"),
    (b"\xff\xfe", "bytes that are not UTF-8"),
    (b"Europe\\Berlin", "a backslash"),
    (b"Europe/Berlin;rm", "a shell metacharacter"),
    (b"*", "a wildcard"),
    (b"-", "a lone dash"),
]

for name, why in NAMES:
    for args in ([b"-z", name, b"1", b"2000"], [b"--zone=" + name, b"-f", b"json", b"1", b"2000"],
                 [b"-f", b"ics", b"--zone", name, b"1", b"2000"]):
        status, out, err = s.run(lunari, args)
        lines = err.split("\n")
        s.check(status == 2, f"{why} ({name[:40]!r}): status {status}")
        s.check(out == b"", f"{why} ({name[:40]!r}): standard output {out[:60]!r}")
        s.check(len(lines) == 3 and lines[0].startswith("lunari: ") and lines[1] == TRY
                and lines[2] == "" and len(lines[0]) < 200,
                f"{why} ({name[:40]!r}): standard error {err[:200]!r}")

# The unknown zone, word for word.
status, out, err = s.run(lunari, ["--zone=Mars/Olympus", "1", "2000"])
s.check(err == "lunari: unknown time zone 'Mars/Olympus'\n" + TRY + "\n",
        f"unknown zone message {err!r}")

# --zone with --tt, in either order.
for args in (["--zone=UTC", "--tt", "1", "2000"], ["--tt", "-z", "Europe/Berlin", "1", "2000"],
             ["--tt", "-z", "Mars/Olympus", "-f", "json", "1", "2000"]):
    status, out, err = s.run(lunari, args)
    s.check(status == 2 and out == b"" and err.endswith(TRY + "\n"),
            f"{' '.join(args)}: status {status}, stdout {out[:60]!r}, stderr {err!r}")

# And the sound names that look a little like the refused ones are zones.
for name in ["Etc/GMT+5", "Etc/GMT-14", "America/Port-au-Prince", "America/Argentina/Buenos_Aires",
             "UTC", "posixrules" if os.path.exists("/usr/share/zoneinfo/posixrules") else "GMT"]:
    status, out, err = s.run(lunari, ["-z", name, "1", "2000"])
    s.check(status == 0 and out.startswith(b" Selenar\n") and err == "",
            f"zone {name}: status {status}, stderr {err!r}")

s.finish("hostile zone names")

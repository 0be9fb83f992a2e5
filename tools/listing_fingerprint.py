#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a change to the computation must leave as it is, over centuries in TT.

For each century from FIRST (default 1000) to LAST (default 2999) it runs
  lunari -f iso --tt 1 YEAR 1200         the phase instants, kept byte for byte
  lunari -E -f json --tt 1 YEAR 1200     the eclipses
and keeps of every eclipse its kind, type, gamma, magnitude(s) and saros
exactly as printed and its greatest eclipse (greatest_jd) within 0.01 s.

  listing_fingerprint.py LUNARI --write FILE [--every N]
      writes the fingerprint: per century the SHA-256 of the ISO listing and
      of the exact eclipse fields, and every Nth eclipse in full (default 8);
  listing_fingerprint.py LUNARI --check FILE
      compares LUNARI's outputs with such a file (exit 1 on a difference);
  listing_fingerprint.py LUNARI --against OTHER_LUNARI
      compares two builds over the whole span: the ISO listings byte for
      byte, every eclipse's exact fields and greatest eclipse, and counts
      every other printed eclipse figure that differs (durations, place).

Python 3, standard library only.
"""
import argparse
import hashlib
import json
import subprocess
import sys

EXACT = ("kind", "type", "gamma", "magnitude", "penumbral_magnitude", "saros")
TOLERANCE_DAYS = 0.01 / 86400.0


def run(lunari, args):
    done = subprocess.run([lunari] + args, capture_output=True, check=True)
    return done.stdout


def century(lunari, year):
    iso = run(lunari, ["-f", "iso", "--tt", "1", str(year), "1200"])
    eclipses = []
    for line in run(lunari, ["-E", "-f", "json", "--tt", "1", str(year), "1200"]).splitlines():
        phase = json.loads(line)
        e = phase["eclipse"]
        eclipses.append({"phase": phase["time"],
                         "exact": [str(e.get(key)) for key in EXACT],
                         "greatest_jd": e["greatest_jd"],
                         "other": {k: v for k, v in e.items()
                                   if k not in EXACT and k not in ("greatest_jd", "greatest")},
                         "greatest": e["greatest"]})
    return iso, eclipses


def digest(data):
    return hashlib.sha256(data).hexdigest()


def exact_digest(eclipses):
    text = "".join(e["phase"] + " " + " ".join(e["exact"]) + "\n" for e in eclipses)
    return digest(text.encode())


def years(args):
    return range(args.first, args.last + 1, 100)


def write(args):
    out = []
    for year in years(args):
        iso, eclipses = century(args.lunari, year)
        out.append(f"century {year} iso {digest(iso)} eclipses {len(eclipses)} "
                   f"exact {exact_digest(eclipses)}")
        for i, e in enumerate(eclipses):
            if i % args.every == 0:
                out.append(f"eclipse {e['phase']} {' '.join(e['exact'])} {e['greatest_jd']!r}")
    with open(args.write, "w", encoding="ascii") as f:
        f.write("# lunari listing fingerprint: tools/listing_fingerprint.py\n")
        f.write("\n".join(out) + "\n")


def check(args):
    failures = 0
    with open(args.check, encoding="ascii") as f:
        lines = [line.split() for line in f if not line.startswith("#")]
    current = {}
    for fields in lines:
        if fields[0] == "century":
            year = int(fields[1])
            iso, eclipses = century(args.lunari, year)
            current = {e["phase"]: e for e in eclipses}
            if digest(iso) != fields[3]:
                print(f"century {year}: the ISO listing differs")
                failures += 1
            if len(eclipses) != int(fields[5]) or exact_digest(eclipses) != fields[7]:
                print(f"century {year}: the eclipses' exact fields differ")
                failures += 1
        else:
            phase, expected, greatest = fields[1], fields[2:-1], float(fields[-1])
            e = current.get(phase)
            if e is None or e["exact"] != expected:
                print(f"eclipse of {phase}: {e and e['exact']} instead of {expected}")
                failures += 1
            elif abs(e["greatest_jd"] - greatest) > TOLERANCE_DAYS:
                print(f"eclipse of {phase}: greatest {e['greatest_jd']!r}, was {greatest!r}")
                failures += 1
    print("fingerprint " + ("differs" if failures else "holds") + f" ({args.check})")
    return 1 if failures else 0


def against(args):
    failures = 0
    others = 0
    worst = 0.0
    counted = 0
    for year in years(args):
        iso_a, ecl_a = century(args.lunari, year)
        iso_b, ecl_b = century(args.against, year)
        if iso_a != iso_b:
            a, b = iso_a.splitlines(), iso_b.splitlines()
            diffs = [(x, y) for x, y in zip(a, b) if x != y]
            print(f"century {year}: {len(diffs)} ISO lines differ, e.g. {diffs[:3]}")
            failures += 1
        if [e["phase"] for e in ecl_a] != [e["phase"] for e in ecl_b]:
            print(f"century {year}: not the same eclipses")
            failures += 1
            continue
        for ea, eb in zip(ecl_a, ecl_b):
            counted += 1
            if ea["exact"] != eb["exact"]:
                print(f"eclipse of {ea['phase']}: {ea['exact']} against {eb['exact']}")
                failures += 1
            gap = abs(ea["greatest_jd"] - eb["greatest_jd"]) * 86400.0
            worst = max(worst, gap)
            if gap > 0.01:
                print(f"eclipse of {ea['phase']}: greatest {gap:.4f} s apart")
                failures += 1
            if ea["other"] != eb["other"] or ea["greatest"] != eb["greatest"]:
                others += 1
                if others <= 5:
                    print(f"eclipse of {ea['phase']}: other figures {ea['other']} "
                          f"against {eb['other']}")
    print(f"{counted} eclipses compared, greatest at most {worst:.6f} s apart, "
          f"{others} with another printed figure different; "
          + ("DIFFERENT" if failures else "the same"))
    return 1 if failures else 0


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("lunari")
    g = p.add_mutually_exclusive_group(required=True)
    g.add_argument("--write")
    g.add_argument("--check")
    g.add_argument("--against")
    p.add_argument("--every", type=int, default=8)
    p.add_argument("--first", type=int, default=1000)
    p.add_argument("--last", type=int, default=2999)
    args = p.parse_args()
    if args.write:
        write(args)
        return 0
    if args.check:
        return check(args)
    return against(args)


if __name__ == "__main__":
    sys.exit(main())

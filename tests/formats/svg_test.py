# SPDX-License-Identifier: MIT
"""The SVG calendar and disc read by an XML parser (Python's
xml.etree.ElementTree): a valid document, self-contained, with its title,
description, viewBox, width and height; one day group for each civil day of
the window, holding its own title and one circle.disc, with the data
attributes as the listing and the Moon at an instant give them (the phase
days those of `--format=iso`, with -e the eclipses of `-E`, the instant the
day's local noon with its offset, a day the zone skips absent); a year
within 200 kB; the first and last years served."""

import datetime
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lunari_support import check, finish, lunari_path  # noqa: E402

NS = "{http://www.w3.org/2000/svg}"


def run(lunari, *args):
    done = subprocess.run([lunari, *args], capture_output=True, text=True)
    check(done.returncode == 0, f"lunari {' '.join(args)}: status {done.returncode} {done.stderr}")
    return done.stdout


def document(lunari, *args):
    text = run(lunari, *args)
    try:
        root = ET.fromstring(text.encode())
    except ET.ParseError as error:
        check(False, f"lunari {' '.join(args)}: not XML: {error}")
        return text, None
    what = " ".join(args)
    check(root.tag == NS + "svg", f"{what}: the root is {root.tag}")
    for attribute in ("viewBox", "width", "height"):
        check(root.get(attribute), f"{what}: no {attribute}")
    check(root.find(NS + "title") is not None and root.find(NS + "title").text,
          f"{what}: no <title>")
    check(root.find(NS + "desc") is not None and root.find(NS + "desc").text, f"{what}: no <desc>")
    for element in root.iter():
        name = element.tag.replace(NS, "")
        check(name not in ("script", "image", "foreignObject", "use", "a"),
              f"{what}: a <{name}> element")
        for key, value in element.attrib.items():
            check("href" not in key and "url(" not in value, f"{what}: {key}={value}")
        if name == "style":
            check("url(" not in element.text and "@import" not in element.text
                  and "@font-face" not in element.text, f"{what}: the style loads something")
    check(text.count('class="disc"') == len(root.findall(f".//{NS}circle[@class='disc']")),
          f"{what}: class disc on something other than a circle")
    return text, root


def days_of(root):
    return [g for g in root.iter(NS + "g") if g.get("class") == "day"]


def check_days(lunari, root, what, zone_args, first, last, skipped=()):
    days = days_of(root)
    expected = []
    day = first
    while day <= last:
        if day.isoformat() not in skipped:
            expected.append(day.isoformat())
        day += datetime.timedelta(days=1)
    dates = [g.get("data-date") for g in days]
    check(dates == expected, f"{what}: the days {dates[:3]}...{dates[-3:]}, not {expected[:3]}...")
    for g in days:
        date = g.get("data-date")
        discs = [c for c in g.iter(NS + "circle") if c.get("class") == "disc"]
        check(len(discs) == 1, f"{what} {date}: {len(discs)} circle.disc")
        title = g.find(NS + "title")
        fraction = g.get("data-illuminated-fraction")
        check(re.fullmatch(r"[01]\.\d{4,}", fraction or "") is not None,
              f"{what} {date}: data-illuminated-fraction {fraction}")
        check(title is not None and f"{float(fraction) * 100:.1f} %" in title.text,
              f"{what} {date}: the title {title.text if title is not None else None}")
        instant = datetime.datetime.fromisoformat(g.get("data-instant").replace("Z", "+00:00"))
        check(instant.date().isoformat() == date and instant.hour == 12 and instant.minute == 0,
              f"{what} {date}: the instant {g.get('data-instant')} is not its noon")
    # The principal phases and the eclipses of the listing on their days.
    listing = run(lunari, "--format=iso", *zone_args, "-e", f"{first.month}", f"{first.year}",
                  f"{(last.year - first.year) * 12 + last.month - first.month + 1}")
    phases = {}
    for line in listing.splitlines():
        stamp, rest = line.split(" ", 1)
        name, _, eclipse = rest.partition("  ")
        phases[stamp[:10]] = (name.lower(), eclipse.replace(" eclipse", ""))
    for g in days:
        date = g.get("data-date")
        phase = g.get("data-phase")
        check(phase == (phases[date][0] if date in phases else None),
              f"{what} {date}: data-phase {phase}, the listing {phases.get(date)}")
        eclipse = g.get("data-eclipse")
        if root.get("data-eclipses") is None:
            pass
        check(eclipse in (None, phases.get(date, ("", ""))[1] or None),
              f"{what} {date}: data-eclipse {eclipse}, the listing {phases.get(date)}")
    return days


def main():
    lunari = lunari_path()
    text, root = document(lunari, "--format=svg", "-e", "1", "2025", "12")
    check(len(text.encode()) <= 200_000, f"a year's calendar is {len(text.encode())} bytes")
    if root is not None:
        days = check_days(lunari, root, "2025", [], datetime.date(2025, 1, 1),
                          datetime.date(2025, 12, 31))
        eclipses = {g.get("data-date"): g.get("data-eclipse") for g in days if g.get("data-eclipse")}
        check(eclipses == {"2025-03-14": "total lunar", "2025-03-29": "partial solar",
                           "2025-09-07": "total lunar", "2025-09-21": "partial solar"},
              f"the eclipses of 2025: {eclipses}")
        # Every fraction that of the Moon at that instant, full places.
        for g in days[::7]:
            seconds = int(datetime.datetime.fromisoformat(
                g.get("data-instant").replace("Z", "+00:00")).timestamp())
            moon = run(lunari, "--format=json", f"--at=@{seconds}")
            truth = float(re.search(r'"illuminated_fraction":([0-9.e-]+)', moon).group(1))
            check(abs(float(g.get("data-illuminated-fraction")) - truth) <= 1.5e-6,
                  f"{g.get('data-date')}: {g.get('data-illuminated-fraction')} against {truth}")
    _, root = document(lunari, "--format=svg", "1", "2025")
    if root is not None:
        check(all(g.get("data-eclipse") is None for g in days_of(root)),
              "eclipses marked without -e")
    # A zone: local noons with the offset; a day the zone skips absent.
    _, root = document(lunari, "--format=svg", "--zone=Pacific/Apia", "12", "2011")
    if root is not None:
        days = check_days(lunari, root, "Apia", ["--zone=Pacific/Apia"],
                          datetime.date(2011, 12, 1), datetime.date(2011, 12, 31),
                          skipped=("2011-12-30",))
        check(days[0].get("data-instant") == "2011-12-01T12:00:00-10:00"
              and days[-1].get("data-instant") == "2011-12-31T12:00:00+14:00",
              f"Apia's offsets: {days[0].get('data-instant')} {days[-1].get('data-instant')}")
    _, root = document(lunari, "--format=svg", "--zone=Europe/Berlin", "-p", "3", "2025")
    if root is not None:
        days = check_days(lunari, root, "Berlin", ["--zone=Europe/Berlin"],
                          datetime.date(2025, 3, 1), datetime.date(2025, 3, 31))
        check(days[29].get("data-instant") == "2025-03-30T12:00:00+02:00",
              f"Berlin 30 March: {days[29].get('data-instant')}")
    # The first and the last years.
    for args, first, count in ((["1", "-1000"], "-001000-01-01", 31),
                               (["12", "3000"], "3000-12-01", 31)):
        _, root = document(lunari, "--format=svg", "-e", *args)
        if root is not None:
            days = days_of(root)
            check(len(days) == count and days[0].get("data-date") == first,
                  f"{args}: {len(days)} days from {days[0].get('data-date') if days else None}")
    # A place: only the eclipses it sees ringed (Berlin sees September 7's
    # total lunar eclipse rise, not the 21st's partial solar one), and each
    # disc whose Moon is below the horizon at its instant marked so, as
    # --at --place judges it.
    berlin = "--place=52.52,13.405"
    _, root = document(lunari, "--format=svg", "-e", berlin, "9", "2025")
    if root is not None:
        days = days_of(root)
        rings = {g.get("data-date"): g.find(f"{NS}circle[@class='ring']") is not None
                 for g in days if g.get("data-eclipse")}
        seen = {g.get("data-date"): g.get("data-eclipse-seen") for g in days
                if g.get("data-eclipse")}
        check(rings == {"2025-09-07": True, "2025-09-21": False}
              and seen == {"2025-09-07": None, "2025-09-21": "false"},
              f"Berlin's eclipses: rings {rings}, seen {seen}")
        below = 0
        for g in days:
            seconds = int(datetime.datetime.fromisoformat(
                g.get("data-instant").replace("Z", "+00:00")).timestamp())
            sky = run(lunari, "--format=json", f"--at=@{seconds}", berlin)
            up = '"above_horizon":true' in sky
            marked = g.get("data-below-horizon") == "true"
            below += marked
            check(marked == (not up)
                  and (g.find(f"{NS}circle[@class='below']") is not None) == marked
                  and ("below the horizon" in g.find(f"{NS}title").text) == marked,
                  f"Berlin {g.get('data-date')}: marked {marked}, above the horizon {up}")
        check(0 < below < len(days), f"Berlin: {below} of {len(days)} noons below the horizon")
    _, root = document(lunari, "--format=svg", "-e", "9", "2025")
    if root is not None:
        check(all(g.get("data-below-horizon") is None and g.get("data-eclipse-seen") is None
                  for g in days_of(root)), "a place's marks without a place")
    # The Moon in the Earth's shadow: the umbra's part darkened (a path over
    # the disc) and named.
    for at, part in (("2025-09-07T17:00Z", "now partial"), ("2025-09-07T18:11:48Z", "now total"),
                     ("2025-03-18T06:00Z", None)):
        _, root = document(lunari, "--picture=svg", f"--at={at}")
        if root is not None:
            umbra = [p for p in root.iter(NS + "path") if p.get("class") == "umbra"]
            check(len(umbra) == (part is not None)
                  and (part is None) == ("lunar eclipse" not in root.find(NS + "desc").text)
                  and (part is None or part in root.find(NS + "desc").text),
                  f"--at={at}: {len(umbra)} umbra paths, {root.find(NS + 'desc').text}")
    # The disc at an instant.
    _, root = document(lunari, "--picture=svg", "--at=2025-03-18T06:00Z")
    if root is not None:
        discs = [c for c in root.iter(NS + "circle") if c.get("class") == "disc"]
        check(len(discs) == 1, f"--picture=svg: {len(discs)} circle.disc")
        check("Waning gibbous" in ET.tostring(root, encoding="unicode")
              and "86.4 %" in ET.tostring(root, encoding="unicode"),
              "--picture=svg: the name and the fraction")
    finish("svg")


if __name__ == "__main__":
    main()

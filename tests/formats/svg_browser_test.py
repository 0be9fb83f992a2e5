# SPDX-License-Identifier: MIT
"""The SVG calendar and the SVG disc drawn by a real browser (Debian's
chromium, headless), every disc measured in the pixels it drew:

- the lit share of the disc (pixels lighter than the midpoint between the
  lit and the dark luminance, within the outline's inner edge) within 0.02
  of the day's illuminated fraction as `lunari --at --format=json` gives it
  for the same instant (the full apparent places, not the calendar's
  interpolation); for a Moon in the Earth's shadow, of that fraction less
  the umbra's lens on the disc (from the JSON's eclipse object: the axis'
  distance and the umbra's radius), and the darkened side towards the
  axis' position angle (within 3 degrees);
- the lit side towards the bright limb: the centroid of the lit pixels
  within 3 degrees of the direction of the bright limb's position angle,
  north up and east left, or with --place of its angle from the zenith
  (`--at --place`'s bright_limb_zenith_deg), zenith up;
- the terminator a half ellipse: where it crosses the lines along the bright
  limb's direction at 0 and 0.7 of the radius across it, within 0.1 unit and
  2.5 % of the radius of the ellipse of semi-axis r |cos i|, where |cos i| is
  0.3 to 0.8 (a circular arc through the same three points misses by 4.8 %
  of the radius or more there);
- the lit part's colour of luminance at least 0.6 and the dark part's at
  most 0.3, as the browser computes the style.

Skips (77) only when no browser can run: chromium missing, or failing to
start at all."""

import base64
import datetime
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lunari_support import check, finish, lens_area, lunari_path, skip  # noqa: E402

SCALE = 8  # canvas pixels per SVG unit

PAGE = """<!DOCTYPE html><html><body style="margin:0"><div id="doc"></div><pre id="out">pending</pre>
<script>
const text = atob('%s');
document.getElementById('doc').innerHTML = text.replace(/^<\\?xml[^>]*>/, '');
const root = document.querySelector('#doc svg');
const S = %d;
function luminance(colour) {
  const m = colour.match(/rgba?\\(([\\d.]+),\\s*([\\d.]+),\\s*([\\d.]+)/);
  const lin = c => { c /= 255; return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(+m[1]) + 0.7152 * lin(+m[2]) + 0.0722 * lin(+m[3]);
}
const pixelLuminance = (d, i) => 0.2126 * Math.pow(d[i] / 255, 2.2) + 0.7152 * Math.pow(d[i + 1] / 255, 2.2)
    + 0.0722 * Math.pow(d[i + 2] / 255, 2.2);
function load(markup) {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject('the image did not load');
    image.src = 'data:image/svg+xml;base64,' + btoa(unescape(encodeURIComponent(markup)));
  });
}
(async () => {
  const results = {discs: [], lit_luminance: [], dark_luminance: []};
  // Every text lies inside the picture: none runs past its edges.
  const box = root.getBoundingClientRect();
  results.overflow = [...root.querySelectorAll('text')].filter(t => {
    const b = t.getBoundingClientRect();
    return b.left < box.left - 0.5 || b.right > box.right + 0.5 || b.top < box.top - 0.5
        || b.bottom > box.bottom + 0.5;
  }).map(t => t.textContent.slice(0, 80));
  const groups = root.querySelectorAll('circle.disc');
  for (const disc of groups) {
    const g = disc.parentNode;
    const lit = g.querySelector('.lit');
    results.lit_luminance.push(luminance(getComputedStyle(lit).fill));
    results.dark_luminance.push(luminance(getComputedStyle(disc).fill));
    const ctm = disc.getCTM();
    const r = disc.r.baseVal.value * ctm.a;
    const cx = ctm.e, cy = ctm.f;
    const half = Math.ceil(r + 2);
    const scale = Math.max(1, Math.round(S * 14 / r));  // some 112 pixels to the radius
    const size = 2 * half * scale;
    // The whole document, its view narrowed to the disc and drawn at S
    // pixels a unit, so that the browser rasterises it at that size.
    const view = root.cloneNode(true);
    view.setAttribute('viewBox', `${cx - half} ${cy - half} ${2 * half} ${2 * half}`);
    view.setAttribute('width', size);
    view.setAttribute('height', size);
    const piece = await load(new XMLSerializer().serializeToString(view));
    const canvas = document.createElement('canvas');
    canvas.width = size; canvas.height = size;
    const context = canvas.getContext('2d');
    context.drawImage(piece, 0, 0);
    const data = context.getImageData(0, 0, size, size).data;
    let lum = '';
    const chunk = [];
    for (let i = 0; i < size * size; ++i) {
      chunk.push(Math.round(pixelLuminance(data, 4 * i) * 255));
      if (chunk.length === 4096 || i === size * size - 1) {
        lum += String.fromCharCode.apply(null, chunk);
        chunk.length = 0;
      }
    }
    results.discs.push({date: g.getAttribute('data-date'), instant: g.getAttribute('data-instant'),
                        fraction: +g.getAttribute('data-illuminated-fraction'),
                        r: r, size: size, centre: half * scale, scale: scale, lum: btoa(lum)});
  }
  document.getElementById('out').textContent = JSON.stringify(results);
})().catch(e => { document.getElementById('out').textContent = 'failed: ' + e; });
</script></body></html>"""


def find_browser():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    return None


def run_browser(browser, page_path, profile):
    command = [browser, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               f"--user-data-dir={profile}", "--virtual-time-budget=60000", "--dump-dom",
               "file://" + page_path]
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    return subprocess.run(command, capture_output=True, text=True, timeout=300)


def measure(browser, svg_text, workdir, label):
    page = os.path.join(workdir, label + ".html")
    with open(page, "w", encoding="utf-8") as f:
        f.write(PAGE % (base64.b64encode(svg_text.encode()).decode(), SCALE))
    profile = tempfile.mkdtemp(dir=workdir)
    done = run_browser(browser, page, profile)
    match = re.search(r'<pre id="out">(.*?)</pre>', done.stdout, re.S)
    if not match or not match.group(1).startswith("{"):
        return None, done
    result = json.loads(match.group(1).replace("&amp;", "&").replace("&lt;", "<"))
    check(not result["overflow"], f"{label}: text past the picture's edge: {result['overflow']}")
    return result, done


def expected_moon(lunari, instant, place=None):
    seconds = int(datetime.datetime.fromisoformat(instant.replace("Z", "+00:00")).timestamp())
    out = subprocess.run([lunari, "--format=json", f"--at=@{seconds}"]
                         + ([f"--place={place}"] if place else []), capture_output=True,
                         text=True, check=True).stdout
    return json.loads(out)


def terminator_crossing(lum, size, centre, r, bx, by, across, threshold, scale):
    """The lit-to-dark edge along the line through the disc parallel to the
    bright limb's direction, `across` units to its side: its distance from
    the centre along (bx, by), in units; None if none is seen."""
    px, py = -by, bx
    steps = int(2 * r * scale)
    previous = None
    found = []
    for k in range(steps + 1):
        u = r - k / scale  # from the bright limb inward
        if u * u + across * across >= (r - 0.4) ** 2:
            continue
        x = centre + (u * bx + across * px) * scale
        y = centre + (u * by + across * py) * scale
        lit = lum[int(y) * size + int(x)] > threshold
        if previous is not None and previous and not lit:
            found.append(u + 0.5 / scale)
        previous = lit
    # An edge pixel of the antialiased outline may read lit between two dark
    # ones: crossings within three pixels are one edge, at their mean.
    if found and found[0] - found[-1] <= 3 / scale:
        return sum(found) / len(found)
    return None


def check_discs(lunari, result, what, check_terminator=True, place=None):
    threshold = round(0.44 * 255)
    for lit_l in result["lit_luminance"]:
        check(lit_l >= 0.6, f"{what}: the lit part's luminance {lit_l:.3f} is below 0.6")
    for dark_l in result["dark_luminance"]:
        check(dark_l <= 0.3, f"{what}: the dark part's luminance {dark_l:.3f} is above 0.3")
    for disc in result["discs"]:
        lum = base64.b64decode(disc["lum"])
        size, centre, r, scale = disc["size"], disc["centre"], disc["r"], disc["scale"]
        truth = expected_moon(lunari, disc["instant"], place)
        k = truth["illuminated_fraction"]
        # North up and east left, or with a place the zenith up; y down: the
        # bright limb's direction.
        chi = math.radians(truth["bright_limb_zenith_deg" if place else "bright_limb_deg"])
        bx, by = -math.sin(chi), -math.cos(chi)
        inner = (r - 0.3) * scale
        total = lit = 0
        sx = sy = 0.0
        for y in range(size):
            dy = y + 0.5 - centre
            for x in range(size):
                dx = x + 0.5 - centre
                if dx * dx + dy * dy > inner * inner:
                    continue
                total += 1
                if lum[y * size + x] > threshold:
                    lit += 1
                    sx += dx
                    sy += dy
        share = lit / total
        name = f"{what} {disc['date'] or disc['instant']}"
        shadow = truth.get("eclipse") if not disc["date"] else None
        seen = k
        if shadow is not None:
            d, big = shadow["axis_distance_moon_radii"], shadow["umbra_radius_moon_radii"]
            seen = k * (1 - lens_area(1.0, big, d) / math.pi)
            if 0.05 < seen < 0.95:
                # The dark pixels' centroid (the disc's less the lit ones'),
                # towards the axis: north up, y down.
                pa = math.radians(shadow["axis_position_angle_deg"]
                                  - (truth["parallactic_angle_deg"] if place else 0.0))
                ax, ay = -math.sin(pa), -math.cos(pa)
                angle = math.degrees(math.atan2(-sx * ay + sy * ax, -sx * ax - sy * ay))
                check(abs(angle) <= 3.0, f"{name}: the umbra lies {angle:.1f} degrees off")
        check(abs(share - seen) <= 0.02,
              f"{name}: lit share {share:.4f}, illuminated fraction {k:.4f}, seen {seen:.4f}")
        check(abs(disc["fraction"] - k) <= 1.5e-6,
              f"{name}: data-illuminated-fraction {disc['fraction']} against {k:.7f}")
        if 0.03 < k < 0.97 and lit > 0 and shadow is None:
            angle = math.degrees(math.atan2(sx * by - sy * bx, sx * bx + sy * by))
            check(abs(angle) <= 3.0,
                  f"{name}: the lit side lies {angle:.1f} degrees from the bright limb")
        if check_terminator and 0.3 <= abs(2 * k - 1) <= 0.8:
            for across in (0.0, 0.7 * r, -0.7 * r):
                seen = terminator_crossing(lum, size, centre, r, bx, by, across, threshold, scale)
                ellipse = -r * (2 * k - 1) * math.sqrt(1 - (across / r) ** 2)
                check(seen is not None and abs(seen - ellipse) <= 0.1 + 0.025 * r,
                      f"{name}: the terminator {across:+.1f} across at {seen}, "
                      f"the ellipse at {ellipse:.2f}")


def main():
    lunari = lunari_path()
    browser = find_browser()
    if browser is None:
        skip("chromium is not installed")
    workdir = tempfile.mkdtemp(prefix="lunari-svg-browser-")
    try:
        probe, done = measure(browser, "<svg xmlns='http://www.w3.org/2000/svg' width='4' "
                              "height='4'><circle class='disc' r='1'/><path class='lit'/></svg>",
                              workdir, "probe")
        if probe is None:
            if done.returncode != 0:
                skip(f"chromium cannot run here (status {done.returncode}): "
                     f"{done.stderr.strip()[-300:]}")
            check(False, "chromium ran but the page measured nothing: " + done.stdout[-300:])
            finish("svg_browser")

        calendar = subprocess.run([lunari, "--format=svg", "-e", "1", "2025", "12"],
                                  capture_output=True, text=True, check=True).stdout
        result, done = measure(browser, calendar, workdir, "calendar")
        if check(result is not None, "the calendar was not measured: " + done.stdout[-300:]):
            check(len(result["discs"]) == 365, f"{len(result['discs'])} discs in 2025, not 365")
            check_discs(lunari, result, "2025")

        zoned = subprocess.run([lunari, "--format=svg", "--zone=Australia/Sydney", "6", "2024"],
                               capture_output=True, text=True, check=True).stdout
        result, done = measure(browser, zoned, workdir, "zoned")
        if check(result is not None, "the zoned calendar was not measured"):
            check(len(result["discs"]) == 30, f"{len(result['discs'])} discs in June, not 30")
            check_discs(lunari, result, "Sydney June 2024")

        berlin = "52.52,13.405"
        turned = subprocess.run([lunari, "--format=svg", "--zone=Europe/Berlin",
                                 f"--place={berlin}", "3", "2025"],
                                capture_output=True, text=True, check=True).stdout
        result, done = measure(browser, turned, workdir, "turned")
        if check(result is not None, "the calendar with a place was not measured"):
            check(len(result["discs"]) == 31, f"{len(result['discs'])} discs in March, not 31")
            check_discs(lunari, result, "Berlin, zenith up, March 2025", place=berlin)
        single = subprocess.run([lunari, "--picture=svg", f"--place={berlin}",
                                 "--at=2025-03-18T06:00Z"],
                                capture_output=True, text=True, check=True).stdout
        result, done = measure(browser, single, workdir, "single-turned")
        if check(result is not None, "--picture=svg --place was not measured"):
            check_discs(lunari, result, "--picture=svg --place", place=berlin)

        # 2025-03-14T06:58Z lies within totality, 2025-09-07T17:00Z and
        # 19:30Z in the partial phases either side of it.
        for at in ("2025-01-03T18:00Z", "2025-03-18T06:00Z", "2025-03-14T06:58Z",
                   "2025-03-29T10:58Z", "2025-09-07T17:00Z", "2025-09-07T19:30Z"):
            single = subprocess.run([lunari, "--picture=svg", f"--at={at}"], capture_output=True,
                                    text=True, check=True).stdout
            result, done = measure(browser, single, workdir, "single")
            if check(result is not None, f"--picture=svg --at={at} was not measured"):
                check(len(result["discs"]) == 1, f"--at={at}: {len(result['discs'])} discs")
                check_discs(lunari, result, f"--at={at}")
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    finish("svg_browser")


if __name__ == "__main__":
    main()

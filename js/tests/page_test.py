#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page in a real browser: build/wasm/web behind Python's static
server, loaded by Debian's headless Chromium with TZ=UTC, its DOM read
back (--dump-dom) and parsed by html.parser.

For ?at=2025-01-03T18:00:00Z&place=52.52,13.405,34 the page must show the
command's phase name and illuminated percentage (lunari --at), a disc with
its circle.disc, the next phases as the command lists them, and, where the
package computes them, the moonrise the command gives for that place. The
browser's network log must hold no request beyond the server's own files,
and every file asked for must have been served. Loaded from a LAN address
(no secure context), the page must say that geolocation needs one.

Usage: page_test.py WEB-FOLDER PATH-TO-LUNARI
"""

import html.parser
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

SKIP = 77
AT = "2025-01-03T18:00:00Z"
PLACE = "52.52,13.405,34"


class Dom(html.parser.HTMLParser):
    """Text by element id, and the classes of the circles."""

    def __init__(self):
        super().__init__()
        self.stack = []
        self.text = {}
        self.circles = []
        self.days = 0
        self.items = {}
        self.kinds = {}

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "circle":
            self.circles.append(attrs.get("class", ""))
        if "data-date" in attrs:
            self.days += 1
        if tag == "li" and attrs.get("data-kind"):
            self.kinds.setdefault(attrs["data-kind"], [])
            self.stack.append((tag, None))
            self.kind = attrs["data-kind"]
            return
        if tag in ("meta", "link", "input", "br", "img", "circle", "path"):
            return
        self.stack.append((tag, attrs.get("id")))
        if attrs.get("id"):
            self.text.setdefault(attrs["id"], "")

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)

    def handle_endtag(self, tag):
        if tag == "li":
            self.kind = None
        while self.stack:
            open_tag, _ = self.stack.pop()
            if open_tag == tag:
                break

    def handle_data(self, data):
        if any(tag == "li" for tag, _ in self.stack) and getattr(self, "kind", None):
            self.kinds[self.kind].append(data.strip())
        for _, ident in self.stack:
            if ident:
                self.text[ident] = self.text.get(ident, "") + data
        if data.strip() and any(tag == "li" for tag, _ in self.stack):
            parent = next((i for _, i in reversed(self.stack) if i), None)
            self.items.setdefault(parent, []).append(data.strip())


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def lan_address():
    """An address of this machine that is not a loopback one, or None."""
    try:
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            s.connect(("192.0.2.1", 9))  # no packet is sent
            address = s.getsockname()[0]
    except OSError:
        return None
    return None if address.startswith("127.") else address


def chromium_dom(browser, url, profile, net_log):
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             f"--log-net-log={net_log}", "--virtual-time-budget=20000", "--dump-dom"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    env = dict(os.environ, TZ="UTC", LANG="en_US.UTF-8")
    # A loaded machine may dump the DOM before the module has run: the page
    # marks its body data-ready when it has drawn everything; try again
    # (with a fresh profile) until it has.
    for attempt in range(4):
        done = subprocess.run([browser, *flags, f"--user-data-dir={profile}.{attempt}", url],
                              capture_output=True, text=True, env=env, timeout=120, check=False)
        if done.returncode != 0:
            sys.exit(f"chromium failed ({done.returncode}): {done.stderr[-2000:]}")
        if 'data-ready="true"' in done.stdout:
            break
        print(f"(the page was not ready when its DOM was dumped: attempt {attempt + 1})")
    return done.stdout


def page_requests(net_log, origin):
    """Every URL the page asked for, from the browser's network log: the
    requests it initiated or made for its own site. (The browser's own
    background requests, for updates and autofill, have neither.)"""
    with open(net_log, encoding="utf-8") as f:
        text = f.read()
    try:
        log = json.loads(text)
    except json.JSONDecodeError:  # a log cut short: close its list of events
        log = json.loads(text.rstrip().rstrip(",") + "]}")
    site = origin.rsplit(":", 1)[0]
    urls = set()
    for event in log.get("events", []):
        params = event.get("params") or {}
        url = params.get("url")
        if not isinstance(url, str):
            continue
        if (params.get("initiator") == origin or
                f"site={site};" in params.get("site_for_cookies", "")):
            urls.add(url)
    return urls


def expected_rise(lunari, web):
    """The first moonrise of the UTC day of AT at PLACE, as ISO text in UTC:
    the command's (--at with --place), or, from a command without --place,
    the library's own through the package in Node."""
    done = subprocess.run([lunari, f"--at={AT}", f"--place={PLACE}", "--format=json"],
                          capture_output=True, text=True, check=False)
    if done.returncode == 0:
        return json.loads(done.stdout)["rise"][0]["time"], "the command's"
    latitude, longitude, height = PLACE.split(",")
    script = ("const l = await import('./lunari/index.js');"
              f"const m = l.moon(new Date('{AT}'), {{latitude: {latitude}, "
              f"longitude: {longitude}, height: {height}}});"
              "console.log(m.rise[0].time.toISOString());")
    node = subprocess.run(["node", "--input-type=module", "-e", script], cwd=web,
                          capture_output=True, text=True, check=True,
                          env=dict(os.environ, TZ="UTC"))
    return node.stdout.strip(), "the package's in Node (the command has no --place)"


def main():
    web, lunari = sys.argv[1], sys.argv[2]
    browser = shutil.which("chromium")
    if browser is None:
        print("chromium missing: skipped")
        return SKIP
    if shutil.which("node") is None:
        print("node missing: skipped")
        return SKIP
    if not os.access(lunari, os.X_OK):
        # Without it nothing is compared: a failure, never a skip.
        print(f"the native command {lunari} is not built (cmake --workflow --preset default)")
        return 1
    failures = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)

    # The command's own figures for that instant.
    report = subprocess.run([lunari, f"--at={AT}", "--format=json"], capture_output=True,
                            text=True, check=True).stdout
    expected = json.loads(report)
    percent = subprocess.run([lunari, f"--at={AT}"], capture_output=True, text=True,
                             check=True).stdout
    illuminated = next(line.split(":", 1)[1].strip() for line in percent.splitlines()
                       if "Illuminated:" in line)

    port = free_port()
    work = tempfile.mkdtemp()
    server_log = open(os.path.join(work, "server.log"), "w+", encoding="utf-8")
    server = subprocess.Popen([sys.executable, "-m", "http.server", "--bind", "0.0.0.0",
                               str(port), "-d", web], stdout=server_log, stderr=server_log)
    try:
        for _ in range(100):
            try:
                urllib.request.urlopen(f"http://127.0.0.1:{port}/", timeout=1).close()
                break
            except OSError:
                time.sleep(0.1)
        query = urllib.parse.urlencode({"at": AT, "place": PLACE}, safe=":,")
        url = f"http://127.0.0.1:{port}/index.html?{query}"
        net_log = os.path.join(work, "net.json")
        dom = Dom()
        dom.feed(chromium_dom(browser, url, os.path.join(work, "profile"), net_log))
        text = {k: " ".join(v.split()) for k, v in dom.text.items()}

        check(text.get("illuminated") == illuminated,
              f"illuminated: {text.get('illuminated')!r}, the command's {illuminated!r}")
        check(text.get("phase-name", "").lower() == expected["phase"],
              f"phase name: {text.get('phase-name')!r}, the command's {expected['phase']!r}")
        check("disc" in dom.circles, f"the disc's SVG has a circle.disc ({dom.circles})")
        next_items = dom.items.get("next-phases", [])
        check(len([i for i in next_items if i.lower() in
                   ("new moon", "first quarter", "full moon", "third quarter")]) == 4 and
              expected["next"]["phase"] in [i.lower() for i in next_items],
              f"next phases, the first the command's next ({expected['next']['phase']}): "
              f"{next_items}")
        check(len(dom.items.get("next-eclipses", [])) >= 1,
              f"next eclipses: {dom.items.get('next-eclipses')}")
        check("January 2025" in text.get("calendar-title", "") and dom.days == 31,
              f"the month's calendar: {text.get('calendar-title')!r}, {dom.days} days with "
              "data-date")
        check(dom.circles.count("disc") == 32,
              f"a circle.disc for the Moon and for each day: {dom.circles.count('disc')}")
        check("UTC" in text.get("zone-shown", ""),
              f"the browser's zone: {text.get('zone-shown')!r}")

        # That day's moonrise, in the browser's zone (UTC here), to the
        # minute.
        rise, source = expected_rise(lunari, web)
        shown = " ".join(dom.kinds.get("rise", []))
        minute = rise[11:16] if int(rise[17:19]) < 30 else None
        check(minute is None or minute in shown, f"moonrise: {shown!r}, {source} {rise}")

        # Nothing but the server's own files, each of them served.
        own = f"http://127.0.0.1:{port}"
        urls = page_requests(net_log, own)
        check(f"{own}/lunari/lunari_wasm.js" in urls, "the network log holds the page's requests")
        check(f"{own}/lunari/lunari_wasm.wasm" in urls, "the WebAssembly fetched as a file")
        foreign = sorted(u for u in urls
                         if not u.startswith(own + "/") and not u.startswith("data:"))
        check(not foreign, f"no request beyond the page's own files: {foreign}")
        server_log.flush()
        server_log.seek(0)
        served = server_log.read()
        check(" 404 " not in served, "every file asked for was served")
        for name in ("page.js", "lunari/index.js", "lunari/lunari_wasm.js",
                     "lunari/lunari_wasm.wasm"):
            check(f"GET /{name} " in served, f"the page loaded {name}")

        # From a LAN address the page is no secure context.
        lan = lan_address()
        if lan is None:
            print("(no LAN address here: the secure-context message is not checked)")
        else:
            dom = Dom()
            dom.feed(chromium_dom(browser, f"http://{lan}:{port}/index.html?{query}",
                                  os.path.join(work, "profile2"), os.path.join(work, "n2.json")))
            message = " ".join(dom.text.get("geo-message", "").split())
            check("secure context" in message, f"from {lan}: {message!r}")
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print(f"{len(failures)} failed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

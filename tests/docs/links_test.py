#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Every relative link of README.md and docs/*.md leads somewhere, and the
layout names every folder.

A link is [text](target) or ![text](target) outside fenced blocks and
inline code; a target with a scheme (https:, mailto:) is not followed. The
path, taken from the linking document's folder, must name a file or folder
of the source tree; an anchor (#name, alone or after a .md path) must be
one that the target document's headings make, as GitHub makes them (lower
case, punctuation dropped, blanks as hyphens, -1, -2 after repeats).

The section "## Layout" of docs/design.md must name, in code, every folder
of the source tree's top level ("`NAME/") and every folder under src/
("`src/NAME/"): the folders are those git tracks, or without git those on
disc (build trees left out). Every public header, include/lunari/NAME, is
named in that layout and in docs/library.md (where the installed files are
listed), and every docs/*.md is linked from the README, the front door.

Usage: links_test.py SOURCE-DIR
"""

import glob
import os
import re
import subprocess
import sys

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
CODE_SPAN = re.compile(r"`+[^`]*`+")


def prose_lines(text):
    """(number, line) of the lines outside fenced blocks, inline code
    removed."""
    fenced = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.startswith("```"):
            fenced = not fenced
            continue
        if not fenced:
            yield number, CODE_SPAN.sub("", line)


def anchors(text):
    """The anchors the headings of a Markdown document make."""
    made, seen = set(), {}
    for _, line in prose_lines(text):
        match = re.match(r"#{1,6} +(.*?) *#* *$", line)
        if not match:
            continue
        slug = re.sub(r"[^\w\- ]", "", match.group(1).lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        made.add(slug if count == 0 else f"{slug}-{count}")
    return made


def heading_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def check_links(source_dir, documents):
    failures = []
    for path in documents:
        name = os.path.relpath(path, source_dir)
        text = heading_text(path)
        for number, line in prose_lines(text):
            for target in LINK.findall(line):
                if re.match(r"[A-Za-z][A-Za-z0-9+.-]*:", target):
                    continue
                file_part, _, anchor = target.partition("#")
                linked = (os.path.normpath(os.path.join(os.path.dirname(path), file_part))
                          if file_part else path)
                where = f"{name}:{number}: ({target})"
                if os.path.commonpath([source_dir, linked]) != source_dir:
                    failures.append(f"{where} leads out of the source tree")
                elif not os.path.exists(linked):
                    failures.append(f"{where}: {os.path.relpath(linked, source_dir)} does not exist")
                elif anchor:
                    if not linked.endswith(".md"):
                        failures.append(f"{where}: an anchor in a file that is not Markdown")
                    elif anchor not in anchors(heading_text(linked)):
                        failures.append(f"{where}: {os.path.relpath(linked, source_dir)} "
                                        f"has no heading #{anchor}")
    return failures


def folders(source_dir):
    """The top-level folders and those under src/."""
    try:
        done = subprocess.run(["git", "-C", source_dir, "ls-files"], capture_output=True,
                              text=True, check=True)
        paths = [p.split("/") for p in done.stdout.splitlines()]
        top = {p[0] for p in paths if len(p) > 1}
        src = {p[1] for p in paths if len(p) > 2 and p[0] == "src"}
    except (OSError, subprocess.CalledProcessError):
        def listed(d):
            return {e for e in os.listdir(d) if os.path.isdir(os.path.join(d, e))}
        top = {e for e in listed(source_dir) if not e.startswith("build") and e != ".git"}
        src = listed(os.path.join(source_dir, "src"))
    return sorted(top), sorted(src)


def check_layout(source_dir):
    design = os.path.join(source_dir, "docs", "design.md")
    text = heading_text(design)
    match = re.search(r"^## Layout\n(.*?)(?=^## |\Z)", text, re.M | re.S)
    if not match:
        return ["docs/design.md has no section \"## Layout\""]
    layout = match.group(1)
    top, src = folders(source_dir)
    failures = [f"docs/design.md's layout does not name {name}/"
                for name in top if f"`{name}/" not in layout]
    failures += [f"docs/design.md's layout does not name src/{name}/"
                 for name in src if f"`src/{name}/" not in layout]
    headers = sorted(os.listdir(os.path.join(source_dir, "include", "lunari")))
    library = heading_text(os.path.join(source_dir, "docs", "library.md"))
    failures += [f"docs/design.md's layout does not name include/lunari/{name}"
                 for name in headers if f"`{name}`" not in layout]
    failures += [f"docs/library.md does not name the installed header {name}"
                 for name in headers if not re.search(rf"(?<![\w/]){re.escape(name)}\b", library)]
    return failures


def check_front_door(source_dir, documents):
    readme = heading_text(os.path.join(source_dir, "README.md"))
    return [f"README.md does not link docs/{os.path.basename(path)}"
            for path in documents[1:] if f"](docs/{os.path.basename(path)}" not in readme]


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    source_dir = os.path.abspath(sys.argv[1])
    documents = [os.path.join(source_dir, "README.md")]
    documents += sorted(glob.glob(os.path.join(source_dir, "docs", "*.md")))
    failures = (check_links(source_dir, documents) + check_layout(source_dir)
                + check_front_door(source_dir, documents))
    for message in failures:
        print("FAIL:", message)
    print(f"links and layout: {len(documents)} documents, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

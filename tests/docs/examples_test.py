#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs the examples of the README, of every docs/*.md and of the manual
page, and compares their output.

The documents are README.md, every docs/*.md (found when the test runs, so
a new page is covered the moment it exists) and man/lunari.1. What counts
as an example:

- Shell sessions. In a Markdown block fenced by ``` with no language, or
  with sh, shell, console or bash, and in an .EX/.EE block of the manual
  page, a line "$ COMMAND" is an example, and the lines after it, up to the
  next "$ " line or the end of the block, are its expected output (none is
  an example that must print nothing).
- The same in a Markdown block indented by four blanks: its "$ " lines are
  examples, as in a fenced block, except that the blank lines ending an
  example's output are not part of it; an indented block without a "$ "
  line (a synopsis, a fragment of code) is never run.
- Shell commands without a prompt. In such a Markdown block holding no
  "$ " line, every line is a command; it must end with status 0 and print
  nothing (its output is redirected, as in "lunari ... > file.ics").
- Python sessions. A block fenced as ```python (or ```pycon) holding ">>> "
  lines is a doctest session: one namespace for the block, every output
  compared exactly, with the built module first on sys.path.
- C and C++ programs. A block fenced as ```c or ```cpp that defines
  main is a whole program: it is compiled against the source's include/
  and linked with the built static library (--library, with the
  compilers and flags given), then run; the ```text block that follows it
  (only blank lines between) is its expected output, exactly. A ```c or
  ```cpp block without main is a fragment and is not compiled.
- Text. Any other ```text block (a synopsis, a listing shown for its
  shape) is shown as it is and never run.
- JavaScript. The ```js block under "## JavaScript and the web" of
  docs/library.md is compiled by tsc and run by Node in the test js_types
  (built by the preset wasm, which the default preset's wasm_package test
  runs), its output compared with the ```text block after it; a ```js
  block anywhere else is an error here, since nothing would run it.

Only shell commands whose first word, after NAME=VALUE assignments, is
lunari are run; the others (cmake, cpack, npm, python3 -m http.server)
build, install or serve and are left alone. A command runs in bash in a
fresh temporary directory that holds an empty docs/ folder, with the built
lunari first on PATH, TZ=UTC and LC_ALL=C; its standard output and standard
error together must be the expected lines exactly (a CR before a line end
is dropped, so an iCalendar file can be shown with plain lines). A command
that pipes into a program that is not installed is skipped, and so are the
Python sessions when the module was not built; when anything was skipped
and nothing failed, the test ends with status 77.

Usage: examples_test.py [--python=MODULE-DIR] [--library=LIBLUNARI.A --cxx=C++ --cc=CC
                        --flags=FLAGS] PATH-TO-LUNARI SOURCE-DIR
"""

import argparse
import difflib
import doctest
import glob
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
SHELL_FENCES = {"", "sh", "shell", "console", "bash"}
PYTHON_FENCES = {"python", "pycon"}
PROGRAM_FENCES = {"c", "cpp"}
MAIN = re.compile(r"^int main\(", re.M)
JS_HOME = ("library.md", "## JavaScript and the web")


def unescape_troff(line):
    """The text a roff line in an .EX block shows."""
    for escape, text in [("\\(aq", "'"), ("\\(dq", '"'), ("\\(ti", "~"), ("\\(ha", "^"),
                         ("\\(rs", "\\"), ("\\-", "-"), ("\\&", ""), ("\\ ", " "),
                         ("\\~", " "), ("\\e", "\\")]:
        line = line.replace(escape, text)
    return line


def markdown_blocks(text):
    """(language, heading above, opening and closing line numbers,
    [(number, line)]) of every fenced block, and of every indented block
    (language "indented", its lines unindented, blank lines at its end
    dropped)."""
    blocks, block, heading, indented, previous = [], None, "", None, ""
    for number, line in enumerate(text.splitlines(), 1):
        if block is None:
            if indented is not None and (line.startswith("    ") or not line.strip()):
                indented[3].append((number, line[4:]))
                previous = line
                continue
            if indented is not None:
                while indented[3] and not indented[3][-1][1].strip():
                    indented[3].pop()
                blocks.append((*indented[:3], number - 1, indented[3]))
                indented = None
            if line.startswith("    ") and not previous.strip() and line.strip():
                indented = ("indented", heading, number, [(number, line[4:])])
                previous = line
                continue
        previous = line
        if block is None and line.startswith("#"):
            heading = line
        if line.startswith("```"):
            if block is None:
                block = (line[3:].strip().lower(), heading, number, [])
            else:
                blocks.append((*block[:3], number, block[3]))
                block = None
        elif block is not None:
            block[3].append((number, line))
    if block is not None:
        raise ValueError(f"line {block[2]}: a fenced block is never closed")
    if indented is not None:
        while indented[3] and not indented[3][-1][1].strip():
            indented[3].pop()
        blocks.append((*indented[:3], number, indented[3]))
    return blocks


def man_blocks(text):
    blocks, block = [], None
    for number, line in enumerate(text.splitlines(), 1):
        if line.startswith(".EX"):
            block = []
        elif line.startswith(".EE"):
            if block is not None:
                blocks.append(block)
            block = None
        elif block is not None and not line.startswith(".") and not line.startswith("'"):
            block.append((number, unescape_troff(line)))
    return blocks


def sessions(lines, source, trailing_blanks=True):
    """(where, command, expected lines) of every "$ " line; without
    trailing_blanks, the blank lines that end an example's output are not
    part of it (they part two examples of an indented block)."""
    found = []
    current = None
    for number, line in lines:
        if line.startswith("$ "):
            current = (f"{source}:{number}", line[2:], [])
            found.append(current)
        elif current is not None:
            current[2].append(line)
    if not trailing_blanks:
        for _, _, expected in found:
            while expected and not expected[-1].strip():
                expected.pop()
    return found


def words_of(command):
    """The shell words of a command, with "|", ";", "&&" and the like as
    words of their own."""
    lexer = shlex.shlex(command, posix=True, punctuation_chars=True)
    lexer.whitespace_split = True
    lexer.commenters = "#"
    return list(lexer)


def first_program(command):
    words = words_of(command)
    while words and re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*=.*", words[0]):
        words.pop(0)
    return words[0] if words else ""


def piped_programs(command):
    """The programs a command pipes into."""
    words = words_of(command)
    return [words[i + 1] for i, w in enumerate(words[:-1]) if w == "|"]


def documents(source_dir):
    """(name shown, path) of every document with examples."""
    found = [("README.md", os.path.join(source_dir, "README.md"))]
    for path in sorted(glob.glob(os.path.join(source_dir, "docs", "*.md"))):
        found.append((f"docs/{os.path.basename(path)}", path))
    return found


def collect(source_dir):
    """The shell examples, the Python sessions, the programs and the
    misplaced blocks."""
    shell, python, programs, errors = [], [], [], []
    for name, path in documents(source_dir):
        with open(path, encoding="utf-8") as f:
            text = f.read()
            try:
                blocks = markdown_blocks(text)
            except ValueError as error:
                errors.append(f"{name}: {error}")
                continue
        for index, (language, heading, first, _, lines) in enumerate(blocks):
            if language in SHELL_FENCES:
                found = sessions(lines, name)
                if found:
                    shell += found
                else:
                    shell += [(f"{name}:{n}", line, []) for n, line in lines if line.strip()]
            elif language == "indented":
                shell += sessions(lines, name, trailing_blanks=False)
            elif language in PYTHON_FENCES:
                if any(line.startswith(">>> ") for _, line in lines):
                    python.append((f"{name}:{first}", first, "\n".join(l for _, l in lines) + "\n"))
            elif language in PROGRAM_FENCES:
                source = "\n".join(line for _, line in lines) + "\n"
                if MAIN.search(source):
                    programs.append((f"{name}:{first}", language, source,
                                     expected_output(blocks, index, text)))
            elif language == "js" and (os.path.basename(path), heading) != JS_HOME:
                errors.append(f"{name}:{first}: a ```js block outside docs/{JS_HOME[0]}'s "
                              f"\"{JS_HOME[1][3:]}\", where nothing runs it")
    man = os.path.join(source_dir, "man", "lunari.1")
    with open(man, encoding="utf-8") as f:
        for block in man_blocks(f.read()):
            shell += sessions(block, "lunari.1")
    return shell, python, programs, errors


def expected_output(blocks, index, text):
    """The lines of the ```text block right after blocks[index], or None."""
    if index + 1 >= len(blocks):
        return None
    language, _, first, _, lines = blocks[index + 1]
    between = text.splitlines()[blocks[index][3]:first - 1]
    if language != "text" or any(line.strip() for line in between):
        return None
    return [line for _, line in lines]


def run_programs(found, options, failures, skipped):
    if not found:
        return 0
    if not options.library or not os.path.isfile(options.library):
        skipped.append(f"{len(found)} C and C++ programs: no static library given")
        return 0
    include = os.path.join(os.path.abspath(options.source_dir), "include")
    ran = 0
    for where, language, source, expected in found:
        if expected is None:
            failures.append(f"{where}: a program without a ```text block of its output after it")
            continue
        compiler = options.cc if language == "c" else options.cxx
        if not compiler or shutil.which(shlex.split(compiler)[0]) is None:
            skipped.append(f"{where}: no {language} compiler")
            continue
        flags = shlex.split(options.flags)
        with tempfile.TemporaryDirectory() as directory:
            program = os.path.join(directory, "example")
            if language == "c":
                steps = [[*shlex.split(compiler), "-std=c11", "-I", include, "-c", "-x", "c", "-",
                          "-o", program + ".o"],
                         [*shlex.split(options.cxx), *flags, program + ".o", options.library,
                          "-o", program]]
            else:
                steps = [[*shlex.split(compiler), "-std=c++17", *flags, "-I", include, "-x", "c++",
                          "-", "-x", "none", options.library, "-o", program]]
            built = None
            for step in steps:
                built = subprocess.run(step, input=source.encode(), stdout=subprocess.PIPE,
                                       stderr=subprocess.STDOUT, timeout=300)
                if built.returncode != 0:
                    break
            if built.returncode != 0:
                failures.append(f"{where}: the program does not build:\n"
                                + built.stdout.decode("utf-8", "replace"))
                continue
            done = subprocess.run([program], cwd=directory, env={"TZ": "UTC", "LC_ALL": "C"},
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
        ran += 1
        got = done.stdout.decode("utf-8", "replace").splitlines()
        if got != expected or done.returncode != 0:
            diff = "\n".join(difflib.unified_diff(expected, got, "documented", "printed",
                                                  lineterm="", n=1))
            failures.append(f"{where}: the program (status {done.returncode})\n{diff}")
    return ran


def run_shell(found, lunari, failures, skipped):
    bash = shutil.which("bash")
    if bash is None:
        skipped.append("the shell examples: bash is not installed")
        return 0
    environment = {"PATH": os.path.dirname(os.path.abspath(lunari)) + ":/usr/bin:/bin",
                   "TZ": "UTC", "LC_ALL": "C", "HOME": tempfile.gettempdir()}
    ran = 0
    for where, command, expected in found:
        if first_program(command) != "lunari":
            continue
        missing = [p for p in piped_programs(command) if shutil.which(p) is None]
        if missing:
            skipped.append(f"{where}: {' '.join(missing)} not installed")
            continue
        with tempfile.TemporaryDirectory() as directory:
            os.mkdir(os.path.join(directory, "docs"))
            done = subprocess.run([bash, "-c", command], cwd=directory, env=environment,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
        ran += 1
        got = done.stdout.decode("utf-8", "replace").replace("\r\n", "\n").splitlines()
        if got != expected:
            diff = "\n".join(difflib.unified_diff(expected, got, "documented", "printed",
                                                  lineterm="", n=1))
            failures.append(f"{where}: $ {command}\n{diff}")
        elif not expected and done.returncode != 0:
            failures.append(f"{where}: $ {command}\nended with status {done.returncode}")
    return ran


def run_python(found, module_dir, failures, skipped):
    if not found:
        return 0
    if not module_dir or not os.path.isdir(module_dir):
        skipped.append(f"{len(found)} Python sessions: the module was not built")
        return 0
    sys.path.insert(0, module_dir)
    os.environ["TZ"] = "UTC"
    try:
        import lunari  # noqa: F401  (the sessions import it themselves)
    except ImportError as error:
        skipped.append(f"{len(found)} Python sessions: {error}")
        return 0
    parser = doctest.DocTestParser()
    ran = 0
    for where, first, text in found:
        test = parser.get_doctest(text, {}, where, where.split(":")[0], first)
        report = []
        runner = doctest.DocTestRunner(optionflags=doctest.REPORT_UDIFF)
        runner.run(test, out=report.append)
        ran += 1
        if runner.failures:
            failures.append(f"{where}: Python session\n" + "".join(report))
    return ran


def main():
    parser = argparse.ArgumentParser(description="Runs the examples of the documents.")
    parser.add_argument("lunari")
    parser.add_argument("source_dir")
    parser.add_argument("--python", default="", help="the folder of the built module")
    parser.add_argument("--library", default="", help="the built liblunari.a")
    parser.add_argument("--cxx", default="c++")
    parser.add_argument("--cc", default="cc")
    parser.add_argument("--flags", default="", help="compiler flags of the build")
    options = parser.parse_args()
    shell, python, programs, failures = collect(options.source_dir)
    skipped = []
    ran = run_shell(shell, options.lunari, failures, skipped)
    ran_python = run_python(python, options.python, failures, skipped)
    ran_programs = run_programs(programs, options, failures, skipped)
    for message in failures:
        print("FAIL:", message)
    for message in skipped:
        print("skipped:", message)
    print(f"examples: {ran} commands, {ran_python} Python sessions and {ran_programs} "
          f"programs run, "
          f"{len(failures)} failed, {len(skipped)} skipped")
    if failures:
        return 1
    if ran == 0:
        print("FAIL: no examples found")
        return 1
    return SKIP if skipped else 0


if __name__ == "__main__":
    sys.exit(main())

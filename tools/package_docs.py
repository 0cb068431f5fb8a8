#!/usr/bin/env python3
"""The package's documents made from the project's own files at build time.

  package_docs.py metainfo NOTES TEMPLATE OUT VERSION DATE
      the AppStream metadata: TEMPLATE with its <releases/> filled from the
      release notes (the release being prepared as a development release of
      this build's VERSION and DATE, YYYY-MM-DD).
  package_docs.py changelog NOTES OUT VERSION DEBVERSION DATE MAINTAINER
      the Debian changelog, gzip'd: one entry per release of the notes, the
      one being prepared as this build's DEBVERSION at DATE (RFC 2822).
  package_docs.py manpage TEMPLATE OUT VERSION DATE [PROGRAM]
      a man page: TEMPLATE with @VERSION@ and @DATE@ replaced (no date when
      the version holds it already) and, when PROGRAM is given, @COMMANDS@
      replaced by the commands PROGRAM --help lists, each with its own --help
      (a synopsis, a description, options); gzip'd when OUT ends in .gz.

Release notes (docs/releases.md): a heading "## VERSION" for the release
being prepared or "## VERSION (YYYY-MM-DD)" for a released one, newest first,
each followed by bullet lines "- note".
"""
import datetime
import gzip
import re
import subprocess
import sys
import textwrap
from xml.sax.saxutils import escape


def read_notes(path):
    releases = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            m = re.match(r"^## (\S+)(?: \((\d{4}-\d{2}-\d{2})\))?\s*$", line)
            if m:
                releases.append({"version": m.group(1), "date": m.group(2), "notes": []})
            elif line.startswith("- ") and releases:
                releases[-1]["notes"].append(line[2:].strip())
            elif line.startswith("  ") and releases and releases[-1]["notes"]:
                releases[-1]["notes"][-1] += " " + line.strip()
    if not releases:
        sys.exit(f"{path}: no release heading (## VERSION)")
    return releases


def write_bytes(out, data):
    if out.endswith(".gz"):
        # Highest compression, no name and no time stamp: the same input
        # gives the same bytes.
        data = gzip.compress(data, compresslevel=9, mtime=0)
    with open(out, "wb") as f:
        f.write(data)


def metainfo(notes, template, out, version, date):
    items = []
    for r in read_notes(notes):
        if r["date"]:
            attrs = f'version="{escape(r["version"])}" date="{r["date"]}" type="stable"'
        else:
            attrs = f'version="{escape(version)}" date="{date}" type="development"'
        if not r["notes"]:
            items.append(f"    <release {attrs}/>")
            continue
        lis = "".join(f"          <li>{escape(n)}</li>\n" for n in r["notes"])
        items.append(f"    <release {attrs}>\n      <description>\n        <ul>\n{lis}"
                     f"        </ul>\n      </description>\n    </release>")
    text = open(template, encoding="utf-8").read()
    if "<releases/>" not in text:
        sys.exit(f"{template}: no <releases/> to fill")
    text = text.replace("<releases/>", "<releases>\n" + "\n".join(items) + "\n  </releases>")
    write_bytes(out, text.encode("utf-8"))


def changelog(notes, out, version, debversion, date, maintainer):
    entries = []
    for r in read_notes(notes):
        if r["date"]:
            v = r["version"] + "-1"
            d = datetime.datetime.strptime(r["date"], "%Y-%m-%d").strftime(
                "%a, %d %b %Y 12:00:00 +0000")
            lines = []
        else:
            v, d = debversion, date
            lines = [f"Between releases, on the way to {r['version']}: build {version}."]
        lines += r["notes"] or ["Release " + r["version"] + "."]
        body = "\n".join(
            textwrap.fill(l, width=78, initial_indent="  * ", subsequent_indent="    ")
            for l in lines)
        entries.append(f"varzelan ({v}) unstable; urgency=medium\n\n{body}\n\n"
                       f" -- {maintainer}  {d}\n")
    write_bytes(out, "\n".join(entries).encode("utf-8"))


def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\n".join(("\\&" + l if l.startswith((".", "'")) else l) for l in text.split("\n"))


def roff_text(text):
    """A paragraph of a command's help: the `quoted` words (what the program
    prints or takes as it stands) in bold."""
    return re.sub(r"`([^`]+)`", lambda m: "\\fB" + m.group(1) + "\\fR", roff(text))


def sentence(text):
    """A summary as the first sentence of a description."""
    text = text[:1].upper() + text[1:]
    return text if text.endswith((".", "!", "?")) else text + "."


def command_help(name, usage):
    """A command's --help (without "usage: varzelan-lab ") read as its
    synopsis, its description and its options: the first line is the
    synopsis, followed after three spaces or more by a summary (the command's
    line in the list); the lines after it are the description, the lines
    written as "--option   what it does" its options, each continued by the
    lines indented deeper. Lines are joined into paragraphs."""
    lines = usage.rstrip().split("\n")
    m = re.match(r"^(.*?\S)\s{3,}(\S.*)$", lines[0].strip())
    synopsis, summary = (m.group(1), m.group(2)) if m else (lines[0].strip(), "")
    text = [sentence(summary)] if summary else []
    options = []  # [name, text, indentation]
    for line in lines[1:]:
        if not line.strip():
            continue
        indent = len(line) - len(line.lstrip())
        o = re.match(r"^(-\S+(?: [A-Z]\S*)?)\s{3,}(\S.*)$", line.strip())
        if o:
            options.append([o.group(1), o.group(2), indent])
        elif options and indent > options[-1][2]:
            options[-1][1] += " " + line.strip()
        else:
            text.append(line.strip())
    if not text:
        sys.exit(f"varzelan-lab {name} --help: no description under its synopsis; "
                 "write what the command does after its first line")
    return synopsis, " ".join(text), [(n, t) for n, t, _ in options]


def commands_section(program):
    def run(*args):
        return subprocess.run([program, *args], capture_output=True, text=True,
                              check=True).stdout

    names = []
    for line in run("--help").splitlines():
        m = re.match(r"^  (\S+)", line)
        if m:
            names.append(m.group(1))
    # Each command: its synopsis in bold, as a tag, its description under it
    # and its options as tags of their own inside it.
    parts = []
    for name in names:
        synopsis, description, options = command_help(
            name, run(name, "--help").removeprefix("usage: varzelan-lab "))
        parts.append(".TP\n.B " + roff(synopsis) + "\n" + roff_text(description))
        if options:
            parts.append(".RS")
            for option, text in options:
                parts.append(".TP\n.B " + roff(option) + "\n" + roff_text(sentence(text)))
            parts.append(".RE")
    return "\n".join(parts)


def manpage(template, out, version, date, program=None):
    text = open(template, encoding="utf-8").read()
    # The footer holds the version at the left and the date in the middle.
    # A build between releases carries its date in its version
    # (0.9.0~git510.20261214.1a26aff), too long to leave the middle free at
    # 80 columns: its footer shows the version alone, whole.
    if date.replace("-", "") in version:
        date = ""
    text = text.replace("@VERSION@", version).replace("@DATE@", date)
    if program:
        text = text.replace("@COMMANDS@", commands_section(program))
    write_bytes(out, text.encode("utf-8"))


def main(argv):
    commands = {"metainfo": (metainfo, 5), "changelog": (changelog, 6), "manpage": (manpage, 4)}
    if len(argv) < 2 or argv[1] not in commands:
        sys.exit(__doc__)
    fn, n = commands[argv[1]]
    args = argv[2:]
    if len(args) < n or (len(args) > n and argv[1] != "manpage") or len(args) > n + 1:
        sys.exit(__doc__)
    fn(*args)


if __name__ == "__main__":
    main(sys.argv)

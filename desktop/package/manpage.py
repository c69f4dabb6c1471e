"""Writes the manual page of trinketta from the options its --help prints.

    python3 manpage.py PROGRAM VERSION OUT   (OUT: the gzipped page, trinketta.6.gz)

Every "  --option ARG  what it does" line of the help, with the lines that continue
it, becomes an entry of OPTIONS; the files section says where things go in the
terms of the XDG base directories, not this machine's folders."""

import gzip
import re
import subprocess
import sys

OPTION = re.compile(r"^  (-[^ ].*?)  +(\S.*)$")
CONTINUED = re.compile(r"^ {10,}(\S.*)$")

HEAD = r""".TH TRINKETTA 6 "" "trinketta {version}" "Games"
.SH NAME
trinketta \- make jewellery for the customers of a little shop
.SH SYNOPSIS
.B trinketta
[\fIoptions\fR]
.SH DESCRIPTION
A casual jewellery-shop game for children. A customer orders a necklace,
earrings, a bracelet, a ring or a brooch; the player makes it in the workshop
by dragging tools onto the piece step by step, packs it in a gift box on a
conveyor, hands it over and takes a photo.
.PP
In the window, F11 or Alt+Enter switches fullscreen, and Escape asks whether
to leave. Every link out of the game waits behind a grown-ups' question.
.SH OPTIONS
"""

TAIL = r""".SH ENVIRONMENT
.TP
.B TRINKETTA_PROMOTION_SERVER\fR, \fBTRINKETTA_POLICY_SERVER
base addresses of the promoted-app lists and of the privacy policy, when the
options do not name them; without either the panels stay empty.
.TP
.B TRINKETTA_SERVER_CA
certificate authorities to trust for https.
.SH FILES
.TP
.I $XDG_DATA_HOME/trinketta/settings.json
the player's settings (language, sound, fullscreen, consent); delete it to
start afresh. \fI$XDG_DATA_HOME\fR defaults to \fI~/.local/share\fR.
.TP
.I $XDG_PICTURES_DIR/Trinketta/
the photos and screenshots the player saves (\fI~/Pictures/Trinketta\fR
without a pictures folder in user-dirs.dirs).
.TP
.I $XDG_STATE_HOME/trinketta/trinketta.log
the log of a window's run, the run before kept as \fItrinketta.log.old\fR.
.TP
.I /usr/share/trinketta/resources/
the game's pictures, sounds, scenes and language tables.
"""


def roff(text: str) -> str:
    text = text.replace("\\", "\\\\").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


def options(help_text: str):
    entries = []
    for line in help_text.splitlines():
        if not line.strip():
            break  # the options end where "Where things go" begins
        option = OPTION.match(line)
        if option:
            entries.append([option.group(1).strip(), option.group(2).strip()])
        elif entries and CONTINUED.match(line):
            entries[-1][1] += " " + CONTINUED.match(line).group(1)
    return entries


def page(help_text: str, version: str) -> str:
    found = options(help_text)
    if not found:
        raise SystemExit("manpage: no options in the program's --help")
    body = "".join(f".TP\n.B {roff(flag)}\n{roff(text)}\n" for flag, text in found)
    return HEAD.format(version=version) + body + TAIL


def main() -> None:
    program, version, out = sys.argv[1:4]
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    # mtime 0: the same page gzips to the same bytes on every build.
    with open(out, "wb") as f:
        f.write(gzip.compress(page(help_text, version).encode("utf-8"), compresslevel=9, mtime=0))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Checks the translated string tables against the source list.

Every language file must be a JSON object holding exactly the text numbers of
tools/strings/source.tsv, each a non-empty string that keeps the layout of the
German source text: the same number of CR LF line breaks, a leading or trailing
blank where the German text has one (the reader completes those texts), the
menu accelerator where the source has one, the completion marks of the
texts that a reader continues, every place %n the program fills, the blank
between a number and its unit where the English source writes one, and no
breaking blank between a value and its unit or within a range.

Usage: check_strings.py [language codes...]   (default: all fourteen)
Exit status 0 when every file passes, 1 otherwise.
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCE = ROOT / "tools" / "strings" / "source.tsv"
STRINGS = ROOT / "program" / "resources" / "strings"
LANGUAGES = ["zh", "ru", "pl", "fi", "es", "it", "pt", "cs", "tr", "ko", "nl", "bg", "ja", "sv"]
# The text loader appends blanks to these languages' entries itself.
LOADER_PADS = {"zh", "ko", "ja"}
TITLE = "500"


# A place the program fills: %1 to %99.
PLACE = re.compile(r"%\d+")
# What may stand between a value and its unit, or between the two values of a range ("%1 bis %2"),
# without letting a line break in: no-break spaces, word joiners, narrow no-break spaces.
JOINERS = "\u00a0\u2060\u202f"


def joined_values(text):
    """In a text whose places are values and their unit (the source's note says so), a value and
    its unit, or a range, must not break apart at a line's end: between two places
    close together (a short word or sign between them) there may be no breaking blank, and a dash
    or tilde between them is held by a word joiner after it."""
    problems = []
    for match in re.finditer(r"(%\d+)([^%]{0,8}?)(?=%\d+)", text):
        between = match.group(2)
        if any(c.isspace() and c not in JOINERS for c in between):
            problems.append(f"'{match.group(0)}…': a value and its unit or a range may break apart (use no-break spaces)")
        for i, c in enumerate(between):
            if c in "–-~～" and (i + 1 >= len(between) or between[i + 1] not in JOINERS):
                problems.append(f"'{match.group(0)}…': a line may break after '{c}' (put a word joiner after it)")
    return problems


def load_source():
    rows = {}
    lines = SOURCE.read_text(encoding="utf-8").splitlines()
    for line in lines[1:]:
        number, german, english, french, _note = line.split("\t")
        unescape = lambda s: s.replace("\\r\\n", "\r\n").replace("\\t", "\t").replace("\\\\", "\\")
        rows[number] = (unescape(german), unescape(english), unescape(french), _note)
    return rows


def check_entry(code, number, text, source):
    german, english, _french, note = source
    problems = []
    if not isinstance(text, str) or not text.strip():
        return ["empty or not a string"]
    if text.count("\r\n") != german.count("\r\n"):
        problems.append(f"{text.count(chr(13) + chr(10))} line breaks, source has {german.count(chr(13) + chr(10))}")
    if text.replace("\r\n", "").count("\r") or text.replace("\r\n", "").count("\n"):
        problems.append("bare CR or LF")
    if "\t" in text:
        problems.append("tab character")
    if german.startswith(" ") != text.startswith(" "):
        problems.append("leading blank differs from the source")
    trailing_wanted = german.endswith(" ")
    if number == TITLE and code in LOADER_PADS:
        trailing_wanted = False
    if trailing_wanted != text.endswith(" "):
        problems.append("trailing blank differs from the source")
    if ("&" in german or "&" in english) != ("&" in text):
        problems.append("menu accelerator '&' missing or added")
    if text.count("&") > 1:
        problems.append("more than one accelerator")
    if german.endswith("V-") and not text.endswith("V-"):
        problems.append("must end in 'V-' (the version follows)")
    if german.endswith("(Min. ") or german.endswith("(Max. "):
        if "(" not in text:
            problems.append("must open the bracket that the flow limit closes")
    for place in sorted(set(PLACE.findall(german)) | set(PLACE.findall(text)), key=lambda p: int(p[1:])):
        if len(re.findall(re.escape(place) + r"(?!\d)", text)) != len(re.findall(re.escape(place) + r"(?!\d)", german)):
            problems.append(f"the place '{place}' that the program fills is missing, doubled or added")
    if PLACE.search(note) and re.search(r"\bunit\b", note):
        problems += joined_values(text)
    if "Kelto" in german and "Kelto" not in text:
        problems.append("brand name 'Kelto' missing")
    # A rating such as "12 VDC" keeps the blank between the number and its unit symbol.
    for number in re.findall(r"(?<![\d.,%])(\d+) [A-Z]", english):
        if re.search(r"(?<![\d.,%])" + number + r"[^\W\d_]", text):
            problems.append(f"'{number}' is joined to its unit; the source writes a blank between them")
    for unit in ("°C", "°F"):
        if unit in german and unit not in text:
            problems.append(f"unit {unit} missing")
    return problems


def check_file(code, source):
    path = STRINGS / f"{code}.json"
    try:
        table = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        return [f"{path.name}: {error}"]
    if not isinstance(table, dict):
        return [f"{path.name}: not a JSON object"]
    problems = []
    missing = sorted(set(source) - set(table), key=int)
    unknown = sorted(set(table) - set(source), key=lambda k: (not k.isdigit(), k))
    if missing:
        problems.append(f"{path.name}: missing text numbers {', '.join(missing)}")
    if unknown:
        problems.append(f"{path.name}: text numbers outside the list {', '.join(unknown)}")
    for number in sorted(set(source) & set(table), key=int):
        for problem in check_entry(code, number, table[number], source[number]):
            problems.append(f"{path.name} {number}: {problem}")
    return problems


def main(argv):
    source = load_source()
    codes = argv[1:] or LANGUAGES
    problems = []
    # The German, English and French texts of the list (the program's own) keep values whole too.
    for number, (german, english, french, note) in source.items():
        if PLACE.search(note) and re.search(r"\bunit\b", note):
            for name, text in (("German", german), ("English", english), ("French", french)):
                problems += [f"source.tsv {number} {name}: {p}" for p in joined_values(text)]
    for code in codes:
        problems += check_file(code, source)
    for problem in problems:
        print(problem)
    print(f"{len(codes)} file(s) checked against {len(source)} text numbers, {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Checks that the GoogleTest suites under tests/ check with GoogleTest only.

QtTest's check macros (QVERIFY, QCOMPARE, QTRY_*, QFAIL, QSKIP, QEXPECT_FAIL) report to QtTest's
logger, which a GoogleTest executable never reads: a failed check returns silently from the test
and the test passes. Waits go through waitUntil / waitUntilEqual (tests/waituntil.h) inside
ASSERT_TRUE or EXPECT_TRUE; a wait whose result is thrown away (a statement that starts with the
call) checks nothing either, and is listed too.

Comments are left out, so a comment may name the macros.

Usage: check_test_checks.py [repository root]
Exit status 1 when a test file breaks a rule; each place is listed.
"""
import re
import sys
from pathlib import Path

QTEST_CHECK = re.compile(r"\b(QTRY_[A-Z_]+|QVERIFY[A-Z0-9_]*|QCOMPARE[A-Z0-9_]*|QFAIL|QSKIP|QEXPECT_FAIL)\s*\(")
# A wait used as a statement of its own: its result is lost.
UNCHECKED_WAIT = re.compile(r"(^|[;{}])\s*(waitUntil|waitUntilEqual|QTest::qWaitFor)\s*\(", re.M)
GTEST = re.compile(r'^\s*#\s*include\s*[<"]gtest/gtest\.h[>"]', re.M)
COMMENT_OR_STRING = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)


def without_comments(text):
    """The text with comments and string literals blanked, lines kept where they were."""
    def blank(match):
        s = match.group(0)
        if s.startswith('"'):
            return '""'
        return re.sub(r"[^\n]", " ", s)
    return COMMENT_OR_STRING.sub(blank, text)


def uses_gtest(path, text, helpers):
    """A file of a GoogleTest suite: it includes gtest, or a test header that does."""
    if GTEST.search(text):
        return True
    return any(f'"{h}"' in text or f"/{h}\"" in text for h in helpers)


def main(argv):
    root = Path(argv[1]).resolve() if len(argv) > 1 else Path(__file__).resolve().parents[1]
    tests = root / "tests"
    files = sorted(p for p in tests.rglob("*") if p.suffix in (".h", ".cpp") and p.is_file())
    texts = {p: p.read_text(encoding="utf-8") for p in files}
    helpers = [p.name for p, t in texts.items() if p.suffix == ".h" and GTEST.search(t)]
    problems = []
    checked = 0
    for path, text in texts.items():
        if not uses_gtest(path, text, helpers):
            continue
        checked += 1
        code = without_comments(text)
        where = path.relative_to(root)
        for match in QTEST_CHECK.finditer(code):
            line = code.count("\n", 0, match.start()) + 1
            problems.append(f"{where}:{line}: QtTest check {match.group(1)} in a GoogleTest suite "
                            "(a failure would pass); use a GoogleTest assertion (waitUntil for waits)")
        for match in UNCHECKED_WAIT.finditer(code):
            line = code.count("\n", 0, match.start(2)) + 1
            problems.append(f"{where}:{line}: the result of {match.group(2)} is not checked; "
                            "wrap it in ASSERT_TRUE or EXPECT_TRUE")
    if checked == 0:
        problems.append(f"no GoogleTest files found under {tests}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

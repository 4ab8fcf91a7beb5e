#!/usr/bin/python3
"""Writes the templates of a docx library (Debian's python3-docx) that the report tests use as
templates made outside LibreOffice: one body line and a footer line, on Letter and on A4 paper.
Made once and committed; python3-docx stamps each package with the time it was written.

Usage: docx_footer_templates.py [output folder]
"""
import sys
from pathlib import Path

import docx
from docx.shared import Cm, Inches

OUT = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[1] / "tests/program/report/writer/vorlagen"

for name, width, height in (("docxlib_letter.docx", Inches(8.5), Inches(11)), ("docxlib_a4.docx", Cm(21), Cm(29.7))):
    document = docx.Document()
    section = document.sections[0]
    section.page_width = width
    section.page_height = height
    document.add_paragraph("Body of the template")
    section.footer.paragraphs[0].text = "Footer of the template"
    document.save(OUT / name)

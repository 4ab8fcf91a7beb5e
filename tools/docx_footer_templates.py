#!/usr/bin/python3
"""Writes the templates of a docx library (Debian's python3-docx) that the report tests use as
templates made outside LibreOffice: one body line and a footer line, on Letter and on A4 paper; one
whose first, even and odd pages have footer lines of their own (A4); and one of two sections with a
footer line each (Letter); one whose footer line is 14 pt (A4); and one of a portrait section
and a landscape one, with a footer line each (A4).
Made once and committed; python3-docx stamps each package with the time it was written.

Usage: docx_footer_templates.py [output folder]
"""
import sys
from pathlib import Path

import docx
from docx.enum.section import WD_ORIENT, WD_SECTION
from docx.shared import Cm, Inches, Pt

OUT = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[1] / "tests/program/report/writer/vorlagen"

for name, width, height in (("docxlib_letter.docx", Inches(8.5), Inches(11)), ("docxlib_a4.docx", Cm(21), Cm(29.7))):
    document = docx.Document()
    section = document.sections[0]
    section.page_width = width
    section.page_height = height
    document.add_paragraph("Body of the template")
    section.footer.paragraphs[0].text = "Footer of the template"
    document.save(OUT / name)

document = docx.Document()
section = document.sections[0]
section.page_width, section.page_height = Cm(21), Cm(29.7)
document.add_paragraph("Body of the template")
section.different_first_page_header_footer = True
document.settings.odd_and_even_pages_header_footer = True
section.footer.paragraphs[0].text = "Odd-page footer of the template"
section.first_page_footer.paragraphs[0].text = "First-page footer of the template"
section.even_page_footer.paragraphs[0].text = "Even-page footer of the template"
document.save(OUT / "docxlib_first_even_a4.docx")


def two_sections(name, width, height, first_footer, second_footer, second_body, landscape=False):
    """A template of two sections with a footer line each; the second one turned where asked."""
    document = docx.Document()
    section = document.sections[0]
    section.page_width, section.page_height = width, height
    document.add_paragraph("Body of the template")
    section.footer.paragraphs[0].text = first_footer
    second = document.add_section(WD_SECTION.NEW_PAGE)
    if landscape:
        second.orientation = WD_ORIENT.LANDSCAPE
        second.page_width, second.page_height = height, width
    second.footer.is_linked_to_previous = False
    second.footer.paragraphs[0].text = second_footer
    document.add_paragraph(second_body)
    document.save(OUT / name)


two_sections("docxlib_two_sections_letter.docx", Inches(8.5), Inches(11), "Footer of section one", "Footer of section two",
             "Second section of the template")

document = docx.Document()
section = document.sections[0]
section.page_width, section.page_height = Cm(21), Cm(29.7)
document.add_paragraph("Body of the template")
section.footer.paragraphs[0].add_run("Footer of the template").font.size = Pt(14)
document.save(OUT / "docxlib_14pt_a4.docx")

two_sections("docxlib_portrait_landscape_a4.docx", Cm(21), Cm(29.7), "Footer of the portrait section",
             "Footer of the landscape section", "Landscape section of the template", landscape=True)

#!/usr/bin/env python3
"""Writes the one-page sales catalogue that the unit wizard opens, a PDF a language."""

from common import DATA, NOMINAL_VELOCITY, SIZES

WORDING = {
    "Italiano": ("Unità modulari serie ZM", f"Portata nominale a {NOMINAL_VELOCITY} m/s sul passaggio aria",
                 ["Modello", "Portata, m³/h", "Interno B x H, mm", "Passaggio aria B x H, mm"]),
    "English": ("ZM series modular units", f"Nominal air flow at {NOMINAL_VELOCITY} m/s through the air passage",
                ["Model", "Air flow, m³/h", "Inside W x H, mm", "Air passage W x H, mm"]),
}
COLUMNS = [60, 150, 265, 395]  # points from the left edge
TOP, ROW_HEIGHT = 690, 24


def text(x, y, words, size=11, bold=False):
    return f"BT /{'B' if bold else 'R'} {size} Tf {x} {y} Td ({words}) Tj ET"


def page(title, subtitle, headings):
    rows = [headings] + [[f"ZM{s.code}", f"{s.nominal_flow:.0f}", f"{s.inner_width} x {s.inner_height}",
                          f"{s.passage_width} x {s.passage_height}"] for s in SIZES]
    commands = [text(COLUMNS[0], 760, title, 22, True), text(COLUMNS[0], 735, subtitle), "0.8 G"]
    for index, row in enumerate(rows):
        y = TOP - index * ROW_HEIGHT
        commands += [text(x, y, cell, bold=index == 0) for x, cell in zip(COLUMNS, row)]
        commands.append(f"{COLUMNS[0]} {y - 8} m 535 {y - 8} l S")
    return "\n".join(commands)


def pdf(content):
    font = "<< /Type /Font /Subtype /Type1 /BaseFont /{} /Encoding /WinAnsiEncoding >>"
    objects = ["<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
               "/Resources << /Font << /R 5 0 R /B 6 0 R >> >> >>",
               f"<< /Length {len(content)} >>\nstream\n{content}\nendstream",
               font.format("Helvetica"), font.format("Helvetica-Bold")]
    body, index = "%PDF-1.4\n", "0000000000 65535 f \n"
    for number, definition in enumerate(objects, 1):
        index += f"{len(body):010d} 00000 n \n"
        body += f"{number} 0 obj\n{definition}\nendobj\n"
    count = len(objects) + 1
    return (f"{body}xref\n0 {count}\n{index}trailer\n<< /Size {count} /Root 1 0 R >>\n"
            f"startxref\n{len(body)}\n%%EOF\n").encode("cp1252")


(DATA / "documents").mkdir(exist_ok=True)
for language, wording in WORDING.items():
    (DATA / "documents" / f"Dravikon_{language}.pdf").write_bytes(pdf(page(*wording)))

"""Writes the spreadsheet templates of the bills and exports into data/sheets/, and the pictures of the base-frame
pieces and of the sections' sheet-metal parts into data/pictures/screen/. The page of each casing bill has the rows and columns that its filler writes to:
a header block, the item rows with borders, and the total row."""

from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, PatternFill, Side
import struct

from common import DATA

SHEETS = DATA / "sheets"
PICTURES = DATA / "pictures" / "screen"

FONT = "Liberation Sans"
THIN = Side(style="thin", color="FF404040")
MEDIUM = Side(style="medium", color="FF000000")
BOX = Border(left=THIN, right=THIN, top=THIN, bottom=THIN)
HEADING_FILL = PatternFill("solid", fgColor="FFDCE6F0")
LABEL = Font(name=FONT, size=9, bold=True)
VALUE = Font(name=FONT, size=9)
TITLE = Font(name=FONT, size=13, bold=True, color="FF1F3A5F")


# The templates come in each language of the window: the first language's under the plain name, English's with "_en"
# after it.
ENGLISH = {
    "Pannelli": "Panels", "Profili": "Profiles", "Riepilogo": "Summary", "Lamierati": "Sheet metal",
    "Basamento": "Base frame", "Copertura": "Roof",
    "DISTINTA PANNELLI": "PANEL BILL", "DISTINTA PROFILI": "PROFILE BILL", "RIEPILOGO ECONOMICO": "ECONOMIC SUMMARY",
    "DISTINTA LAMIERATI": "SHEET-METAL BILL", "DISTINTA BASAMENTO": "BASE-FRAME BILL", "DISTINTA COPERTURA": "ROOF BILL",
    "Data": "Date", "Cliente": "Customer", "Unità": "Unit", "Riferimento": "Reference", "Utente": "User",
    "Profilo": "Profile", "Parete mm": "Wall mm", "Esterno": "Outer skin", "Interno": "Inner skin",
    "Isolante": "Insulation", "Offerta": "Offer", "Matricola": "Serial no.", "Materiale": "Material",
    "Spessore": "Thickness",
    "L lamiera 1": "Sheet 1 L", "H lamiera 1": "Sheet 1 H", "L lamiera 2": "Sheet 2 L", "H lamiera 2": "Sheet 2 H",
    "Q.tà": "Qty", "Porta": "Door", "Taglio L": "Cut L", "Taglio H": "Cut H", "Tipo": "Kind", "Codice": "Code",
    "Lunghezza": "Length", "Pezzi": "Pieces", "Sezione": "Section", "Descrizione": "Description", "Quota A": "Height",
    "Quota L": "Length", "Sviluppo L": "Flat L", "Sviluppo H": "Flat H", "Disegno": "Drawing", "Elemento": "Piece",
    "Altezza": "Height", "Modulo": "Module", "Lamiera": "Sheet", "Larghezza": "Width",
    "Distinta": "Bill", "Tempi": "Times", "TEMPI DI PRODUZIONE": "PRODUCTION TIMES", "Riepilogo costi": "Cost summary",
    "RIEPILOGO COSTI": "COST SUMMARY",
}
language = "it"


def words(text):
    """The text in the language of the template being written."""
    return ENGLISH.get(text, text) if language == "en" else text


def save(book, name):
    book.save(SHEETS / (f"{name}.xlsx" if language == "it" else f"{name}_{language}.xlsx"))


def sheet(title, widths, landscape=True):
    """A workbook of one sheet, printed a page wide."""
    book = Workbook()
    ws = book.active
    ws.title = words(title)
    for column, width in widths.items():
        ws.column_dimensions[column].width = width
    ws.page_setup.orientation = "landscape" if landscape else "portrait"
    ws.sheet_properties.pageSetUpPr.fitToPage = True
    ws.page_setup.fitToWidth = 1
    ws.page_setup.fitToHeight = 0
    return book, ws


def label(ws, cell, text):
    ws[cell] = text
    ws[cell].font = LABEL


def value_box(ws, cell):
    ws[cell].font = VALUE
    ws[cell].border = BOX


def header(ws, title, labels, row_offset=0):
    """The title in A1 and each label left of the cell that the filler writes."""
    ws.cell(row_offset + 1, 1, words(title)).font = TITLE
    for (row, column), text in labels.items():
        ws.cell(row_offset + row, column - 1, words(text)).font = LABEL
        value_box(ws, ws.cell(row_offset + row, column).coordinate)


# The figures of the item rows, as the bills round them.
WHOLE, ONE_DECIMAL, TWO_DECIMALS = "0", "0.0", "0.00"


def item_rows(ws, headings, first, last, columns, total_row=None, height=None, formats=None):
    for column, text in headings.items():
        cell = ws.cell(first - 1, column, words(text))
        cell.font = LABEL
        cell.fill = HEADING_FILL
        cell.border = BOX
        cell.alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
    ws.row_dimensions[first - 1].height = 26
    for row in range(first, last + 1):
        for column in range(1, columns + 1):
            cell = ws.cell(row, column)
            cell.border = BOX
            cell.font = VALUE
            cell.alignment = Alignment(vertical="top")
            if formats and column in formats:
                cell.number_format = formats[column]
        if height:
            ws.row_dimensions[row].height = height
    if total_row:
        for column in range(1, columns + 1):
            ws.cell(total_row, column).border = Border(top=MEDIUM, bottom=MEDIUM)
            ws.cell(total_row, column).font = LABEL


def panels():
    # C holds the customer and the unit's reference as well as a sheet's height.
    book, ws = sheet("Pannelli", {"A": 4, "B": 11, "C": 20, "D": 3, "E": 11, "F": 11, "G": 12, "H": 18, "I": 11,
                                  "J": 11})
    header(ws, "DISTINTA PANNELLI", {(2, 3): "Data", (3, 3): "Offerta", (5, 3): "Cliente", (6, 3): "Unità",
                                     (7, 3): "Riferimento",
                                     (2, 8): "Utente", (3, 8): "Profilo", (4, 8): "Parete mm", (5, 8): "Esterno",
                                     (6, 8): "Interno", (7, 8): "Isolante"})
    for cell in ("H3", "H4"):
        ws[cell].number_format = WHOLE
    item_rows(ws, {2: "L lamiera 1", 3: "H lamiera 1", 5: "L lamiera 2", 6: "H lamiera 2", 7: "Q.tà", 8: "Porta",
                   9: "Taglio L", 10: "Taglio H"}, 15, 32, 10,
              formats={2: ONE_DECIMAL, 3: ONE_DECIMAL, 5: ONE_DECIMAL, 6: ONE_DECIMAL, 7: WHOLE, 9: ONE_DECIMAL,
                       10: ONE_DECIMAL})
    save(book, "input")


def profiles():
    # C and I hold the customer and the unit's reference as well as the material.
    book, ws = sheet("Profili", {c: w for c, w in zip("ABCDEFGHIJK", (10, 12, 20, 7, 10, 3, 10, 12, 20, 7, 10))})
    header(ws, "DISTINTA PROFILI", {(2, 3): "Data", (3, 3): "Offerta", (4, 3): "Cliente", (2, 9): "Utente",
                                    (4, 9): "Unità", (5, 9): "Riferimento"})
    headings = {1: "Tipo", 2: "Codice", 3: "Materiale", 4: "Q.tà", 5: "Lunghezza"}
    item_rows(ws, headings | {k + 6: v for k, v in headings.items()}, 13, 30, 11,
              formats={4: WHOLE, 5: ONE_DECIMAL, 10: WHOLE, 11: ONE_DECIMAL})
    save(book, "profili")


def economic_summary():
    book, ws = sheet("Riepilogo", {"A": 30, "B": 14})
    ws["A1"] = words("RIEPILOGO ECONOMICO")
    ws["A1"].font = TITLE
    save(book, "riepilogoEco")


def sheet_metal():
    """A page of 17 rows: two parts with their pictures, then the total of the thickness."""
    book, ws = sheet("Lamierati", {c: w for c, w in zip("ABCDEFGHIJKL", (7, 22, 2, 12, 2, 22, 11, 11, 26, 10, 28, 28))})
    header(ws, "DISTINTA LAMIERATI", {(2, 8): "Data", (3, 9): "Offerta", (4, 9): "Matricola", (5, 9): "Cliente",
                                      (6, 9): "Unità", (7, 9): "Riferimento", (2, 12): "Utente",
                                      (3, 12): "Materiale", (4, 12): "Spessore"})
    item_rows(ws, {1: "Pezzi", 2: "Sezione", 4: "Codice", 6: "Descrizione", 7: "Quota A", 8: "Quota L",
                   9: "Sviluppo L", 10: "Sviluppo H", 11: "Disegno", 12: ""}, 15, 16, 12, total_row=17, height=145,
              formats={1: WHOLE, 7: TWO_DECIMALS, 8: TWO_DECIMALS, 9: ONE_DECIMAL, 10: ONE_DECIMAL})
    save(book, "lamierati")


def base_frame():
    book, ws = sheet("Basamento", {c: w for c, w in zip("ABCDEFGHIJKL", (7, 3, 3, 4, 3, 16, 11, 26, 11, 28, 28, 28))})
    header(ws, "DISTINTA BASAMENTO", {(2, 8): "Data", (3, 8): "Offerta", (4, 8): "Matricola", (5, 8): "Cliente",
                                      (6, 8): "Unità", (7, 8): "Riferimento", (2, 12): "Utente",
                                      (3, 12): "Spessore", (4, 12): "Materiale"})
    item_rows(ws, {1: "Pezzi", 6: "Elemento", 7: "Lunghezza", 8: "Altezza", 9: "Sviluppo L", 10: "Sviluppo H"},
              15, 16, 12, total_row=17, height=145,
              formats={1: WHOLE, 7: ONE_DECIMAL, 8: ONE_DECIMAL, 9: ONE_DECIMAL, 10: ONE_DECIMAL})
    save(book, "basamento")


def roof():
    book, ws = sheet("Copertura", {c: w for c, w in zip("ABCDEFGHIJ", (7, 24, 10, 24, 3, 3, 9, 20, 12, 4))})
    header(ws, "DISTINTA COPERTURA", {(2, 3): "Data", (3, 4): "Offerta", (4, 4): "Matricola", (5, 2): "Cliente",
                                      (6, 4): "Unità", (7, 4): "Riferimento", (2, 8): "Utente",
                                      (3, 8): "Spessore", (4, 8): "Materiale"})
    item_rows(ws, {1: "Pezzi", 4: "Modulo", 7: "Lamiera", 8: "Lunghezza", 9: "Larghezza"}, 15, 17, 10,
              total_row=18, formats={1: WHOLE, 8: ONE_DECIMAL, 9: ONE_DECIMAL})
    save(book, "copertura")


def bill_of_materials():
    book, ws = sheet("Distinta", {"A": 44, "B": 14, "C": 14, "D": 8, "E": 10, "F": 12, "G": 12, "H": 16})
    ws["A1"] = words("Descrizione")
    for column in range(1, 17):
        cell = ws.cell(1, column)
        cell.font = LABEL
        cell.fill = HEADING_FILL
        cell.border = BOX
        cell.alignment = Alignment(vertical="center", wrap_text=True)
    save(book, "inputDBase")


def times():
    book, ws = sheet("Tempi", {"A": 3, "B": 18, "C": 30} | {c: 11 for c in "DEFGHIJ"} | {"K": 12})
    ws["B1"] = words("TEMPI DI PRODUZIONE")
    ws["B1"].font = TITLE
    label(ws, "I1", words("Offerta"))
    value_box(ws, "J1")
    for column in range(4, 12):
        ws.cell(2, column).font = LABEL
        ws.cell(2, column).fill = HEADING_FILL
        ws.cell(2, column).alignment = Alignment(horizontal="center", wrap_text=True)
    ws.row_dimensions[2].height = 30
    save(book, "inputTime")


def cost_summary():
    book, ws = sheet("Riepilogo costi", {"A": 46, "B": 16})
    ws["A1"] = words("RIEPILOGO COSTI")
    ws["A1"].font = TITLE
    for row, text in ((2, "Cliente"), (3, "Riferimento"), (4, "Offerta"), (6, "Data")):
        label(ws, f"A{row}", words(text))
    save(book, "inputRiepCosti")


def write_bmp(path, width, height, pixel):
    """A 24-bit BMP, as a workshop's drawing program leaves them; `pixel(x, y)` gives (r, g, b)."""
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height - 1, -1, -1):  # bottom row first
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        rows.append(bytes(row) + bytes(stride - len(row)))
    body = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 3780, 3780, 0, 0)
    path.write_bytes(header + info + body)


def base_frame_pictures():
    """A side view of each base-frame piece: the channel's web between its two flanges, and the ribs of a
    reinforcement."""
    width, height = 362, 270
    for code, ribs in (("BAS-LONG", 0), ("BAS-TRAV", 0), ("BAS-RINF", 5)):
        def pixel(x, y, ribs=ribs):
            outline = 20 <= x <= 342 and 100 <= y <= 170 and (x < 23 or x > 339 or y < 103 or y > 167)
            flange = 20 <= x <= 342 and y in (115, 155)
            rib = ribs and 100 <= y <= 170 and any(abs(x - 20 - n * 322 // (ribs + 1)) <= 1 for n in range(1, ribs + 1))
            if outline or rib:
                return (0, 0, 0)
            return (140, 140, 140) if flange else (255, 255, 255)
        write_bmp(PICTURES / f"{code}.bmp", width, height, pixel)


def section_part_pictures():
    """The fold of each section part across its length, as the sheet-metal bill shows it: the face between its
    flanges, drawn to the part's proportions (face and flange in mm)."""
    width, height = 362, 270
    for code, face, flange in (("TAMP", 120, 20), ("GUIDA", 40, 20), ("VASCA", 200, 50), ("SETTO", 200, 25),
                               ("PARETE", 200, 25), ("RINFORZO", 40, 20), ("STAFFA", 80, 20), ("TELAIO", 30, 15),
                               ("GUIDAVASCA", 35, 10), ("TELAIOSEP", 50, 20), ("CHIUSURASEP", 130, 50)):
        scale = min(300 / face, 180 / flange)
        left, right = (width - face * scale) // 2, (width + face * scale) // 2
        bottom, top = 225, 225 - flange * scale

        def pixel(x, y, left=left, right=right, bottom=bottom, top=top):
            sheet = 4  # px, thick enough to be seen at the bill's size
            web = left <= x <= right and bottom - sheet <= y <= bottom
            flanges = top <= y <= bottom and (left <= x <= left + sheet or right - sheet <= x <= right)
            return (0, 0, 0) if web or flanges else (255, 255, 255)
        write_bmp(PICTURES / f"LAM-{code}.bmp", width, height, pixel)


if __name__ == "__main__":
    SHEETS.mkdir(exist_ok=True)
    for make in (panels, profiles, economic_summary, sheet_metal, base_frame, roof, bill_of_materials, times,
                 cost_summary, base_frame_pictures, section_part_pictures):
        make()
    language = "en"
    for make in (panels, profiles, economic_summary, sheet_metal, base_frame, roof, bill_of_materials, times,
                 cost_summary):
        make()

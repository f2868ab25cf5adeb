"""Writes the price office's damper cost workbook into data/sheets/: three cost models of an aluminium damper
(up to 1500 mm wide in one frame; wider ones in two or three frames joined by mullions) that take the width and
the height in m in D3 and E3 and give the cost in E17 (E18) and the weight in H17 (H18), and the two empty result
tables of cost and weight by height (rows) and width (columns)."""

from openpyxl import Workbook
from openpyxl.styles import Font

from common import DATA

BOLD = Font(bold=True)

# Aluminium frame and blades, gear pairs and bearings, labour.
FRAME_KG_PER_M = 1.9
BLADE_KG_PER_M = 0.95
BLADE_PITCH_M = 0.1
GEARS_KG_PER_BLADE = 0.12
MULLION_KG_PER_M = 2.4
ALUMINIUM_EUR_PER_KG = 4.6
GEARS_EUR_PER_BLADE = 2.8
LABOUR_EUR_PER_H = 32
SET_UP_H = 0.4
H_PER_BLADE = 0.05
H_PER_JOINT = 0.5


def model(ws, title, frames, result_row):
    """One cost model; `frames` is 1 or the formula of the number of frames side by side."""
    ws["A1"] = title
    ws["A1"].font = BOLD
    ws["C3"], ws["D3"], ws["E3"] = "Dimensioni (m)", 0.5, 0.5
    rows = [
        ("Telai", f"={frames}", None),
        ("Perimetro telai (m)", "=2*(D3+E3)+2*(C5-1)*E3", None),
        ("Alette", f"=ROUNDUP(E3/{BLADE_PITCH_M},0)", None),
        ("Telaio (kg)", f"=2*(D3+E3)*{FRAME_KG_PER_M}", f"=C8*{ALUMINIUM_EUR_PER_KG}"),
        ("Alette (kg)", f"=C7*D3*{BLADE_KG_PER_M}", f"=C9*{ALUMINIUM_EUR_PER_KG}"),
        ("Ingranaggi (kg)", f"=C7*C5*{GEARS_KG_PER_BLADE}", f"=C7*C5*{GEARS_EUR_PER_BLADE}"),
        ("Montanti (kg)", f"=(C5-1)*E3*{MULLION_KG_PER_M}", f"=C11*{ALUMINIUM_EUR_PER_KG}"),
        ("Manodopera (h)", f"={SET_UP_H}+C7*C5*{H_PER_BLADE}+(C5-1)*{H_PER_JOINT}", f"=C12*{LABOUR_EUR_PER_H}"),
    ]
    ws["B4"], ws["C4"], ws["E4"] = "Voce", "Quantita", "Costo (EUR)"
    for row, (label, quantity, cost) in enumerate(rows, start=5):
        ws.cell(row, 2, label)
        ws.cell(row, 3, quantity)
        if cost:
            ws.cell(row, 5, cost)
    ws.cell(result_row, 2, "Totale").font = BOLD
    ws.cell(result_row, 5, "=ROUND(SUM(E8:E12),2)").font = BOLD
    ws.cell(result_row, 8, "=ROUND(SUM(C8:C11),2)").font = BOLD
    ws.cell(result_row - 1, 8, "Peso (kg)")


def table(ws, title):
    ws["A1"] = title
    ws["A1"].font = BOLD
    ws["A2"] = "H \\ L (mm)"
    for column, width in enumerate(range(200, 4001, 50), start=2):
        ws.cell(2, column, width)
    for row, height in enumerate(range(210, 2411, 100), start=3):
        ws.cell(row, 1, height)


def damper_costs():
    book = Workbook()
    book.active.title = "Note"
    book.active["A1"] = "Costi e pesi delle serrande: i modelli nei fogli 2-4, le tabelle nei fogli 5 e 6."
    model(book.create_sheet("Fino a 1500"), "Serranda fino a 1500 mm", 1, 17)
    model(book.create_sheet("Fino a 3000"), "Serranda da 1500 a 3000 mm", "ROUNDUP(D3/1.5,0)", 18)
    model(book.create_sheet("Oltre 3000"), "Serranda oltre 3000 mm", "ROUNDUP(D3/1.5,0)", 18)
    table(book.create_sheet("Costi"), "Costi (EUR)")
    table(book.create_sheet("Pesi"), "Pesi (kg)")
    book.save(DATA / "sheets" / "CostiSerrandeBRINDAL.xlsx")


if __name__ == "__main__":
    damper_costs()

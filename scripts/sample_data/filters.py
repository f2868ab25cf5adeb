#!/usr/bin/env python3
"""Writes the filter catalogue: cells by kind, class and size, their frames and prices, and the filters' accessories."""

from dataclasses import dataclass

import filter_accessories
from common import DATA, SIZES, write_table
from filter_accessories import (ABSOLUTE, BAG_DEPTHS, CARBON, CARBON_CURVE, CARBON_HEAVY, GRADES, PANEL48, PANEL98,
                                PREFILTER_CURVE, DEEP_CURVE_OFFSET, RIGID_DEPTHS, ROLL)

WHOLE, LARGE, HALF = 592, 490, 287
FRAMED = {WHOLE: 610, LARGE: 508, HALF: 305}
# Height and width. The usual half cell comes last.
FACES = [(WHOLE, WHOLE), (LARGE, WHOLE), (WHOLE, LARGE), (WHOLE, HALF), (HALF, WHOLE)]
RATED_FLOW = 3400  # m³/h of a whole cell
FLOW_EXPONENT = 1.15
NO_FRAME, SELF_HOLDING = 0, -99
ROLL_CURVE = 226
PRESCRIBED_SIZE = 5  # built around a row of 490 mm cells and a row of half cells

FRAME_DEPTH, HEPA_FRAME_DEPTH = 75, 300
FRAME_DEPTHS = [FRAME_DEPTH, 125, 175, HEPA_FRAME_DEPTH]
# IDMATERIALE, suffix of the price code, weight and price relative to galvanised steel
FRAME_MATERIALS = [(1, "", 1, 1), (3, "-INOX", 1, 2.6), (2, "-AL", 0.45, 1.7), (6, "-INOX316", 1.02, 3.5),
                   (4, "-ZNPREV", 1.01, 1.3)]


@dataclass(frozen=True)
class Range:
    """One class in one depth; the figures are those of the whole cell."""

    kind: int
    prefix: str
    grade: str
    depth: int
    drop: float  # Pa at the rated flow
    price: float
    weight: float
    medium: float  # m²
    limit: int = 4250
    frame: int = FRAME_DEPTH  # its depth, or NO_FRAME or SELF_HOLDING


def ranges():
    panels = {"G2": (30, 19), "G2X": (30, 58), "G3": (52, 11), "G4": (68, 13), "G5": (85, 17), "M5": (88, 34),
              "M6": (100, 42), "F7": (115, 49), "F8": (128, 56), "F9": (140, 63)}
    for grade, (drop, price) in panels.items():
        frame = NO_FRAME if grade[0] == "G" else FRAME_DEPTH
        medium = 0.7 if grade[0] == "G" else 5.8
        yield Range(PANEL48, "FP", grade, 48, drop, price, 1.6, medium, 4000, frame)
        yield Range(PANEL98, "FP", grade, 98, drop * 0.75, price * 1.45, 2.7, medium * 1.8, 4600, frame)

    bags = {"G3": (35, 20), "G4": (45, 23), "M5": (58, 29), "M6": (72, 35), "F7": (105, 42), "F8": (135, 49),
            "F9": (165, 56)}
    for depth, kind in BAG_DEPTHS.items():
        ratio = depth / 535
        for grade, (drop, price) in bags.items():
            yield Range(kind, "FT", grade, depth, drop / ratio ** 0.6, price * ratio ** 0.7, 2.2 * ratio, 5.1 * ratio)

    rigid = {"G3": (38, 52), "G4": (46, 56), "M5": (55, 66), "M6": (66, 74), "F7": (82, 84), "F8": (98, 93),
             "F9": (118, 104), "H10": (170, 160), "H11": (195, 195), "H13": (250, 265), "H14": (280, 320)}
    for depth, kind in RIGID_DEPTHS.items():
        ratio = depth / 292
        for grade, (drop, price) in rigid.items():
            yield Range(kind, "FR", grade, depth, drop / ratio ** 0.4, price * ratio ** 0.6, 5 * ratio, 17 * ratio)

    for grade, drop, price in [("H10", 165, 210), ("H11", 190, 245), ("H12", 220, 285), ("H13", 250, 330),
                               ("H14", 290, 395)]:
        yield Range(ABSOLUTE, "FA", grade, 292, drop, price, 16, 36, 4000, HEPA_FRAME_DEPTH)

    yield Range(CARBON, "FC", "CA", 292, 100, 235, 9, 8)
    yield Range(CARBON_HEAVY, "FCH", "CA", 292, 100, 310, 13, 8)
    for grade, depth, drop, price, weight in [("CO", 450, 150, 690, 58), ("CI", 450, 150, 920, 62),
                                              ("CN", 450, 150, 980, 62), ("CV", 292, 120, 520, 34),
                                              ("CW", 440, 135, 740, 50)]:
        yield Range(CARBON, "FC", grade, depth, drop, price, weight, 3.2, 3800, SELF_HOLDING)


RANGES = list(ranges())


def frames():
    """Rows of the frame table, and their prices."""
    rows, prices = [], []
    for material, suffix, weight_factor, price_factor in FRAME_MATERIALS:
        for depth in FRAME_DEPTHS:
            for height, width in ((FRAMED[a], FRAMED[b]) for a, b in FACES):
                code = f"TELAIO{width}x{height}x{depth}"
                weight = 2 * (height + width) / 1e3 * (depth + 35) / 1e3 * 7.85  # of 1 mm sheet, with its flanges
                rows.append((len(rows) + 1, width, height, depth, material, code, round(weight * weight_factor, 1),
                             f"TEL{width}X{height}"))
                prices.append((code + suffix, round((6 + 4.2 * weight) * price_factor, 1),
                               f"Telaio {width} x {height} x {depth}{suffix.replace('-', ' ')}"))
    return rows, prices


def cells(frame_ids):
    rows, prices = [], {}
    for r in RANGES:
        for a, b in FACES:
            if r.frame == NO_FRAME and b == LARGE:
                continue  # the same cell as the 490 mm high one, turned
            height, width = (FRAMED[a], FRAMED[b]) if r.frame == SELF_HOLDING else (a, b)
            share = {WHOLE: 1, LARGE: 0.82, HALF: 0.5}[min(a, b)]
            frame = frame_ids[FRAMED[b], FRAMED[a], r.frame] if r.frame > 0 else r.frame
            size = (max(height, width), min(height, width), r.depth)
            code = "{}-{}-{}x{}x{}".format(r.prefix, r.grade, *size)
            rows.append((len(rows) + 1, r.kind, GRADES[r.grade], width, height, r.depth, frame, round(r.limit * share),
                         round(r.weight * share, 1), code, f"{r.prefix}{width}X{height}", round(r.drop),
                         round(RATED_FLOW * share), round(r.medium * share, 2)))
            price = r.price * (0.25 + 0.75 * share)
            name = "Filtro {} {} {} x {} x {}".format(r.prefix, r.grade, *size)
            prices[code] = (round(price, 1), name)
            if r.kind in (PANEL48, PANEL98):
                prices[code + "INOX"] = (round(price + 16, 1), name + " inox")

    for size in SIZES:
        width, height = size.inner_width - 60, size.inner_height - 60
        area = width * height / 1e6
        code = f"FROT-{width}x{height}"
        rows.append((len(rows) + 1, ROLL, GRADES["G3"], width, height, 450, SELF_HOLDING, round(area * 3.5 * 3600),
                     round(45 + 22 * area), code, "ROTATIVO", 45, round(area * 2.5 * 3600), round(area, 2)))
        prices[code] = (round(1150 + 310 * area), f"Filtro rotativo {width} x {height}")
    return rows, [(code, *entry) for code, entry in prices.items()]


def write_prescribed_bank(rows):
    def cell(kind, grade, height):
        return next(row[0] for row in rows if row[1:5] == (kind, GRADES[grade], WHOLE, height))

    kinds = {10: PANEL48, 11: BAG_DEPTHS[535], 12: RIGID_DEPTHS[292]}
    columns = [f"{name}{section}" for section in kinds for name in "INTERAG MEZZAG INTERAF MEZZAF NINTERE NMEZZE".split()]
    values = [value for kind in kinds.values()
              for value in [cell(kind, grade, height) for grade in ("G4", "F7") for height in (LARGE, HALF)] + [2, 2]]
    write_table("catalogue/filters/sezioni_filtranti.tsv", " ".join(["IDMacchina", *columns]), [(PRESCRIBED_SIZE, *values)])


def write_curves():
    """Roll and carbon filters, and the pre-filters of the latter, go by curves in place of their cells' data."""
    rated_velocity = RATED_FLOW / 3600 / (WHOLE / 1e3) ** 2
    curves = [(ROLL_CURVE, "Roll filter G3", 50)]
    for r in RANGES:
        if r.kind == CARBON:
            curves.append((CARBON_CURVE + GRADES[r.grade], f"Carbon filter {r.grade}", r.drop))
        elif r.kind in (PANEL48, PANEL98) and r.grade[0] != "F":
            offset = DEEP_CURVE_OFFSET if r.kind == PANEL98 else 0
            curves.append((PREFILTER_CURVE + GRADES[r.grade] + offset, f"Pre-filter {r.grade} {r.depth} mm", r.drop))
    velocities = range(15, 51, 5)
    write_table("catalogue/perdite_di_carico_var.filters.tsv", "IDSEZIONE DESCRIZIONE " + " ".join(f"V{v}" for v in velocities),
                [(curve, name, *(round(drop * (v / 10 / rated_velocity) ** FLOW_EXPONENT, 1) for v in velocities))
                 for curve, name, drop in curves])


def write_pictures():
    """The side view of each kind of cell, for the printed pages."""
    def zigzag(depth, count):
        points = " ".join(f"{14 + depth * (i % 2)},{6 + 48 * i / (2 * count):.1f}" for i in range(2 * count + 1))
        return f'<polyline points="{points}"/>'

    def rows(shape, count):
        return "".join(shape.format(y=7 + 47 * i / count) for i in range(count))

    box = '<rect x="14" y="6" width="{}" height="48"/>'
    shapes = {"m5": box.format(10) + zigzag(10, 6), "micropleat": box.format(10) + zigzag(10, 12),
              "softbag": rows('<path d="M14 {y:.1f}q70 4 0 8.4"/>', 5), "rigidbag": zigzag(30, 4),
              "absolute": box.format(32) + zigzag(32, 10), "carbon": zigzag(30, 4).replace("/>", ' stroke-width="3"/>'),
              "catridge": rows('<rect x="14" y="{y:.1f}" width="38" height="9" rx="2" fill="#9aa5b1"/>', 4)}
    folder = DATA / "pictures" / "print"
    folder.mkdir(parents=True, exist_ok=True)
    for name, shape in shapes.items():
        (folder / f"bpr_filter_{name}.svg").write_text(
            '<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">'
            f'<g fill="none" stroke="#14507a" stroke-linejoin="round">{shape}'
            '<rect x="10" y="4" width="4" height="52" fill="#14507a"/></g></svg>\n')


if __name__ == "__main__":
    frame_rows, frame_prices = frames()
    cell_rows, cell_prices = cells({row[1:4]: row[0] for row in reversed(frame_rows)})
    write_table("catalogue/filters/telai_per_filtri.tsv",
                "IDTELAIO DIMBTEL DIMATEL DIMCTEL IDMATERIALE CODICE PESO NOMEBLOCCOTEL", frame_rows)
    write_table("catalogue/filters/infofiltri.tsv",
                "IDFILTRO TIPO EFFICIENZA DIMB DIMA DIMC IDDIMTELAIO LIMITE PESOFILTRO CODICEPREZZO NOMEBLOCCO "
                "DPINIZIALE PORTATANOM AREAFILTRAZIONE", cell_rows)
    write_table("prices/prezzi.filters.tsv", "CODINTERNO PREZZO DESCRIZIONE UM",
                [(*row, "NR") for row in cell_prices + frame_prices])
    write_prescribed_bank(cell_rows)
    write_curves()
    write_pictures()
    write_table("catalogue/formule_lunghezze.filters.tsv", "IDSEZIONE COND FORMULA", [
        (9, "=@SPESFILTRI@>0", "=@SPESFILTRI@+@SPESFILTRIPRE@+200"),
        (10, "=@SPESFILTRI@>0", "=MAX(@LENCATALOGO@;@SPESFILTRI@+@SPESFILTRIPRE@+150)"),
        (11, "=@LENTASCAMORBIDA@>2", "=@LENTASCAMORBIDA@+@SPESFILTRIPRE@"),
        (12, "=@SPESFILTRI@>0", "=@SPESFILTRI@+@SPESFILTRIPRE@+150"),
        (13, "=@SPESFILTRI@>0", "=@SPESFILTRI@+300")])
    write_table("catalogue/tempi_manodopera.filters.tsv", "IDSEZIONE TEMPO DESCRIZIONE FASE",
                [(section, "=15+4*@NCELLE@", "Montaggio di telai e celle filtranti", 5) for section in range(9, 14)] +
                [(14, "=90", "Montaggio del filtro rotativo", 5)])
    filter_accessories.write()

#!/usr/bin/env python3
"""Writes the purchase prices of the casing, its labour times, the multipliers and the damper matrices. Euros."""

import math
from itertools import product

from common import (DATA, FOAM_PRICE, MATERIALS, PANELS, PROFILES, SHEET_PRICE, SHEET_THICKNESSES, SIZES, WOOL_PRICE,
                    sheet_code, write_table)

MATERIAL_NAME = 905050
HOURLY_RATE = 36
CUTTING, BENDING, PANEL_SHOP, FRAME_SHOP, ASSEMBLY, WIRING, FINISHING = range(1, 8)


def articles():
    yield "MDP", HOURLY_RATE, 906002, None, "H"
    yield "VITEPANNELLI", 0.06, 906003, None, "NR"
    yield "KITGIUNZIONE", 1.6, 906013, 0.15, "NR"
    yield "TARGHE", 14, 906014, 0.2, "NR"
    yield "POLIOLO+ISOCIANATO", FOAM_PRICE, 906004, 1, "KG"
    for thickness in sorted({panel.thickness for panel in PANELS}):
        yield f"LANA{thickness}", WOOL_PRICE * thickness, 906005, 0.09 * thickness, "MQ"
    for material, thickness in product(MATERIALS, SHEET_THICKNESSES):
        yield sheet_code(material, thickness), SHEET_PRICE[material.code], MATERIAL_NAME + material.id, 1, "KG"


def components():
    for p in PROFILES:
        aluminium = 7.4 if p.thermal_break else 5.6
        weight = p.size * 0.021  # kg/m of a hollow section
        yield 1, f"PROF{p.size}", weight, None, None, aluminium, f"Profilo {p.size}"
        yield 2, f"OMEGA{p.size}", 0.8 * weight, None, None, aluminium, f"Omega {p.size}"
        yield 3, f"ANG{p.size}", p.size * 0.004, None, None, p.size * 0.05, f"Angolo {p.size}"
        yield 4, f"TERM{p.size}", p.size * 0.001, None, None, p.size * 0.014, f"Terminale omega {p.size}"
    yield 7, "ANGBAS", 1.1, None, None, 5.5, "Angolo basamento"
    yield 8, "SQUAD_BAS", 0.3, None, None, 1.4, "Squadretta basamento"
    yield 9, "GUARN", 0.02, None, None, 0.3, "Guarnizione"
    for code, name, thickness in [("LAMZNBAC", "ZN", 1.2), ("LAMALLBAC", "AL", 2.0), ("LAMINOXBAC", "IX304", 1.2)]:
        yield 11, code, thickness, 1500, 2300, SHEET_PRICE[name], f"Lamiera bacinella {name}"


def times():
    """Each operation at a small, a middle and a large size: mm, or for packing m³."""
    def sized(code, centre, *minutes, sizes=(300, 1200, 3000)):
        return (code, centre, *(value for pair in zip(sizes, minutes) for value in pair))

    def fixed(code, centre, minutes):
        return sized(code, centre, minutes, minutes, minutes)

    for p in PROFILES:
        yield sized(f"PROF{p.size}", FRAME_SHOP, 1.2, 1.6, 2.5)
        yield sized(f"OMEGA{p.size}", FRAME_SHOP, 1.5, 2, 3)
        yield fixed(f"ANG{p.size}", FRAME_SHOP, 1)
        yield fixed(f"TERM{p.size}", FRAME_SHOP, 0.5)
    yield fixed("GUARNMT", ASSEMBLY, 0.25)
    yield sized("GENPANN", CUTTING, 1, 1.5, 2.5)
    yield sized("GENPANN", BENDING, 1.5, 2, 3.5)
    yield sized("GENPANN", PANEL_SHOP, 2, 3, 5)
    yield sized("GENPANN", ASSEMBLY, 1.5, 2.5, 4)
    yield sized("GENPORTA", ASSEMBLY, 8, 12, 18)
    for height in range(80, 301, 10):
        yield sized(f"BAS{height}", FRAME_SHOP, 3, 4.5, 7)
    yield fixed("COPERTURA", FINISHING, 8)
    yield fixed("GENTETTO", FINISHING, 5)
    yield sized("IMBALLOMQ", FINISHING, 10, 22, 50, sizes=(0.5, 6, 30))
    yield sized("TAGLIO", CUTTING, 0.6, 1, 2)
    yield sized("PIEGATURA", BENDING, 0.8, 1.4, 3)
    yield sized("ASSEMBLY", ASSEMBLY, 1.5, 2.5, 5)


PHASES = ["Taglio", "Piegatura", "Pannelli", "Telai", "Montaggio", "Cablaggio", "Finitura e collaudo"]


def nearest(value):
    return math.floor(value + 0.5)


def width_columns(first_column, narrowest, widest, offset):
    """The widest frame that each column of a matrix is read for, with STEPPREZZISERRANDE 100. A column that no width
    leads to stands for the one in between its neighbours."""
    def column(w):
        if w > 3000:
            return nearest(w / 100) + 7
        return nearest((w - 200) / 100) + 5 - offset + sum(w >= between for between in (950, 1450, 1950, 2950))

    widths = {column(w): w for w in range(narrowest, widest + 1, 50) if w % 100 == 0 or w == widest}
    return [widths.get(c) or widths[c - 1] + 50 for c in range(first_column, max(widths) + 1)]


def write_matrices(name, keys, widths, rows):
    """`rows` gives the key values, then the price and the weight as functions of width and height in metres."""
    rows = list(rows)
    columns = [f"L{w}" for w in widths]
    for kind, database, folder, pick, decimals in [("prezzi", "prezzi", "prices", 0, 2), ("pesi", "macchine", "catalogue", 1, 1)]:
        table = f"{kind} {name}"
        lines = ["ID INTEGER PRIMARY KEY"] + [f"{key} INTEGER NOT NULL" for key in keys]
        lines += [", ".join(f"{c} DOUBLE" for c in columns[i:i + 6]) for i in range(0, len(columns), 6)]
        (DATA / "schema" / database / f"{table.replace(' ', '_')}.sql").write_text(
            "-- Written by scripts/sample_data/pricing.py. One frame, by height (rows) and width (columns, read by position).\n"
            f"CREATE TABLE [{table.upper()}] (\n    " + ",\n    ".join(lines) + "\n);\n", encoding="utf-8")
        write_table(f"{folder}/{table.replace(' ', '_')}.tsv", " ".join(keys + columns),
                    [(*key, *(round(rule[pick](w / 1000, key[-1] / 1000), decimals) for w in widths))
                     for key, *rule in rows])


def frame(per_area, per_edge, fixed=0.0):
    """Blades go by the area and the frame by its perimeter."""
    return lambda w, h: fixed + per_area * w * h + per_edge * 2 * (w + h)


def dampers():
    """MAT is the damper material plus 1. Lists: 0 bushes, 20 bearings, 100 in one height, 1 grilles."""
    lists = {0: (1, 1), 1: (0.7, 0.6), 20: (1.15, 1.1), 100: (1.2, 1.1)}
    for (mat, price, weight), number in product([(2, 1, 1), (3, 0.85, 1.9), (4, 2.6, 1.9)], lists):
        dearer, heavier = price * lists[number][0], weight * lists[number][1]
        for height in [*range(210, 1511, 100), *range(1710, 2711, 200)]:
            yield (mat, number, height), frame(95 * dearer, 11 * dearer, 14), frame(7 * heavier, 1.1 * heavier)


def separators():
    """The tens of a type name its blades (plastic, aluminium, steel), the units its frame."""
    blades = {0: (85, 14), 1: (70, 12), 2: (120, 15), 3: (210, 32), 4: (95, 14), 5: (90, 14)}
    types = [*range(1, 7), *range(10, 14), *range(20, 24), *range(30, 34), *range(40, 43), 50]
    for number, height in product(types, range(400, 2801, 300)):
        price, weight = blades[number // 10]
        yield (number, height), frame(price, 18 if number % 10 >= 2 else 9), frame(weight, 1.6)


write_table("prices/prezzi.casing.tsv", "CODINTERNO PREZZO IDDESCR PESO UM", articles())
write_table("prices/componenti_struttura.tsv", "TIPOCOMP CODICE PESO ALTMAX LUNGMAX PREZZO DESCRIZIONE", components())
write_table("prices/prezzi_imballo.tsv", "VAL PREZZO",
            [(volume, round(10 + 11 * volume ** (2 / 3))) for volume in (0.5, 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96)])
# One row for every outer size, then one a machine: the larger the unit, the thinner its margin.
write_table("prices/moltiplicatori.tsv", "IDMACCHINA LISTINO MATERIALI SPESEGENERALI BASEESTERNA ALTESTERNA",
            [(None, 1.33, 0.03, 0.4, 9000, 9000)] +
            [(size.number, 1.41 - 0.01 * size.number, 0.03, 0.4, None, None) for size in SIZES])
write_table("catalogue/tempi_componenti.tsv", "CODICE IDCC VMIN TMIN VMED TMED VMAX TMAX", times())
write_table("catalogue/fasi_lavorazioni.tsv", "FASE IDCC NOME", [(n, n, name) for n, name in enumerate(PHASES, 1)])
write_table("catalogue/tempi_manodopera.unit.tsv", "IDSEZIONE TEMPO DESCRIZIONE FASE", [
    (9090, "=45", "Collaudo e targhe", FINISHING),
    (13000, "=15", "Movimentazione e giunzione del modulo", ASSEMBLY),
    (15000, "=2", "Taglio della lamiera del tetto", CUTTING),
    (15000, "=3", "Piegatura della lamiera del tetto", BENDING),
    (15000, "=8", "Posa e sigillatura del tetto", FINISHING)])
write_table("catalogue/lamierati.bought.tsv", "IDSEZIONE TIPO CODICE ORDER Q15 MATERIALE SPESSORE",
            [(11000, 1, "TARGHE", 1, 1, -1, -1), (13000, 1, "KITGIUNZIONE", 1, 8, -1, -1)])
write_matrices("camera di miscela", ["MAT", "IDLISTINO", "ALTEZZA"], width_columns(5, 200, 3200, 0), dampers())
write_matrices("separatore", ["MATERIALE", "ALTEZZA"], width_columns(4, 500, 3000, 4), separators())

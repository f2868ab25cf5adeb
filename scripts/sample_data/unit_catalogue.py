#!/usr/bin/env python3
"""Writes the tables of the unit catalogue that follow from the size range and the casing materials."""

from itertools import product

from common import (FULL, HALF, MATERIALS, MODULAR_SERIES, PANELS, PROFILES, SHEET_THICKNESSES, SIZES, sheet_code,
                    write_table)

# First numbers of the runs in data/texts/unit_catalogue.tsv; the row's id is added.
PROFILE_NAME, PROFILE_PRINT, PANEL_NAME, PANEL_PRINT = 905010, 905015, 905020, 905030
INSULATION_NAME, INSULATION_PRINT, MATERIAL_NAME = 905040, 905045, 905050

ALUMINIUM, PLASTIC_COATED, STAINLESS = 2, 4, (3, 6)
POLYURETHANE, MINERAL_WOOL = 1, 2
DENSITY = {POLYURETHANE: 40, MINERAL_WOOL: 90}  # kg/m³
LIGHT_PROFILE_MAX_WIDTH = 2200  # mm that the 40 mm frame spans


def write(table, columns, rows):
    write_table(f"catalogue/unit/{table}.tsv", columns, rows)


def machine(size):
    cells = [sorted(cell) for cell in product(size.columns, size.rows)]
    whole = sum(short != HALF for short, _ in cells)
    half = cells.count([HALF, FULL])
    packing_minutes = round(15 + 12 * (size.inner_width + size.inner_height) / 1000)
    return (size.number, size.number, size.code, size.inner_height, size.inner_width, size.passage_height,
            size.passage_width, half, whole, packing_minutes, MODULAR_SERIES)


def profile(p):
    too_wide = next(size.number for size in SIZES if size.inner_width > LIGHT_PROFILE_MAX_WIDTH)
    certified = p.size >= 50
    return (p.id, f"Profilo {p.size}", p.size, PROFILE_NAME + p.id, too_wide if p.size < 50 else -1, p.size,
            f"PROF{p.size}", f"OMEGA{p.size}", f"ANG{p.size}", f"TERM{p.size}", "GUARN", p.thermal_break,
            PROFILE_PRINT + p.id, certified)


def panel(p):
    return (p.id, f"Pannello {p.thickness}", p.thickness, PANEL_NAME + p.id, p.profile, p.thickness, 3, 3, 5, 5, 3, 3,
            PANEL_PRINT + p.id)


def insulations():
    for number, (p, kind) in enumerate(product(PANELS, DENSITY), 1):
        name, code = ("PU", "POLIOLO+ISOCIANATO") if kind == POLYURETHANE else ("Lana", f"LANA{p.thickness}")
        yield (number, f"{name} {p.thickness}", kind, INSULATION_NAME + kind, p.id, INSULATION_PRINT + kind,
               DENSITY[kind] * p.thickness / 1000, code, DENSITY[kind], p.thickness)


def skin_sheets():
    for p, material in product(PANELS, MATERIALS):
        soft = material.id == ALUMINIUM
        for step, thickness in enumerate([0.6, 0.8, 1.0], 1):
            if thickness > 0.6 or not soft:
                yield (100 * p.id + 10 * material.id + step, thickness, p.id, material.id,
                       thickness == (0.8 if soft else 0.6))


def combinations():
    """Aluminium is never joined to stainless steel: in condensate the pair corrodes."""
    for p, kind, inner, outer in product(PANELS, DENSITY, MATERIALS, MATERIALS):
        pair = {inner.id, outer.id}
        if inner.id != PLASTIC_COATED and not (ALUMINIUM in pair and pair.intersection(STAINLESS)):
            yield inner.id, outer.id, p.id, kind


def sheets():
    for material, thickness in product(MATERIALS, SHEET_THICKNESSES):
        yield (material.id, thickness, material.density * thickness, round(1.75 * thickness, 1),
               sheet_code(material, thickness), MATERIAL_NAME + material.id, 8 if material.id in STAINLESS else 10)


def numbered(rows):
    return [(number, *row) for number, row in enumerate(rows, 1)]


write("macchine", "IDMacchina NumeroMacchina Sigla HMacchina BMacchina H1 B1 NFILTRIMEZZI NFILTRIINTERI TEMPOIMBALLO "
      "IDSERIE", map(machine, SIZES))
write("profili", "IDPROFILO DESCRIZIONE DIMENSIONE IDDESCR IDMACCHINA OMEGA CODPROFILO CODOMEGA CODANGOLO CODTERMINALE "
      "CODGUARNIZIONE TAGLIOTERMICO IDDESCRSTAMPA EUROVENT", map(profile, PROFILES))
write("pannelli", "IDPANNELLO DESCRIZIONE SPESSORE IDDESCR IDPROFILO SPESSOREMAT RIDX RIDY RIDPORTAX RIDPORTAY RID2X "
      "RID2Y IDDESCRSTAMPA", map(panel, PANELS))
write("isolante", "IDISOLANTE DESCRIZIONE ISOLANTE IDDESCR IDPANNELLO IDDESCRSTAMPA PESO CODICE DENSITA SPESSORE",
      insulations())
write("pannellimat", "IDMATER DESCRIZIONE INTERNO IDDESCR",
      [(m.id, m.code, -1 if m.id == PLASTIC_COATED else 0, MATERIAL_NAME + m.id) for m in MATERIALS])
write("spessore_lamiere_pannelli", "IDSPESSORE SPESSORE IDPANNELLO IDMATER DEFAULT", skin_sheets())
write("pannellicomb", "ID1 IDINTERNO IDESTERNO IDPANNELLO ISOLANTE", numbered(combinations()))
write("info_lamiere", "IDLAMIERA IDMAT SPESS PESO PG CODICE IDDESCR SFRIDO", numbered(sheets()))

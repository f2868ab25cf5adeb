#!/usr/bin/env python3
"""Writes how the casing is made: wall divisions, sheet-metal parts and their holes, panel prices, fixings' weights."""

from itertools import product

from common import (FOAM_PRICE, MATERIALS, PANELS, PROFILES, SHEET_PRICE, SHEET_THICKNESSES, SIZES, WOOL_PRICE,
                    write_table)

COILS = (1, 2, 3, 4, 29)
HEATERS = (5, 41)
BOXES = (6, 7, 8)
FILTERS = (9, 10, 11, 12, 13, 14)
MULTIZONES = (15, 31)
EMPTY = (16, 24, 26, 43)
HUMIDIFIERS = (17, 18, 19)
RECOVERIES = (22, 23)
DAMPERS = (27, 28, 30)  # parts of other sections
SILENCER, FAN, JUNCTION, SEPARATOR = 20, 21, 25, 42

HEAVY = COILS + HEATERS + MULTIZONES + RECOVERIES + (7, 8, 13, 18, 19, SILENCER, FAN)
WITH_WALLS = sorted(COILS + HEATERS + BOXES + FILTERS + MULTIZONES + EMPTY + HUMIDIFIERS + RECOVERIES +
                    (SILENCER, FAN, SEPARATOR))
WET = (1, 3, 29, 22, SEPARATOR) + HUMIDIFIERS

INSPECTION_SIDE, FAR_SIDE, RING, AT_END = -1, -3, -5, -2


def divisions():
    for section in WITH_WALLS:
        heavy = section in HEAVY
        if heavy:
            yield section, RING, AT_END, None, 1, 0, None, None
        else:  # where there is a door, its frame ends the section
            yield section, INSPECTION_SIDE, AT_END, "=@ISPEZIONE@=0", 1, 0, None, None
        # A wall higher than the longest panel gets a rail at half its height, on the side without doors.
        length = "=@LENSEZ@-@OMEGA@*@ISOMEGA@" if heavy else "=@LENSEZ@"
        yield section, FAR_SIDE, 0, "=@ALTOMEGA@>@LENPANNMAX@", 2, 1, length, "=INT((@ALTOMEGA@-@OMEGA@)/2)"


INNER_PARTS, TRAY, BASE_FRAME, OUTER_SKIN, INNER_SKIN = -1, -2, -3, -4, -5
PART_COLUMNS = ("IDSEZIONE TIPO CODICE ORDER Q1 Q2 Q3 Q5 Q7 Q9 Q15 MATERIALE SPESSORE DESCRIZIONE COND PROFILO DETTAGLIO "
                "BLOCCO TESTO5")
# The workshop's own drawings of the parts that are always folded alike, whatever their length.
SHEET_DETAILS = "DettagliLamiere.dxf"
# The pictures of the sections' parts that the sheet-metal bill shows, by code: sheet_templates.py draws them.
SECTION_PART_PICTURE = "LAM-{}"


def part(code, name, length, height, pieces=1, ends=None, sides=None, sheet=INNER_PARTS, thickness=None, cond=None,
         detail=None, picture=None, profile=None):
    """A face with a flange of `ends` mm at both its ends and one of `sides` mm along both its sides; `detail` names
    the block of its ready-made drawing, `picture` the picture of the bill, `profile` the section's drawing of its
    profile."""
    return code, (length, height, ends, ends, sides, sides, pieces, sheet, thickness or sheet, name, cond, profile,
                  SHEET_DETAILS if detail else None, detail, picture)


def pictured(code, cells):
    """A section's part with the picture of its code."""
    return code, cells[:-1] + (SECTION_PART_PICTURE.format(code),)


def family(section, *parts, order=None):
    for index, (code, cells) in enumerate(parts):
        yield section, 2, code, order[index] if order else index + 1, *cells


def rails(name, height=40, pieces=2, detail=None):
    return part("GUIDA", name, "@BASELAMINT@", height, pieces, sides=20, detail=detail)


INFILL = part("TAMP", "Tamponamento", "@BASELAMINT@+@ALT1@", "MAX((@ALTINT@-@ALT1@)/2;30)", 2, sides=20)


def drain_tray(profile=None):
    return part("VASCA", "Vasca di raccolta", "@BASELAMINT@", "@LENBAC@", ends="@ALTBACINELLA@", sides="@ALTBACINELLA@",
                sheet=TRAY, thickness="@SPESSMATBAC@", cond="@VASCA@", profile=profile)


# A humidifier draws the profiles of its tray, the tray's guides and, where the workshop makes the separator of sheet
# (a brand that does not price it whole, PREZZOSEPGOCCEBATT not 0), the separator's frame and closing profiles.
TRAY_GUIDE, TRAY_PROFILE, SEPARATOR_FRAME, SEPARATOR_CLOSING = 8, 9, 10, 12
SHEET_SEPARATOR = "AND(@NELEMCV@>0;@PREZZOSEPGOCCEBATT@<>0)"
HUMIDIFIER_PARTS = (
    part("GUIDAVASCA", "Guida vasca", "(@BASE@-2)/@QTAGUIDEVASCA@", 35, "@QTAGUIDEVASCA@", sides=10,
         profile=TRAY_GUIDE),
    part("TELAIOSEP", "Telaio separatore", "(@NELEMCV@-2)*25+65", 50, 2, sides=20, cond=SHEET_SEPARATOR,
         profile=SEPARATOR_FRAME),
    part("CHIUSURASEP", "Chiusura separatore", "(@NELEMCV@-2)*25+63", 130, 2, sides=50, cond=SHEET_SEPARATOR,
         profile=SEPARATOR_CLOSING),
)
SECTION_PARTS = [
    (COILS + (5, 18, SEPARATOR), INFILL),
    (FILTERS, rails("Guida filtri", detail="GUIDAFILTRI")),
    ((17, 19), rails("Supporto distributore")),
    ((41, SILENCER) + RECOVERIES, rails("Traversa di appoggio", 80)),
    (RECOVERIES + MULTIZONES + (8,), part("SETTO", "Setto divisorio", "@BASELAMINT@", "@LENSEZ@/2", ends=25, sides=25)),
    ((FAN,), part("PARETE", "Parete ventilatore", "@BASELAMINT@", "@ALTLAMINT@", ends=25, sides=25)),
    ((FAN,), rails("Traversa di appoggio", 80)),
    ((6, 7), rails("Traversa serranda")),
    (EMPTY, part("RINFORZO", "Rinforzo del fondo", "@BASELAMINT@", 40, sides=20, cond="@LENSEZ@>=500")),
    ((JUNCTION,), part("STAFFA", "Staffa di giunzione", 80, 40, "4+2*INT(@ALTINT@/1000)", sides=20, thickness=3)),
    (DAMPERS, part("TELAIO", "Controtelaio serranda", "@LSERR@+@HSERR@", 30, 2, sides=15, cond="@LSERR@>0")),
    (tuple(section for section in WET if section not in HUMIDIFIERS), drain_tray()),
    (HUMIDIFIERS, drain_tray(TRAY_PROFILE)),
    ((17, 18, 19), HUMIDIFIER_PARTS[0]),
    ((17, 18), HUMIDIFIER_PARTS[1]),
    ((17, 18), HUMIDIFIER_PARTS[2]),
]


def panel_skins():
    """The outer skin is a tray as deep as the panel; the inner one is its lid."""
    for code in sorted({f"PANN-{p.size}{w.thickness}" for p, w in product(PROFILES, PANELS) if w.profile == p.id}):
        yield from family(
            10000, part(code + "_E", "Lamiera esterna", "@LPANN@", "@HPANN@", 1, "@PANN@", "@PANN@", OUTER_SKIN),
            part(code + "_I", "Lamiera interna", "@LPANN@", "@HPANN@", 1, 15, 15, INNER_SKIN))


def base_frames():
    """Channels around the module, and a cross member every 1200 mm."""
    def members(prefix, kind, flange, thickness):
        common = dict(sides=flange, sheet=BASE_FRAME, thickness=thickness, cond=f"@TIPOBASAMENTOPROFLAM@={kind}")
        across = "@BASEMODULO@-2*@LARGBAS@"
        return (part(prefix + "-LONG", "Longherone", "@LENMODULO@/@QTABASLUNG@", "@ALTBAS@", "2*@QTABASLUNG@", **common),
                part(prefix + "-TRAV", "Traverso", across, "@ALTBAS@", 2, **common),
                part(prefix + "-RINF", "Rinforzo", across, "@ALTRINFBAS@", "INT(@LENMODULO@/1200)", **common))

    yield from family(10500, *members("BAS", 1, "@LARGBAS@", None), order=(1, 2, 3))
    # A rolled profile is only cut to length; the thickness just names a sheet in stock.
    yield from family(10500, *members("BASUPN120", 2, None, 3), order=(1, 2, 4))


def roof():
    """Over the frame, with 30 mm of eaves and a 20 mm drip edge or seam: the 50 mm of SPORGENZATETTO."""
    yield from family(15000, part("TETTO-LAM", "Lamiera del tetto", "@LENLAMROOF@+2*@PROF@+60", "@ALTLAMROOF@+2*@PROF@+60",
                                  1, 20, 20, "@MATLAMTETTO@", "@SPESSLAMTETTO@", "@TIPOPANNROOF@>=0"))


UNIT_SHEETS = 20000
UNIT_SHEET_STOCK = (("H40260", "Lamiera zincata 3000 x 1500", 3000, 1500),  # a galvanised cover
                    ("H40297", "Lamiera preverniciata 2500 x 1250", 2500, 1250))


def unit_sheets():
    """The stock sheets that the cover sheets of an outdoor unit are cut from, by the unit's sheet kind."""
    for order, (code, name, length, height) in enumerate(UNIT_SHEET_STOCK, 1):
        yield UNIT_SHEETS, 2, code, order, *part(code, name, length, height, sheet=-2, thickness=-1)[1]


def parts():
    for section in sorted({section for sections, _ in SECTION_PARTS for section in sections}):
        yield from family(section, *(pictured(*each) for sections, each in SECTION_PARTS if section in sections))
    yield from panel_skins()
    yield from base_frames()
    yield from roof()
    yield from unit_sheets()


ROUND = 1


def hole(code, x, y, size, pitch=None, end_x=None, end_y=None, cond=None, ref_y=0, shape=None, ref_x=None):
    return code, x, y, pitch, size, None if shape is None else 0, None if shape is None else 1, end_x, end_y, shape, \
        None if shape is None else 0, cond, ref_x, ref_y


def holes():
    """Holes of the parts, and those of the panel skins that have no rows of their own: the foam hole of an outer
    skin; a row along the lower edge of the face, 25 mm in from each end and every 250 mm on an inner skin; and on
    the skins of a pressure panel rows evenly spread at most 200 mm apart (a negative pitch), 20 mm in from each end."""
    # Through which the foam is injected: halfway across the edge that the upper flange folds, measured in from it.
    yield hole("PANN-E", 100, "-@PANN@/2", 12, ref_y=2)
    yield hole("PANN-I", 25, 20, 8, 250, -25, 20, shape=ROUND, ref_x=0)
    yield hole("PANN-PPE", 20, 20, 6, -200, -20, 20, shape=ROUND, ref_x=0)
    yield hole("PANN-PPI", 20, 20, 8, -200, -20, 20, shape=ROUND, ref_x=0)
    for x in ("150", "@L@-150"):
        yield hole("BAS-LONG", x, "@YFOROGRANDE@", "@DIAMFOROGRANDE@", cond="@L@>400")
    for code in ("GUIDA", "TAMP"):
        yield hole(code, 30, "@H@/2", 5, 250, "@L@-30", "@H@/2")


def panel_prices():
    """A m² of panel takes this much more sheet, for its folded edges and the offcuts."""
    inner, outer = 1.15, 1.3
    inserts = (25, 40, 50, 60)
    for material, thickness in product(MATERIALS, SHEET_THICKNESSES[:4]):
        sheet = material.density * thickness * SHEET_PRICE[material.code]
        yield (material.id, thickness, round(sheet * inner, 2), round(sheet * outer, 2),
               *(round(0.04 * mm * FOAM_PRICE, 2) for mm in inserts), *(round(mm * WOOL_PRICE, 2) for mm in inserts))


def fixings():
    """Brackets, screws and sealant go with the perimeter; an empty section has them along its length."""
    for size in SIZES:
        perimeter = 2 * (size.inner_width + size.inner_height) / 1000
        weights = {section: round(perimeter * (0.8 if section in HEAVY else 0.4), 1) for section in WITH_WALLS}
        weights |= {section: -round(perimeter * 0.3, 1) for section in EMPTY}
        yield size.number, *(weights[section] for section in WITH_WALLS)


write_table("catalogue/walls/info_divisioni_pannelli.tsv",
            "IDSEZIONE LATOOMEGA OMEGAPOS COND ORDER ORIZ LUNGHEZZA OMEGAPOSY", divisions())
write_table("catalogue/walls/lamierati.tsv", PART_COLUMNS, parts())
write_table("catalogue/walls/fori_per_lamiere.tsv",
            "CODICELAM X Y PASSO DIMENSIONE ANGOLO RIPETIZIONI XFINE YFINE FORMA ALTEZZA COND RIFX RIFY", holes())
write_table("catalogue/walls/prezzi_pannelli.tsv",
            "IDMATER SPESSORE INTERNA ESTERNA POL25 POL40 POL50 POL60 LANA25 LANA40 LANA50 LANA60", panel_prices())
write_table("catalogue/walls/pesi_sezione.tsv", "IDMACCHINA " + " ".join(f"S{n}" for n in WITH_WALLS), fixings())

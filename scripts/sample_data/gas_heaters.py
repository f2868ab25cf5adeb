#!/usr/bin/env python3
"""Writes the gas heaters: a burner for each unit size, its parts, their prices and the accessories."""

import math

from accessories import Accessory, Value, write_accessories
from common import SIZES, write_table

HEATER = (41,)
DESIGN_RISE = 48  # K at 2.5 m/s
KW_PER_FLOW_KELVIN = 1.204 * 0.24 / 860
STAGES = {1: (920050, 1.0), 2: (920051, 1.25), 3: (920052, 1.7)}  # text, price factor

ACCESSORIES = [
    Accessory(274, HEATER, [Value(989, ("Scambiatore standard (ME1)", "Standard exchanger (ME1)")),
                            Value(990, ("Scambiatore inox per aria fredda (ME2)", "Stainless exchanger for cold air (ME2)"),
                                  "@PRICEGSMM@")], default=990),
    Accessory(275, HEATER, [Value(990 + stage, text, minutes=120) for stage, (text, _) in STAGES.items()], default=992),
    Accessory(278, HEATER, [Value(1000, ("Senza vano bruciatore", "No burner compartment")),
                            Value(999, ("Vano di protezione del bruciatore", "Compartment around the burner"))]),
    Accessory(296, HEATER, [Value(1016, ("Senza camino", "No flue")), Value(1017, ("Camino con terminale", "Flue with cowl"))]),
]


def burner(size):
    """It fits its own unit size and every larger one."""
    flow = size.inner_width * size.inner_height / 1e6 * 2.5 * 3600
    power = 5 * math.ceil(flow * DESIGN_RISE * KW_PER_FLOW_KELVIN / 5)
    later = SIZES[size.number - 1:]
    width, height = (min(getattr(s, side) for s in later) - 80 for side in ("inner_width", "inner_height"))
    return dict(number=size.number, flow=round(flow, -1), power=power, width=width, height=height,
                length=round(450 + 55 * math.sqrt(power), -1), flue=round(60 + 10 * math.sqrt(power), -1),
                weight=round(20 + 2.6 * power ** 0.85))


def drawing(b):
    """The burner's drawing values: the two base profiles in from either end of its chamber, its block's length and
    width, the plate and head that stand out of the side wall, and the flue's place and diameter on the block."""
    plate = 250
    return (100, 100, b["length"], b["width"], plate, b["length"] - 150, plate + 50 + b["width"] // 2, b["flue"])


def parts(b):
    """Code, euro, text, kg."""
    n, scale = b["number"], b["power"] ** 0.7
    return [(f"GM{n}", 500 + 62 * scale, 920053, b["weight"]), (f"GASHEATER{n}", 120 + 18 * scale, 920054, 0),
            *((f"GB{n}S{stage}", factor * (330 + 24 * scale), text, round(8 + scale / 2)) for stage, (text, factor) in STAGES.items()),
            (f"GR{n}", 130 + 6 * scale, 920055, 4), (f"GC{n}", 0.9 * b["flue"], 920056, 8), (f"GT{n}", 0.3 * b["flue"], 920057, 2)]


if __name__ == "__main__":
    burners = [burner(size) for size in SIZES]
    write_accessories("gas_heater", ACCESSORIES, first_text=920330)
    write_table("catalogue/bruciatori_riello.tsv",
                "MODELLO POTENZA BASE ALTEZZA LUNGHEZZA SCARICOFUMI PESO MONOSTADIO BISTADIO MODULANTE TAGLIABRUCIATORE PDNOM "
                "PORTNOM XSCARICOFUMI YSCARICOFUMI BASX1 BASX2 LENCADBLOCK BASECADBLOCK SPESSPIASTRA POSXFUMICAD POSYFUMICAD "
                "DIAMFUMICAD",
                [(f"GA{b['power']}", b["power"], b["width"], b["height"], b["length"], b["flue"], b["weight"],
                  int(b["power"] <= 200), 1, 1, b["number"], 110, int(b["flow"]), b["length"] - 150, b["height"] - 150, *drawing(b))
                 for b in burners])
    write_table("catalogue/moduli_bruciatori_riello.tsv",
                "TAGLIAMIN TAGLIAMAX STADIO CODMODULO CODBRUCIATORE DESCRIZIONE IDDESCR CODRAMPA CODQUADRO CODCAMINO CODTERMINALE",
                [(n, n, stage, f"GM{n}", f"GB{n}S{stage}", f"GA{b['power']}/{stage}", text, f"GR{n}", "GQ", f"GC{n}", f"GT{n}")
                 for b in burners for n in [b["number"]] for stage, (text, _) in STAGES.items()])
    write_table("prices/prezzi.gas_heater.tsv", "CODINTERNO PREZZO IDDESCR PESO UM",
                [(code, round(euro), text, kg, "NR") for code, euro, text, kg in
                 [part for b in burners for part in parts(b)] + [("GQ", 190, 920058, 3)]])
    write_table("catalogue/formule_lunghezze.gas_heater.tsv", "IDSEZIONE COND FORMULA", [(41, "=@CCLUNGHEZZA@>0", "=@CCLUNGHEZZA@+400")])

#!/usr/bin/env python3
"""Writes what all sections share: door fittings with their prices, and the pressure drops of common parts."""

from accessories import Accessory, Value, drain_tray, light, microswitch, porthole, write_accessories
from common import PANELS, write_table

EMPTY, INSPECTION, CUSTOM = (16,), (26,), (43,)

FITTINGS = [
    porthole(162, EMPTY, 418, 419),
    light(161, EMPTY, 415, 417, 837, 838),
    drain_tray(248, EMPTY, 891, 890),
    Accessory(250, EMPTY, [Value(896, 901014), Value(897, 12959, "PANNASP", 15)]),
    porthole(46, INSPECTION, 103, 104),
    light(163, INSPECTION, 420, 422, 839, 840),
    microswitch(164, INSPECTION, 423, 424),
    porthole(267, CUSTOM, 966, 967),
    light(266, CUSTOM, 963, 965, 968, 964),
    drain_tray(268, CUSTOM, 969, 970),
]

# code, price, text, kg
PRICES = [
    ("OBLO", 28.0, 12030, 0.6),
    ("LUCE", 32.0, 12101, 0.7),
    ("LUCEINT", 54.0, 12102, 1.1),
    ("LUCEIP65", 86.0, 12103, 1.4),
    ("MICRO", 24.0, 12900, 0.2),
    ("SCARICO", 18.0, 901015, 0.4),
    ("PANNASP", 22.0, 12959, 0.5),
    ("CERNIERA", 3.4, 901016, 0.12),
]
for thickness in sorted({panel.thickness for panel in PANELS}):
    PRICES += [(f"MAN{thickness}", 5 + thickness / 25, 901017, 0.2),
               (f"MANPRESS{thickness}", 9 + thickness / 25, 901018, 0.3)]

# curve, name, loss coefficient on the dynamic pressure of the face velocity
CURVES = [
    (6, "Open damper", 0.9),
    (7, "Damper of a two-damper mixing box", 1.1),
    (8, "Damper of a three-damper mixing box", 1.2),
    (234, "Weather louvre", 3.5),
    (500, "Droplet eliminator", 6.0),
]
AIR_DENSITY = 1.2
VELOCITIES = range(15, 101, 5)  # tenths of m/s


def write_pressure_drops(subject, curves):
    write_table(f"catalogue/perdite_di_carico_var.{subject}.tsv",
                "IDSEZIONE DESCRIZIONE " + " ".join(f"V{v}" for v in VELOCITIES),
                [(curve, name, *(round(loss * AIR_DENSITY / 2 * (v / 10) ** 2, 1) for v in VELOCITIES))
                 for curve, name, loss in curves])


if __name__ == "__main__":
    write_accessories("fittings", FITTINGS, first_text=901100)
    write_table("prices/prezzi.fittings.tsv", "CODINTERNO PREZZO IDDESCR PESO UM", [(*row, "NR") for row in PRICES])
    write_pressure_drops("common", CURVES)

#!/usr/bin/env python3
"""Writes the sound attenuation of the sections and of the casing, in dB from 63 Hz to 8 kHz."""

from common import PANELS, write_table

NOTHING = (0,) * 8
COOLING_COIL = (1, 1, 2, 2, 3, 4, 5, 6)
HEATING_COIL = (0, 0, 1, 1, 1, 2, 2, 3)
EMPTY = (0, 0, 1, 1, 1, 1, 1, 1)
BAGS = (1, 2, 3, 4, 6, 8, 11, 13)
SEPARATOR = (0, 1, 1, 1, 2, 2, 3, 3)


def pack(depth):
    return tuple(round(band * depth / 100) for band in (1, 1, 1, 2, 3, 5, 7, 8))


# keys, description, bands
SECTIONS = [
    ((1, 3), "Cooling coil", COOLING_COIL),
    ((2, 4), "Heating coil", HEATING_COIL),
    ((5,), "Electric heater", (0, 0, 0, 1, 1, 1, 1, 1)),
    ((6, 7, 8), "Mixing box", EMPTY),
    ((9,), "Carbon filter", (1, 2, 2, 3, 4, 6, 8, 9)),
    ((10, 14), "Cell or roll filter", (0, 1, 1, 1, 2, 2, 3, 3)),
    ((11, 12), "Bag filter", BAGS),
    ((13,), "Absolute filter", (2, 3, 4, 6, 8, 11, 14, 16)),
    ((15, 31), "Multizone", COOLING_COIL),
    ((16, 24, 26, 43), "Empty section", EMPTY),
    ((17, 19), "Steam or spray humidifier", SEPARATOR),
    ((18,), "Pack humidifier", pack(100)),
    ((20,), "Silencer", (5, 9, 18, 31, 39, 40, 32, 24)),
    ((21, 25, 27, 28, 30, *range(32, 41)), "No attenuation of its own", NOTHING),
    ((22,), "Plate exchanger", (2, 3, 3, 4, 5, 7, 9, 11)),
    ((23,), "Rotary exchanger", (2, 2, 3, 3, 4, 5, 6, 8)),
    ((29,), "Run-around coil", (1, 2, 2, 3, 4, 5, 6, 7)),
    ((41,), "Gas heater", (1, 1, 2, 2, 2, 3, 3, 3)),
    ((42, 100), "Droplet eliminator", SEPARATOR),
    *[((key,), f"Evaporative pack, {depth} mm", pack(depth))
      for key, depth in [(50, 100), (51, 200), (52, 150), (53, 100), (54, 150), (55, 200)]],
    ((98,), "Open damper", (0, 0, 0, 1, 1, 1, 1, 1)),
    ((99,), "Weather louvre", (1, 1, 1, 2, 2, 3, 3, 3)),
    ((101,), "A metre of casing up to 1 m2", (0.6, 0.6, 0.45, 0.3, 0.3, 0.3, 0.3, 0.3)),
    ((102,), "A metre of casing up to 3 m2", (0.45, 0.4, 0.3, 0.2, 0.15, 0.15, 0.15, 0.15)),
    ((103,), "A metre of casing up to 6 m2", (0.35, 0.3, 0.15, 0.1, 0.1, 0.1, 0.1, 0.1)),
    ((104,), "A metre of larger casing", (0.25, 0.2, 0.1, 0.05, 0.05, 0.05, 0.05, 0.05)),
    ((210,), "Fan chamber", (1, 1, 1, 1, 1, 1, 1, 1)),
]

# Insertion loss of a casing of 50 mm panels; each 25 mm more or less changes it by 2 dB.
CASINGS = [(200, "foam", (11, 14, 16, 17, 19, 24, 33, 38)), (300, "mineral wool", (14, 19, 26, 31, 33, 34, 39, 44))]


def rows():
    for keys, description, bands in SECTIONS:
        yield from ((key + 1, key, *bands, description) for key in keys)
    for first, insulation, bands in CASINGS:
        for panel in PANELS:
            key, gain = first + panel.id, round((panel.thickness - 50) * 2 / 25)
            yield (key + 1, key, *(band + gain for band in bands), f"Casing, {panel.thickness} mm of {insulation}")


if __name__ == "__main__":
    write_table("catalogue/attenuazioni_sez.tsv",
                "IDATT CODICE HZ63 HZ125 HZ250 HZ500 HZ1000 HZ2000 HZ4000 HZ8000 DESCRIZIONE", sorted(rows()))

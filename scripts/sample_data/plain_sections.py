#!/usr/bin/env python3
"""Writes the lengths and the reversal of a plenum, and the droplet eliminator, with their prices."""

from accessories import Accessory, Value, write_accessories
from common import SIZES, write_table

EMPTY, SEPARATOR = (16,), (42,)
ELIMINATOR_TEXT, BRACING_TEXT = 909002, 909003

LENGTHS = {894: 150, 895: 200, 446: 250, 652: 300, 811: 400, 447: 500, 654: 550, 655: 700, 448: 750, 449: 1000,
           450: 1250, 883: 1300}
BRACED_FROM = 1250  # mm; the casing itself is priced with the unit's panels

ACCESSORIES = [
    Accessory(166, EMPTY, [
        *(Value(value, (f"Lunghezza {mm} mm", f"Length {mm} mm"), "@PRICEGSMM@" if mm >= BRACED_FROM else None,
                numbers=(mm,)) for value, mm in LENGTHS.items()),
        Value(656, ("Lunghezza calcolata", "Calculated length"), numbers=(600,))], default=447),
    Accessory(234, EMPTY, [
        Value(842, ("Flusso rettilineo", "Straight flow")),
        Value(843, ("Inversione del flusso su due livelli", "Air turns back on the upper deck")),
        Value(844, ("Sopra un ventilatore con mandata in alto", "Above a fan with top discharge"))]),
    Accessory(909, SEPARATOR, [Value(9090, ELIMINATOR_TEXT, "@PRICESEP@", 20)], print_always=True),
]


def prices():
    for size in SIZES:
        face = size.inner_width * size.inner_height / 1e6
        yield f"BATTERIASEP{size.number}", round(45 + 130 * face), ELIMINATOR_TEXT, round(2 + 11 * face, 1), "NR"
        brace = (size.inner_width + size.inner_height) / 1000
        for mm in LENGTHS.values():
            if mm >= BRACED_FROM:
                yield f"PLENUM{mm}{size.number}", round(6 + 7 * brace), BRACING_TEXT, round(1.2 * brace, 1), "NR"


if __name__ == "__main__":
    write_accessories("plain_sections", ACCESSORIES, first_text=909100, first_order=-1)
    write_table("prices/prezzi.plain_sections.tsv", "CODINTERNO PREZZO IDDESCR PESO UM", list(prices()))

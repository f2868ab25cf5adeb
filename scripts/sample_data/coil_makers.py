#!/usr/bin/env python3
"""The ranges of the coil makers whose libraries the program's stand-ins answer for: the tube patterns of each
geometry, the most rows, and how a maker prices a coil. A maker that quotes nothing has no price columns.

A coil's price is SETUP + TUBE per tube + CIRCUIT per circuit + TUBEKG per kg of tubes + FINKG (COPPERFINKG for
copper fins) per kg of fins + FRAMEKG per kg of frame; FRAMEKG lists one figure for each of the maker's frames, the
last serving the frames after it. Lengths in mm, prices in euros (HCCOILS: in its own currency).
"""

from common import write_table

# Maker, geometry as the maker names it, tube pitch, row pitch, tube diameter, most rows.
PATTERNS = [
    ("HIDRIA", "12I", 30, 26, 12.5, 10),
    ("HIDRIA", "16I", 40, 34.6, 16.5, 10),
    ("FACO", "P3012", 30, 26, 12.5, 10),
    ("FACO", "P4016", 40, 34.6, 16.5, 10),
    ("KFL", "25-08S", 25, 22, 12.7, 12),
    ("KFL", "25-10S", 25, 21.65, 10, 12),
    ("HCCOILS", "1/2inch", 31.75, 27.5, 13, 10),
    ("HCCOILS", "5/8inch", 38, 33, 16.5, 10),
]

# Set-up, per tube, per circuit, per kg of tubes, of aluminium and of copper fins, per kg of each frame.
PRICES = {
    "HIDRIA": (150, 2.3, 2.8, 11, 7.5, 13.5, "5/9/15"),
    "HCCOILS": (170, 2.6, 3.2, 12.5, 8.5, 15.5, "5.5"),
}

write_table("makers/coils/range.tsv",
            "MAKER GEOMETRY TUBEPITCH ROWPITCH DIAMETER MAXROWS SETUP TUBE CIRCUIT TUBEKG FINKG COPPERFINKG FRAMEKG",
            [(*pattern, *PRICES.get(pattern[0], (None,) * 7)) for pattern in PATTERNS])

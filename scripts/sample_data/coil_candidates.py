#!/usr/bin/env python3
"""The coils that each size of the modular series is built with: made to measure, so only the rows are fixed."""

from common import SIZES, write_table

DIRECT_EXPANSION, COLD_WATER, HOT_WATER = 1, 3, 4
# The maker finds the rows of a direct-expansion coil.
ROWS = {DIRECT_EXPANSION: [0], COLD_WATER: range(1, 13), HOT_WATER: range(1, 9)}

write_table("catalogue/sezione_batteria.tsv", "IDMACCHINA SECTTYPE RANGHI",
            [(size.number, kind, rows) for size in SIZES for kind in ROWS for rows in ROWS[kind]])

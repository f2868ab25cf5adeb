#!/usr/bin/env python3
"""Writes the accessories of a heat recovery's recirculation damper, and the labour of fitting its dampers."""

from accessories import Accessory, Value, write_accessories
from common import write_table
from mixing_boxes import control, servo

OUTER, RECIRCULATION = 27, 30
ASSEMBLY = 5

ACCESSORIES = [
    Accessory(121, (RECIRCULATION,), [
        Value(316, ("Senza serranda di ricircolo", "No recirculation damper"), disables=(158,)),
        Value(314, ("Serranda di ricircolo", "Recirculation damper"), enables=(158,)),
    ]),
    control(158, (RECIRCULATION,), 408, 407),
    servo(224, (RECIRCULATION,), 636, 635, 646, 2049, "@SRVCODE2@"),
]

if __name__ == "__main__":
    write_accessories("recovery_dampers", ACCESSORIES, first_text=918100)
    write_table("catalogue/tempi_manodopera.recovery_dampers.tsv", "IDSEZIONE COND TEMPO DESCRIZIONE FASE", [
        (section, condition, "=(10+10*@CONDTEMPI3@)*@NSERR1@", "Montaggio della serranda", ASSEMBLY)
        for section, condition in ((OUTER, "=@ACC182@<>485"), (RECIRCULATION, "=@ACC121@<>316"))])

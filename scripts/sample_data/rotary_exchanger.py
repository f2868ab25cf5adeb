#!/usr/bin/env python3
"""Writes the heat wheel's section: its accessories, standard sides, length, labour and prices."""

from accessories import Accessory, Value, light, microswitch, porthole, write_accessories
from common import SIZES, write_table
from plate_exchanger import FILTER_CLASSES as PLATE_FILTER_CLASSES

WHEEL = (23,)
FILTER_OPTIONS = (238, 398, 172)
# The wheel has the plate exchanger's classes under numbers of its own.
FILTER_CLASSES = [(value + 9, name, grade) for value, name, grade in PLATE_FILTER_CLASSES]

ACCESSORIES = [
    Accessory(196, WHEEL, [Value(524, ("Unità sovrapposta", "Stacked unit"), "@PRICERECROT@"),
                           Value(523, ("Unità in linea", "In-line unit"), "@PRICERECROT@")]),
    Accessory(171, WHEEL, [Value(459, 90860), Value(460, 90850), Value(610, 90855)]),
    Accessory(168, WHEEL, [Value(453, 20521), Value(454, 20531)]),
    Accessory(169, WHEEL, [Value(455, 131180), Value(456, 131190, minutes=30)], default=456),
    Accessory(289, WHEEL, [Value(value, (f"Onda Hoval da {wave} mm", f"Hoval wave height {wave} mm"))
                           for value, wave in enumerate((1.4, 1.6, 1.9, 2.9), 2027)], default=2028),
    Accessory(295, WHEEL, [
        Value(919001, ("Telaio Klingenburg intero", "Klingenburg housing in one piece"), numbers=(3,)),
        Value(919002, ("Telaio Klingenburg diviso", "Klingenburg housing, divided"), minutes=90, numbers=(4,))]),
    Accessory(197, WHEEL, [
        Value(525, ("Con filtro sull'aria esterna", "With outdoor-air filter"), enables=FILTER_OPTIONS),
        Value(526, ("Senza filtro sull'aria esterna", "No outdoor-air filter"), disables=FILTER_OPTIONS)]),
    Accessory(238, WHEEL, [Value(value, (f"Filtro classe {name}", f"Filter class {name.replace('inox', 'stainless')}"),
                                 numbers=(grade,)) for value, name, grade in FILTER_CLASSES]),
    Accessory(398, WHEEL, [Value(692, ("Celle da 48 mm", "48 mm cells")), Value(693, ("Celle da 98 mm", "98 mm cells"))]),
    Accessory(172, WHEEL, [Value(461, ("Senza manometro", "No pressure gauge")), Value(462, 131160, "MANOMU", 15),
                           Value(463, 131150, "PRESSOSTFILTRI", 15), Value(951, 131170, "MANOMQ", 20),
                           Value(618, 131175, "MANOMQCONT", 25)]),
    porthole(174, WHEEL, 467, 468),
    light(173, WHEEL, 464, 466, 833, 834),
    microswitch(175, WHEEL, 469, 470),
]

# Condition and length: a flat wheel, then an upright one with room to clean it, its filter and its recirculation damper.
LENGTHS = [("=AND(@ISRUOTAORIZ@=1;@ALTRECROT@>0)", "=@ALTRECROT@+200"),
           ("=AND(@ISRUOTAORIZ@=0;@SPESSREC@>0)", "=@SPESSREC@+400+IF(@ACC197@=525;200;0)+@LENSPAZIODX@")]


def standard_side(size):
    """A rotor with about 3 m/s on each half, in its frame."""
    diameter = 1000 * (size.nominal_flow / 3600 / 3 / 0.377) ** 0.5
    return int(round(diameter + 100, -2))


def mounting_kit(size):
    """Rails and gaskets round the wheel's casing."""
    metres = standard_side(size) / 1000
    return f"RECUPROT{size.number}", round(25 + 30 * metres), 919005, round(3 * metres, 1), "NR"


if __name__ == "__main__":
    write_accessories("rotary_exchanger", ACCESSORIES, first_text=919100)
    write_table("catalogue/recuperatore_rotativo.tsv", "IDMacchina LATO VSPACE LARGHEZZA",
                [(size.number, standard_side(size), 25, 0) for size in SIZES])
    write_table("catalogue/formule_lunghezze.rotary_exchanger.tsv", "IDSEZIONE ORDER COND FORMULA",
                [(23, order, *rule) for order, rule in enumerate(LENGTHS, 1)])
    write_table("catalogue/tempi_manodopera.rotary_exchanger.tsv", "IDSEZIONE TEMPO DESCRIZIONE FASE",
                [(23, "=40+45*@NUMPEZZI@*@ALTRECROT@/1000", "Montaggio e sigillatura della ruota", 5)])
    write_table("prices/prezzi.rotary_exchanger.tsv", "CODINTERNO PREZZO IDDESCR PESO UM", map(mounting_kit, SIZES))

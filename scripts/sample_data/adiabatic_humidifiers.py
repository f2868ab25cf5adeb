#!/usr/bin/env python3
"""Writes the accessories, curves, sizes and prices of the pack and the spray humidifiers."""

from itertools import product

from accessories import Accessory, Value, light, porthole, write_accessories
from common import SIZES, write_table

PACK, SPRAY = 18, 19
VELOCITIES = [1.5 + 0.5 * n for n in range(10)]
DEPTHS = {2057: 75, 308: 100, 2058: 125, 594: 150, 309: 200, 689: 300}
CLASSES = {65: 100, 85: 200, 95: 300}  # nominal efficiency: depth
CELL = 600  # mm


def curve(number, name, at_nominal):
    return number, name, *(round(at_nominal * (v / 2.5) ** 1.8, 1) for v in VELOCITIES)


def catalogue_packs():
    """Code, width, height, face in m², whole and half cells."""
    for size in SIZES:
        width, height = size.inner_width // 10 * 10, size.inner_height // 10 * 10
        yield f"{width // 10:03}{height // 10:03}", width, height, width * height / 1e6, width // CELL, int(
            width % CELL >= CELL / 2)


def articles():
    for (code, *_, face, _, _), (grade, depth), water, hand in product(catalogue_packs(), CLASSES.items(),
                                                                       ("C1", "D1"), "LR"):
        yield f"FA6-{grade}-{code}-{water}-0-{hand}", round(420 + (60 + 1.3 * depth) * face), 10370, None, "NR"
    for stages in range(2, 7):
        yield f"CONTROLSTAGE{stages}", 45 * stages, 923520, None, "NR"
    for suffix in ("", "_ENG"):
        yield "PACCOEVAPORANTE" + suffix, 260, 923521, 20, "MQ"
        yield "RAMPAUGELLI" + suffix, 140, 923522, 9, "MQ"
    yield "POMPAPACCO", 190, 131130, 6, "NR"
    yield "VALVOLAPACCO", 75, 923523, 1, "NR"
    yield "RADDRIZZATORE", 85, 923524, None, "MQ"
    yield "UMIDIF_UGELL0_PERDERE", 240, 99040, None, "NR"
    yield "UMIDIF_UGELL0_SINGOL0", 780, 99030, None, "NR"


def separators(ids, numbers=lambda curve, text: (None, None, text)):
    """In plastic, galvanised steel, aluminium and the two stainless steels."""
    kinds = [(99, 100210), (98, 100205), (97, 100211), (97, 100200), (97, 100201)]
    return [Value(value, text, numbers=numbers(curve, text)) for value, (curve, text) in zip(ids, kinds)]


write_table("catalogue/humidifiers/munters.tsv", "CODICEDIM A B LEN65 LEN85 LEN95 PESO65 PESO85 PESO95 NCELLEINT NCELLEMEZZE",
            [(code, width, height, *(430 + depth for depth in CLASSES.values()),
              *(round(25 + (10 + 0.14 * depth) * face) for depth in CLASSES.values()), whole, half)
             for code, width, height, face, whole, half in catalogue_packs()])
write_table("catalogue/humidifiers/perdite_di_carico_var.adiabatic.tsv",
            "IDSEZIONE DESCRIZIONE " + " ".join(f"V{v * 10:.0f}" for v in VELOCITIES),
            [curve(number, f"Evaporative pack, {depth} mm", 0.32 * depth)
             for number, depth in [(38, 75), (18, 100), (48, 125), (68, 150), (118, 200), (318, 300)]] +
            [curve(19, "One bank of nozzles", 15), curve(119, "Two banks of nozzles", 28)])
write_table("catalogue/humidifiers/formule_lunghezze.adiabatic.tsv", "IDSEZIONE COND FORMULA",
            [(PACK, "=@LENFISAIR@>0", "=MAX(@LENCATALOGO@;@LENFISAIR@+150)")])
# The calculator quotes its own price. A pack of the catalogue has a length but no price, any other has neither.
FROM_CATALOGUE = "=AND(@PACCOFISAIR@<=0;@LENFISAIR@>0)"
write_table("catalogue/humidifiers/lamierati.adiabatic.tsv", "IDSEZIONE TIPO CODICE ORDER Q15 COND", [
    (PACK, 1, "=CODMUNTERS", 11, 1, FROM_CATALOGUE),
    (PACK, 1, "=CONTROLSTAGE", 12, 1, FROM_CATALOGUE),
    (PACK, 1, "PACCOEVAPORANTE", 13, "=@AREAPACCO@*@LENPACCO@/100", "=@LENFISAIR@=0"),
    (SPRAY, 1, "RAMPAUGELLI", 11, "=IF(@ACC165@=445;2;1)*@BASE1@*@ALT1@/1000000", None)])
write_table("catalogue/humidifiers/tempi_manodopera.adiabatic.tsv", "IDSEZIONE TEMPO DESCRIZIONE FASE",
            [(PACK, "=40+15*@AREAPACCO@", "Montaggio del pacco evaporante", 5),
             (SPRAY, "=90+30*@BASE1@*@ALT1@/1000000", "Montaggio di rampe e separatori", 5)])
write_table("prices/prezzi.adiabatic_humidifiers.tsv", "CODINTERNO PREZZO IDDESCR PESO UM", articles())

pack_light = light(150, (PACK,), 387, 389, 825, 826)
pack_light.values.insert(1, Value(388, 102440, minutes=10))
write_accessories("adiabatic_humidifiers", [
    Accessory(118, (PACK,), [Value(value, (f"Pacco da {depth} mm", f"Pack {depth} mm deep"))
                             for value, depth in DEPTHS.items()], default=308),
    Accessory(66, (PACK,), [Value(180, 168100, "POMPAPACCO", 30), Value(179, 168090, "VALVOLAPACCO", 15)]),
    Accessory(68, (PACK,), [Value(956, 923525, numbers=(None, None, 923525)),
                            Value(902, 923526, numbers=(None, None, 923526)),
                            *separators((602, 604, 185, 186, 701), lambda curve, text: (None, curve, text))]),
    porthole(101, (PACK,), 272, 273),
    pack_light,
    Accessory(165, (SPRAY,), [Value(444, ("Un banco di ugelli", "One bank of nozzles"), numbers=(1500,)),
                              Value(445, ("Due banchi di ugelli contrapposti", "Two opposed banks of nozzles"),
                                    numbers=(2100,))]),
    Accessory(71, (SPRAY,), [Value(193, 168100, minutes=60), Value(192, 168090)]),
    Accessory(73, (SPRAY,), separators((725, 197, 198, 199, 724), lambda curve, text: (170, curve, text)), default=199),
    Accessory(227, (SPRAY,), [
        Value(value, (f"Secondo separatore in {it}", f"Second separator in {en}"), numbers=(None, curve))
        for value, curve, it, en in [(741, 99, "materiale plastico", "plastic"),
                                     (737, 98, "acciaio zincato", "galvanised steel"),
                                     (738, 97, "alluminio", "aluminium"),
                                     (739, 97, "acciaio inox AISI 304", "stainless steel 304"),
                                     (740, 97, "acciaio inox AISI 316", "stainless steel 316")]], print_always=True),
    Accessory(214, (SPRAY,), [Value(923501, ("Senza raddrizzatore di flusso", "No flow straightener")),
                              Value(599, 923524, "=?RADDRIZZATORE?*@BASE1@*@ALT1@/1000000", 20)]),
    porthole(99, (SPRAY,), 268, 269),
    light(148, (SPRAY,), 923502, 384, 827, 828),
], first_text=923600)

#!/usr/bin/env python3
"""Writes the silencers: their accessories, attenuation, pressure drop, layouts and prices."""

from accessories import Accessory, Value, write_accessories
from common import SIZES, write_table
from common_sections import write_pressure_drops

SILENCER = (20,)
LENGTHS = {224: 600, 606: 1000, 226: 1200, 441: 1500}  # by accessory value
COUNTING_GAP = 170  # the setting DISTSETTIMAX

# Accessory value: thickness, first digits of the code, attenuation in dB/m at a gap of about 120 mm.
BAFFLES = {815: (200, 710, (3, 7, 16, 26, 33, 27, 17, 12)), 958: (300, 711, (5, 11, 20, 27, 30, 24, 15, 11))}
END_EFFECT = (1, 1, 2, 4, 5, 5, 4, 4)  # dB, whatever the length
FLANKING_LIMIT = 50  # dB

# The galvanised frame and the glass-fleece facing come with the baffles; the others are charged on top.
FRAME_METRES = "*@NSETTI@*2*(@LSETTO@+@HSETTO@)/1000"  # round each baffle
FACE_SQUARE_METRES = "*@NSETTI@*2*@LSETTO@*@HSETTO@/1000000"  # both faces of each baffle
NOSE_METRES = "*@NSETTI@*@HSETTO@/1000"
EXTRAS = {  # price code: accessory value, price, unit
    "TELAIOSETTOINOX304": (228, 9.8, "MT"), "TELAIOSETTOALU": (869, 4.2, "MT"), "TELAIOSETTOINOX316": (870, 14.5, "MT"),
    "FILMRETESETTO": (256, 7.6, "MQ"), "TESTATASETTO": (873, 11.0, "MT")}


def extra(code, quantity):
    return f"=?{code}?{quantity}"


ACCESSORIES = [
    Accessory(83, SILENCER, [Value(value, (f"Setti lunghi {mm} mm", f"Baffles {mm} mm long"), "@PRICESIL@", 30, (mm, 0, digit))
                             for digit, (value, mm) in enumerate(LENGTHS.items(), 1)], default=606),
    Accessory(233, SILENCER, [Value(value, (f"Setti spessi {mm} mm", f"Baffles {mm} mm thick"), numbers=(mm, 0, code))
                              for value, (mm, code, _) in BAFFLES.items()]),
    Accessory(84, SILENCER, [Value(227, ("Telai dei setti zincati", "Galvanised baffle frames")),
                             Value(228, ("Telai dei setti in inox AISI 304", "Baffle frames of stainless steel 304"),
                                   extra("TELAIOSETTOINOX304", FRAME_METRES)),
                             Value(869, ("Telai dei setti in alluminio", "Aluminium baffle frames"),
                                   extra("TELAIOSETTOALU", FRAME_METRES)),
                             Value(870, ("Telai dei setti in inox AISI 316", "Baffle frames of stainless steel 316"),
                                   extra("TELAIOSETTOINOX316", FRAME_METRES))]),
    Accessory(85, SILENCER, [Value(255, ("Rivestimento in velo di vetro", "Faced with glass fleece"), disables=(241,)),
                             Value(256, ("Rivestimento con film e rete", "Faced with film and mesh"),
                                   extra("FILMRETESETTO", FACE_SQUARE_METRES), enables=(241,))]),
    Accessory(241, SILENCER, [Value(872, ("Setti con testata piana", "Flat-ended baffles")),
                              Value(873, ("Setti con testata arrotondata", "Round-nosed baffles"),
                                    extra("TESTATASETTO", NOSE_METRES))], disabled=True),
]


def baffle_count(size, thickness):
    return size.inner_width // (thickness + COUNTING_GAP) + 1


def layout(size, thickness, length):
    count = baffle_count(size, thickness)
    gap = size.inner_width / count - thickness
    return size.number, round(gap), round(gap / 2), count, thickness, length


def price(size, length):
    count = baffle_count(size, 200)
    return round(count * (14 + 42 * length / 1000 * size.inner_height / 1000), 2)


if __name__ == "__main__":
    models = [(code * 10 + digit, thickness, length, per_metre)
              for thickness, code, per_metre in BAFFLES.values() for digit, length in enumerate(LENGTHS.values(), 1)]
    write_table("catalogue/attenuazioni_sez.silencer.tsv", "IDATT CODICE HZ63 HZ125 HZ250 HZ500 HZ1000 HZ2000 HZ4000 HZ8000",
                [(code, code, *(min(FLANKING_LIMIT, round(end + db * length / 1000)) for end, db in zip(END_EFFECT, per_metre)))
                 for code, _, length, per_metre in models])
    # On the velocity between the baffles: entry and exit, and friction. Curve 20 is on the face velocity.
    write_pressure_drops("silencer", [(20, "Silencer", 8)] + [(code, f"Baffles {thickness} x {length}", 1.0 + 0.8 * length / 1000)
                                                              for code, thickness, length, _ in models])
    write_table("catalogue/silenziatori.tsv", "IDAHU DISTSETTI DISTINIZIALE NSETTI SPESSSETTO LEN",
                [layout(size, thickness, length) for size in SIZES for _, thickness, length, _ in models])
    value_texts = {value.id: value.text for accessory in ACCESSORIES for value in accessory.values}
    texts = write_accessories("silencer", ACCESSORIES, first_text=920300)
    write_table("prices/prezzi.silencer.tsv", "CODINTERNO PREZZO IDDESCR UM",
                [(f"SILENZIATORE{length}{size.number}", price(size, length), 20472, "NR")
                 for length in LENGTHS.values() for size in SIZES]
                + [(code, euros, texts[value_texts[value]], unit) for code, (value, euros, unit) in EXTRAS.items()])
    write_table("catalogue/formule_lunghezze.silencer.tsv", "IDSEZIONE FORMULA", [(20, "=@LSETTO@+150")])

#!/usr/bin/env python3
"""Writes the plate heat exchanger's section: its accessories, standard packs, prices and print pictures."""

from accessories import Accessory, Value, light, microswitch, porthole, write_accessories
from common import DATA, SIZES, write_table

PLATE = (22,)
FILTER_OPTIONS = (237, 385, 153)
ELIMINATOR_CURVE = 500

# value, name, the EFFICIENZA of its cells
FILTER_CLASSES = [(849, "G4", 6), (857, "G3", 16), (851, "G2", 5), (850, "G2 inox", 11), (852, "M5", 10),
                  (853, "M6", 1), (854, "F7", 2), (855, "F8", 3), (856, "F9", 4)]
PITCHES = [("minimo", "Finest"), ("extra fine", "Extra-fine"), ("molto fine", "Very fine"), ("fine", "Fine"),
           ("stretto", "Close"), ("medio", "Medium"), ("largo", "Wide"), ("molto largo", "Very wide"),
           ("massimo", "Widest")]

ACCESSORIES = [
    Accessory(86, PLATE, [Value(230, ("Unità in linea", "In-line unit"), "@PRICERECSECT@"),
                          Value(231, ("Unità sovrapposta", "Stacked unit"), "@PRICERECSECT@")]),
    Accessory(89, PLATE, [Value(237, 98400, minutes=30), Value(236, 98401)]),
    Accessory(87, PLATE, [Value(232, 131235), Value(233, 131230)]),
    Accessory(88, PLATE, [Value(234, ("Sigillatura standard", "Standard sealing")), Value(235, 131240)]),
    Accessory(186, PLATE, [Value(499, ("Un pacco", "Single pack")),
                           Value(500, ("Due pacchi in serie", "Two packs in series"), "@BRANCH45@", 90)]),
    Accessory(253, PLATE, [Value(909, ("Pacco a flussi incrociati", "Cross-flow pack")),
                           Value(910, ("Pacco in controcorrente", "Counter-flow pack"))]),
    Accessory(355, PLATE, [Value(3015, ("Passo delle piastre automatico", "Automatic plate pitch"))] + [
        Value(value, (f"Passo delle piastre {italian}", f"{english} plate pitch"))
        for value, (italian, english) in enumerate(PITCHES, 3016)]),
    Accessory(382, PLATE, [Value(3134, ("Piastre per pressioni normali", "Plates for normal pressures")),
                           Value(3135, ("Piastre rinforzate per alte pressioni", "Plates reinforced for high pressures"))]),
    Accessory(384, PLATE, [Value(3138, ("Serie standard", "Standard series")), Value(3139, ("Serie V", "Series V"))]),
    Accessory(152, PLATE, [
        Value(392, ("Telaio del pacco zincato", "Galvanised pack frame")),
        Value(393, ("Telaio del pacco verniciato", "Painted pack frame"), "=?TELAIORECVERN?*@DIAGREC@/1000"),
        Value(394, ("Telaio del pacco in acciaio inox", "Stainless pack frame"), "=?TELAIORECINOX?*@DIAGREC@/1000")]),
    Accessory(244, PLATE, [
        Value(881, ("Senza separatore di gocce", "No droplet eliminator")),
        Value(882, 102380, "=?SEPGOCCEREC?*@LATOREC@*@LUNGRECTOT@/1000000", 25, (ELIMINATOR_CURVE,))]),
    Accessory(204, PLATE, [
        Value(552, ("Con filtro sull'aria esterna", "With outdoor-air filter"), enables=FILTER_OPTIONS),
        Value(553, ("Senza filtro sull'aria esterna", "No outdoor-air filter"), disables=FILTER_OPTIONS)]),
    Accessory(237, PLATE, [Value(value, (f"Filtro classe {name}", f"Filter class {name.replace('inox', 'stainless')}"),
                                 numbers=(grade,)) for value, name, grade in FILTER_CLASSES]),
    Accessory(385, PLATE, [Value(690, ("Celle da 48 mm", "48 mm cells")), Value(691, ("Celle da 98 mm", "98 mm cells"))]),
    Accessory(153, PLATE, [Value(395, ("Senza manometro", "No pressure gauge")), Value(396, 131160, "MANOMU", 15),
                           Value(397, 131150, "PRESSOSTFILTRI", 15), Value(432, 131170, "MANOMQ", 20),
                           Value(616, 131175, "MANOMQCONT", 25)]),
    porthole(155, PLATE, 401, 402),
    light(154, PLATE, 398, 400, 831, 832),
    microswitch(156, PLATE, 403, 404),
]


def standard_pack(size):
    """As wide as the casing allows, with plates that give about 2 m/s. Any pitch will do."""
    width = (size.inner_width - 50) // 50 * 50
    side = max(round(size.nominal_flow / 3600 / 2 / width * 1e6, -2), 400)
    return size.number, width, int(side), 1, 0


def prices():
    """Code, price, text, kg. The mounting kit is guides and gaskets along the four edges of the pack."""
    yield from [("TELAIORECVERN", 70, 918501, 0), ("TELAIORECINOX", 190, 918502, 0), ("SEPGOCCEREC", 165, 102380, 14)]
    for size in SIZES:
        metres = size.inner_width / 1000
        yield f"RECUPSTATICO{size.number}", round(20 + 32 * metres), 918503, round(3.2 * metres, 1)
        yield f"BRANCH45_{size.number}", round(30 + 45 * metres), 918504, round(6 * metres, 1)


def write_pictures():
    def picture(outline, plates):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="100" viewBox="0 0 120 100">'
                f'<g fill="none" stroke-linejoin="round"><path d="{outline}" stroke="#14507a" fill="#eef3f7"/>'
                f'<path d="{plates}" stroke="#9aa5b1" stroke-width="0.6"/>'
                '<path d="M24 14L96 86m-9 -2l9 2l-2 -9" stroke="#2f7fc1" stroke-width="2"/>'
                '<path d="M24 86L96 14m-9 2l9 -2l-2 9" stroke="#d1495b" stroke-width="2"/></g></svg>\n')

    folder = DATA / "pictures" / "print"
    (folder / "bpr_heatexc_stat.svg").write_text(
        picture("M60 8L102 50L60 92L18 50Z", "".join(f"M{18 + n} {50 - n}l42 42" for n in range(6, 42, 6))))
    (folder / "bpr_heatexc_stat-vodev.svg").write_text(
        picture("M38 22H82L110 50L82 78H38L10 50Z", "".join(f"M38 {y}H82" for y in range(29, 78, 7))))


if __name__ == "__main__":
    write_accessories("plate_exchanger", ACCESSORIES, first_text=918600)
    write_table("catalogue/recuperatore_statico.tsv", "IDMacchina LARGHEZZA LATO NPACCHI PASSO", map(standard_pack, SIZES))
    write_table("prices/prezzi.plate_exchanger.tsv", "CODINTERNO PREZZO IDDESCR PESO UM", [(*row, "NR") for row in prices()])
    write_table("catalogue/tempi_manodopera.plate_exchanger.tsv", "IDSEZIONE TEMPO DESCRIZIONE FASE",
                [(22, "=45+40*@NRECSERIE@*@LATOREC@*@LUNGRECTOT@/1000000", "Montaggio e sigillatura del pacco", 5)])
    write_pictures()

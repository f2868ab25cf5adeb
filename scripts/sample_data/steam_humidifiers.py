#!/usr/bin/env python3
"""Writes the steam producers, their distributors, the pressurised-water parts and the section's accessories."""

from math import ceil, sqrt

from accessories import Accessory, Value, light, porthole, write_accessories
from common import SIZES, write_table
from common_sections import write_pressure_drops

STEAM = (17,)
KW_PER_KG_H = 0.75
THREE_PHASE, EITHER, SINGLE_PHASE = 0, 1, 2

# COSTRUTTORE, prefix of the model, price factor, largest single-phase producer
RANGES = [(0, "VE", 1.0, 5), (1, "SE", 0.92, 3), (99, "VR", 1.55, 5), (100, "SR", 1.45, 3)]
FLOWS = [2, 3, 5, 8, 10, 15, 18, 25, 35, 45, 65, 90, 120, 180, 240]
LENGTHS = [350, 450, 650, 850, 1050, 1250, 1650, 2050]
CAPACITY = {22: 5, 30: 18, 40: 45}  # kg/h of one distributor, by its diameter
NETWORK = {25: 30, 50: 30, 100: 40, 200: 40, 480: 50}  # flow: diameter
FIRST_FLOW_TEXT = 923200


ACCESSORIES = [
    Accessory(78, STEAM, [Value(471, 20315, "@PRICEGSMM@", 90, enables=(292,)),
                          Value(210, 20310, "@PRICEGSMM@", 60, disables=(292,)),
                          Value(509, 356025, "@PRICEGSMM@", 120, disables=(292,)),
                          Value(209, 102230, disables=(292,))]),
    Accessory(292, STEAM, [Value(2060, ("Produttore a elettrodi immersi", "Immersed-electrode producer")),
                           Value(2061, ("Produttore a resistenze", "Producer with heating elements"))], print_always=True),
    Accessory(243, STEAM, [Value(9230 + n, (f"Tratto di assorbimento {mm} mm", f"Absorption length {mm} mm"), numbers=(mm, 50))
                           for n, mm in enumerate((600, 800, 1000, 1250, 1500))], default=9232, print_always=True),
    Accessory(80, STEAM, [
        Value(565, 923030, numbers=(0, 0, 923030)),
        *(Value(value, text, minutes=20, numbers=(depth, curve, description))
          for value, text, depth, curve, description in [
              (713, 18042, 100, 99, 100210), (714, 18043, 100, 99, 100210), (715, 18044, 100, 99, 100210),
              (214, 100205, 130, 98, 0), (215, 100211, 130, 0, 0), (216, 100200, 130, 0, 0), (532, 100201, 130, 0, 0)])]),
    porthole(97, STEAM, 264, 265),
    light(146, STEAM, 378, 379, 829, 830),
]


def diameter(flow):
    return min((d for d, capacity in CAPACITY.items() if flow <= capacity), default=40)


def producers():
    for maker, prefix, factor, largest_single in RANGES:
        for flow in FLOWS:
            supply = SINGLE_PHASE if flow < 3 else EITHER if flow <= largest_single else THREE_PHASE
            power = flow * KW_PER_KG_H
            cylinders = ceil(flow / 65)
            # Those that take either supply state the higher current.
            current = 1000 * power / (400 * sqrt(3) if supply == THREE_PHASE else 230)
            yield dict(maker=maker, model=f"{prefix}{flow:03}", flow=flow, supply=supply, power=round(power, 2),
                       current=round(current, 1), cylinders=cylinders, weight=round(12 + 2.2 * flow ** 0.8),
                       distributors=ceil(flow / CAPACITY[diameter(flow)]), price=factor * (380 + 72 * flow ** 0.8))


def network_distributors():
    for kind in (1, 2):
        for flow, pipe in NETWORK.items():
            for length in LENGTHS:
                yield flow, 1.25 * flow if flow <= 100 else 125, f"DRV{kind}-{flow:03}-{length:04}", length, kind, pipe


def prices():
    """Code, euro, text, description, unit."""
    for size in SIZES:
        yield f"HUMIDIFIER{size.number}", 20 + 14 * size.inner_width / 1000, 923031, None, "NR"
    for p in producers():
        supplies = {THREE_PHASE: "T", EITHER: "MT", SINGLE_PHASE: "M"}[p["supply"]]
        for suffix in [""] if p["maker"] >= 99 else [f"-{s}" for s in supplies]:
            yield f"PRODUTTORE-{p['model']}{suffix}", p["price"], 923032, None, "NR"
    for pipe in CAPACITY:
        for length in LENGTHS:
            yield f"DISTRIBUTOREVAPORE-{length}-{pipe}", 18 + pipe * (0.5 + 1.3 * length / 1000), 923033, None, "NR"
        for maker in (0, 1):
            yield f"TUBOVAPORE-{pipe}-{maker}", 0.45 * pipe, 923034, None, "MT"
    for length in sorted({size.inner_width + 120 for size in SIZES} - set(LENGTHS)):
        yield f"DISTRIBUTOREVAPORE-{length}-40", 85, 923033, None, "NR"
    yield "TUBOCONDENSA-7-0", 3, 923035, None, "MT"
    for flow, _, code, length, kind, pipe in network_distributors():
        yield code, 90 + pipe * (1.5 + 3 * length / 1000) + (kind - 1) * (210 + flow), 923033, f"AISI 304 DN{pipe}", "NR"

    for flow in (60, 120, 200, 320, 500):
        for material, factor in (("B", 1), ("X", 1.35)):
            yield f"HFP{flow}{material}", factor * (2300 + 55 * flow ** 0.65), 923040, None, "NR"
    for code, euro, text, unit in [
        ("FOG-UGELLO-28", 14, 923041, "NR"), ("FOG-UGELLO-40", 15, 923041, "NR"), ("FOG-COLLETTORE", 38, 923042, "MT"),
        ("FOG-VALVOLA", 85, 923043, "NR"), ("FOG-SCARICO", 60, 923044, "NR"), ("FOG-TELAIO", 32, 923045, "MT"),
        ("FOG-SMORZATORE", 160, 507377, "NR"), ("FOG-PREMONTAGGIO", 70, 923046, "NR"),
        ("FOG-PREMONTAGGIO-COLL", 12, 923046, "NR"), ("ASDH100000", 75, 507364, "NR"), ("ASDH200000", 120, 507365, "NR"),
        ("UAKT100000", 70, 507367, "NR"), ("UAKT200000", 165, 507368, "NR")]:
        yield code, euro, text, None, unit


def standard_flows(size):
    """The producers nearest to 3 and 5 g/kg at the nominal air flow."""
    return sorted({min(FLOWS[1:], key=lambda flow: abs(flow - size.nominal_flow * 1.2 * added / 1000)) for added in (3, 5)})


def numbered(rows):
    return [(number, *row) for number, row in enumerate(rows, 1)]


if __name__ == "__main__":
    write_accessories("steam_humidifiers", ACCESSORIES, first_text=923100, first_order=-20)
    write_pressure_drops("steam_humidifiers", [(17, "Steam humidifier", 1.5)])
    write_table("catalogue/steam/produttori.tsv",
                "IDPRODUTTORE NDISTRIBUTORI MODELLO NCILINDRI COSTRUTTORE MONOFASE PORTATA PESO POTENZA TENSIONE FREQUENZA "
                "CORRENTE LARGHEZZA ALTEZZA PROFONDITA",
                numbered((p["distributors"], p["model"], p["cylinders"], p["maker"], p["supply"], p["flow"], p["weight"],
                          p["power"], 400 if p["supply"] == THREE_PHASE else 230, 50, p["current"],
                          (370 if p["flow"] <= 18 else 550) * p["cylinders"], 720 if p["flow"] <= 18 else 850,
                          280 if p["flow"] <= 18 else 420) for p in producers()))
    write_table("catalogue/steam/distributori.tsv", "ID IDPRODUTTORE LUNG DIAMETRO PORTATA NUMERO",
                numbered((number, length, diameter(p["flow"]), CAPACITY[diameter(p["flow"])], p["distributors"])
                         for number, p in enumerate(producers(), 1) if p["maker"] in (0, 99) for length in LENGTHS))
    write_table("catalogue/steam/distributorirete.tsv", "ID PORTMIN PORTATA CODICE LEN TIPO DIAMETRO",
                numbered(network_distributors()))
    write_table("catalogue/steam/umidificatore_std.tsv", "IDPRODUTTORESTD PORTATA IDDESCR IDMACCHINA",
                numbered((flow, FIRST_FLOW_TEXT + FLOWS.index(flow), size.number)
                         for size in SIZES for flow in standard_flows(size)))
    write_table("texts/steam_flows.tsv", "id it en",
                [(FIRST_FLOW_TEXT + n, f"Produttore da {flow} kg/h", f"{flow} kg/h producer") for n, flow in enumerate(FLOWS)])
    write_table("prices/prezzi.steam_humidifiers.tsv", "CODINTERNO PREZZO IDDESCR DESCRIZIONE UM",
                [(code, round(euro), *rest) for code, euro, *rest in prices()])

#!/usr/bin/env python3
"""Writes what coil sections and electric heaters read. Needs a C++ compiler, for the table of performances."""

from accessories import Accessory, Value, write_accessories
from coil_ratings import BEA_COLUMNS, performances
from common import DATA, SIZES, write_table
from electric_heaters import HEATER_COLUMNS, heater_article, heater_powers, heater_rows

EVAPORATOR, CONDENSER, COOLER, HEATER, ELECTRIC = 1, 2, 3, 4, 5
ALL_COILS = (EVAPORATOR, CONDENSER, COOLER, HEATER, 29)
VELOCITIES = [v / 2 for v in range(3, 13)]


def face(size):
    return size.passage_width * size.passage_height / 1e6


def rated_coils():
    """A change-over coil in each size, as wide and high as its air passage, at half to 1.4 times its nominal flow."""
    for size in SIZES:
        yield size.number, size.passage_width, size.passage_height, \
            [round(size.nominal_flow * share, -1) for share in (0.5, 0.9, 1.4)]


def heaters():
    """Each size has those for a rise of about 5 to 50 K. The widest is preferred, so no two frames share a width."""
    for size in SIZES:
        width = size.passage_width - 10 * sum(s.passage_width == size.passage_width for s in SIZES[size.number:])
        for power in heater_powers(size.nominal_flow):
            yield size, power, width, f"E{size.number:02}-{power:03}"


def articles():
    for size in SIZES:
        # A row of tubes with its fins; the frame and the manifolds are bought by the metre.
        yield f"BATTERIAFREDDA{size.number}", round(14 + 98 * face(size)), 912030, None, "NR"
        yield f"BATTERIACALDA{size.number}", round(14 + 92 * face(size)), 912030, None, "NR"
        yield f"BATTERIAELETTRICA{size.number}", round(200 + 1300 * face(size)), 10240, round(5 + 45 * face(size)), "NR"
    for suffix in ("", "_ENG"):
        yield "TELAIOBATTERIA" + suffix, 46, 912031, None, "MT"
        yield "TERMOSTATOANTIGELO" + suffix, 68, 90890, 0.6, "NR"
    for code, inches in dict(zip("0012 0304 0100 0114 0112 0200 0212 0300 0400 0500".split(),
                                 (0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4, 5))).items():
        yield "GHIERA" + code, round(1.5 + 1.8 * inches, 1), 912032, None, "NR"
    for size, power, _, code in heaters():
        yield heater_article(code, face(size), power)
    yield "COSTOSTADIO", 38, 545842, None, "NR"
    yield "BATELETBASE", 260, 14661, 14, "NR"
    yield "COSTOKW", 22, 14662, None, "NR"
    yield "TERMBATTELAUTO", 24, 13180, None, "NR"
    yield "TERMBATTELMAN", 32, 13185, None, "NR"
    yield "RESISTALETTATE", 90, 13190, None, "NR"
    yield "RESISTINOX", 160, 13195, None, "NR"
    yield "QUADROBATTEL", 420, 29088, 12, "NR"


def bought_parts():
    """The built-in calculation gives no price, so its coils are priced here; the other makers quote their own."""
    supplied = "=@SOLOPREDISP@=0"
    built_in = "=AND(@COSTRCOIL@=1;@SOLOPREDISP@=0)"
    for section, pack in ((COOLER, "=@PRICEBATTF@"), (HEATER, "=@PRICEBATTC@")):
        yield section, 1, pack, 11, "=@RANGHI@", built_in
        yield section, 1, "TELAIOBATTERIA", 12, "=(@BASE1@+@ALT1@)/500", built_in
    for section in ALL_COILS:
        yield section, 1, "=CODGCOLLIN", 13, "=@NCOLLIN@", supplied
        yield section, 1, "=CODGCOLLOUT", 14, "=@NCOLLOUT@", supplied
        yield section, 1, "TERMOSTATOANTIGELO", 15, 1, "=@TERMOBATT@>0"


def curve(number, name, at_nominal, exponent):
    return number, name, *(round(at_nominal * (v / 2.5) ** exponent, 1) for v in VELOCITIES)


write_table("catalogue/coils/bea.tsv", BEA_COLUMNS, performances(rated_coils()))
write_table("catalogue/coils/batterie_elettriche.tsv", HEATER_COLUMNS,
            heater_rows([(power, width, size.passage_height, code) for size, power, width, code in heaters()], 1))
write_table("catalogue/coils/lunghezze_batteria_elettrica.tsv", "NUMSTADI LEN", [(2, 400), (4, 500), (6, 600)])
write_table("catalogue/coils/separatoribatterie.tsv", "ID DESCRIZIONE IDDESCR VELMIN VELMAX IDPERDITE IDDESCRSTAMPA SPESSORE",
            [(0, "None", 912040, 0, 2.5, 0, 0, 0),
             (1, "Polypropylene", 912041, 0, 4, 99, 98181, 100),
             (2, "Stainless steel 304", 912042, 0, 4.5, 97, 98150, 130),
             (4, "Aluminium", 912043, 0, 4.5, 97, 98170, 130),
             (5, "Galvanised steel", 912044, 0, 4, 98, 98160, 130),
             (6, "Stainless steel 316", 912045, 0, 4.5, 97, 98155, 130)])
write_table("catalogue/coils/perdite_di_carico_var.tsv",
            "IDSEZIONE DESCRIZIONE " + " ".join(f"V{v * 10:.0f}" for v in VELOCITIES),
            [curve(1, "Direct-expansion coil of four rows, wet", 85, 1.7),
             curve(2, "Condenser coil of four rows, dry", 60, 1.7),
             curve(3, "Cooling coil of four rows, wet", 85, 1.7), curve(4, "Coil of four rows, dry", 60, 1.7),
             curve(5, "Electric heater", 14, 1.9), curve(97, "Metal droplet separator", 24, 2),
             curve(98, "Galvanised droplet separator", 27, 2), curve(99, "Plastic droplet separator", 18, 2)])
write_table("catalogue/coils/formule_lunghezze.tsv", "IDSEZIONE COND FORMULA",
            [(section, "=@RANGHI@>0", "=@TELAIO@+@SPESSEP@+200") for section in (EVAPORATOR, COOLER)] +
            [(section, "=@RANGHI@>0", "=@TELAIO@+130+100*@TERMOBATT@") for section in (CONDENSER, HEATER)])
write_table("catalogue/coils/lamierati.tsv", "IDSEZIONE TIPO CODICE ORDER Q15 COND", bought_parts())
write_table("catalogue/coils/tempi_manodopera.tsv", "IDSEZIONE COND TEMPO DESCRIZIONE FASE",
            [(section, "=@SOLOPREDISP@=0", "=20+(8+2*@RANGHI@)*@BASE1@*@ALT1@/1000000", "Montaggio della batteria", 5)
             for section in ALL_COILS] +
            [(section, "=@SEPARATORE@>0", "=10+6*@BASE1@*@ALT1@/1000000", "Montaggio del separatore di gocce", 5)
             for section in (1, COOLER, 29)] +
            [(ELECTRIC, None, "=25+10*@AREABATTERIA@+8*@NSTADI@", "Montaggio e cablaggio della batteria elettrica", 5)])
write_table("prices/prezzi.coils.tsv", "CODINTERNO PREZZO IDDESCR PESO UM", articles())
write_accessories("electric_heater", [
    Accessory(235, (ELECTRIC,), [Value(912001, ("Termostato di sicurezza di serie", "Standard safety thermostat")),
                                 Value(845, 13180, "TERMBATTELAUTO", 10), Value(846, 13185, "TERMBATTELMAN", 10)]),
    Accessory(236, (ELECTRIC,), [Value(912002, ("Resistenze corazzate lisce", "Plain sheathed elements")),
                                 Value(847, 13190, "RESISTALETTATE"), Value(848, 13195, "RESISTINOX")]),
    Accessory(383, (ELECTRIC,), [Value(912003, ("Alimentazione 400 V trifase", "400 V three-phase supply"), numbers=(-1,)),
                                 Value(3136, ("Alimentazione 415 V trifase", "415 V three-phase supply"), numbers=(1,)),
                                 Value(3137, ("Alimentazione 240 V monofase", "240 V single-phase supply"), numbers=(2,))]),
    Accessory(440, (ELECTRIC,), [Value(912004, ("Senza quadro di comando", "No control panel")),
                                 Value(3273, 29088, "QUADROBATTEL", 45)]),
], first_text=912100)

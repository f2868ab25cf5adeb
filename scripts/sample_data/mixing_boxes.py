#!/usr/bin/env python3
"""Writes the dampers' limits, standard sizes and accessories, and the lengths of the mixing boxes."""

from accessories import Accessory, Value, write_accessories
from common import SIZES, write_table
from common_sections import write_pressure_drops

FIRST, SECOND, MIDDLE, RECOVERY = (6, 7), (8,), (28,), (27,)
RECIRCULATION_CURVE, HOOD_CURVE = 250, 251

END = ("Apertura frontale", "Opening in the end face")
TOP = ("Apertura superiore", "Opening in the roof")
SIDE = ("Apertura sul lato ispezioni", "Opening on the access side")
FAR_SIDE = ("Apertura sul lato opposto", "Opening opposite the access side")
BOTTOM = ("Apertura inferiore", "Opening in the floor")
JOINT = ("Giunto antivibrante", "Flexible connection")
HOOD = ("Cuffia antipioggia", "Rain hood")
FLANGE = ("Flangia per canale", "Duct flange")

# Price formulas of a mixing box's damper, of which an opening may have two side by side
EACH = "*MAX(1;@NSERR_COMM@)"
TIGHT_PRICE = "=?SERRTENUTA?*(0.25+@AREA_SERR_COMM@)" + EACH
SERVO_PRICE = "=?@SRVCODE1@?" + EACH
JOINT_PRICE = "=?@GIUNTO@?" + EACH
HOOD_PRICE = "=?CUFFIAMQ?*(0.4+2*@AREALATCUFFIA@/1000+@BCUFFIA@*@LCUFFIAOBLIQUO@/1000000)" + EACH
FLANGE_PRICE = "=?FLANGIASERR?" + EACH


def position(accessory, sections, *faces):
    return Accessory(accessory, sections, [Value(*face) for face in faces])


def kind(accessory, sections, outside, none, inside, needs):
    return Accessory(accessory, sections, [
        Value(outside, ("Serranda esterna", "External damper"), enables=needs),
        Value(inside, ("Serranda interna", "Internal damper"), minutes=15, enables=needs),
        Value(none, ("Apertura senza serranda", "Opening without damper"), disables=needs),
    ])


def tightness(accessory, sections, plain, tight, code=TIGHT_PRICE):
    return Accessory(accessory, sections, [
        Value(plain, ("Tenuta standard, classe 2", "Standard leakage, class 2")),
        Value(tight, ("Serranda a tenuta, classe 4", "Tight shut-off damper, class 4"), code),
    ])


def control(accessory, sections, shaft, manual):
    return Accessory(accessory, sections, [
        Value(shaft, ("Predisposta per servomotore", "Spindle for an actuator")),
        Value(manual, ("Comando manuale", "Hand lever"), minutes=5),
    ])


def servo(accessory, sections, none, on_off, modulating, first_special, code):
    """The section itself prices the two usual kinds; only the others have a code."""
    special = [("Servomotore modulante con ritorno a molla", "Modulating actuator with spring return"),
               ("Servomotore a tre punti", "Three-point actuator"),
               ("Servomotore on/off 230 V", "On/off actuator, 230 V"),
               ("Servomotore a tre punti 230 V", "Three-point actuator, 230 V")]
    return Accessory(accessory, sections, [
        Value(none, ("Senza servomotore", "No actuator")),
        Value(on_off, ("Servomotore on/off", "On/off actuator"), minutes=15),
        Value(modulating, ("Servomotore modulante", "Modulating actuator"), minutes=15),
        *(Value(first_special + n, text, code, 15) for n, text in enumerate(special)),
    ])


def louvre(accessory, sections, none, fitted):
    return Accessory(accessory, sections, [Value(none, ("Senza griglia", "No weather louvre")),
                                           Value(fitted, ("Griglia antipioggia", "Weather louvre"), minutes=15)])


def joint(accessory, sections, none, fitted, code):
    return Accessory(accessory, sections, [Value(none, ("Senza giunto antivibrante", "No flexible connection")),
                                           Value(fitted, JOINT, code, 15)])


def hood(accessory, sections, none, fitted, code=HOOD_PRICE):
    return Accessory(accessory, sections, [Value(none, ("Senza cuffia", "No rain hood")),
                                           Value(fitted, HOOD, code, 30, (HOOD_CURVE,))])


def mesh(accessory, sections, none, fitted):
    return Accessory(accessory, sections, [Value(none, ("Senza rete antivolatile", "No bird screen")),
                                           Value(fitted, ("Rete antivolatile", "Bird screen"), minutes=10)])


def flange(accessory, sections, none, fitted):
    return Accessory(accessory, sections, [Value(none, ("Senza flangia", "No duct flange")),
                                           Value(fitted, FLANGE, FLANGE_PRICE, 10)])


ACCESSORIES = [
    position(26, FIRST, (63, END), (816, ("Apertura frontale a tutta sezione", "Opening over the whole end face")),
             (61, TOP), (62, SIDE), (3112, FAR_SIDE), (1063, BOTTOM)),
    kind(21, FIRST, 51, 52, 492, (24, 264)),
    tightness(264, FIRST, 960, 959),
    control(24, FIRST, 425, 57),
    servo(220, FIRST, 628, 627, 642, 2033, SERVO_PRICE),
    louvre(22, FIRST, 54, 53),
    joint(23, FIRST, 56, 55, JOINT_PRICE),
    hood(203, FIRST, 550, 551),
    mesh(217, FIRST, 622, 621),
    flange(344, FIRST, 2975, 2976),

    position(41, SECOND, (93, TOP), (229, END), (94, SIDE), (3117, FAR_SIDE), (3004, BOTTOM)),
    kind(181, SECOND, 482, 483, 493, (125, 269)),
    tightness(269, SECOND, 973, 972),
    control(125, SECOND, 327, 326),
    servo(221, SECOND, 630, 629, 643, 2037, SERVO_PRICE),
    louvre(38, SECOND, 88, 87),
    joint(39, SECOND, 90, 89, JOINT_PRICE),
    hood(251, SECOND, 900, 901),
    mesh(218, SECOND, 624, 623),
    flange(349, SECOND, 2990, 2991),

    Accessory(45, MIDDLE, [Value(101, ("Serranda di ricircolo", "Recirculation damper"), enables=(270,)),
                           Value(307, ("Senza serranda di ricircolo", "No recirculation damper"), disables=(270,))]),
    tightness(270, MIDDLE, 975, 974),
    control(126, MIDDLE, 329, 328),
    servo(223, MIDDLE, 645, 633, 634, 2041, SERVO_PRICE),

    position(226, RECOVERY, (639, END), (640, TOP), (641, SIDE)),
    kind(182, RECOVERY, 484, 485, 494, (290,)),
    tightness(290, RECOVERY, 2032, 2031, "SERRTENUTA"),
    control(157, RECOVERY, 406, 405),
    servo(222, RECOVERY, 632, 631, 644, 2045, "@SRVCODE1@"),
    louvre(91, RECOVERY, 243, 242),
    joint(92, RECOVERY, 245, 244, "GIUNTOSERR"),
    hood(252, RECOVERY, 903, 904, "CUFFIA"),
    mesh(219, RECOVERY, 626, 625),
]

# m/s by role, for small and for large air flows: a large damper is run a little faster
VELOCITIES = {1: (4.5, 5), 2: (4.5, 5), 3: (5, 5.5), 4: (4.5, 5), 5: (5, 5.5)}
SMALL_FLOW, ANY_FLOW, MAX_RATIO = 10000, 1000000, 4

# The two smallest sizes take stock dampers: (height, width) in the end face or the roof, and in a side.
STOCK = {1: ((210, 400), (310, 300)), 2: ((310, 400), (310, 400))}

# An opening in a lengthwise wall is followed by a profile, a smallest panel and the profile that ends the section.
AROUND = "2*@OMEGA@+100"
LENGTHS = [
    (6, "=AND(@ACC26@<>63;@ACC26@<>816)", f"=@HSERR@+{AROUND}"),
    (6, "=OR(@ACC26@=816;@ACC21@=492)", "=200"),
    (6, "=AND(@ISFIRST@=0;@ISLAST@=0)", "=200"),
    (7, "=@ACE41@<>229", f"=MAX(500;@HSERRRIC@+{AROUND})"),
    (7, None, "=500"),
    # In two rows the recirculation damper lies between them; in one it stands between the other two.
    (8, "=OR(@ISVERTICALE@;@ISSEZIONEONTOP@)",
     f"=MAX(@HSERRRIC@+50;IF(@ACC41@=229;0;@HSERR@);IF(@ACE41@=229;0;@HSERR1@))+{AROUND}"),
    (8, None, "=@HSERR@+@HSERR1@+3*@OMEGA@+300"),
]

SERVO_TORQUES = (5, 10, 20, 30, 40, 60)  # Nm, by size
# Article prefix: its text, and its price in parts of the on/off kind's
SERVOS = {"SRVONOFF": (12245, 1), "SRVPROP": (12246, 1.5), "SRVPROP-R": (12242, 2.4), "SRV3POS": (12243, 1.1),
          "SRVONOFF2-": (12244, 1.05), "SRV3POS2-": (12248, 1.15)}

TEXTS = {910000: JOINT, 910001: HOOD, 910002: FLANGE}


def prices():
    for size in SIZES:
        girth = 2 * (0.8 * size.inner_width + 0.5 * size.inner_height) / 1000  # m, of the usual opening
        yield f"GIUNTO{size.number}", round(12 + 13 * girth, 1), 910000, round(1.4 * girth, 1), "NR"
    yield "GIUNTOSERR", 65.0, 910000, 5.5, "NR"
    yield "CUFFIA", 85.0, 910001, 9.0, "NR"
    yield "FLANGIASERR", 32.0, 910002, 3.0, "NR"
    yield "CUFFIAMQ", 55.0, 910001, 9.0, "NR"
    yield "SERRTENUTA", 70.0, 914003, 1.5, "NR"
    yield "RETEANTI", 28.0, 560102, 2.2, "MQ"
    for size, torque in enumerate(SERVO_TORQUES, 1):
        weight = round(0.4 + 0.035 * torque, 1)
        # The recirculation damper of a three-way box has articles of its own, in the three smallest sizes.
        for prefix, (text, factor) in SERVOS.items():
            for suffix in ("", "RIC") if size <= 3 and prefix in ("SRVONOFF", "SRVPROP") else ("",):
                yield f"{prefix}{size}{suffix}", round(factor * (48 + 2.4 * torque), 1), text, weight, "NR"
        for suffix in ("", "RIC") if size <= 3 else ("",):
            yield f"ACC05{'ABCDEF'[size - 1]}{suffix}", 7.0 + 2 * size, 11560, 0.4, "NR"


if __name__ == "__main__":
    write_accessories("dampers", ACCESSORIES, first_text=910100)
    write_table("texts/dampers.tsv", "id it en", [(number, *text) for number, text in TEXTS.items()])
    write_table("prices/prezzi.damper_fittings.tsv", "CODINTERNO PREZZO IDDESCR PESO UM", prices())
    write_pressure_drops("dampers", [(RECIRCULATION_CURVE, "Recirculation damper", 1.0), (HOOD_CURVE, "Rain hood", 1.5)])
    limits = [(flow, velocity, MAX_RATIO, role) for role, pair in VELOCITIES.items()
              for flow, velocity in zip((SMALL_FLOW, ANY_FLOW), pair)]
    write_table("catalogue/limitiserrande.tsv", "ID PORTATA VELOCITA RAPPORTO RUOLO",
                [(n, *row) for n, row in enumerate(limits, 1)])
    write_table("catalogue/serrande.tsv", "IDMacchina H1 B1 H2 B2 H3 B3 HLAT1 BLAT1",
                [(size, *(end * 3), *side) for size, (end, side) in STOCK.items()])
    write_table("catalogue/formule_lunghezze.mixing_boxes.tsv", "IDSEZIONE ORDER COND FORMULA",
                [(section, n, condition, formula) for n, (section, condition, formula) in enumerate(LENGTHS, 1)])

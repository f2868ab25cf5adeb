"""The accessories of the filter sections, and the codes that tie them to the filter catalogue."""

from accessories import Accessory, Value, light, microswitch, porthole, write_accessories
from common import write_table

# TIPO
PANEL48, ABSOLUTE, ROLL, CARBON, PANEL98, CARBON_HEAVY = 1, 5, 6, 7, 12, 13
BAG_DEPTHS = {535: 3, 636: 8, 737: 9, 915: 10}
RIGID_DEPTHS = {292: 4, 440: 11}
# EFFICIENZA. G2X is stainless mesh; CA a rigid carbon cell; CO, CI, CN cartridges; CV, CW trays of loose carbon.
GRADES = {"M6": 1, "F7": 2, "F8": 3, "F9": 4, "G5": 5, "G4": 6, "G2X": 7, "H10": 8, "H13": 9, "M5": 10, "G2": 11,
          "CO": 12, "CI": 13, "CA": 14, "H14": 15, "G3": 16, "H12": 17, "CN": 19, "CV": 20, "H11": 21, "CW": 22}
CATALOGUE_DROP = -5
CARBON_CURVE, PREFILTER_CURVE, DEEP_CURVE_OFFSET = 1100, 1130, 30

ISO = {"G3": "ISO Coarse 50%", "G4": "ISO Coarse 65%", "G5": "ISO Coarse 80%", "M5": "ePM10 55%", "M6": "ePM10 70%",
       "F7": "ePM1 55%", "F8": "ePM1 70%", "F9": "ePM1 85%"}
CARBON_S, PANEL_S, BAG_S, RIGID_S, ABSOLUTE_S, ROLL_S = [(section,) for section in range(9, 15)]


def grade_name(grade):
    meshes = {"G2": ("G2 in rete zincata", "G2, galvanised mesh"), "G2X": ("G2 in rete inox", "G2, stainless mesh")}
    return meshes.get(grade, (f"{grade} ({ISO[grade]})" if grade in ISO else grade,) * 2)


def named(italian, english, grade):
    it, en = grade_name(grade)
    return f"{italian} {it}", f"{english} {en}"


def classes(accessory, sections, values, default, rules=lambda grade: {}):
    return Accessory(accessory, sections, [
        Value(value, named("Classe", "Class", grade), numbers=(GRADES[grade], 0, CATALOGUE_DROP), **rules(grade))
        for grade, value in values.items()], default=values[default], print_always=True)


def supply(accessory, sections, fitted, without, dependants=()):
    return Accessory(accessory, sections, [
        Value(fitted, ("Con celle filtranti", "With filter cells"), enables=dependants),
        Value(without, ("Solo predisposizione, senza celle", "Provision only, no cells"), disables=dependants)])


def prefilter(accessory, sections, none, values, depth, shallow, deep, by_curve=False):
    def curve(grade):
        return PREFILTER_CURVE + GRADES[grade] if by_curve else CATALOGUE_DROP

    return [
        Accessory(accessory, sections, [Value(none, ("Senza prefiltro", "No pre-filter"), disables=(depth,))] + [
            Value(value, named("Prefiltro", "Pre-filter", grade), numbers=(GRADES[grade], 0, curve(grade)), enables=(depth,))
            for grade, value in values.items()]),
        Accessory(depth, sections, [
            Value(shallow, ("Prefiltro da 48 mm", "48 mm pre-filter"), numbers=(PANEL48, 0, 0)),
            Value(deep, ("Prefiltro da 98 mm", "98 mm pre-filter"), numbers=(PANEL98, 0, DEEP_CURVE_OFFSET * by_curve))])]


def frame_values(zinc, aluminium, inox, inox316=None):
    materials = [(zinc, "acciaio zincato", "Galvanised", 0), (aluminium, "alluminio", "Aluminium", 2),
                 (inox, "inox AISI 304", "Stainless 304", 1), (inox316, "inox AISI 316", "Stainless 316", 3)]
    return [Value(value, (f"Telai in {it}", f"{en} frames"), numbers=(0, 0, code))
            for value, it, en, code in materials if value]


def withdrawal(accessory, sections, front, side, far=None, default=None):
    values = [Value(front, ("Estrazione da sezione d'ispezione", "Withdrawal from an inspection section")),
              Value(side, ("Estrazione laterale, con portina", "Side withdrawal, with door"), minutes=20)]
    if far:
        values.append(Value(far, ("Estrazione dal lato opposto", "Withdrawal from the far side"), minutes=20))
    return Accessory(accessory, sections, values, default=default)


def depths(accessory, sections, first_value, kinds, italian, english):
    return Accessory(accessory, sections, [
        Value(first_value + i, (f"{italian} {depth} mm", f"{depth} mm {english}"), numbers=(kind, 0, 0))
        for i, (depth, kind) in enumerate(kinds.items())])


# text, price code, price, minutes
GAUGES = [(131160, "MANOMU", 24.0, 15), (131150, "PRESSOSTFILTRI", 38.0, 20), (131170, "MANOMQ", 86.0, 20),
          (911502, "MANOMQPRESS", 124.0, 30), (131151, "TRASMDPFILTRI", 135.0, 25), (131175, "MANOMQCONT", 168.0, 25)]


def fittings(sections, gauge, lamp, switch, window):
    accessory, none, *values = gauge
    gauges = [Value(value, text, code, minutes) for value, (text, code, _, minutes) in zip(values, GAUGES) if value]
    return [Accessory(accessory, sections, [Value(none, ("Senza manometro", "No pressure gauge"))] + gauges),
            porthole(window[0], sections, *window[1:]), light(lamp[0], sections, *lamp[1:]),
            microswitch(switch[0], sections, *switch[1:])]


def panel_filter():
    def rules(grade):
        return {"disables" if grade[0] == "G" else "enables": (228, 229)}

    return [
        classes(1, PANEL_S, {"G2": 3, "G2X": 437, "G3": 577, "G4": 1, "G5": 2, "M5": 566, "M6": 567, "F7": 568,
                             "F8": 569, "F9": 570}, "G4", rules),
        depths(209, PANEL_S, 571, {48: PANEL48, 98: PANEL98}, "Celle da", "cells"),
        Accessory(246, PANEL_S, [Value(885, ("Cornice della cella zincata", "Galvanised cell rim")),
                                 Value(886, ("Cornice della cella inox", "Stainless cell rim"))]),
        *prefilter(228, PANEL_S, 746, {"G2": 749, "G2X": 747, "G3": 800, "G4": 745, "G5": 748}, 230, 804, 805),
        Accessory(229, PANEL_S, frame_values(801, 802, 803)),
        withdrawal(231, PANEL_S, 806, 807, default=807),
        *fittings(PANEL_S, (127, 330, 331, 332, 427, 495, 584, 611), (277, 997, 996, 998, 911001), (129, 336, 337),
                  (276, 995, 994))]


def bag_filter():
    return [
        classes(6, BAG_S, {"G3": 976, "G4": 977, "M5": 14, "M6": 522, "F7": 15, "F8": 648, "F9": 16}, "F7"),
        depths(271, BAG_S, 911010, BAG_DEPTHS, "Tasche da", "bags"),
        supply(2, BAG_S, 5, 4, (3,)),
        *prefilter(3, BAG_S, 7, {"G2": 438, "G2X": 435, "G3": 609, "G4": 6, "G5": 436, "M5": 905, "M6": 906}, 216,
                   911020, 911021),
        Accessory(5, BAG_S, frame_values(10, 11, 12, 528)),
        withdrawal(188, BAG_S, 503, 504, 3270),
        *fittings(BAG_S, (131, 340, 341, 342, 428, 496, None, 612), (132, 343, 345, 817, 818), (133, 346, 347),
                  (106, 282, 283))]


def rigid_bag_filter():
    return [
        classes(11, RIGID_S, {"G3": 649, "G4": 650, "M5": 651, "M6": 26, "F7": 27, "F8": 28, "F9": 29, "H10": 579,
                              "H11": 1007, "H13": 1008, "H14": 1009}, "F7"),
        depths(282, RIGID_S, 911030, RIGID_DEPTHS, "Tasche rigide da", "rigid bags"),
        supply(7, RIGID_S, 18, 17),
        *with_default(prefilter(8, RIGID_S, 20, {"G2": 439, "G2X": 433, "G3": 578, "G4": 19, "M5": 434, "M6": 907}, 210,
                                911040, 911041), 19),
        Accessory(10, RIGID_S, frame_values(23, 24, 25, 529)),
        withdrawal(189, RIGID_S, 505, 506, 3271),
        *fittings(RIGID_S, (134, 348, 349, 350, 429, 497, 582, 613), (135, 351, 353, 819, 820), (136, 354, 355),
                  (109, 288, 289))]


def with_default(accessories, value):
    accessories[0].default = value
    return accessories


# value, wording, MatTelaio, price code, price
SEALED_WALLS = [(37, ("zincata", "Galvanised"), 0, "PARETEDOP-ZN", 180.0), (38, ("in alluminio", "Aluminium"), 2, "PARETEDOP-AL", 290.0),
                (39, ("inox", "Stainless"), 1, "PARETEDOP-IX", 440.0)]


def absolute_filter():
    sealed = [Value(value, (f"Parete a tenuta per test DOP, {it}", f"{en} sealed wall for DOP test"), code, 60, (0, 0, material))
              for value, (it, en), material, code, _ in SEALED_WALLS]
    return [
        classes(13, ABSOLUTE_S, {"H10": 32, "H11": 1015, "H12": 576, "H13": 33, "H14": 534}, "H13"),
        supply(12, ABSOLUTE_S, 31, 30),
        Accessory(14, ABSOLUTE_S, frame_values(34, 35, 36, 530) + sealed),
        *fittings(ABSOLUTE_S, (137, 356, 357, 358, 430, 498, 583, 614), (138, 359, 361, 823, 824), (139, 362, 363),
                  (112, 294, 295))]


def carbon_filter():
    kinds = [(44, "CA", "Celle rigide a carboni attivi", "Rigid carbon cells"),
             (45, "CO", "Cartucce per odori e COV", "Cartridges for odours and VOC"),
             (440, "CI", "Cartucce per gas acidi", "Cartridges for acid gases"),
             (1012, "CN", "Cartucce per ammoniaca", "Cartridges for ammonia"),
             (580, "CV", "Cassetti di carbone da 292 mm", "292 mm carbon trays"),
             (581, "CW", "Cassetti di carbone da 440 mm", "440 mm carbon trays")]
    return [
        Accessory(17, CARBON_S, [
            Value(value, tuple(wording), numbers=(GRADES[grade], 0, CARBON_CURVE + GRADES[grade]),
                  **{"enables" if grade == "CA" else "disables": (192, 281, 18)})
            for value, grade, *wording in kinds], print_always=True),
        Accessory(281, CARBON_S, [Value(911050, ("Carica di carbone normale", "Standard carbon load"), numbers=(CARBON,)),
                                  Value(911051, ("Carica di carbone maggiorata", "Heavy carbon load"), numbers=(CARBON_HEAVY,))]),
        supply(16, CARBON_S, 43, 42),
        *prefilter(192, CARBON_S, 510, {"G2": 587, "G2X": 589, "G3": 586, "G4": 511, "G5": 588, "M6": 908}, 211, 911060,
                   911061, by_curve=True),
        Accessory(18, CARBON_S, frame_values(46, 47, 527, 531)),
        withdrawal(202, CARBON_S, 548, 549, 3272),
        *fittings(CARBON_S, (199, 539, 540, 541, 542, 538, 585, 619), (200, 543, 545, 898, 899), (201, 546, 547),
                  (198, 536, 537))]


def write():
    roll_filter = fittings(ROLL_S, (205, 555, 556, 557, 558, None, None, 620), (143, 372, 374, 821, 822), (144, 375, 376),
                           (206, 559, 560))
    write_accessories("filters", panel_filter() + bag_filter() + rigid_bag_filter() + absolute_filter() + carbon_filter() +
                      roll_filter, first_text=911600)
    write_table("prices/prezzi.filter_fittings.tsv", "CODINTERNO PREZZO IDDESCR UM",
                [(code, price, text, "NR") for text, code, price, _ in GAUGES] +
                [(code, price, 911503, "NR") for *_, code, price in SEALED_WALLS])

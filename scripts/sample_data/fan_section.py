#!/usr/bin/env python3
"""Writes what a fan section adds to its fan: accessories, lengths, and the impellers that each unit size takes."""

from accessories import Accessory, Value, light, microswitch, porthole, write_accessories
from common import SIZES, write_table

FAN = (21,)
IMPELLERS = (160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500, 560, 630, 710, 800, 900, 1000, 1120)

# The room that a fan takes, in impeller diameters, and what its base frame adds, mm.
HOUSED_WIDTH, HOUSED_HEIGHT, HOUSED_FRAME = 2.75, 1.8, 130
PLUG_WIDTH, PLUG_HEIGHT, PLUG_FRAME = 1.8, 1.4, 90

PAINT_TEXT, GAUGE_TEXT, SWITCH_TEXT, DIAL_TEXT, PTC_TEXT = 915001, 915002, 915003, 915004, 915005
TEXTS = [
    (10403, "Ventilatore di mandata", "Supply fan"),
    (10407, "Ventilatore di ripresa", "Return fan"),
    (103316, "Spazio insufficiente in aspirazione: inserire un plenum prima del ventilatore",
     "Not enough room at the inlet: put a plenum before the fan"),
    (PAINT_TEXT, "Verniciatura del ventilatore", "Fan coating"),
    (GAUGE_TEXT, "Manometro a colonna di liquido", "Liquid-column gauge"),
    (SWITCH_TEXT, "Pressostato differenziale", "Differential pressure switch"),
    (DIAL_TEXT, "Manometro a quadrante", "Dial gauge"),
    (PTC_TEXT, "Motore standard IP55 con termistori PTC", "Standard motor, IP55, with PTC thermistors"),
]
PRICES = [  # a coating is priced by the metre of impeller
    ("VERNVENT60", 130, PAINT_TEXT, 0), ("VERNVENT80", 170, PAINT_TEXT, 0), ("VERNVENT120", 260, PAINT_TEXT, 0),
    ("MANOMVENT", 18, GAUGE_TEXT, 0.3), ("PRESSOSTVENT", 24, SWITCH_TEXT, 0.2), ("MANOMQVENT", 62, DIAL_TEXT, 0.5),
]


def housed(value, it, en):
    return Value(value, (it, en), disables=(232, 291))


def coating(value, microns):
    return Value(value, (f"Verniciatura epossidica {microns} µm", f"Epoxy coating, {microns} µm"),
                 f"=?VERNVENT{microns}?*@DIAM@/1000*@NVENT@")


def each(code):
    return f"=?{code}?*@NVENT@"


ACCESSORIES = [
    Accessory(51, FAN, [
        housed(146, "Ventilatore a pale avanti", "Forward-curved fan"),
        housed(147, "Ventilatore a pale rovesce", "Backward-curved fan"),
        housed(508, "Ventilatore a profilo alare", "Aerofoil fan"),
        Value(507, ("Plug fan", "Plug fan"), enables=(232,))], default=147),
    Accessory(52, FAN, [
        Value(148, ("Mandata frontale alta", "End outlet, high")),
        Value(176, ("Mandata frontale bassa", "End outlet, low")),
        Value(149, ("Mandata verso l'alto", "Top outlet")),
        Value(150, ("Mandata verso il basso", "Bottom outlet"))]),
    Accessory(54, FAN, [
        Value(154, ("Motore standard IP55", "Standard motor, IP55")),
        Value(153, ("Motore ATEX", "ATEX motor")),
        Value(515, ("Motore serie economica", "Economy motor")),
        Value(516, ("Motore per servizio gravoso", "Heavy-duty motor")),
        Value(99999999, ("Motore di primaria marca", "Premium-brand motor")),
        Value(163, PTC_TEXT)]),
    Accessory(194, FAN, [
        Value(518, ("Efficienza motore IE1", "Motor efficiency IE1")),
        Value(517, ("Efficienza motore IE2", "Motor efficiency IE2")),
        Value(950, ("Efficienza motore IE3", "Motor efficiency IE3"))], default=517),
    Accessory(57, FAN, [
        Value(159, ("Motore senza termistori", "No motor thermistors")),
        Value(160, ("Termistori PTC nel motore", "PTC motor thermistors"))]),
    Accessory(183, FAN, [
        Value(486, ("Senza inverter", "No inverter")),
        Value(487, ("Inverter IP21", "Inverter, IP21"), minutes=45),
        Value(595, ("Inverter IP54", "Inverter, IP54"), minutes=45)]),
    Accessory(184, FAN, [
        Value(488, ("Senza sezionatore", "No isolator switch")),
        Value(489, ("Sezionatore cablato", "Wired isolator switch"), minutes=30)]),
    Accessory(124, FAN, [
        Value(321, ("Pulegge fisse", "Fixed pulleys")),
        Value(322, ("Puleggia motore regolabile", "Adjustable motor pulley"))]),
    Accessory(208, FAN, [
        Value(563, ("Motore dietro al ventilatore", "Motor behind the fan")),
        Value(564, ("Motore a fianco del ventilatore", "Motor beside the fan"))]),
    Accessory(187, FAN, [
        Value(501, ("Antivibranti a molla", "Spring mounts")),
        Value(502, ("Antivibranti in gomma", "Rubber mounts"))]),
    Accessory(56, FAN, [
        Value(158, ("Senza giunto antivibrante esterno", "No external flexible joint")),
        Value(157, ("Giunto antivibrante esterno", "External flexible joint"), each("@GIUNTODIAM@"), 15)]),
    Accessory(247, FAN, [
        Value(889, ("Senza serranda di mandata", "No outlet damper")),
        Value(888, ("Serranda di mandata", "Outlet damper"), minutes=20)]),
    Accessory(249, FAN, [
        Value(893, ("Senza rete sulla mandata", "No outlet guard")),
        Value(892, ("Rete di protezione sulla mandata", "Outlet guard"), each("@RETEDIAM@"), 10)]),
    Accessory(232, FAN, [
        Value(808, ("Plug fan: uscita frontale", "Plug fan: end discharge"), disables=(291,)),
        Value(809, ("Plug fan: uscita superiore", "Plug fan: top discharge"), enables=(291,)),
        Value(810, ("Plug fan: uscita laterale", "Plug fan: side discharge"), enables=(291,))], disabled=True),
    Accessory(291, FAN, [
        Value(2053, ("Uscita libera", "Plain discharge opening")),
        Value(2054, ("Uscita con serranda", "Discharge with damper"), minutes=20),
        Value(2055, ("Uscita con giunto", "Discharge with flexible joint"), "=?@GIUNTO@?", 15),
        Value(2056, ("Uscita con serranda e giunto", "Discharge with damper and joint"), "=?@GIUNTO@?", 35)],
        disabled=True),
    Accessory(58, FAN, [Value(162, ("Ventilatore non verniciato", "Uncoated fan")),
                        coating(223, 60), coating(519, 80), coating(841, 120)]),
    Accessory(213, FAN, [
        Value(597, ("Coclea senza portella", "No scroll access door")),
        Value(598, ("Portella d'ispezione sulla coclea", "Scroll access door"), each("CODPORTELLA"))]),
    Accessory(280, FAN, [
        Value(1002, ("Senza presa di misura della portata", "No flow-measuring tapping")),
        Value(1003, ("Presa di misura della portata", "Flow-measuring tapping"), each("FLOWMETER"), 10)], disabled=True),
    Accessory(254, FAN, [
        Value(915001, ("Senza regolatore di portata", "No air-flow controller")),
        Value(915002, ("Regolatore di portata", "Air-flow controller"), "=?MODULOCPG?", 30)], disabled=True),
    Accessory(159, FAN, [
        Value(915003, ("Senza manometro", "No pressure gauge")),
        Value(410, GAUGE_TEXT, "MANOMVENT", 10),
        Value(431, DIAL_TEXT, "MANOMQVENT", 15),
        Value(411, SWITCH_TEXT, "PRESSOSTVENT", 15)]),
    light(160, FAN, 413, 414, 835, 836),
    porthole(119, FAN, 310, 311),
    microswitch(64, FAN, 175, 174),
    # Ziehl-Abegg's ER plug fans: with the maker's own motor, or with a standard IEC motor (articles /0101 and /0141)
    Accessory(354, FAN, [
        Value(3007, ("Plug fan Ziehl-Abegg con motore ZAmot", "Ziehl-Abegg plug fan with ZAmot motor")),
        Value(3008, ("Plug fan Ziehl-Abegg con motore IEC normalizzato", "Ziehl-Abegg plug fan with IEC standard motor"))],
        disabled=True),
]

DOOR = "@LENPORTA1@+2*@OMEGA@+50"
LENGTHS = [  # 100 to 150 mm are left behind the motor, and an AC plug fan stands on a flexible joint
    ("=AND(@TIPOPALE@=1;OR(@COSTRFAN@=1;@ISBRUSHLESSFAN@=1))", "@LVENTPF@+@DIAFRAMMA@"),
    ("=@TIPOPALE@=1", "@LVENTPF@+@DIAFRAMMA@+50"),
    ("=@ACC208@=564", "@LSIDE@+@LENGIUNTOINT@+100"),
    ("=@DIRVENT@=2", "@ALTVENT@+@LSLITTA@+@DISPBOCCAX@+150"),
    (None, "@LENGIUNTOINT@+@LVENT@+@LSLITTA@+150"),
]

BOUGHT, ON_FRAME = 1, "@CONBASAMENTO@=1"
PARTS = [  # the base frame's profiles, in metres, and the joint between the fan and its wall
    ("=BASAMENTO1", "2*@LENBAS2@*@NVENT@", f"AND({ON_FRAME};@HPROFILO@>0)"),
    ("=BASAMENTO2", "(2*@LENBAS1@+3*@LENBASMOT@)*@NVENT@", f"AND({ON_FRAME};@HPROFILO1@>0)"),
    ("=@GIUNTODIAM@", "@NVENT@", ON_FRAME),
]


def largest(limit):
    return max([size for size in IMPELLERS if size <= limit], default=IMPELLERS[0])


def limits(size):
    def fitting(width):
        return (largest(min(width / HOUSED_WIDTH, (size.inner_height - HOUSED_FRAME) / HOUSED_HEIGHT)),
                largest(min(width / PLUG_WIDTH, (size.inner_height - PLUG_FRAME) / PLUG_HEIGHT)))

    (one, one_plug), (two, two_plugs) = fitting(size.inner_width), fitting(size.inner_width / 2)
    return (size.number, one, largest(one / 2), two, largest(two / 2), one_plug, largest(one_plug / 2), two_plugs,
            largest(two_plugs / 2), one_plug)


if __name__ == "__main__":
    write_accessories("fan_section", ACCESSORIES, first_text=915100)
    write_table("texts/fan_section.tsv", "id it en", TEXTS)
    write_table("prices/prezzi.fan_section.tsv", "CODINTERNO PREZZO IDDESCR PESO UM", [(*row, "NR") for row in PRICES])
    write_table("catalogue/formule_lunghezze.fan_section.tsv", "IDSEZIONE ORDER COND FORMULA",
                [(*FAN, order, cond, f"=MAX({length};{DOOR})") for order, (cond, length) in enumerate(LENGTHS, 1)])
    write_table("catalogue/lamierati.fan_section.tsv", "IDSEZIONE TIPO ORDER CODICE Q15 COND MATERIALE SPESSORE",
                [(*FAN, BOUGHT, order, *part, -1, -1) for order, part in enumerate(PARTS, 10)])
    write_table("catalogue/ventilatore.tsv", "IDMacchina MAXDIAM MINDIAM MAXDIAMDOPPIO MINDIAMDOPPIO MAXDIAMPF MINDIAMPF "
                "MAXDIAMPFDOPPIO MINDIAMPFDOPPIO MAXDIAMEBM", [limits(size) for size in SIZES])

"""The motors of the sample fan range, with their slides, inverters and belt drives. Part of fans.py."""

import math
from dataclasses import dataclass

from common import write_table

MOTOR_DISCOUNT = 0.30  # as in catalogue/sconti.tsv
POWERS = [0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3, 4, 5.5, 7.5, 11, 15, 18.5, 22, 30, 37, 45, 55, 75]
POLES = [2, 4, 6, 8]
# The fan speeds at which a directly driven impeller gets a motor of so many poles.
PLUG_SPEEDS = {2: (2560, 9000), 4: (1060, 2559), 6: (600, 1059), 8: (100, 599)}
BELT_SPEEDS = {2: (2200, 9000), 4: (450, 2199), 6: (250, 449), 8: (100, 249)}
ALLOWED_SPEEDS = {2: (600, 9000), 4: (300, 4400), 6: (200, 2900), 8: (100, 2200)}

# The IEC frame of each power, for 2, 4, 6 and 8 poles.
_FRAMES = {
    2: "71 71 80 80 90S 90L 100L 112M 132S 132S 160M 160M 160L 180M 200L 200L 225M 250M 280S",
    4: "71 80 80 90S 90L 100L 100L 112M 132S 132M 160M 160L 180M 180L 200L 225S 225M 250M 280S",
    6: "80 80 90S 90L 100L 112M 132S 132M 132M 160M 160L 180L 200L 200L 225M 250M 280S 280M 315S",
    8: "90S 90L 100L 100L 112M 132S 132M 160M 160M 160L 180L 200L 225S 225M 250M 280S 280M 315S 315M"}
SHAFTS = {71: 14, 80: 19, 90: 24, 100: 28, 112: 28, 132: 38, 160: 42, 180: 48, 200: 55, 225: 60, 250: 65, 280: 75,
          315: 80}


@dataclass(frozen=True)
class Slide:
    id: int
    largest_frame: int
    name: str
    length: int
    height: int
    weight: float


SLIDES = [Slide(1, 80, "63/80 SC80", 270, 30, 2), Slide(2, 100, "63/100 SC100", 310, 35, 3),
          Slide(3, 132, "90/132 SC132", 430, 40, 6.5), Slide(4, 180, "160/180", 560, 50, 15),
          Slide(5, 225, "200/225", 700, 60, 28), Slide(6, 315, "250/315", 900, 80, 55)]


@dataclass(frozen=True)
class Motor:
    power: float
    poles: int

    @property
    def frame(self):
        return _FRAMES[self.poles].split()[POWERS.index(self.power)]

    @property
    def shaft_height(self):
        return int(self.frame.rstrip("SML"))

    @property
    def length(self):
        return round(3.35 * self.shaft_height + {"M": 35, "L": 55}.get(self.frame[-1], 10), -1)

    @property
    def speed(self):
        slip = 0.06 * self.power ** -0.35
        return 5 * round(6000 / self.poles * (1 - slip) / 5)

    @property
    def weight(self):
        return round(7.5 * (self.shaft_height / 71) ** 2.6 * (1.12 if self.frame[-1] == "L" else 1), 1)

    @property
    def cost(self):
        """Of the IE2 motor."""
        return (55 + 47 * self.power ** 0.95) * {2: 0.96, 4: 1, 6: 1.35, 8: 1.85}[self.poles]

    @property
    def slide(self):
        return next(slide for slide in SLIDES if slide.largest_frame >= self.shaft_height)

    def efficiency(self, ie):
        """Follows the minimum efficiencies of IEC 60034-30-1."""
        losses = 0.195 * self.power ** -0.27 * {1: 1.27, 2: 1, 3: 0.85}[ie]
        return round(1 - losses * {2: 1.06, 4: 1, 6: 1.15, 8: 1.45}[self.poles], 3)

    def current(self, ie):
        power_factor = min(0.76 + 0.03 * math.log(self.power), 0.87) + {2: 0.05, 4: 0, 6: -0.04, 8: -0.08}[self.poles]
        return round(1000 * self.power / (math.sqrt(3) * 400 * power_factor * self.efficiency(ie)), 1)


def power_for(needed):
    return next((power for power in POWERS if power >= needed), POWERS[-1])


# The motor ranges: code, name, efficiency class, price factor, and the suffixes that their price codes can get.
RANGES = [(1, "Standard", 2, 1.0, ["", "EFF1", "PTC"]), (2, "ATEX", 2, 2.1, ["A"]), (3, "Eco", 2, 0.9, ["ECO"]),
          (4, "High grade", 2, 1.2, ["HG1"]), (5, "Base", 1, 0.85, ["", "PTC", "ECO", "HG2", "SIM"]),
          (6, "Premium", 2, 1.35, ["SIM"]), (7, "IE3", 3, 1.15, ["", "A", "PTC", "ECO", "HG2", "SIM"])]
SUFFIX_FACTOR = {"A": 2.1, "PTC": 1.08, "ECO": 0.9, "HG2": 1.2, "SIM": 1.35}


def write_motors(price):
    rows = []
    for maker, name, ie, factor, suffixes in RANGES:
        for motor in (Motor(power, poles) for poles in POLES for power in POWERS):
            code = f"MOT{maker}-{motor.poles}P-{motor.power:g}"
            text = f"Motore {motor.frame} {motor.power:g} kW {motor.poles} poli IE{ie}"
            width = 2 * motor.shaft_height
            rows.append((len(rows) + 1, motor.frame, motor.power, motor.poles, motor.speed, maker, code,
                         POLES.index(motor.poles), motor.weight, motor.slide.id, motor.current(ie), motor.shaft_height,
                         width, motor.shaft_height, SHAFTS[motor.shaft_height], motor.length, motor.efficiency(ie),
                         round(min(0.89 + 0.0175 * motor.power, 0.96), 3), 0.97, f"IE{ie}", width + 60, width + 100))
            for suffix in suffixes:
                extra = SUFFIX_FACTOR.get(suffix, 1) if len(suffixes) > 1 else 1
                price(code + suffix, motor.cost * factor * extra / (1 - MOTOR_DISCOUNT),
                      text + (" ATEX" if suffix == "A" else ""))
    write_table("catalogue/fans/motori.tsv",
                "IDMOTORE MODELLO KW POLI GIRI DITTA CODICEPREZZO TIPO PESO IDSLITTA CORRENTE TAGLIA LARGHEZZA "
                "ALTEZZAASSE DIAMALBERO LUNGHEZZA RENDIMENTO RENDTRASMISSIONE RENDINVERTER CLASSE LARGPIASTRA "
                "LUNGPIASTRA", rows)
    write_table("catalogue/fans/dittamotore.tsv", "IDDITTAMOT DESCR",
                [(maker, f"Quilmar {name}") for maker, name, *_ in RANGES] + [(99, "Ziehl-Abegg")])
    write_table("catalogue/fans/polimotore.tsv",
                "CODPOLI RPMMIN RPMMAX RPMMINPF RPMMAXPF RPMMINMOT RPMMAXMOT RPMNOMINALE",
                [(code, *BELT_SPEEDS[poles], *PLUG_SPEEDS[poles], *ALLOWED_SPEEDS[poles], Motor(7.5, poles).speed)
                 for code, poles in enumerate(POLES)])
    write_table("catalogue/fans/slitte.tsv", "IDSLITTA LUNGHEZZA ALTEZZA CODICE PESO POSMOTORE DESCR",
                [(s.id, s.length, s.height, f"SLITTA{s.id}", s.weight, 0, s.name) for s in SLIDES])
    for slide in SLIDES:
        price(f"SLITTA{slide.id}", 10 + 4.5 * slide.weight, f"Slitta tendicinghia {slide.name}")


def write_electrics(price):
    rows = []
    for kind, protection, factor in [(0, 21, 1), (1, 54, 1.3)]:
        for power in POWERS:
            model = f"INV{protection}-{power:g}"
            rows.append((len(rows) + 1, power, model, kind))
            price(model, (170 + 62 * power ** 0.92) * factor, f"Inverter IP{protection} {power:g} kW",
                  round((1.5 + 0.7 * power) * factor, 1))
    write_table("catalogue/fans/inverter.tsv", "IDINVERTER POTENZA MODELLO TIPO", rows)
    for power in POWERS:
        price(f"MAINSWITCH{power:g}", 24 + 3 * power, f"Sezionatore {power:g} kW", round(0.4 + 0.05 * power, 1))
    for number, cost in enumerate([18, 26, 38], 1):
        price(f"PTC{number}", cost, "Termistori PTC")


DIAMETERS = [50, 56, 63, 67, 71, 75, 80, 85, 90, 95, 100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190, 200,
             212, 224, 236, 250, 265, 280, 300, 315, 335, 355, 375, 400, 425, 450, 475, 500, 530, 560, 600, 630, 670,
             710, 750, 800, 900, 1000]
# Up to a torque class (kW at 4 poles): belt profile, grooves, and the diameter of the small pulley.
DRIVES = [(1.5, "SPA", 1, 90), (3, "SPA", 1, 112), (5.5, "SPA", 2, 118), (11, "SPA", 2, 150), (15, "SPB", 2, 160),
          (22, "SPB", 2, 200), (37, "SPB", 3, 224), (55, "SPB", 4, 236), (math.inf, "SPB", 6, 250)]
BUSHES = [(100, "1210", 4), (180, "1610", 5), (280, "2012", 7), (450, "2517", 10), (630, "3020", 16), (9999, "3535", 32)]


def write_drives(price):
    pulleys, ids = [], {}

    def add(kind, profile, grooves, diameter, least, code, model):
        weight = round((0.5 + 0.3 * grooves) * (diameter / 100) ** 1.55 * (1.3 if profile == "SPB" else 1), 1)
        bush = next(bush for limit, bush, _ in BUSHES if diameter * (1 + 0.1 * (grooves - 1)) <= limit)
        ids[kind, profile, grooves, diameter] = len(pulleys) + 1
        pulleys.append((len(pulleys) + 1, diameter, least, grooves, kind, code, bush, weight, model))
        price(code, (6 + 4.2 * weight) * (1 if kind == 1 else 2.6),
              f"Puleggia {'' if kind == 1 else 'regolabile '}{profile} {grooves} x {diameter}")

    for profile, grooves in sorted({drive[1:3] for drive in DRIVES}):
        for diameter in DIAMETERS:
            add(1, profile, grooves, diameter, 0, f"P{grooves}{profile}{diameter}", profile)
    for _, profile, grooves, diameter in DRIVES:
        add(2, profile, grooves, diameter, round(0.8 * diameter), f"PV{grooves}{profile}{diameter}",
            f"{grooves}{profile[-1]}" if grooves <= 2 else profile)
    write_table("catalogue/fans/pulegge.tsv", "IDPULEGGIA DIAMETRO DIAMETRO1 GOLE TIPO SIGLA BUSSOLA PESO MODELLO",
                pulleys)

    def drive(power, poles):
        return next(drive[1:] for drive in DRIVES if drive[0] >= power * max(poles, 3) / 4)

    write_table("catalogue/fans/puleggepermotore.tsv", "POTENZA POLI2 POLI4 POLI6 POLI8 TIPO",
                [(power, *(ids[(kind, *drive(power, poles))] for poles in POLES), kind)
                 for kind in (1, 2) for power in POWERS])
    for _, bush, cost in BUSHES:
        price(f"BUSSOVIP{bush}", cost, f"Bussola conica {bush}")

    belts = []
    for profile, per_metre in [("SPA", 4.2), ("SPB", 6.8)]:
        for step in range(44):
            length = int(round(630 * 10 ** (step / 40), -1))
            belts.append((len(belts) + 1, length, profile, f"{profile}{length}"))
            price(f"{profile}{length}", 2 + per_metre * length / 1000, f"Cinghia {profile} {length}")
    write_table("catalogue/fans/cinghie.tsv", "IDCINGHIA LUNGHEZZA TIPO CODICE", belts)

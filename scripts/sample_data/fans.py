#!/usr/bin/env python3
"""The sample fans: what the makers' built-in libraries offer, and the dimensions, frames and prices that go with it.

A fan is offered only when its library, the dimension tables and the price list all know it by the same code, so all
of them are written here. The figures are estimates from the impeller's diameter.
"""

import math
import sys
from dataclasses import dataclass

from common import DATA, write_table
from fan_motors import (PLUG_SPEEDS, POLES, POWERS, Motor, power_for, write_drives, write_electrics, write_motors)
from ebm_fans import EbmPapst
from gebhardt_fans import PLUG_SIZES, Gebhardt
from nicotra_fans import AT_SIZES, Nicotra
from punker_fans import PunkerRange

FAN_DISCOUNT = 0.25  # as in catalogue/sconti.tsv
SIZES = [125, 140, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500, 560, 630, 710, 800, 900, 1000, 1120, 1250]
FERRARI_SIZES = [250, 280, 310, 350, 400, 450, 500, 560, 630, 710, 800, 900, 1000, 1120, 1250]
SLOWEST_TIP = 20  # m/s
BEARING_LIMIT = 8000  # rpm

prices = {}
dimensions = []
dimension_codes = set()
plug_fans = []  # of every maker whose plug fans come with their motor


def price(code, amount, description, weight=None, unit="NR"):
    prices.setdefault(code, (code, round(amount, 2 if amount < 20 else 0), description, unit, weight))


def price_fan(code, cost, description):
    price(code, cost / (1 - FAN_DISCOUNT), description)


def price_fittings(name, size):
    price(name + "FLOW", 35 + 0.04 * size, "Prese di misura della portata")
    price(name + "GRILL", 14 + 0.07 * size, "Griglia di protezione in aspirazione")


def price_painting(name, size):
    for microns in (60, 80, 120):
        price(f"{name}VERN{microns}", (25 + 300 * (size / 1000) ** 2) * (0.5 + microns / 120),
              f"Verniciatura del ventilatore, {microns} µm")


def sizes(first, last):
    return [size for size in SIZES if first <= size <= last]


def speed_at(size, tip_speed):
    return min(int(round(tip_speed * 60000 / (math.pi * size), -1)), BEARING_LIMIT)


@dataclass(frozen=True)
class Impeller:
    """One of the families of physics/fan.h."""

    number: int
    max_tip_speed: float  # m/s
    power_coefficient: float  # the most kW that 1 m of diameter takes at a tip speed of 1 m/s

    def power(self, size, speed):
        return self.power_coefficient * (size / 1000) ** 2 * (math.pi * size * speed / 60000) ** 3


FORWARD, BACKWARD, PLUG = Impeller(0, 36, 2.6e-3), Impeller(1, 72, 2.3e-4), Impeller(2, 76, 1.12e-4)

# Construction classes: the share of the standard top speed, and the factors of weight and price.
CLASSES = {"R": (0.92, 1, 1), "T": (1, 1.2, 1.3), "T1": (1, 1.2, 1.3), "T2": (1.1, 1.35, 1.6), "S4": (1, 1, 1),
           "S4CL1": (1.05, 1.1, 1.15), "S4CL2": (1.15, 1.25, 1.35)}

# Series asked for, family, impeller, shaft power over that of the standard impeller, price factor, sizes by class.
SCROLL_RANGES = [
    ("TLZ", "TLZ", FORWARD, 1, 1, {"R": (125, 1000), "T1": (200, 630), "T": (710, 1000), "T2": (200, 1000)}),
    ("TPF", "THLZ", BACKWARD, 1.02, 1.5, {"R": (140, 1120)}),
    ("TPF", "VTZ", BACKWARD, 1, 1.55, {"T": (200, 1120)}),
    ("NTH", "NTHZ", BACKWARD, 0.99, 1.6, {"T2": (200, 1120)}),
    ("TZF", "TZAF", BACKWARD, 0.96, 1.9, {"R": (140, 1120), "T1": (315, 1120), "T2": (315, 1120)})]
PLUG_RANGES = [("NPA", 0.97, 1.15, {"S4": (250, 1250), "S4CL1": (315, 1250), "S4CL2": (315, 1250)}),
               ("NPL", 1, 1, {"S4": (180, 1250)}),
               ("PTE", 1.04, 0.8, {"S4": (180, 315)})]


def plug_side(size):
    """Of the square plate that carries the inlet cone."""
    return int(round(1.3 * size + 60, -1))


def plug_inlet(size):
    return int(round(1.05 * size + 40, -1))


def plug_weight(size):
    """Impeller, cone and motor stand."""
    return 6 + 175 * (size / 1000) ** 2.1


def plug_cost(size):
    return 330 + 2300 * (size / 1000) ** 2


def listed(pairs):
    return ";".join(f"{name}={value}" for name, value in pairs.items())


def add_dimensions(code, size, length, height, outlet, width, total_width, weight, shaft, neck=0, lip=0, shaft_x=0,
                   shaft_y=0):
    """Of a fan that comes without its motor."""
    dimension_codes.add(code)
    dimensions.append((code, size, length, height, outlet, total_width, outlet, round(weight, 1), *[shaft] * 4,
                       length - 60, width - 30, neck, lip, width, shaft_x, shaft_y, 0, 30, length - 60, 0))


def add_ferrari():
    """The family that the program calculates by itself: single inlet, on the motor's shaft."""
    for size in FERRARI_SIZES:
        code, outlet = f"FR {size + 1} N1A", round(0.9 * size)
        length, height = round(1.5 * size + 30), round(1.75 * size + 30)
        add_dimensions(code, size, length, height, outlet, outlet + 60, outlet + 160, 12 + 330 * (size / 1000) ** 2.2, 0,
                       30, 0, round(0.56 * length), round(0.42 * height))
        cost = 220 + 2400 * (size / 1000) ** 2.1
        price_fan(code, cost, f"Ventilatore {code}")
        price_fan(code + "A", 1.45 * cost, f"Ventilatore {code} ATEX")
        price_fittings(code, size)
        price_painting(code, size)


def add_plug_fan(code, power, poles, length, side, wheel, inlet, weight):
    """Of a plug fan that comes with its motor."""
    plug_fans.append((len(plug_fans) + 1, code, power, poles, length, side, length, side, wheel, inlet, length - 80, 40,
                      side - 40, round(weight, 1)))


class Comefri:
    def __init__(self):
        self.range = []

    def add_scroll(self, series, family, impeller, power_factor, price_factor, construction, size):
        speed_share, heavier, dearer = CLASSES[construction]
        code = f"{family} {size} {'FF ' if family == 'TZAF' else ''}{construction}"
        max_speed = speed_at(size, impeller.max_tip_speed * speed_share)
        length, height, outlet = round(1.5 * size + 30), round(1.72 * size + 15), round(1.265 * size)
        neck, lip, width, total_width = 30, 5, outlet + 60, outlet + 160 + round(0.1 * size)
        shaft_x, shaft_y, shaft = round(0.56 * length), round(0.42 * height), max(20, 5 * round((12 + 0.045 * size) / 5))
        weight = (4 + 270 * (size / 1000) ** 2.2) * heavier * (1 if impeller is FORWARD else 1.15)
        cost = (75 + 1500 * (size / 1000) ** 2.1) * price_factor * dearer
        add_dimensions(code, size, length, height, outlet, width, total_width, weight, shaft, neck, lip, shaft_x, shaft_y)
        drawing = {"a": height + lip, "b": length, "c": length - shaft_x, "e": outlet, "f": neck, "j": height - shaft_y,
                   "n": width, "p": total_width, "q1": lip, "ød": shaft}
        self.range.append((series, code, f"{family} {size}", construction, impeller.number, size, max_speed,
                           power_factor, power_for(1.25 * impeller.power(size, max_speed)), round(weight, 1),
                           listed(drawing), None))
        price_fan(code, cost, f"Ventilatore {code}")
        price_fan(code + "-ATEX", 1.45 * cost, f"Ventilatore {code} ATEX")
        price_fittings(code, size)
        price_painting(code, size)

    def add_plug(self, series, power_factor, price_factor, construction, size):
        """Returns the rows of the range's weight file."""
        speed_share, heavier, dearer = CLASSES[construction]
        model = f"{series} {size} {construction[2:]}".strip()
        code = f"{series} {size} {construction[2:] or construction}"
        max_speed = speed_at(size, PLUG.max_tip_speed * speed_share)
        motors = []
        for poles, (slowest, fastest) in PLUG_SPEEDS.items():
            slowest, fastest = max(slowest, speed_at(size, SLOWEST_TIP)), min(fastest, max_speed)
            if slowest <= fastest:
                least, most = power_for(0.7 * PLUG.power(size, slowest)), power_for(1.4 * PLUG.power(size, fastest))
                motors += [Motor(power, poles) for power in POWERS if least <= power <= most]
        side, weight, wheel = plug_side(size), plug_weight(size) * heavier, round(0.55 * size + 40)
        frames = {motor.frame: motor for motor in motors}
        for frame, motor in frames.items():
            add_dimensions(f"{model} {frame}", size, wheel + int(motor.length), side, plug_inlet(size), side, side,
                           weight + 0.04 * motor.shaft_height, 0, shaft_y=side // 2)
        for motor in motors:
            key = f"{model}-{motor.power:g}-{motor.poles}-{motor.frame}"
            price_fan(key, plug_cost(size) * price_factor * dearer * 0.92 + motor.cost,
                      f"Plug fan {code}, {motor.power:g} kW {motor.poles} poli")
            price(key + "-VERN2025", 25 + 220 * (size / 1000) ** 2, "Verniciatura del ventilatore, 60 µm")
        price_fittings(code, size)
        price_painting(code, size)
        drawing = {"D": side, "B": wheel + int(motors[len(motors) // 2].length), "K": plug_inlet(size), "L": side,
                   "R": size // 2}
        self.range.append((series, code, model, construction, PLUG.number, size, max_speed, power_factor,
                           max(motor.power for motor in motors), round(weight, 1), listed(drawing),
                           ";".join(f"{motor.frame}/{motor.power:g}/{motor.poles}" for motor in motors)))
        return [(code, height, weight + 0.04 * height) for height in sorted({motor.shaft_height for motor in motors})]

    def write(self):
        for *family, classes in SCROLL_RANGES:
            for size in SIZES:
                for construction in (name for name, limits in classes.items() if size in sizes(*limits)):
                    self.add_scroll(*family, construction, size)
        for series, *factors, classes in PLUG_RANGES:
            write_weight_file(series, [row for construction, limits in classes.items() for size in sizes(*limits)
                                       for row in self.add_plug(series, *factors, construction, size)])
        write_table("makers/comefri/range.tsv", "SERIES CODE MODEL CLASS IMPELLER SIZE MAXSPEED POWERFACTOR MAXMOTOR "
                    "WEIGHT DIMENSIONS MOTORS", self.range)


def write_weight_file(series, rows):
    path = DATA / "makers/comefri" / series / "fsw.xml"
    path.parent.mkdir(parents=True, exist_ok=True)
    lines = [f'<z:row t_codven="{code}" t_tagcat="{frame}" t_pesfan="{weight:.1f}"/>' for code, frame, weight in rows]
    path.write_text("\n".join(['<xml xmlns:rs="urn:rowset" xmlns:z="#RowsetSchema">', "<rs:data>", *lines, "</rs:data>",
                               "</xml>", ""]), encoding="utf-8")


# Product range, motor technology, end of the article, efficiency class and price factor of the motor.
# "Z" marks the maker's own motor, the others carry a standard IEC motor.
ER_VARIANTS = [("BR_09", "ZAmotbasic IE2", "/0Z01", 2, 1), ("BR_09", "ZAmotbasic IE3", "/0141", 3, 1.15),
               ("BR_36", "ZAmotpremium ATEX", "/EX01", 2, 3.2), ("BR_09", "ZAmotbasic IE2", "/0101", 2, 0.95),
               ("BR_09", "ZAmotbasic IE3", "/0Z41", 3, 1.25)]
EC_POWERS = [0.5, 0.8, 1.3, 2.5, 3.5, 5.5, 8, 12]  # kW taken from the mains
HIGHEST_OVERSPEED = 2.3  # of a motor on an inverter


def speed_for(size, shaft_power):
    return 1000 * (shaft_power / PLUG.power(size, 1000)) ** (1 / 3)


class ZiehlAbegg:
    def __init__(self):
        self.range = []

    def add_dimensions(self, code, size, power, poles, length, side, weight):
        add_plug_fan(code, power, poles, length, side, round(0.55 * size), plug_inlet(size), weight)

    def add_fan(self, filters, article, name, size, max_speed, motor_data, length, side, weight, cost):
        self.range.append((*filters, article, name, size, int(max_speed), *motor_data, side, side, length,
                           round(weight, 1)))
        price_fan(article, cost, f"Plug fan {name}")
        price_fittings(article, size)
        price_painting(article, size)
        # The price list of the older selection writes the maker's own motors with "F".
        if "/0Z" in article:
            older = article.replace("/0Z", "/0F")
            price_fan(older, cost, f"Plug fan {name}")
            price_fittings(older, size)
            price_painting(older, size)

    def add_motorised(self, size):
        top, side = speed_at(size, PLUG.max_tip_speed), plug_side(size)
        least, most = power_for(PLUG.power(size, speed_at(size, 36))), power_for(1.2 * PLUG.power(size, top))
        for power in (power for power in POWERS if least <= power <= most):
            full_load = min(speed_for(size, power / 1.15), top)
            motor = Motor(power, next((poles for poles in POLES if 6000 / poles <= 1.08 * full_load), 8))
            step = POWERS.index(power)
            name = f"ER{size // 10}C-{motor.poles}DN.{chr(ord('A') + step)}7"
            length, weight = round(0.55 * size + 40 + motor.length), plug_weight(size) + motor.weight
            self.add_dimensions(name, size, power, motor.poles, length, side, weight)
            for product_range, technology, ending, ie, factor in ER_VARIANTS:
                self.add_fan((product_range, "ER", technology), f"13{SIZES.index(size):02}{step:02}{ending}", name, size,
                             min(top, HIGHEST_OVERSPEED * motor.speed, round(speed_for(size, power), -1)),
                             (power, motor.speed, 100 * motor.efficiency(ie), motor.current(ie)), length, side, weight,
                             plug_cost(size) + factor * motor.cost)

    def add_bare(self, size):
        name, length = f"RH{size // 10}C", round(0.55 * size + 40)
        self.add_dimensions(name, size, 0, None, length + round(0.5 * size + 150), plug_side(size), plug_weight(size))
        self.add_fan(("BR_06", "RHC", None), f"11{SIZES.index(size):02}00/RH01", name, size,
                     speed_at(size, PLUG.max_tip_speed), (0, 0, 0, 0), length, plug_side(size), plug_weight(size),
                     0.8 * plug_cost(size))

    def add_ec(self, size):
        top, side = speed_at(size, PLUG.max_tip_speed), int(round(1.2 * size + 70, -1))
        for step, power in enumerate(EC_POWERS):
            efficiency = round(100 - 12.5 * power ** -0.27, 1)  # motor and controller
            speed = round(speed_for(size, power * efficiency / 100), -1)
            if not 0.55 * top <= speed <= 1.2 * top:
                continue
            article = f"11{SIZES.index(size):02}{step + 1:02}/H01"
            length, weight = round(0.55 * size + 110 + 12 * power), 0.6 * plug_weight(size) + 3 + 4.5 * power
            speed = min(speed, top)
            self.add_dimensions(article, size, power, None, length, side, weight)
            self.add_fan(("BR_40", "GR-H", "ECblue"), article, f"GR{size // 10}C-ZID.{chr(ord('A') + step)}C", size, speed,
                         (power, int(speed), efficiency, round(power / (math.sqrt(3) * 0.4 * 0.94), 1)), length, side,
                         weight, 0.6 * plug_cost(size) + 230 + 190 * power ** 0.85)

    def write(self):
        for size in sizes(180, 1250):
            self.add_motorised(size)
            self.add_bare(size)
        for size in sizes(180, 800):
            self.add_ec(size)
        write_table("makers/ziehl/range.tsv", "RANGE DESIGN TECHNOLOGY ARTICLE TYPE SIZE MAXSPEED POWER SPEED EFFICIENCY "
                    "CURRENT WIDTH HEIGHT LENGTH WEIGHT", self.range)


# Largest impeller, profile height, mounts under the fan and under the motor.
FRAMES = [(250, 30, 2, 2), (450, 40, 2, 2), (710, 50, 2, 2), (900, 60, 4, 2), (1250, 80, 4, 2)]
MOUNT_LOADS = [40, 80, 160, 320, 640, 1000, 1600]  # kg of the whole group
# Rubber and springs: name, height of the smallest, deflection under full load in mm, and price factor.
MOUNT_KINDS = [("GOMMA", 20, 3, 1), ("MOLLA", 45, 20, 3.2)]
NO_LIMIT = 9999


def write_frames():
    frames, choices, mounts = [], [], []
    for kind, (name, least_height, deflection, factor) in enumerate(MOUNT_KINDS):
        for step, (largest, profile, under_fan, under_motor) in enumerate(FRAMES):
            height, length = least_height + 5 * step, 40 + 10 * step
            frames.append((len(frames) + 1, profile, height, profile, 2 * profile + height, 40, length, 2 * largest))
            choices += [(NO_LIMIT, NO_LIMIT, largest, outlet, NO_LIMIT, kind, plug, len(frames), under_fan, under_motor)
                        for plug, outlet in [(0, 0), (0, 1), (1, 0)]]
            price(f"BAS{profile}", 0.09 * profile, f"Profilo del basamento, altezza {profile}", unit="MT")
            price(f"AMM-{name}-{height}{length}", (2.5 + 1.5 * step) * factor, f"Antivibrante, {name.lower()}")
        for step, load in enumerate(MOUNT_LOADS):
            code = f"AMM-{name[0]}{load}"
            mounts.append((len(mounts) + 1, code, least_height + 5 * step, 40 + 10 * step, load,
                           round(load * 9.81 / 4 / deflection), kind))
            price(code, (2 + 0.28 * load ** 0.55) * factor, f"Antivibrante, {name.lower()}, gruppi fino a {load} kg")
    write_table("catalogue/fans/basamentoventinfo.tsv", "IDBASAMENTO HPROFILO1 HAMM HPROFILO2 ALT LARGPROFILO LAMM LPROFILO",
                frames)
    write_table("catalogue/fans/basamentivent.tsv", "IDMACCHINA HMACCHINA DIAM POS POTENZAMOT TIPOAMM PLUGFAN TIPO A B",
                choices)
    write_table("catalogue/fans/ammortizzatori.tsv", "IDAMMORTIZZATORE CODICE HAMM LAMM PESOMAX KV TIPOAMM", mounts)


def price_accessories():
    inch_sizes = [round(25.4 * inches) for inches in AT_SIZES]
    for size in sorted(set(SIZES + FERRARI_SIZES + list(PLUG_SIZES.values()) + inch_sizes)):
        price(f"GIUNTO{size}", 12 + 0.06 * size, f"Giunto antivibrante, ventilatore {size}")
        price(f"RETE{size}", 8 + 70 * (size / 1000) ** 2, f"Rete di protezione, ventilatore {size}")
        price(f"FANDOOR{size}", 20 + 0.04 * size, f"Portella di ispezione, ventilatore {size}")
    price("SENSPRESS1", 85, "Trasmettitore di pressione 0-1000 Pa")
    price("SENSPRESS2", 98, "Trasmettitore di pressione 0-2500 Pa")
    for pressure in (200, 1000, 6000):
        price(f"CPG-{pressure}AV", 165, f"Regolatore di pressione CPG-{pressure}AV")


def main():
    Comefri().write()
    add_ferrari()
    Gebhardt(sys.modules[__name__], {"FORWARD": FORWARD, "BACKWARD": BACKWARD, "PLUG": PLUG}).write()
    EbmPapst(sys.modules[__name__], PLUG).write()
    Nicotra(sys.modules[__name__], {"FORWARD": FORWARD, "BACKWARD": BACKWARD}).write()
    PunkerRange(sys.modules[__name__], PLUG).write()
    write_table("catalogue/fans/dimensioni_ventilatori.tsv",
                "CODICE m_diametro LHORZ LALTO LBOCCA LARGHEZZATOT ABOCCA PESOVENT DIAMALB1 DIAMALB2 DIAMALB3 "
                "DIAMALB4 INTERASSEFORIX INTERASSEFORIY QUOTAF Q1 LARGHEZZA POSALBEROX POSALBEROY PIASTRA POSAMMO "
                "DISTAMMO LBINATO", dimensions)
    ZiehlAbegg().write()
    write_table("catalogue/fans/ventilatori_gebhardt.tsv", "IDGEB CODE POWER POLI LUNGHEZZAMOT ALTEZZA LUNGHEZZAPROF "
                "PIASTRA VENTOLA BOCCA DISTANZAAMMO POSAMMO INTERASSEFORIY PESO", plug_fans)
    write_frames()
    write_motors(price)
    write_electrics(price)
    write_drives(price)
    price_accessories()
    write_table("prices/prezzi.fans.tsv", "CODINTERNO PREZZO DESCRIZIONE UM PESO", prices.values())


if __name__ == "__main__":
    main()

"""Gebhardt's sample range: what its selection service offers, with the dimensions and prices of each fan. Part of
fans.py, whose tables it adds to.

The service names a fan at fixed places, and the program cuts its dimension and price keys out of the name:

- a fan in a scroll is "<family> <letters>-<size>", as "RDH E6-0500", whose dimensions are those of "RDH 500 K1"
  (the letters of the impeller's series) and whose price key is the name;
- a plug fan is "RLM-<line>-<poles><size code><motor class>-<motor>-J", as "RLM-E0-450562-07-J": its key, from the
  ninth character to the fourth "-", is "50562-07", and its motor's poles stand after the second "-". A motor for
  explosive atmospheres ends the name in "-2G" instead of "-J", and its key in "-2G".
"""

from fan_motors import PLUG_SPEEDS, POWERS, Motor, power_for

# The impeller's letters of each series (light, standard, reinforced, heavy), the top speed as a share of the
# standard one, the shaft power over that of the standard impeller, and the letters whose dimensions it shares.
HOUSED_LETTERS = {"E2": (1, 0.94, "R"), "R": (1, 1, "R"), "E6": (1.15, 0.95, "K1"), "K1": (1.15, 1.01, "K1"),
                  "K2": (1.25, 1.02, "K2"), "E4": (1.08, 0.95, "K"), "K": (1.08, 1.01, "K"), "E0": (0.85, 0.95, "E0"),
                  "L": (0.85, 1, "E0")}
# Designation, the letters it is asked with, impeller, sizes and price factor.
HOUSED_FAMILIES = [("ADH 00", "ADH", list(HOUSED_LETTERS), "FORWARD", (200, 1000), 1),
                   ("RDH 00", "RDH", list(HOUSED_LETTERS), "BACKWARD", (180, 1000), 1.45),
                   ("RZR 10", "RZR", ["15", "11"], "BACKWARD", (225, 900), 1.7)]
AIRFOIL_LETTERS = {"15": (1.1, 0.93), "11": (0.9, 0.97)}

# Size codes of the plug fans and their impellers, mm.
PLUG_SIZES = {2528: 288, 2831: 323, 3135: 363, 3540: 406, 4045: 455, 4550: 510, 5056: 570, 5663: 640, 6371: 718,
              7180: 808, 8090: 905, 9010: 1000, 1011: 1120, 1112: 1250}
# Designation, its line in the name, the motor classes and the sizes it is built in.
PLUG_LINES = [("RLM E0-IE2", "E0", 2, [code for code in PLUG_SIZES if code != 1112]),
              ("RLM E0-IE3", "E0", 3, [code for code in PLUG_SIZES if code != 1112]),
              ("RLM 50-EFF1", "50", 1, [1011, 1112])]


class Gebhardt:
    def __init__(self, fans, impellers):
        self.fans, self.impellers = fans, impellers
        self.range = []

    def add_housed(self, designation, family, letters, impeller, size, price_factor):
        fans = self.fans
        if family == "RZR":
            share, power_factor = AIRFOIL_LETTERS[letters]
            drawn_as = "R"
        else:
            share, power_factor, drawn_as = HOUSED_LETTERS[letters]
        wheel = self.impellers[impeller]
        max_speed = fans.speed_at(size, wheel.max_tip_speed * share)
        code = f"{family} {letters}-{size:04}"
        length, height, outlet = round(1.45 * size + 40), round(1.7 * size + 20), round(1.25 * size)
        width = outlet + 70
        weight = (5 + 290 * (size / 1000) ** 2.2) * (1.2 if drawn_as in ("K1", "K2") else 1)
        cost = (90 + 1450 * (size / 1000) ** 2.1) * price_factor * (1.2 if drawn_as != "R" else 1)
        dimension_code = f"{family} {size} {drawn_as}"
        if dimension_code not in fans.dimension_codes:
            shaft = max(20, 5 * round((12 + 0.045 * size) / 5))
            fans.add_dimensions(dimension_code, size, length, height, outlet, width, outlet + 170, weight, shaft, 30, 5,
                                round(0.55 * length), round(0.42 * height))
        for atex in ("", "-Z"):
            name = code + atex
            self.range.append((designation + atex, letters, name, wheel.number, size, None, None, max_speed,
                               power_factor, None, None, None, width, height, length, round(weight, 1)))
            for motor in ("", "A"):
                fans.price_fan(name + motor, cost * (1.45 if atex or motor else 1), f"Ventilatore {name}")
            fans.price_fittings(name, size)
            fans.price_painting(name, size)

    def add_plug(self, designation, line, motor_class, size_code):
        fans, plug = self.fans, self.impellers["PLUG"]
        size = PLUG_SIZES[size_code]
        max_speed = fans.speed_at(size, plug.max_tip_speed)
        side, inlet, wheel = fans.plug_side(size), fans.plug_inlet(size), round(0.55 * size + 40)
        number = 0
        for poles, (slowest, fastest) in PLUG_SPEEDS.items():
            slowest, fastest = max(slowest, fans.speed_at(size, fans.SLOWEST_TIP)), min(fastest, max_speed)
            if slowest > fastest:
                continue
            least, most = power_for(0.6 * plug.power(size, slowest)), power_for(1.3 * plug.power(size, fastest))
            for power in (power for power in POWERS if least <= power <= most):
                number += 1
                motor = Motor(power, poles)
                for variant, ending in [("", "J")] + ([("-2G", "2G")] if motor_class == 2 else []):
                    key = f"{size_code}{motor_class}-{number:02}{variant}"
                    name = f"RLM-{line}-{poles}{size_code}{motor_class}-{number:02}-{ending}"
                    length = wheel + int(motor.length)
                    weight = fans.plug_weight(size) + motor.weight * (1.3 if variant else 1)
                    fans.add_plug_fan(key, power, poles, length, side, wheel, inlet, weight)
                    self.range.append((designation, None, name, plug.number, size, size_code, slowest, fastest, 1,
                                       power, poles, motor_class, side, side, length, round(weight, 1)))
                    cost = fans.plug_cost(size) * 1.05 + motor.cost * (1 + 0.12 * (motor_class - 1)) * (
                        1.6 if variant else 1)
                    fans.price_fan(key, cost, f"Plug fan {name}, {power:g} kW {poles} poli")
                    fans.price_painting(key, size)
        fans.price_fittings(f"RLM {size_code}", size)

    def write(self):
        for designation, family, letters, impeller, (first, last), price_factor in HOUSED_FAMILIES:
            for size in self.fans.sizes(first, last):
                for each in letters:
                    self.add_housed(designation, family, each, impeller, size, price_factor)
        for designation, line, motor_class, codes in PLUG_LINES:
            for size_code in codes:
                self.add_plug(designation, line, motor_class, size_code)
        self.fans.write_table("makers/gebhardt/range.tsv", "DESIGNATION LETTERS CODE IMPELLER SIZE SIZECODE MINSPEED "
                              "MAXSPEED "
                              "POWERFACTOR MOTOR POLES MOTORCLASS WIDTH HEIGHT LENGTH WEIGHT", self.range)

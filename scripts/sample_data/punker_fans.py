"""Punker's sample range of plug fans, which are sold without their motor: what its catalogue offers, and the motors
that the program lists for each fan with the dimensions that it comes to, and the prices. Part of fans.py, whose
tables it adds to.

A fan is named "RZP <size>-<variant>", as "RZP 450-S"; its size follows the first blank.
"""

from fan_motors import POWERS, power_for

# Three digits of the name hold the size, four only for 1000 mm: the range ends there.
SIZES = [180, 200, 225, 250, 280, 315, 355, 400, 450, 500, 560, 630, 710, 800, 900, 1000]
# The standard impeller and the reinforced one of the larger sizes: its top speed as a share, its price factor.
VARIANTS = [("S", 0, 1, 1), ("H", 560, 1.15, 1.25)]
TOP_SPEED = 4900  # rpm; the catalogue's limit is 5000


class PunkerRange:
    def __init__(self, fans, plug):
        self.fans, self.plug = fans, plug
        self.range = []

    def add(self, size, variant, share, price_factor):
        fans, plug = self.fans, self.plug
        name = f"RZP {size}-{variant}"
        top = min(fans.speed_at(size, plug.max_tip_speed * share), TOP_SPEED)
        self.range.append((name, "RZP", size, top))
        least, most = power_for(0.3 * plug.power(size, 0.35 * top)), power_for(1.3 * plug.power(size, top))
        side, wheel = fans.plug_side(size), round(0.55 * size + 40)
        for power in (power for power in POWERS if least <= power <= most):
            fans.add_plug_fan(name, power, None, wheel + round(40 + 45 * power ** 0.4), side, wheel,
                              fans.plug_inlet(size), fans.plug_weight(size))
        fans.price_fan(name, 0.85 * fans.plug_cost(size) * price_factor, f"Girante plug fan {name}")
        fans.price_fittings(name, size)
        fans.price_painting(name, size)

    def write(self):
        for variant, smallest, share, price_factor in VARIANTS:
            for size in (size for size in SIZES if size >= smallest):
                self.add(size, variant, share, price_factor)
        self.fans.write_table("makers/punker/range.tsv", "TYPE SERIES SIZE MAXSPEED", self.range)

"""Nicotra's sample range of fans in a scroll: what its library offers, with the dimensions and prices of each fan.
Part of fans.py, whose tables it adds to.

A fan is named "<family>-<size> <letters>", as "RDH-0500 K1", or in inches, as "AT 18-18 S"; its series is what
follows the blank after the family, and the name is also its dimension and price key.
"""

# Series, family, impeller, the top speed as a share of the standard, price factor and sizes (mm, or inches).
SERIES = [("RDH-R", "RDH", "BACKWARD", 1, 1.4, (180, 1000)), ("RDH-K", "RDH", "BACKWARD", 1.1, 1.55, (250, 1000)),
          ("RDH-K1", "RDH", "BACKWARD", 1.18, 1.7, (250, 1000)), ("RDH-K2", "RDH", "BACKWARD", 1.28, 1.85, (315, 1000)),
          ("RDA-R", "RDA", "BACKWARD", 1.02, 1.6, (180, 1000)), ("RDA-K", "RDA", "BACKWARD", 1.12, 1.75, (250, 1000)),
          ("RDA-K1", "RDA", "BACKWARD", 1.2, 1.9, (315, 1000)), ("RDA-K2", "RDA", "BACKWARD", 1.3, 2.05, (315, 1000))]
AT_SERIES = [("AT-S", "S", 1, 1), ("AT-G2L", "G2L", 0.95, 1.8), ("AT-TIC", "TIC", 1.12, 1.25)]
AT_SIZES = [9, 10, 12, 15, 18]  # inches of the impeller, which is as wide


class Nicotra:
    def __init__(self, fans, impellers):
        self.fans, self.impellers = fans, impellers
        self.range = []

    def add(self, series, name, impeller, size, share, price_factor):
        fans = self.fans
        wheel = self.impellers[impeller]
        self.range.append((series, name, wheel.number, size, fans.speed_at(size, wheel.max_tip_speed * share), 1))
        length, height, outlet = round(1.45 * size + 40), round(1.7 * size + 20), round(1.25 * size)
        fans.add_dimensions(name, size, length, height, outlet, outlet + 70, outlet + 170,
                            (5 + 290 * (size / 1000) ** 2.2) * share, max(20, 5 * round((12 + 0.045 * size) / 5)),
                            30, 5, round(0.55 * length), round(0.42 * height))
        cost = (90 + 1450 * (size / 1000) ** 2.1) * price_factor
        fans.price_fan(name, cost, f"Ventilatore {name}")
        fans.price_fan(name + "A", 1.45 * cost, f"Ventilatore {name} ATEX")
        fans.price_fittings(name, size)
        fans.price_painting(name, size)

    def write(self):
        for series, family, impeller, share, price_factor, (first, last) in SERIES:
            for size in self.fans.sizes(first, last):
                self.add(series, f"{family}-{size:04} {series.split('-')[1]}", impeller, size, share, price_factor)
        for series, letters, share, price_factor in AT_SERIES:
            for inches in AT_SIZES:
                self.add(series, f"AT {inches}-{inches} {letters}", "FORWARD", round(25.4 * inches), share,
                         price_factor)
        self.fans.write_table("makers/nicotra/range.tsv", "SERIES NAME IMPELLER SIZE MAXSPEED POWERFACTOR", self.range)

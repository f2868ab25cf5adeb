"""EBM-Papst's sample range of EC plug fans: what its library offers, and the program's list of the fans that may be
offered, with their dimensions and prices. Part of fans.py, whose tables it adds to.

The library knows a fan by a number, and names its article in twelve characters, as "K3G450EC0301", which the list
writes "K3G450-EC03-01"; the size stands in the fourth to sixth character. The price list keys a fan by its number.
"""

import math

SIZES = [250, 280, 315, 355, 400, 450, 500, 560, 630, 710]
EC_POWERS = [0.5, 0.8, 1.3, 2.5, 3.5, 5.5, 8, 12]  # kW taken from the mains
WITHDRAWN = {(450, 1)}  # in the list, but no longer offered


class EbmPapst:
    def __init__(self, fans, plug):
        self.fans, self.plug = fans, plug
        self.range, self.listed = [], []

    def add(self, size):
        fans, plug = self.fans, self.plug
        top = fans.speed_at(size, plug.max_tip_speed)
        side = int(round(1.15 * size + 80, -1))
        for step, power in enumerate(EC_POWERS):
            efficiency = 0.8 + 0.04 * math.log10(power * 10)
            speed = round(1000 * (power * efficiency * 0.95 / plug.power(size, 1000)) ** (1 / 3), -1)
            if not 0.5 * top <= speed <= 1.25 * top:
                continue
            speed = min(speed, top)
            code = f"7{size:03}{step:02}"
            article = f"K3G{size:03}EC{step:02}01"
            listed_as = f"{article[:6]}-{article[6:10]}-{article[10:]}"
            one_phase = power <= 1.3
            supply = "200-277" if one_phase else "380-480"
            current = round(1000 * power / (230 * 0.95) if one_phase else 1000 * power / (math.sqrt(3) * 400 * 0.95), 2)
            self.range.append((code, article, listed_as, supply, size, int(speed), round(1000 * power), current))
            length, weight = round(0.5 * size + 120 + 10 * power), round(0.55 * fans.plug_weight(size) + 2 + 4 * power, 1)
            self.listed.append((len(self.listed) + 1, code, f"K3G {size}", listed_as, side, length, side,
                                fans.plug_inlet(size), size, weight, power, step, 0 if (size, step) in WITHDRAWN else 1,
                                side - 60, side - 60, 40, side - 80))
            fans.price_fan(code, 0.55 * fans.plug_cost(size) + 260 + 210 * power ** 0.85, f"Ventilatore EC {listed_as}")
            fans.price_fittings(listed_as, size)
            fans.price_painting(listed_as, size)

    def write(self):
        for size in SIZES:
            self.add(size)
        self.fans.write_table("makers/ebmpapst/range.tsv", "CODE ARTICLE TYPE SUPPLY SIZE MAXSPEED MOTOR CURRENT",
                              self.range)
        self.fans.write_table("catalogue/fans/ventilatori_ebm.tsv", "IDEBM CODE MODELLO DESCR ALTEZZA LUNGHEZZA "
                              "LARGHEZZA BOCCA DIAMETRO PESO POTENZA VARIANTE ATTIVO INTERASSEX INTERASSEY POSAMMO "
                              "DISTAMMO", self.listed)

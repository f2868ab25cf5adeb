#!/usr/bin/env python3
"""Dimensions and prices of the built-in Ferrari range, and the two-speed motors. Estimates, as those of fans.py."""

from common import write_table
from fan_motors import MOTOR_DISCOUNT, POWERS, SHAFTS, Motor
from fans import FAN_DISCOUNT

FERRARI_SIZES = [250, 280, 310, 350, 400, 450, 500, 560, 630, 710, 800, 900, 1000, 1120, 1250]
TWO_SPEED_MAKER = 5
# Motor type, poles, and the share of the power that is left at the lower speed.
TWO_SPEEDS = [(4, 2, 4, 0.22), (5, 4, 6, 0.33), (6, 4, 8, 0.2)]


def ferrari(prices):
    """Single-inlet fans in a scroll."""
    rows = []
    for size in FERRARI_SIZES:
        name = f"FR {size + 1} N1A"
        length, height, outlet, width = (round(share * size) for share in (1.6, 1.8, 1.12, 0.8))
        shaft = 5 * round((15 + size / 28) / 5)
        rows.append((name, size, length, height, width, width + 160, outlet, round(8 + 240 * (size / 1000) ** 2.2, 1),
                     shaft, length - 60, width + 30, 30, 10, width + 60, round(0.56 * length), round(0.42 * height), 30,
                     length - 60))
        cost = (170 + 1900 * (size / 1000) ** 2) / (1 - FAN_DISCOUNT)
        prices += [(name, round(cost), f"Ventilatore {name}"), (name + "A", round(1.45 * cost), f"Ventilatore {name} ATEX")]
    write_table("catalogue/fans/dimensioni_ventilatori.ferrari.tsv",
                "CODICE m_diametro LHORZ LALTO LBOCCA LARGHEZZATOT ABOCCA PESOVENT DIAMALB1 INTERASSEFORIX "
                "INTERASSEFORIY QUOTAF Q1 LARGHEZZA POSALBEROX POSALBEROY POSAMMO DISTAMMO", rows)


def two_speed_motors(prices):
    """Each takes the frame of the next larger one-speed motor."""
    rows = []
    for motor_type, fast, slow, share in TWO_SPEEDS:
        for power, larger in zip(POWERS[2:], POWERS[3:-1]):
            motor, body, poles = Motor(power, fast), Motor(larger, fast), f"{fast}/{slow}"
            code = f"MOT{TWO_SPEED_MAKER}-{fast}{slow}P-{power:g}"
            rows.append((2001 + len(rows), body.frame, power, round(share * power, 2), poles, motor.speed,
                         Motor(power, slow).speed, TWO_SPEED_MAKER, code, motor_type, body.weight, body.slide.id,
                         motor.current(1), body.shaft_height, SHAFTS[body.shaft_height], body.length,
                         motor.efficiency(1), round(min(0.89 + 0.0175 * power, 0.96), 3), 0.97))
            cost = 1.3 * body.cost / (1 - MOTOR_DISCOUNT)
            prices += [(code + suffix, round(cost * factor), f"Motore {body.frame} {power:g} kW {poles} poli")
                       for suffix, factor in (("", 1), ("HG2", 1.2))]
    write_table("catalogue/fans/motori.two_speeds.tsv",
                "IDMOTORE MODELLO KW KW2 POLI GIRI GIRI2 DITTA CODICEPREZZO TIPO PESO IDSLITTA CORRENTE ALTEZZAASSE "
                "DIAMALBERO LUNGHEZZA RENDIMENTO RENDTRASMISSIONE RENDINVERTER", rows)


if __name__ == "__main__":
    articles = []
    ferrari(articles)
    two_speed_motors(articles)
    write_table("prices/prezzi.fan_built_in.tsv", "CODINTERNO PREZZO DESCRIZIONE UM", [(*row, "NR") for row in articles])

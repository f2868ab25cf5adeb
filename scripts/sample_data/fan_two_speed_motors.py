#!/usr/bin/env python3
"""The two-speed motors of the sample fan range, derived from the one-speed ones."""

from common import write_table
from fan_motors import MOTOR_DISCOUNT, POWERS, SHAFTS, Motor

TWO_SPEED_MAKER = 5
# Motor type, poles, and the share of the power that is left at the lower speed.
TWO_SPEEDS = [(4, 2, 4, 0.22), (5, 4, 6, 0.33), (6, 4, 8, 0.2)]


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
    two_speed_motors(articles)
    write_table("prices/prezzi.two_speed_motors.tsv", "CODINTERNO PREZZO DESCRIZIONE UM", [(*row, "NR") for row in articles])

"""The electric heaters of the catalogue: which powers a size gets, how a heater is priced and weighed, and its rows
in the table of heaters, one for each number of stages that it can be switched in."""

from itertools import product

POWERS = (2, 3, 4, 6, 9, 12, 15, 18, 24, 30, 36, 45, 54, 66, 78, 90, 108, 132, 156, 180, 210, 240, 300, 360, 420, 500)
LEAST_RISE, GREATEST_RISE = 5, 50  # K, at the nominal flow
KW_PER_M3H_K = 1.2 * 1.005 / 3600  # kW that 1 m³/h of air at 1.2 kg/m³ and 1.005 kJ/(kg K) takes for 1 K
STAGES = range(1, 7)
HEATER_TEXT = 10240


def heater_powers(nominal_flow):
    """kW of the heaters that give the nominal flow (m³/h) a rise of about 5 to 50 K: P = m cp ΔT."""
    per_kelvin = nominal_flow * KW_PER_M3H_K
    return [power for power in POWERS if LEAST_RISE * per_kelvin <= power <= GREATEST_RISE * per_kelvin]


def heater_article(code, face, power):
    """A heater's price row (code, price, text, kg, unit), from its face in m² and its power in kW: the frame and its
    elements by the square metre, the elements and their contactors by the kilowatt."""
    return code, round(160 + 70 * face + 21 * power), HEATER_TEXT, round(5 + 9 * face + 0.75 * power), "NR"


HEATER_COLUMNS = "IDMODELLO POTENZA NSTADI NSTADIBASE BASE ALT CODICE"


def heater_rows(heaters, first_model):
    """Rows of the table of heaters from (power, width, height, code), numbered from `first_model`; each price
    includes one stage."""
    return [(number, power, stages, 1, width, height, code)
            for number, ((power, width, height, code), stages) in enumerate(product(heaters, STAGES), first_model)]

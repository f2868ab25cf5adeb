#!/usr/bin/env python3
"""The standard series, sold by size from a catalogue and built from templates: compact units with a plate heat
exchanger (series 8) and ducted units (series 9). Also the templates of the modular series.

A size of a standard series is a square air passage of side IDTelaio, which its coils fill, in a casing of fixed
inner height and width. For a standard series MACCHINE holds the lowest and the highest air flow of a size in H1 and
B1. The unit's price is that of its catalogue model plus the parts of definition group 50000 that its options bring;
a ducted unit has no model price, and is priced from its parts alone.
"""

from dataclasses import dataclass

from coil_ratings import BEA_COLUMNS, performances
from common import DATA, write_table
from electric_heaters import HEATER_COLUMNS, heater_article, heater_powers, heater_rows
from fan_section import limits
from steam_humidifiers import FIRST_FLOW_TEXT, FLOWS, standard_flows

COMPACT, DUCTED, MODULAR = 8, 9, 1
TEMPLATE_PARTS = 50000  # definition group of LAMIERATI
BOUGHT = 1
# The casing of every standard unit: 50 mm profile, 50 mm panel with polyurethane foam, galvanised both sides.
PROFILE, PANEL, INSULATION, INNER, OUTER = 2, 2, 3, 1, 1
TWO_PIPES, FOUR_PIPES = 20, 40
COLD_WATER, HOT_WATER = 3, 4
SHUT_OFF_PRESSURE = {COMPACT: 650, DUCTED: 480}  # Pa that the built-in fan gives at no flow, at full speed
TOP_SPEED = 16  # the last speed step of an EC fan's curves

# First numbers of the texts of this file.
SERIES_TEXT = {COMPACT: 905002, DUCTED: 905003}
PART_TEXT = 925000
GRID_TEXT = 925500


@dataclass(frozen=True)
class StandardSize:
    series: int
    number: int  # the size's machine id, see SIZES
    code: str
    side: int  # mm, of the square air passage
    inner_height: int
    inner_width: int
    lowest_flow: int  # m³/h
    highest_flow: int
    length: int  # mm, of the unit without its options
    weight: int  # kg
    price: float  # of the catalogue model; 0 for a ducted unit

    @property
    def nominal_flow(self):
        return (self.lowest_flow + self.highest_flow) / 2

    @property
    def deck_height(self):
        """A compact casing holds its two decks in halves of its inner height, parted by a sheet; each has room for
        the square passage, and together for the plates set on their corner. 0 for a casing of one deck."""
        return self.inner_height // 2 if self.series == COMPACT else 0


# A size's machine id is unique in the whole catalogue, where the modular sizes hold 1 to 16. Up to 90 a ducted
# size's electric heater may be a single-phase one; from 91 on it needs three phases. A compact size is sold up to
# the flow at which its internal SFP, with a clean F7 filter of its face and its plates, keeps within Ecodesign's
# limit of the tier in force: the ZC35 to 6,000 m³/h.
SIZES = [
    StandardSize(COMPACT, 801, "10", 450, 1000, 900, 800, 2000, 1650, 290, 6900),
    StandardSize(COMPACT, 802, "20", 630, 1300, 1200, 1800, 3800, 1900, 420, 9400),
    StandardSize(COMPACT, 803, "35", 800, 1600, 1500, 3400, 6000, 2150, 590, 12600),
    StandardSize(DUCTED, 81, "09", 400, 500, 800, 700, 1800, 1150, 88, 0),
    StandardSize(DUCTED, 82, "18", 560, 660, 1000, 1500, 3200, 1300, 124, 0),
    StandardSize(DUCTED, 83, "30", 710, 810, 1200, 2800, 5000, 1450, 168, 0),
    StandardSize(DUCTED, 91, "45", 860, 960, 1400, 4500, 7500, 1600, 219, 0),
]


def available_pressure(size):
    """The curve of the built-in fan, p = c0 + c1 Q + c2 Q² + c3 Q³ (Pa, m³/h): it falls to nothing at 1.35 times
    the highest flow, mostly with the square of the flow, as the static pressure of a backward-curved impeller does."""
    shut_off = SHUT_OFF_PRESSURE[size.series]
    free = 1.35 * size.highest_flow
    # Written with six figures: the terms of the flow are small.
    return tuple(f"{c:.6g}" for c in (shut_off, 0.0, -0.85 * shut_off / free ** 2, -0.15 * shut_off / free ** 3))


def machine(size):
    # Ducted units keep the curve in the row; compact ones in COEFFICIENTIPRESSVAR, where -1 sends it.
    curve = available_pressure(size) if size.series == DUCTED else (-1, -1, -1, -1)
    packing_minutes = round(15 + 12 * (size.inner_width + size.inner_height) / 1000)
    return (size.number, size.number, size.code, size.inner_height, size.inner_width, size.side, size.lowest_flow,
            size.highest_flow, *curve, 0, 1, packing_minutes, size.series, size.deck_height)


def pressure_curves():
    """The compact units' curves as terms COEFF × Q^GRADO, at the top speed step, over the size's flows."""
    for size in SIZES:
        if size.series == COMPACT:
            for degree, coefficient in enumerate(available_pressure(size)):
                if float(coefficient):
                    yield size.number, coefficient, 0, degree, TOP_SPEED, 0, round(1.35 * size.highest_flow)


# Unit coefficients of a compact unit: the nominal flow, then the drops at that flow of its F7 supply filter
# (sixth value) with the exponent of its flow (tenth) and of the G4 pre-filter (sixteenth); the rest is 0.
FILTER_DROP, FILTER_EXPONENT, PREFILTER_DROP = 95, 1.6, 45


def unit_coefficients(size):
    values = [0.0] * 29
    values[0] = size.nominal_flow
    values[5] = FILTER_DROP
    values[9] = FILTER_EXPONENT
    values[15] = PREFILTER_DROP
    return (size.number, *values)


# Who each template unit is: (unit row, offer, reference, series, plant kind, sections). A section marked ON_TOP is
# in the upper deck. In a compact unit both streams cross the plates from the inlet end, each to the other deck: the
# outdoor air is filtered above and blown out below by the supply fan, which comes first so that an option's coil
# follows it; the return air is filtered below and drawn out above by the exhaust fan.
CELL_FILTER, BAG_FILTER, FAN, PLATE, MIXING_BOX = 10, 11, 21, 22, 6
ON_TOP = 1000


def on_top(section):
    return section + ON_TOP


TEMPLATES = [
    (1, 1, "ZD due tubi", DUCTED, TWO_PIPES, [CELL_FILTER, COLD_WATER, FAN]),
    (2, 1, "ZD quattro tubi", DUCTED, FOUR_PIPES, [CELL_FILTER, COLD_WATER, HOT_WATER, FAN]),
    (3, 2, "ZC con recuperatore a piastre", COMPACT, TWO_PIPES, [on_top(CELL_FILTER), CELL_FILTER, PLATE, FAN, on_top(FAN)]),
    (4, 3, "ZM mandata con batterie", MODULAR, FOUR_PIPES, [CELL_FILTER, COLD_WATER, HOT_WATER, FAN]),
    (5, 3, "ZM ricircolo con filtro a tasche", MODULAR, TWO_PIPES, [MIXING_BOX, BAG_FILTER, HOT_WATER, FAN]),
]
TEMPLATE_OFFERS = [(1, "Modelli ZD"), (2, "Modelli ZC"), (3, "Modelli ZM")]
FIRST_SIZE = {COMPACT: 801, DUCTED: 81, MODULAR: 6}
SERIES_NAME = {COMPACT: "ZC", DUCTED: "ZD", MODULAR: "ZM"}


def template_for(series, plant):
    return next(unit for unit, _, _, of, kind, _ in TEMPLATES if of == series and kind == plant)


def catalogue_models():
    """A model for each size and plant kind that its series builds. The catalogue names its template unit."""
    for size in SIZES:
        for plant in (TWO_PIPES, FOUR_PIPES) if size.series == DUCTED else (TWO_PIPES,):
            yield (size.number, plant, template_for(size.series, plant), size.price, size.length, size.weight,
                   PROFILE, PANEL, INSULATION, INNER, OUTER)


def default_skin(panel, material):
    """The standard sheet of a panel's skin, as the unit catalogue numbers it: panel, material, first thickness."""
    return panel * 100 + material * 10 + 1


def template_units():
    for unit, offer, reference, series, plant, _ in TEMPLATES:
        size = FIRST_SIZE[series]
        panel = PANEL if series != MODULAR else 5
        yield (unit, offer, reference, 1, 1, series, SERIES_NAME[series], size, size, 0, -1, 0,
               PROFILE if series != MODULAR else 3, panel, INSULATION if series != MODULAR else 7, INNER, OUTER,
               default_skin(panel, OUTER), default_skin(panel, INNER), plant, 50, 0, 0 if series == DUCTED else 1,
               32, 50, -5, 80, 26, 50, 20, 50)


def template_sections():
    """(section row, unit row, section type, position, whether it is in the upper deck)"""
    number = 0
    for unit, _, _, _, _, sections in TEMPLATES:
        for position, section in enumerate(sections, 1):
            number += 1
            yield number, unit, section % ON_TOP, position, int(section >= ON_TOP)


def filter_rows():
    """What a filter section keeps besides its options: none of the template's filters has a make or extra height."""
    for number, unit, section, *_ in template_sections():
        if section in (CELL_FILTER, BAG_FILTER):
            yield number, unit, number, 0


COMEFRI = 1  # the fans' maker
EXTERNAL_PRESSURE = {COMPACT: 200, DUCTED: 150, MODULAR: 300}  # Pa that the ducts take


def fan_rows():
    """What the template asks of its fan: the maker and the ducts' pressure; the rest is chosen with the size."""
    series_of = {unit: series for unit, _, _, series, _, _ in TEMPLATES}
    for number, unit, section, *_ in template_sections():
        if section == FAN:
            yield number, unit, number, -1, EXTERNAL_PRESSURE[series_of[unit]], COMEFRI


# The options that a template's fans are built with. A compact unit is sold in the EU as it stands, and Ecodesign
# asks a unit of its size for a variable speed drive: each of its fans comes with an inverter, IP54 as it stands in
# the air stream inside the casing. A ducted unit's fan is the mains one of its catalogue price.
FAN_INVERTER, INVERTER_IP54 = 183, 595
FAN_OPTIONS = {COMPACT: [(FAN_INVERTER, INVERTER_IP54)]}


def fan_options():
    """(row, unit row, section row, option, value) of each option that a template's fan is built with."""
    series_of = {unit: series for unit, _, _, series, _, _ in TEMPLATES}
    number = 0
    for section_row, unit, section, *_ in template_sections():
        if section == FAN:
            for option, value in FAN_OPTIONS.get(series_of[unit], []):
                number += 1
                yield number, unit, section_row, option, value


# What a compact unit's plates may take from the air, Pa on either side, and must give back at least, %: the
# efficiency that the tier of Ecodesign in force asks of a unit with recovery, which the series is sold under. Its
# packs are counter-flow ones of the maker whose range the series has (Recutech).
PLATE_MAX_DROP, PLATE_MIN_EFFICIENCY = 250, 73
RECUTECH = 4


def plate_rows():
    """The design case of a template's plate exchanger: its maker and limits; the size and the unit's air give the
    rest."""
    for number, unit, section, *_ in template_sections():
        if section == PLATE:
            yield number, unit, number, PLATE_MAX_DROP, PLATE_MIN_EFFICIENCY, RECUTECH


# The counter-flow pack that each compact size is built and tested with (see MEASURED_DROPS): plate length and
# width over the walls and the 150 mm bypass, mm, and plate spacing, mm. Set as a flat hexagon across both decks, it
# stands 1/1.4 of its length high, and keeps at the size's highest flow within PLATE_MAX_DROP and above 73 %.
TESTED_PACKS = {801: (1000, 650, 3.1), 802: (1200, 830, 3.4), 803: (1650, 1000, 4.2)}


def plate_packs():
    """A compact size's exchanger: one pack, as it was tested."""
    for size in SIZES:
        if size.series == COMPACT:
            length, width, spacing = TESTED_PACKS[size.number]
            yield size.number, width, length, 1, spacing


# The fan that a compact model is built with: the largest backward-curved double-inlet fan that its deck takes with
# its base frame, by the room that the fan limits give a housed fan (1.8 impeller diameters and 130 mm of frame high).
# The catalogue allows no larger one, and a model name holds the code.
COMPACT_FAN_SERIES = "THLZ"


def compact_fan(size):
    _, largest_single, *_ = limits(FanSize(size))
    return f"{COMPACT_FAN_SERIES} {largest_single}"


def catalogue_fans():
    for size in SIZES:
        if size.series == COMPACT:
            yield size.number, size.number, COMPACT, compact_fan(size), COMEFRI, 0, 1


# The coils of a standard size, tried by their rows.
COIL_ROWS = {COLD_WATER: (3, 4, 6), HOT_WATER: (1, 2)}


# A standard model is built with its own coil, of the 60 x 30 mm pattern, whatever pattern a coil made to measure
# starts from.
MODEL_COIL_GEOMETRY = 1


def coils():
    for size in SIZES:
        for kind, rows in COIL_ROWS.items():
            for count in rows:
                yield size.number, kind, count, MODEL_COIL_GEOMETRY


def coil_performances():
    """The change-over coil of a compact model: four rows in the square of its air passage, rated over the flows that
    its size is sold for."""
    return performances((size.number, size.side, size.side, (size.lowest_flow, round(size.nominal_flow),
                                                             size.highest_flow))
                        for size in SIZES if size.series == COMPACT)


# The coldest air that can reach a ducted unit's humidifier in winter: where the coil gives no winter heat, the air
# leaves it as it came, the winter mix of about 7.6 °C and 72 %, which holds 4.65 g/kg and saturates at 6.49 g/kg
# (1046 Pa of vapour at 7.6 °C, 101325 Pa). A coil that falls short of its target still heats the air well above it.
COLDEST_AIR_MOISTURE = 4.65  # g of water per kg of dry air
COLDEST_AIR_SATURATION = 6.49


def steam_producers():
    """The producers that a ducted unit's steam humidifier offers. The first, which a new unit takes, is the largest
    that the coldest air takes at the size's nominal flow; then those nearest 3 and 5 g/kg, for air that the coil
    heats."""
    for size in SIZES:
        if size.series == DUCTED:
            room = (COLDEST_AIR_SATURATION - COLDEST_AIR_MOISTURE) * size.nominal_flow * AIR_DENSITY / 1000  # kg/h
            first = max(flow for flow in FLOWS if flow <= room)
            flows = [first] + [flow for flow in standard_flows(size) if flow != first]
            for number, flow in enumerate(flows, 1):
                yield 10 * size.number + number, flow, FIRST_FLOW_TEXT + FLOWS.index(flow), size.number


# A ducted size's electric heater fills the width of its air passage, and is no higher than lets the size's lowest
# flow cross it at the least velocity that keeps its elements from overheating (VELMINBATTERIAELETTRICA). Like the
# modular sizes' heaters, which are numbered from 1, they are rows for every size, since a heater picked by its stages
# is looked for among those alone: the widest that fits is taken, and no modular heater is as narrow as these, so a
# modular size keeps its own. A compact size's heaters come with its recovery figures.
HEATER_LEAST_VELOCITY = 1.5  # m/s
FIRST_HEATER_MODEL = 9001


def heater_frame(size):
    """Width and height of a ducted size's heater, mm; the height is cut to whole centimetres."""
    height = size.lowest_flow / 3600 / HEATER_LEAST_VELOCITY / (size.side / 1000) * 1000
    return size.side, min(size.side, int(height // 10 * 10))


def electric_heaters():
    """(power, width, height, code) of the ducted sizes' heaters, for a rise of about 5 to 50 K at the nominal flow."""
    for size in SIZES:
        if size.series == DUCTED:
            width, height = heater_frame(size)
            for power in heater_powers(size.nominal_flow):
                # Seven characters, as many as the page prints of a heater's code.
                yield power, width, height, f"Z{size.code}-{power:03}"


def heater_prices():
    """Priced and weighed as the modular sizes' heaters are; DIMENSIONE, the length that an option's part adds, stays
    empty."""
    for power, width, height, code in electric_heaters():
        yield *heater_article(code, width * height / 1e6, power)[:4], None


# Options of the units, by their place in the unit's options (see unit_accessories.h). Each is a part of group 50000
# that is there while the option is chosen: (option, code, Italian, English, price at no flow, price for each
# 1000 m³/h of the size's nominal flow, kg at no flow, kg for each 1000 m³/h, mm that it adds).
OPTIONS = {
    DUCTED: [
        (20, "BEL", "Batteria elettrica trifase", "Three-phase electric heater", 260, 95, 9, 3, 350),
        (21, "SUD", "Umidificatore a pacco evaporante", "Evaporative-pack humidifier", 620, 160, 24, 8, 600),
        (22, "SXS", "Silenziatore a setti", "Splitter silencer", 310, 120, 22, 9, 900),
        (23, "SB2UD", "Umidificatore con batteria di post-riscaldamento", "Humidifier with reheating coil", 980,
         240, 38, 12, 900),
        (24, "SPS", "Plenum di aspirazione", "Inlet plenum", 180, 40, 14, 5, 400),
        (25, "SLGC", "Lampada germicida UV-C", "UV-C germicidal lamp", 340, 30, 6, 1, 300),
        (26, "BOCM", "Bocchetta di mandata", "Supply grille", 60, 20, 2, 1, 0),
        (27, "GRIR", "Griglia di ripresa", "Return grille", 60, 20, 2, 1, 0),
        (28, "SERINT", "Serranda di intercettazione", "Shut-off damper", 140, 45, 5, 2, 0),
        (29, "MIX2S", "Sezione di miscela a due serrande", "Mixing section with two dampers", 420, 90, 26, 8, 500),
        (30, "V3V24", "Kit valvole a 3 vie 24 V", "Three-way valve kit, 24 V", 190, 25, 3, 0.5, 0),
        (31, "V3V230", "Kit valvole a 3 vie 230 V", "Three-way valve kit, 230 V", 210, 25, 3, 0.5, 0),
        (32, "MODUL", "Esecuzione modulare", "Modular construction", 150, 30, 6, 2, 0),
        (33, "FILF7", "Filtro a tasche F7", "F7 bag filter", 90, 35, 2, 1, 0),
        (34, "FLPP", "Flange piatte in ripresa e mandata", "Flat flanges on return and supply", 45, 15, 2, 1, 0),
        (35, "FLPC", "Flangia piatta in ripresa, codoli in mandata", "Flat return flange, supply spigots", 45, 15,
         2, 1, 0),
        (36, "FILG4", "Filtro G4", "G4 filter", 30, 12, 1, 0.5, 0),
        (37, "FLCP", "Flangia piatta in mandata, codoli in ripresa", "Flat supply flange, return spigots", 45, 15,
         2, 1, 0),
        (38, "SUDV", "Umidificatore a vapore", "Steam humidifier", 1450, 210, 32, 6, 900),
        (39, "BELM", "Batteria elettrica monofase", "Single-phase electric heater", 240, 80, 8, 3, 350),
        (40, "SPSG", "Plenum con griglia", "Plenum with grille", 210, 45, 15, 5, 400),
        (41, "SPSS", "Plenum con serranda", "Plenum with damper", 260, 55, 18, 6, 400),
        (42, "SBC", "Sezione batteria calda", "Heating coil section", 380, 95, 16, 6, 300),
        (43, "FILEL", "Filtro elettrostatico", "Electrostatic filter", 480, 110, 12, 4, 0),
        (44, "FMP", "Flangia di mandata rettangolare", "Rectangular supply flange", 55, 18, 2, 1, 0),
        (45, "FRP", "Flangia di ripresa rettangolare", "Rectangular return flange", 55, 18, 2, 1, 0),
        (46, "FMC", "Flangia di mandata a codoli circolari", "Supply flange with round spigots", 55, 18, 2, 1, 0),
        (47, "FRC", "Flangia di ripresa a codoli circolari", "Return flange with round spigots", 55, 18, 2, 1, 0),
        (48, "PLEN", "Plenum vuoto", "Empty plenum", 170, 40, 13, 5, 400),
        # Those of the dialog's grid, which bring no section.
        (50, "QEC", "Quadro elettrico di comando", "Electrical control panel", 690, 60, 14, 1, 0),
        (51, "STM", "Sonda di temperatura in mandata", "Supply air temperature sensor", 45, 0, 0.3, 0, 0),
        (52, "PDF", "Pressostato differenziale filtri", "Filter differential pressure switch", 65, 0, 0.4, 0, 0),
        (53, "TETTO", "Tetto per installazione all'aperto", "Roof for outdoor installation", 120, 45, 10, 4, 0),
    ],
    COMPACT: [
        (0, "PRERISC", "Batteria elettrica antigelo", "Electric anti-frost heater", 340, 70, 8, 2, 0),
        (1, "PRERISCMOD", "Batteria elettrica antigelo modulante", "Modulating anti-frost heater", 520, 80, 9, 2, 0),
        (2, "POSTEL", "Batteria elettrica di post-riscaldamento", "Electric reheater", 380, 90, 9, 3, -350),
        (3, "POSTAC", "Batteria ad acqua di post-riscaldamento", "Water reheating coil", 290, 85, 12, 5, -300),
        (4, "BATTCO", "Batteria ad acqua caldo/freddo", "Heating and cooling water coil", 410, 120, 16, 7, 300),
        (5, "PANREM", "Pannello di comando remoto", "Remote control panel", 180, 0, 1, 0, 0),
    ],
}
GRID_OPTIONS = {50: 1, 51: 1, 52: 1, 53: 0}  # and whether the grid shows them


def option_parts():
    for series, options in OPTIONS.items():
        for order, (option, code, *_rest) in enumerate(options, 10):
            yield TEMPLATE_PARTS, BOUGHT, order, f"{code}-{SERIES_NAME[series]}", 1, \
                f"AND(@SERIEMAC@={series};@HRH{option}@=1)", -1, -1


def sized_price(base, per_thousand, size):
    return round(base + per_thousand * size.nominal_flow / 1000)


def option_prices():
    """Each option costs the same for every size of a series, at the size of its middle model, so that one code
    serves them all; the ducted units' own bodies are priced by size."""
    for series, options in OPTIONS.items():
        middle = [size for size in SIZES if size.series == series][1]
        for number, (_, code, italian, english, base, per, kg, kg_per, mm) in enumerate(options):
            text = PART_TEXT + 100 * (series - COMPACT) + number
            price = sized_price(base, per, middle)
            weight = round(kg + kg_per * middle.nominal_flow / 1000, 1)
            yield f"{code}-{SERIES_NAME[series]}", price, text, weight, mm, italian, english
            yield f"{code}-{SERIES_NAME[series]}_ENG", price, text, weight, mm, italian, english


# A ducted unit's body: casing, drain tray, fan and motor, by size; and its coils, by the row.
BODY_PRICE, BODY_PRICE_PER = 1650, 420  # for each 1000 m³/h
ROW_PRICE, ROW_PRICE_PER = 38, 29


def ducted_parts():
    order = 100
    for size in SIZES:
        if size.series == DUCTED:
            for code, quantity in (("ZD", 1), ("ZDRC", "@RANGHIPRINC@"), ("ZDRH", "@RANGHISEC@")):
                order += 1
                yield TEMPLATE_PARTS, BOUGHT, order, f"{code}{size.code}", quantity, \
                    f"@IDAHU@={size.number}", -1, -1


def ducted_prices():
    body, cold, hot = PART_TEXT + 200, PART_TEXT + 201, PART_TEXT + 202
    for size in SIZES:
        if size.series == DUCTED:
            for suffix in ("", "_ENG"):
                yield f"ZD{size.code}{suffix}", sized_price(BODY_PRICE, BODY_PRICE_PER, size), body, 0, 0
                yield f"ZDRC{size.code}{suffix}", sized_price(ROW_PRICE, ROW_PRICE_PER, size), cold, 0, 0
                yield f"ZDRH{size.code}{suffix}", sized_price(ROW_PRICE, ROW_PRICE_PER, size), hot, 0, 0


def texts():
    yield SERIES_TEXT[COMPACT], "Unità compatte con recupero di calore, da 800 a 6.500 m³/h", \
        "Compact units with heat recovery, 800 to 6,500 m³/h"
    yield SERIES_TEXT[DUCTED], "Unità canalizzabili, da 700 a 7.500 m³/h", "Ducted units, 700 to 7,500 m³/h"
    for code, _, text, _, _, italian, english in option_prices():
        if not code.endswith("_ENG"):
            yield text, italian, english
    yield PART_TEXT + 200, "Unità canalizzabile: struttura, bacinella, ventilatore e motore", \
        "Ducted unit: casing, drain tray, fan and motor"
    yield PART_TEXT + 201, "Rango della batteria fredda", "Cooling coil, per row"
    yield PART_TEXT + 202, "Rango della batteria calda", "Heating coil, per row"
    for option, _, italian, english, *_ in OPTIONS[DUCTED]:
        if option in GRID_OPTIONS:
            yield GRID_TEXT + option, italian, english
    yield from DIALOG_TEXTS


# The texts of the table of standard units, of the options dialogs and of the template dialog.
DIALOG_TEXTS = [
    (80780, "Unità", "Unit"),
    (80790, "Prezzo", "Price"),
    (80910, "Scegliere un modello dall'elenco", "Please select a model from the list"),
    (80920, "Unità standard", "Standard units"),
    (80930, "Scegliere prima un modello dall'elenco.", "Choose a model from the list first."),
    (80940, "Il modello scelto non ha un prezzo: sceglierne un altro.",
     "The chosen model has no price: choose another."),
    (80950, "Il modello scelto non è più nel catalogo.", "The chosen model is no longer in the catalogue."),
    (80951, "Una batteria o la resistenza del modello non raggiunge quanto richiesto (valori in rosso). "
            "Usare comunque questo modello?",
     "A coil or the heater of this model falls short of the duty (values in red). Use this model all the same?"),
    (2500487, "Unità", "Unit"),
    (3000808, "Condizioni di progetto delle batterie", "Coil design conditions"),
    (3000809, "Temperatura aria ingresso", "Air inlet temperature"),
    (3000810, "Umidità relativa aria ingresso", "Air inlet relative humidity"),
    (3000811, "Temperatura ingresso liquido", "Liquid inlet temperature"),
    (3000812, "Temperatura uscita liquido", "Liquid outlet temperature"),
    (3000813, "Condizioni estive:", "Summer conditions:"),
    (3000814, "Condizioni invernali:", "Winter conditions:"),
    (3000815, "Potenzialità", "Capacity"),
    (3000816, "Liquido", "Liquid"),
    (3000938, "Per la verifica invernale la temperatura dell'aria in ingresso non supera 15 °C: si usa 15 °C.",
     "For the winter check the air inlet temperature is at most 15 °C: 15 °C is used."),
    (3000939, "Per la verifica invernale la temperatura dell'aria in ingresso non scende sotto 11 °C: si usa 11 °C.",
     "For the winter check the air inlet temperature is at least 11 °C: 11 °C is used."),
    (2000080, "Con aria esterna sotto -5 °C il recuperatore può gelare: prevedere la resistenza antigelo.",
     "With outside air below -5 °C the heat exchanger may freeze: fit the anti-frost heater."),
    (2000081, "Rischio di brina sul recuperatore a piastre anche con la resistenza antigelo: verificarne la taglia.",
     "Frost may form on the plate exchanger even with the anti-frost heater: check its size."),
    (400100, "Nuova unità da modello", "New unit from a template"),
    (925610, "Nuovo modello", "New template"),
    (925611, "Nuova unità del modello", "New unit of the template"),
    (925612, "Apri modello...", "Open template..."),
    (925613, "Salva come nuovo modello...", "Save as a new template..."),
    (925600, "Tipo verifica BAE", "Change-over coil check"),
    (925601, "Verifica estiva", "Summer check"),
    (925602, "Verifica invernale", "Winter check"),
    (925603, "Perdita di carico aria", "Air pressure drop"),
    (925604, "Perdita di carico liquido", "Liquid pressure drop"),
    (925605, "Altri accessori", "Further options"),
    (925606, "Temperatura / umidità ingresso", "Inlet temperature / humidity"),
    (925607, "Temperatura / umidità uscita", "Outlet temperature / humidity"),
    (925608, "Aria nella resistenza antigelo modulante", "Air through the modulating anti-frost heater"),
]


# Drops of the parts of a ducted size at its nominal flow, Pa, and how they grow with the flow: a filter's medium is
# partly laminar, a damper or grille wholly turbulent.
PART_DROPS = {118: (70, 1.6), 106: (60, 1.6), 102: (120, 1.5), 103: (45, 1.5),
              210: (15, 2.0), 211: (20, 2.0), 212: (18, 2.0), 213: (25, 2.0)}


def part_drops():
    for size in SIZES:
        if size.series == DUCTED:
            for code, (drop, exponent) in PART_DROPS.items():
                yield size.number, code, f"{drop / size.nominal_flow ** exponent:.6g}", exponent


def grid_options():
    for option, visible in GRID_OPTIONS.items():
        yield option + 1, DUCTED, GRID_TEXT + option, visible


# What the plates of each compact size lose, Pa, measured on the unit at balanced flows of standard air, m³/h: the
# mean of the two sides, with the size's pack of TESTED_PACKS.
MEASURED_DROPS = {
    801: [(800, 31), (1100, 54), (1400, 82.5), (1700, 116.5), (2000, 155)],
    802: [(1800, 55.5), (2300, 85.5), (2800, 121), (3300, 161.5), (3800, 207.5)],
    803: [(3400, 67.5), (4100, 94), (4950, 131), (5700, 168), (6500, 211.5)],
}
# Ecodesign efficiency, %, that the same tests gave at the nominal flow, dry at 5 and 25 °C: the tier in force asks
# 73 % at least.
MEASURED_EFFICIENCY = {801: 80.5, 802: 80.3, 803: 80.5}
# Each drop is taken as a laminar part, growing with the flow, and an entry and exit part, with its square.
LAMINAR, TURBULENT = 1, 2


def fitted_drops(size):
    """k1 and k2, Pa at the nominal flow, by least squares of k1 r + k2 r² with r the flow over the nominal one."""
    points = [(flow / size.nominal_flow, drop) for flow, drop in MEASURED_DROPS[size.number]]
    s11 = sum(r ** (2 * LAMINAR) for r, _ in points)
    s12 = sum(r ** (LAMINAR + TURBULENT) for r, _ in points)
    s22 = sum(r ** (2 * TURBULENT) for r, _ in points)
    b1 = sum(drop * r ** LAMINAR for r, drop in points)
    b2 = sum(drop * r ** TURBULENT for r, drop in points)
    det = s11 * s22 - s12 * s12
    return round((b1 * s22 - b2 * s12) / det, 1), round((b2 * s11 - b1 * s12) / det, 1)


# The compact units' electric heaters, sized for the nominal flow: the step anti-frost heater ahead of the plates
# lifts the outdoor air by 10 K; after them the modulating anti-frost heater gives 5 K and, in its larger rating, the
# electric reheater 15 K. P = m cp ΔT, to half a kilowatt. Their finned elements cost so many velocity heads of the
# air in the passage.
PRE_HEATER_RISE, POST_HEATER_RISE, REHEATER_RISE = 10, 5, 15  # K
PRE_HEATER_HEADS, POST_HEATER_HEADS = 6, 4
AIR_DENSITY, AIR_CP = 1.2, 1.005  # kg/m³, kJ/(kg K)
# The heaters' size code, which tells their supply: 8 and 9 three-phase at 400 V.
HEATER_SIZE_CODE = {801: 8, 802: 8, 803: 9}
ELECTRIC = 1


def heater_power(size, rise):
    return round(size.nominal_flow * AIR_DENSITY / 3600 * AIR_CP * rise * 2) / 2


def heater_drop(size, heads):
    velocity = size.nominal_flow / 3600 / (size.side / 1000) ** 2
    return round(heads * AIR_DENSITY * velocity ** 2 / 2, 1)


def recovery_figures():
    for size in SIZES:
        if size.series == COMPACT:
            k1, k2 = fitted_drops(size)
            yield (size.number, size.nominal_flow, LAMINAR, TURBULENT, k1, k2, 0, MEASURED_EFFICIENCY[size.number],
                   size.nominal_flow, heater_drop(size, PRE_HEATER_HEADS), heater_drop(size, POST_HEATER_HEADS), 0, 0,
                   -1, ELECTRIC, HEATER_SIZE_CODE[size.number], heater_power(size, PRE_HEATER_RISE), 0,
                   heater_power(size, POST_HEATER_RISE), heater_power(size, REHEATER_RISE), 1)


class FanSize:
    """What the fan limits of the modular series need to know of a size."""

    def __init__(self, size):
        # A fan of a compact unit stands in one deck.
        self.number, self.inner_width = size.number, size.inner_width
        self.inner_height = size.deck_height or size.inner_height


# The wizard leads a unit of these series through all its pages, and asks for its plant in place of its casing.
write_table("catalogue/unit/serie_macchine.standard.tsv",
            "IDSERIE NOME IDDESCR TEMPLATE GUIDATA EUROVENT DIMFISSE PREFISSO",
            [(series, SERIES_NAME[series], SERIES_TEXT[series], 1, 1, series == COMPACT, 1, SERIES_NAME[series])
             for series in (COMPACT, DUCTED)])
write_table("catalogue/unit/macchine.standard.tsv",
            "IDMacchina NumeroMacchina Sigla HMacchina BMacchina IDTelaio H1 B1 moltmin1 percmin1 moltmin2 percmin2 "
            "NFILTRIMEZZI NFILTRIINTERI TEMPOIMBALLO IDSERIE HPIANO", map(machine, SIZES))
write_table("catalogue/unit/macchine_catalogo.tsv",
            "IDMacchina TIPOBATTERIA IDOFFERRIGHE PREZZO LUNGHEZZA PESO Serie SpessorePannelli Isolante MatInterno "
            "MatEsterno", catalogue_models())
write_table("catalogue/unit/coeffunit.tsv", "IDMACCHINA " + " ".join(f"C{n}" for n in range(1, 30)),
            [unit_coefficients(size) for size in SIZES if size.series == COMPACT])
write_table("catalogue/unit/coefficientipressvar.tsv", "IDMACCHINA COEFF TIPODATO GRADO VEL LIMITEMIN LIMITEMAX",
            pressure_curves())
write_table("catalogue/unit/perdite_standard.tsv", "IDMACCHINA CODICE COEFF ESPONENTE", part_drops())
write_table("catalogue/unit/accessorixserie.tsv", "IDACCESSORIO SERIEMACCHINA IDDESCR VISIBILE", grid_options())
write_table("catalogue/unit/recupero_standard.tsv",
            "IDMacchina PORTATARIF ESP1 ESP2 K1 K2 VARIANTE RENDRIF PORTATAREND K3 K4 Q1 Q2 OPZIONEQ TIPORESISTENZA "
            "TAGLIARESISTENZA POTPRE1 POTPRE2 POTPOST1 POTPOST2 ARIAUSCITA", recovery_figures())
write_table("catalogue/coils/bea.standard.tsv", BEA_COLUMNS, coil_performances())
write_table("catalogue/coils/batterie_elettriche.standard.tsv", HEATER_COLUMNS,
            heater_rows(electric_heaters(), FIRST_HEATER_MODEL))
write_table("catalogue/steam/umidificatore_std.standard.tsv", "IDPRODUTTORESTD PORTATA IDDESCR IDMACCHINA",
            steam_producers())
write_table("catalogue/sezione_batteria.standard.tsv", "IDMACCHINA SECTTYPE RANGHI GEOMETRIA", coils())
write_table("catalogue/ventilatore.standard.tsv", "IDMacchina MAXDIAM MINDIAM MAXDIAMDOPPIO MINDIAMDOPPIO MAXDIAMPF "
            "MINDIAMPF MAXDIAMPFDOPPIO MINDIAMPFDOPPIO MAXDIAMEBM", [limits(FanSize(size)) for size in SIZES])
write_table("catalogue/lamierati.standard_series.tsv", "IDSEZIONE TIPO ORDER CODICE Q15 COND MATERIALE SPESSORE",
            [*option_parts(), *ducted_parts()])
write_table("prices/prezzi.standard_series.tsv", "CODINTERNO PREZZO IDDESCR PESO DIMENSIONE UM",
            [(*row[:5], "NR") for row in [*option_prices(), *ducted_prices(), *heater_prices()]])
write_table("texts/standard_series.tsv", "id it en", texts())
write_table("templates/offerte.tsv", "IDOffer Cliente Riferimento ANNO PROGR",
            [(offer, name, name, 2026, offer) for offer, name in TEMPLATE_OFFERS])
write_table("templates/offerte_righe.tsv",
            "IDOfferRighe IDOffer RIFERIMENTO POSMACCHINA NMACCHINE SERIEMAC NOMESERIEMAC IDMacchina NumeroMacchina "
            "Portata PosRipresa Verticale Serie SpessorePannelli Isolante MatInterno MatEsterno SpessViteria "
            "SpessViteriaInt TIPOBATTERIA "
            "TIPOBATTMACFREDDA TIPOMACTEMPLATE MODULARE TEMPESTESTERNA UMESTESTERNA TEMPINVESTERNA UMINVESTERNA "
            "TEMPESTRICIR UMESTRICIR TEMPINVRICIR UMINVRICIR", template_units())
write_table("templates/offerta_sezioni.tsv", "IDSezOfferta IDOfferRighe IDSezione Posizione TOPVV", template_sections())
write_table("templates/sezione_filtri.tsv", "ID IDOffer IDSezOfferta EXTRAALTEZZA", filter_rows())
write_table("templates/sezione_recup_statico.tsv", "ID IDOfferRighe IDSezOfferta DPMAX MINREND MARCA", plate_rows())
write_table("catalogue/recuperatore_statico.standard.tsv", "IDMacchina LARGHEZZA LATO NPACCHI PASSO", plate_packs())
write_table("catalogue/sezioni_catalogo.standard.tsv", "ID IDMAcchinaCat Serie CodVent CostruttoreVent SerieVent NUMVENT",
            catalogue_fans())
write_table("templates/sezione_accessori.tsv", "ID IDOfferRighe IDSezOfferta IDAccessorio IDValAccessorio",
            fan_options())
write_table("templates/sezione_ventilatori.tsv", "IDVentilatore IDOfferRighe IDSezOfferta SELPOS stautile marca",
            fan_rows())

"""What the generators of the sample catalogue share: the size range, the casing materials and TSV output."""

import sys
from dataclasses import dataclass
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "data"

MODULAR_SERIES = 1
NOMINAL_VELOCITY = 2.5  # m/s through the air passage

# Filter cells of 592, 490 and 287 mm in their frames.
FULL, LARGE, HALF = 610, 508, 305
FILTER_MARGIN = 50  # mm of infill around the bank, both sides together
MIN_INNER_HEIGHT = 460  # mm, for the smallest fan
TUBE_PITCH = 60  # mm; a coil is a whole number of tubes high
TRAY_CLEARANCE = 150  # mm under a coil
HEADER_CLEARANCE = 210  # mm beside a coil, for headers and bends


@dataclass(frozen=True)
class Size:
    """One size of the modular series, built around its filter bank. Lengths in mm."""

    number: int
    columns: tuple  # framed widths of the filter cells
    rows: tuple  # framed heights

    @property
    def inner_width(self):
        return sum(self.columns) + FILTER_MARGIN

    @property
    def inner_height(self):
        return max(sum(self.rows) + FILTER_MARGIN, MIN_INNER_HEIGHT)

    @property
    def passage_width(self):
        """The finned length of the coil that fits."""
        return (self.inner_width - HEADER_CLEARANCE) // 50 * 50

    @property
    def passage_height(self):
        return (self.inner_height - TRAY_CLEARANCE) // TUBE_PITCH * TUBE_PITCH

    @property
    def nominal_flow(self):
        """m³/h"""
        return round(self.passage_width * self.passage_height / 1e6 * NOMINAL_VELOCITY * 3600, -2)

    @property
    def code(self):
        """The nominal flow in hundreds of m³/h."""
        return f"{self.nominal_flow / 100:03.0f}"


def _cells(count):
    """Whole cells, and a half one for a count such as 2.5."""
    return (FULL,) * int(count) + (HALF,) * (count != int(count))


_BANKS = [(_cells(1), _cells(0.5)), (_cells(1), _cells(1)), (_cells(1.5), _cells(1)), (_cells(2), _cells(1)),
          (_cells(2), (LARGE, HALF))] + [
    (_cells(columns), _cells(rows))
    for columns, rows in [(2, 1.5), (2.5, 1.5), (2.5, 2), (3, 2), (3, 2.5), (3.5, 2.5), (3.5, 3), (4, 3), (4, 3.5),
                          (5, 3.5), (5, 4)]
]
SIZES = [Size(number, *bank) for number, bank in enumerate(_BANKS, 1)]


@dataclass(frozen=True)
class Material:
    id: int
    code: str
    density: float  # kg/dm³, with the coating


MATERIALS = [Material(1, "ZN", 7.85), Material(2, "AL", 2.7), Material(3, "IX304", 7.9), Material(4, "ZNPLAST", 8.1),
             Material(5, "ZNPRE", 7.9), Material(6, "IX316", 8.0)]
SHEET_THICKNESSES = [0.6, 0.8, 1.0, 1.2, 1.5, 2.0, 3.0]

# Purchase prices, euros.
SHEET_PRICE = {"ZN": 1.35, "AL": 4.6, "IX304": 4.2, "ZNPLAST": 2.3, "ZNPRE": 1.8, "IX316": 6.1}  # per kg
FOAM_PRICE = 3.6  # per kg
WOOL_PRICE = 0.17  # per m² and mm


def sheet_code(material, thickness):
    """The price code of a sheet, priced per kg."""
    return f"LAM-{material.code}-{thickness * 10:02.0f}"


@dataclass(frozen=True)
class Profile:
    id: int
    size: int  # mm, the frame and the omega alike
    thermal_break: bool


@dataclass(frozen=True)
class Panel:
    id: int
    thickness: int  # mm
    profile: int


PROFILES = [Profile(1, 40, False), Profile(2, 50, False), Profile(3, 60, True)]
PANELS = [Panel(1, 25, 1), Panel(2, 50, 2), Panel(4, 40, 1), Panel(5, 50, 3), Panel(6, 60, 3)]


def _cell(value):
    if value is None:
        return ""
    if isinstance(value, bool):
        return str(int(value))
    if isinstance(value, float):
        return f"{value:.4f}".rstrip("0").rstrip(".")
    return str(value)


def write_table(path, columns, rows):
    """Writes data/<path> as TSV. `columns` holds the names, separated by blanks; None leaves a cell empty."""
    names = columns.split()
    lines = [f"# Written by scripts/sample_data/{Path(sys.argv[0]).name}", "\t".join(names)]
    for row in rows:
        assert len(row) == len(names), f"{path}: {row}"
        lines.append("\t".join(map(_cell, row)).rstrip("\t"))
    target = DATA / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text("\n".join(lines) + "\n", encoding="utf-8")

"""The rows of the table of coil performances (BEA), rated with the program's own coil model. Needs a C++ compiler."""

import subprocess
import tempfile
from itertools import product
from pathlib import Path

from common import DATA

BEA_COLUMNS = ("PORTATA TINLIQ TOUTLIQ TAIRING URAIRING POTTOTALE POTSENSIBILE TAIROUT CONDENSA PORTATALIQ DPLIQ "
               "IDAHU CALDA")
ROWS = 4  # of the change-over coil that the table rates
# Chilled water, then hot water at two temperatures: (°C in, °C out, heating, air % humidity, air °C in).
CASES = [(7, 12, False, 50, (20, 24, 27, 30, 35)), (45, 40, True, 50, (-10, 0, 11, 15, 22)),
         (70, 60, True, 50, (-10, 0, 11, 15, 22))]


def performances(coils):
    """The rows for each coil (size, finned length and height in mm, air flows in m³/h): every case at every air
    temperature and flow that the model can rate."""
    points = [(number, length, height, flow, t, humidity, water_in, water_out, heating)
              for (number, length, height, flows), (water_in, water_out, heating, humidity, temperatures)
              in product(coils, CASES)
              for t, flow in product(temperatures, flows)]
    source = DATA.parent / "src"
    with tempfile.TemporaryDirectory() as folder:
        program = Path(folder) / "rate"
        model = [source / "physics" / f"{name}.cpp"
                 for name in ("air", "finned_coil", "gas", "heat_exchange", "liquid", "liquid_coil")]
        subprocess.run(["c++", "-std=c++20", "-O1", f"-I{source}", "-o", program,
                        Path(__file__).with_name("coil_performance.cpp"), *model], check=True)
        duties = "".join(f"{length} {height} {ROWS} {' '.join(map(str, duty))}\n"
                         for _, length, height, *duty, _ in points)
        ratings = subprocess.run([program], input=duties, capture_output=True, text=True, check=True).stdout
    for (number, _, _, flow, t, humidity, water_in, water_out, heating), rating in zip(points, ratings.splitlines()):
        if rating:
            yield flow, water_in, water_out, t, humidity, *rating.split(), number, heating

#!/usr/bin/env python3
"""Writes the library of the 3-D model: for each profile series, the module assembly with its twelve frame profiles
and eight corners, and the template parts of profiles, omegas, panels and doors; series.tsv, which names them for
each profile size and wall; and the empty unit assembly. Sizes in mm."""

from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "data" / "model3d"
ALUMINIUM = 2.7  # kg/dm3
STEEL = 7.85
PROFILE_COLOUR, CORNER_COLOUR, PANEL_COLOUR, DOOR_COLOUR = "#b4bcc4", "#3a4757", "#eef3f7", "#d9e2ea"
OMEGA_WIDTH = 60
OMEGA_HEIGHT = 25

# Profile size, wall thickness, and the series' values: its omega offset and its frame offset, which is the panel's
# thickness so that panels stand inside the frame.
SERIES = [
    (40, 25, 27),
    (40, 40, 27),
    (50, 50, 27),
    (60, 50, 27),
    (60, 60, 27),
]
PANEL_THICKNESSES = {25, 40, 50, 60}


def part(generator, parameters, colour, density, code=""):
    lines = ["# zelnor part", f"generator {generator}"]
    lines += [f"parameter {name} {value}" for name, value in sorted(parameters.items())]
    if code:
        lines.append(f"code {code}")
    lines += [f"density {density}", f"colour {colour}"]
    return "\n".join(lines) + "\n"


def module_assembly(profile, corner):
    lines = ["# zelnor assembly", "# the export places each of these from the module's sizes", "assembly modulo"]
    for direction in "LHP":
        lines += [f"occurrence {profile}{direction}:{n}|{profile}{direction}.part|0 0 0||" for n in range(1, 5)]
    lines += [f"occurrence {corner}:{n}|{corner}.part|0 0 0||" for n in range(1, 9)]
    return "\n".join(lines) + "\n"


def names(size):
    return {
        "profile": f"P1{size}-2500",
        "omega": f"P2{size}-2500",
        "corner": "AC430-2500" if size == 40 else f"AC{size}0-2500",
        "panel": f"PANN{size}",
        "door1": f"DOOR1{size}",
        "door2": f"DOOR2{size}",
    }


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def main():
    rows = ["size\twall\tprofile\tomega\tcorner\tpanel\tdoor1\tdoor2\tomega_offset\tframe_offset\tmodule"]
    for size, wall, omega_offset in SERIES:
        n = names(size)
        folder = FOLDER / f"modulo{size}-{wall}"
        write(folder / "modulo.assembly", module_assembly(n["profile"], n["corner"]))
        for direction in "LHP":
            write(folder / f"{n['profile']}{direction}.part",
                  part("profile", {"LEN": 2500, "SIZE": size}, PROFILE_COLOUR, ALUMINIUM))
        write(folder / f"{n['corner']}.part", part("corner", {"SIZE": size + 20}, CORNER_COLOUR, ALUMINIUM))
        write(folder / f"{n['omega']}.part",
              part("omega", {"LEN": 2500, "LARG": OMEGA_WIDTH, "ALT": OMEGA_HEIGHT}, PROFILE_COLOUR, STEEL))
        for thickness in sorted(PANEL_THICKNESSES | {wall}):
            write(folder / f"{n['panel']}_{thickness}.part",
                  part("panel", {"LEN": 1000, "ALT": 1000, "SP": thickness}, PANEL_COLOUR, 0.3))
            for door in ("door1", "door2"):
                write(folder / f"{n[door]}_{thickness}.part",
                      part("door", {"LEN": 1000, "ALT": 1000, "SP": thickness}, DOOR_COLOUR, 0.3))
        rows.append("\t".join(str(v) for v in (size, wall, n["profile"], n["omega"], n["corner"], n["panel"],
                                                n["door1"], n["door2"], omega_offset, wall, "modulo")))
    write(FOLDER / "series.tsv", "\n".join(rows) + "\n")
    write(FOLDER / "Centrale.assembly", "# zelnor assembly\n# the unit, to which the export adds its modules\n"
                                        "assembly centrale1\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the library of the 3-D model: for each profile series, the module assembly with its twelve frame profiles
and eight corners, and the template parts of profiles, omegas, panels and doors; series.tsv, which names them for
each profile size and wall; and the empty unit assembly. Sizes in mm."""

from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "data" / "model3d"
ALUMINIUM = 2.7  # kg/dm3
STEEL = 7.85
PROFILE_COLOUR, CORNER_COLOUR, PANEL_COLOUR, DOOR_COLOUR = "#b4bcc4", "#3a4757", "#eef3f7", "#d9e2ea"
OMEGA_HEIGHT = 25
# The omega placements start the profile's own x 20 mm before the line where the casing puts its face: its first foot
# starts this far along x. The omega is as wide as the casing's, which the catalogue's profiles give the profile's
# size, so that it keeps to its line and leaves the panels and openings beside it alone.
OMEGA_PLACEMENT_BACK = 20


# Profile size and wall thickness of each series. Its frame offset is the panel's thickness, so that panels stand
# inside the frame; its omega offset, from the outer face to the omegas' feet, stands them just inside the panels
# whose joints they carry.
SERIES = [
    (40, 25),
    (40, 40),
    (50, 50),
    (60, 50),
    (60, 60),
]
OMEGA_CLEARANCE = 2


def omega_offset(wall):
    return wall + OMEGA_CLEARANCE


PANEL_THICKNESSES = {25, 40, 50, 60}


# The component templates of each family: generator, the sizes along the part's own x, y and z (or a cylinder's
# diameter and length, or a turned square's side and length), and every parameter that the builders set, with a
# starting value. Each part lands in its module by the placement of its builder, which decides which of its sizes runs
# along which axis.
COMPONENT_COLOUR, COIL_COLOUR, FAN_COLOUR = "#8a9bb0", "#c87533", "#2f6f9f"
COMPONENTS = {
    "SERRANDA": {"SERRANDA": ("box", "LSERR HSERR CASSA", "LSERR HSERR CASSA SPALLALEFT SPALLARIGHT SPALLATOP "
                                                            "SPALLABOTTOM", COMPONENT_COLOUR, 0.4)},
    "BATTERIA": {
        "BATTERIA": ("box", "BASE ALT SPESSORE", "BASE ALT SPESSORE LENATTSX LENATTDX LENCOLLSX LENCOLLDX DIAMCOLLSX "
                                                 "DIAMCOLLDX IX IY POSXCSX POSYCSX QUOTAD SPALLA_ALTO SPALLA_BASSO "
                                                 "PIASTRA_CURVE", COIL_COLOUR, 1.1),
        "BATTERIAEL": ("box", "BASE ALT SPESSORE", "BASE ALT SPESSORE SPALLA_ALTO SPALLA_BASSO PIASTRA_CURVE",
                       COIL_COLOUR, 0.5),
    },
    "FILTRI": {model: ("box", "BASE ALT SPESSORE", "BASE ALT SPESSORE TELX TELY TELZ", "#e8e2c8", 0.1)
               for model in ("PIEG", "FTR", "TASCHE", "COMPATTO", "ONDULATO")},
    # A separator is its pack in the place of its frame, the part's origin at the frame's outer edge beside the pack
    # and at the pack's foot.
    "SEPARATORI": {model: ("framed", "", "TELR TELL TELUP TELDOWN PASSO SPESSORE ALT BASE",
                           COMPONENT_COLOUR, 0.2) for model in ("SepPVC", "SepALU")},
    "UMIDIFICATORI": {model: ("box", "BASE ALT SPESSORE", "BASE ALT SPESSORE TELUP TELDOWN TELL TELR",
                              COMPONENT_COLOUR, 0.2) for model in ("PACCO", "UmPacco")},
    "SILENZIATORI": {"Sil": ("box", "LEN ALT SETTO", "LEN ALT SETTO", "#d0d0c0", 0.15)},
    "VENTILATORI": {
        "VENT": ("box", "LHORZ LARGHEZZATOT LALTO", "LALTO LARGHEZZA LARGHEZZATOT LHORZ DIAMETRO IXFORI IYFORI "
                                                    "POSXALBERO POSYALBERO LBOCCA ABOCCA Q1 QUOTAF", FAN_COLOUR, 0.5),
        "SLITTA": ("box", "LSLITTA PSLITTA ALTSLITTA", "LSLITTA PSLITTA ALTSLITTA PERNO", COMPONENT_COLOUR, 2.0),
        "CONO": ("box", "ALT LARG LEN", "LEN ALT LARG", FAN_COLOUR, 0.3),
        "BOCCA": ("cylinder", "DIAMETRO ALTEZZA", "ALTEZZA DIAMETRO", FAN_COLOUR, 0.3),
        "AMMGOMMA": ("cylinder", "DIAMETRO ALTEZZA", "ALTEZZA DIAMETRO", "#303030", 1.2),
    },
    "MOTORI": {"MOTORE": ("box", "HALBERO HALBERO LEN", "LEN HALBERO LALBERO", "#4a5a6a", 3.0)},
    "GIUNTI": {model: ("box", "HGIUNTO LGIUNTO SPESGIUNTO", "HGIUNTO LGIUNTO SPESGIUNTO", "#303030", 0.3)
               for model in ("GIUNTO", "GIUNTOAV")},
    "RECUPERATORI": {
        # The plate pack stands on an edge, its diagonal along the part's x.
        "PIASTRE": ("diamond", "LATOREC LENREC", "LENREC LATOREC", "#b0b8c0", 0.3),
        "ROTATIVO": ("cylinder", "DIAMETRO SPESSORE", "SPESSORE DIAMETRO TELAIO", "#b0b8c0", 0.3),
    },
    # The gas heater's burner with its combustion chamber.
    # The gas heater's burner with its combustion chamber, and its flue: a thin steel pipe, weighed as a full
    # cylinder of its diameter.
    "BRUCIATORI": {
        "BRUCIATORE": ("box", "LEN BASE ALT", "LEN BASE ALT", "#a8402c", 0.45),
        "CAMINO": ("cylinder", "DIAMETRO LEN", "DIAMETRO LEN", "#707070", 0.36),
    },
}
START_VALUE = 100  # mm, until the builder sets the real one


def component(generator, envelope, parameters, colour, density):
    values = {name: 0 if name.startswith("TEL") else START_VALUE for name in parameters.split()}
    values.setdefault("ALT", START_VALUE)
    values.setdefault("LARG", START_VALUE)
    if generator == "box" and envelope.split()[:2] == ["ALT", "LARG"]:
        values.update(ALT=300, LARG=300)
    text = part(generator, values, colour, density)
    if not envelope:
        return text
    return text.replace("generator " + generator + "\n", f"generator {generator}\nenvelope {envelope}\n")


# The sheet-metal parts' template: a plate with the eight flanges that the export sets, each bent at 90 degrees until
# the part's angle text says otherwise. The export suppresses those that the part does not have.
RAIL_HEIGHTS = (30, 40, 50, 60, 80)  # HPROFILO1 and HPROFILO2 of the fans' base frames
BURNER_BASE_HEIGHT = 70  # the profiles under a gas burner, "OMEGABAS70"
SHEET_FLANGES = ("P1", "P2", "P3", "P4", "H1", "H2", "H3", "H4")
STEEL = 7.85


def sheet_template():
    values = {"LEN": 1000, "ALT": 500, "SP": 1.0}
    values.update({f"D_{name}": 20 for name in SHEET_FLANGES})
    text = part("sheet", values, "#b8bcc0", STEEL)
    return text.replace("density", "".join(f"suppress {name}\n" for name in SHEET_FLANGES) + "density", 1)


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
    for size, wall in SERIES:
        n = names(size)
        folder = FOLDER / f"modulo{size}-{wall}"
        write(folder / "modulo.assembly", module_assembly(n["profile"], n["corner"]))
        for direction in "LHP":
            write(folder / f"{n['profile']}{direction}.part",
                  part("profile", {"LEN": 2500, "SIZE": size}, PROFILE_COLOUR, ALUMINIUM))
        # The export sets the corner to the series' profile and the casing's corner reduction.
        write(folder / f"{n['corner']}.part", part("corner", {"SIZE": size, "PROFILE": size}, CORNER_COLOUR, ALUMINIUM))
        write(folder / f"{n['omega']}.part",
              part("omega", {"LEN": 2500, "LARG": size, "ALT": OMEGA_HEIGHT, "OFFSET": OMEGA_PLACEMENT_BACK},
                   PROFILE_COLOUR, STEEL))
        for thickness in sorted(PANEL_THICKNESSES | {wall}):
            write(folder / f"{n['panel']}_{thickness}.part",
                  part("panel", {"LEN": 1000, "ALT": 1000, "SP": thickness}, PANEL_COLOUR, 0.3))
            for door in ("door1", "door2"):
                write(folder / f"{n[door]}_{thickness}.part",
                      part("door", {"LEN": 1000, "ALT": 1000, "SP": thickness}, DOOR_COLOUR, 0.3))
        rows.append("\t".join(str(v) for v in (size, wall, n["profile"], n["omega"], n["corner"], n["panel"],
                                                n["door1"], n["door2"], omega_offset(wall), wall, "modulo")))
    write(FOLDER / "series.tsv", "\n".join(rows) + "\n")
    for family, templates in COMPONENTS.items():
        for name, (generator, envelope, parameters, colour, density) in templates.items():
            write(FOLDER / family / f"{name}.part", component(generator, envelope, parameters, colour, density))
    # The rails of the fans' base frames: a square section of each profile height of the catalogue's frames.
    for height in RAIL_HEIGHTS:
        rail = component("box", "ALT ALT LEN", "LEN", "#6a6a6a", 2.5).replace("parameter ALT 100", f"parameter ALT {height}")
        write(FOLDER / "VENTILATORI" / f"BAS{height}.part", rail)
    burner_base = component("box", "ALT ALT LEN", "LEN", "#6a6a6a", 2.5)
    write(FOLDER / "VENTILATORI" / f"OMEGABAS{BURNER_BASE_HEIGHT}.part",
          burner_base.replace("parameter ALT 100", f"parameter ALT {BURNER_BASE_HEIGHT}"))
    write(FOLDER / "LAMIERA" / "lamiera.part", sheet_template())
    write(FOLDER / "Centrale.assembly", "# zelnor assembly\n# the unit, to which the export adds its modules\n"
                                        "assembly centrale1\n")


if __name__ == "__main__":
    main()

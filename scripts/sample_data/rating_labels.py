"""The printed marks of the energy classes and of Ecodesign."""

from common import DATA

CLASSES = {"A+": "#0b7a3b", "A": "#2e9e44", "B": "#7fb62c", "C": "#d9b800", "D": "#e9871b", "E": "#d32f2f"}
# The second line of the mark, by the climate that the class holds for.
CLIMATES = {"": "winter", "N": "mild", "H": "recirculation"}


def mark(colour, title, remark):
    font = 'font-family="Liberation Sans" fill="#fff" text-anchor="middle"'
    return (
        "<!-- Written by scripts/sample_data/rating_labels.py -->\n"
        '<svg xmlns="http://www.w3.org/2000/svg" width="110" height="50" viewBox="0 0 110 50">'
        f'<path d="M0 0H88L110 25 88 50H0Z" fill="{colour}"/>'
        f'<text x="46" y="28" font-size="25" font-weight="bold" {font}>{title}</text>'
        f'<text x="46" y="43" font-size="11" {font}>{remark}</text></svg>\n'
    )


def certification_mark():
    """The mark that a certified unit's pages carry beside the logo."""
    font = 'font-family="Liberation Sans" text-anchor="middle"'
    return (
        "<!-- Written by scripts/sample_data/rating_labels.py -->\n"
        '<svg xmlns="http://www.w3.org/2000/svg" width="160" height="50" viewBox="0 0 160 50">'
        '<rect x="1" y="1" width="158" height="48" rx="6" fill="#fff" stroke="#1f4e8c" stroke-width="2"/>'
        f'<text x="80" y="24" font-size="18" font-weight="bold" fill="#1f4e8c" {font}>EUROVENT</text>'
        f'<text x="80" y="41" font-size="11" fill="#1f4e8c" {font}>certified performance</text></svg>\n'
    )


if __name__ == "__main__":
    marks = {name + suffix: mark(colour, name, climate) for name, colour in CLASSES.items() for suffix, climate in CLIMATES.items()}
    marks["Erp_Ready"] = mark("#14507a", "ErP", "EU 1253/2014")
    marks["logoPrnT1"] = certification_mark()
    for name, svg in marks.items():
        (DATA / "pictures" / "print" / f"{name}.svg").write_text(svg, encoding="utf-8")

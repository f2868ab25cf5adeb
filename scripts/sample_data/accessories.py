"""Writes the accessories of a family of sections: the four catalogue tables, from one description."""

from dataclasses import dataclass

from common import write_table

LOCAL_CHECK_BOX = 5


@dataclass
class Value:
    """The grid shows only a value's own text, so it must name the accessory too: "No porthole", not "None"."""

    id: int
    text: object  # the number of a text, or its (Italian, English) wording
    price_code: str = None
    minutes: float = None
    numbers: tuple = ()  # VAL1 to VAL3
    enables: tuple = ()  # accessory ids
    disables: tuple = ()
    hidden_if: str = None  # a formula


@dataclass
class Accessory:
    id: int
    sections: tuple  # the section types that have it
    values: list
    default: int = None  # the first value, unless given
    check_box: bool = False  # of two values, the second is the ticked one; the default's text is the label
    disabled: bool = False
    print_always: bool = False
    hidden_if: str = None


def _ids(accessories):
    return ";".join(map(str, accessories)) or None


def write_accessories(subject, accessories, first_text, first_order=1):
    """Lists the accessories in the order given. New wordings are numbered from `first_text` on; answers their numbers
    by wording."""
    texts, per_section, per_section_local, values, values_local = {}, [], [], [], []
    for order, accessory in enumerate(accessories, first_order):
        per_section += [(section, accessory.id, order, accessory.disabled) for section in accessory.sections]
        per_section_local.append((accessory.id, accessory.hidden_if))
        for index, value in enumerate(accessory.values):
            text = value.text if isinstance(value.text, int) else texts.setdefault(value.text, first_text + len(texts))
            default = value.id == (accessory.default or accessory.values[0].id)
            check = index if accessory.check_box else None
            numbers = (*value.numbers, None, None, None)[:3]
            values.append((value.id, accessory.id, text, default, index + 1, check, accessory.print_always,
                           _ids(value.enables), _ids(value.disables), value.price_code, *numbers))
            values_local.append((value.id, accessory.id, default, value.minutes, value.hidden_if,
                                 LOCAL_CHECK_BOX if accessory.check_box else None))

    def write(table, columns, rows):
        write_table(f"catalogue/accessories/{table}.{subject}.tsv", columns, rows)

    write("accessori", "IDValAccessorio IDAccessorio IDDescr Default orderacc CHECK PrintAlways Abilita Disabilita "
          "CODPREZZO VAL1 VAL2 VAL3", values)
    write("accessori_loc", "IDValAccessorio IDAccessorio Default TEMPO VISIBILE TIPO", values_local)
    write("accessori_per_sezione", "IDSezione IDAccessorio ORDER select", per_section)
    write("accessori_per_sezione_loc", "IDAccessorio visibile", per_section_local)
    if texts:
        write_table(f"texts/accessories_{subject}.tsv", "id it en", [(n, *wording) for wording, n in texts.items()])
    return texts


# Fittings that any section with a door may have. Each family has its own ids for them.

def light(accessory, sections, none, wired, with_switch, weatherproof):
    return Accessory(accessory, sections, [
        Value(none, 901010),
        Value(wired, 12101, "LUCE", 15),
        Value(with_switch, 12102, "LUCEINT", 30),
        Value(weatherproof, 12103, "LUCEIP65", 30),
    ])


def porthole(accessory, sections, without, fitted):
    return Accessory(accessory, sections, [Value(without, 901011), Value(fitted, 12030, "OBLO", 15)])


def microswitch(accessory, sections, without, fitted):
    return Accessory(accessory, sections, [Value(without, 901012), Value(fitted, 12900, "MICRO", 20)])


def drain_tray(accessory, sections, without, fitted):
    """The tray itself is priced as sheet metal; the code is its drain."""
    return Accessory(accessory, sections, [Value(without, 901013), Value(fitted, 12951, "SCARICO", 20)])

"""The multizones: two decks of the unit's own height, in every size; one too high to ship in one piece has its hot
deck sent as a module of its own."""

from common import SIZES, write_table

WALLS = 100  # mm, floor and roof of one deck
COILS_AND_DAMPERS = 900  # mm along the unit
SEPARATOR = 150


def row(size):
    # The air needs half a deck's height of length to rise into the hot deck.
    length = COILS_AND_DAMPERS + size.inner_height // 2 // 50 * 50
    return size.number, 2 * (size.inner_height + WALLS), length, length + SEPARATOR


if __name__ == "__main__":
    write_table("catalogue/multizona.tsv", "IDMacchina ALTEZZA LUNGHEZZA LUNGHEZZASEP", map(row, SIZES))

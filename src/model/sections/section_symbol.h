#pragma once

#include "formats/pictures/emf.h"

#include <QRectF>

class QPainter;

/// The place that the sketch of the unit offers to a section. The section takes the width it needs.
struct SymbolCell {
    QPainter* painter = nullptr; ///< Null to lay out without drawing.
    double left = 0;
    double top = 0;
    double bottom = 0;
    bool detail = true;      ///< With the section's number.
    bool bothDecks = false;  ///< Of the section that joins the two decks of a unit.
    bool foldedBack = false; ///< The unit's list runs from right to left here.

    double Height() const { return bottom - top; }
    double DeckHeight() const { return bothDecks ? Height() / 2 : Height(); }
};

/// How a section appears in the sketch of the unit.
struct SectionSymbol {
    /// Takes no room: for a section that has no length where it stands. Returns the width, 0.
    double Hide(const SymbolCell& cell)
    {
        box = QRectF(cell.left, cell.top, 0, cell.Height());
        return 0;
    }

    CEMF picture;
    QRectF box;             ///< Where its picture was last laid out.
    int widthPercent = 100; ///< Of the cell's height; the width of a section that has no picture.
    // In per cent of the cell's height; a cell that spans both decks has the room already, and ignores them
    double offset = 0;     ///< Moves the picture up.
    double extraAbove = 0; ///< What the picture stands out above and below the casing.
    double extraBelow = 0;

    bool flipped = false;
    bool doorMark = false;   ///< Shows a porthole.
    bool openPicture = true; ///< May carry the pictures that open and close a row.
    bool closePicture = true;
};

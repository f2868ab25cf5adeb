#pragma once

// The pieces that the symbols of all families of sections share.

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class CBaseSect;
class COffer;
class QPainter;

inline const QColor kSymbolInk(0x26, 0x32, 0x38);

/// A text as an outline, which scales with the drawing on any device. `size` is that of the font.
QPainterPath SymbolText(const QString& text, QPointF centre, double size);

/// The series of preset units, whose sections are given their pictures with the unit.
bool IsPresetSeries(const COffer& offer);
/// The section is one of the options that hang below a preset unit.
bool IsUnderslungOption(const CBaseSect& section);
/// The section follows a fan that blows upwards, and takes the "vert" variant of its picture.
bool StandsAboveFan(const CBaseSect& section);

/// The frame post that opens or closes a row, at that end of `box`. True when the section has one; without a painter
/// nothing is drawn.
bool DrawOpenDoorSymbol(CBaseSect& section, QPainter* painter, const QRectF& box, bool foldedBack = false);
bool DrawClosedDoorSymbol(CBaseSect& section, QPainter* painter, const QRectF& box, bool foldedBack = false);

/// What stands on an opening in the top face, from the bottom up.
struct TopOpening {
    bool damper = true;    ///< Where the holder's accessories fit one.
    bool internal = false; ///< The damper is inside the casing.
    bool grille = false;
    bool joint = false;
    bool verticalGrille = false;
    bool flange = false;
};

/// Stacks the pictures of an opening over the span from `xFrom` to `xTo`, upwards from `yBase`. Returns what they
/// cover.
QRectF DrawSimboliSerrandaVerticale(QPainter* painter, const CBaseSect& holder, double xFrom, double xTo, double yBase,
                                    const TopOpening& opening);

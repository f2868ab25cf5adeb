#pragma once

// An opening in the sketch of the unit, with its damper and parts. Each function draws on one face of `casing`, the
// stretch of the section's symbol that the opening belongs to, one deck high.

#include <QRectF>

#include <optional>

class CBaseSect;
class QPainter;

struct OpeningParts {
    /// What the holder's accessories fit.
    static OpeningParts Of(const CBaseSect& holder);

    bool damper = true;
    bool internal = false;        ///< The damper is inside the casing.
    bool damperInPicture = false; ///< The section's own picture shows it.
    bool fullFace = false;
    bool flange = false;
    bool grille = false; ///< Or a bird screen.
    bool hood = false;
    bool joint = false;
    /// The inlet nozzle and the hood of the unit accessory that made a mixing box.
    bool nozzle = false;
    bool inletHood = false;
    /// The opening ends a row of the unit: its nozzle and hood face outwards, or rightwards when the box is drawn
    /// turned back.
    bool endsRow = true;
    bool turnedBack = false;
    /// The box begins a row, so that an internal damper stands in from its left edge; unset for a section that is
    /// not a mixing box, whose internal damper stands in from the end it opens in.
    std::optional<bool> startsRow;
    /// A two-way box that is the whole unit: its internal damper stands outside, on the right.
    bool alone = false;
    /// A one-way box stands its internal damper further in.
    bool oneWay = false;
};

/// Lines the parts up outwards from the left or the right end.
void DrawSimboliSerrandaFrontale(QPainter& painter, const QRectF& casing, bool atRight, const OpeningParts& parts);
/// With a base frame the damper stands on the floor, and without one it hangs below.
void DrawSimboliSerrandaInferiore(QPainter& painter, const QRectF& casing, bool onBaseFrame, const OpeningParts& parts);
/// In the wall that faces the viewer, or dashed in the far one.
void DrawSideOpening(QPainter& painter, const QRectF& casing, bool farSide, const OpeningParts& parts);
/// Draws the holder's opening on the face of a position value. `endAtRight` is where an end opening goes.
void DrawOpening(QPainter& painter, const CBaseSect& holder, int position, const QRectF& casing, bool endAtRight,
                 const OpeningParts& parts);

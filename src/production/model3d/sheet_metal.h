#pragma once

#include <QChar>
#include <QString>

#include <optional>

struct CQuotaLamiera;

// What a sheet-metal part's record says of its flanges, as the template of sheet-metal parts takes it. Lengths in mm.

/// The two flanges of each edge, the first the one at the bend: edge A at the start of the length, B at its end, C
/// at the top, D at the bottom. A single flange given in the other place of its edge is moved to the first.
struct SheetEdges {
    double A1 = 0, A2 = 0, B1 = 0, B2 = 0, C1 = 0, C2 = 0, D1 = 0, D2 = 0;
    int g = 0; ///< flanged edges along the length (A, B)
    int h = 0; ///< flanged edges along the height (C, D)
};
/// The dimension list must hold 10 values, else std::out_of_range.
SheetEdges NormalisedEdges(const CQuotaLamiera& part);

/// The angle in degrees that follows the first `letter` of the part's flange angle text; nothing without the letter,
/// 0 when no number follows it.
std::optional<double> FlangeAngle(const QString& text, QChar letter);

/// The part's flange angle text, in its twelfth text: letters P, Q, R, S (edges A and B) and A, B, C, D (edges C and
/// D), each followed by degrees.
QString FlangeAngleText(const CQuotaLamiera& part);

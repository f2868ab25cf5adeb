#pragma once

#include <QString>

#include <span>

// A coil's connections are texts from its maker: a size such as `1 1/2"`, "DN40" or "54 mm", after a count such as "2x"
// where there are several.

struct ConnectionSize {
    const char* size;       ///< Inch sizes without their mark.
    double outsideDiameter; ///< mm
};

std::span<const ConnectionSize> ConnectionSizeTable();

/// The count that leads a connection text, as in 2x1 1/2"; 1 without one. Only a leading count is one: a thread such
/// as M12x1.5 inside the text is not.
int ConnectionCount(const QString& connection);
/// mm; -1 for a size that the table lacks. With `keepCount` what looks like a count is the size, as in "22x1.5".
double ConnectionDiameter(const QString& connection, bool keepCount = false);
/// The price code of the ring nut that seals the pipe in the panel; "-1" when there is none for it.
QString RingNutCode(const QString& connection, bool outlet);

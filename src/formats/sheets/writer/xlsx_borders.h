/*
 * Maps each line kind of a sheet's cell edge to libxlsxwriter's border constant, one for one,
 * without regard to the edge's width.
 */
#pragma once

#include "formats/sheets/workbook.h"

#include <xlsxwriter.h>

#include <cstdint>

/// The library's border of a line kind; `None` draws no border.
inline uint8_t XlsxBorder(SheetLine line)
{
    switch (line) {
    case SheetLine::None: return LXW_BORDER_NONE;
    case SheetLine::Thin: return LXW_BORDER_THIN;
    case SheetLine::Medium: return LXW_BORDER_MEDIUM;
    case SheetLine::Thick: return LXW_BORDER_THICK;
    case SheetLine::Dashed: return LXW_BORDER_DASHED;
    case SheetLine::Dotted: return LXW_BORDER_DOTTED;
    case SheetLine::DashDot: return LXW_BORDER_DASH_DOT;
    case SheetLine::DashDotDot: return LXW_BORDER_DASH_DOT_DOT;
    case SheetLine::Double: return LXW_BORDER_DOUBLE;
    case SheetLine::Hair: return LXW_BORDER_HAIR;
    }
    // Reached by a value outside the enumerators, which then draws no border.
    return LXW_BORDER_NONE;
}

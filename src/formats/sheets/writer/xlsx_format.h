/*
 * Turns a cell's look, split between the grid's `CellStyle` and the sheet's `SheetCellFormat`,
 * into calls on a libxlsxwriter format. `SetXlsxFormat` goes through font, fill, alignment, number
 * format and the four edges; for an edge, the two `XlsxBorder` overloads settle the line from the
 * sheet's kind or else the style's width. The writer's `Formats` class calls it once for each
 * distinct look, on a format it has just added.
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
    return LXW_BORDER_NONE;
}

/// The border of one edge: the sheet's own line kind, else the line of our grid's style, which says only how wide
/// it is.
inline uint8_t XlsxBorder(SheetLine line, double width)
{
    if (line != SheetLine::None)
        return XlsxBorder(line);
    // Width 1 gives thin, 2 medium and 3 thick, so the widths that the reader's `BorderWidth`
    // hands out come back as lines of that weight.
    return width <= 0  ? LXW_BORDER_NONE
           : width < 2 ? LXW_BORDER_THIN
           : width < 3 ? LXW_BORDER_MEDIUM
                       : LXW_BORDER_THICK;
}

inline lxw_color_t XlsxColor(QRgb color)
{
    // Drops the alpha byte, as the library takes 0xRRGGBB: 0xff1f4e78 becomes 0x1f4e78.
    return color & 0xffffffu;
}

/// Fills a new format of the library with a cell's look: our style with what the sheet says of the cell.
inline void SetXlsxFormat(lxw_format* format, const CellStyle& style, const SheetCellFormat& sheet)
{
    // Whatever is read from `style` or `sheet` here must also be in the key that `Formats::KeyOf`
    // builds; a field missing there would let two different looks share one format.
    if (!sheet.fontName.isEmpty())
        format_set_font_name(format, sheet.fontName.toUtf8().constData());
    format_set_font_size(format, style.size);
    if (style.bold)
        format_set_bold(format);
    if (style.italic)
        format_set_italic(format);
    if (style.underline)
        format_set_underline(format, LXW_UNDERLINE_SINGLE);
    format_set_font_color(format, XlsxColor(style.color));
    if (style.fill) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_fg_color(format, XlsxColor(*style.fill));
    }
    if (!sheet.generalAlign)
        format_set_align(format, style.align == CellAlign::Center  ? LXW_ALIGN_CENTER
                                 : style.align == CellAlign::Right ? LXW_ALIGN_RIGHT
                                                                   : LXW_ALIGN_LEFT);
    // The library keeps horizontal and vertical alignment apart, so this second call leaves the
    // first one's value in place.
    format_set_align(format, style.valign == CellVAlign::Top      ? LXW_ALIGN_VERTICAL_TOP
                             : style.valign == CellVAlign::Middle ? LXW_ALIGN_VERTICAL_CENTER
                                                                  : LXW_ALIGN_VERTICAL_BOTTOM);
    if (sheet.wrap)
        format_set_text_wrap(format);
    if (!sheet.numberFormat.isEmpty())
        format_set_num_format(format, sheet.numberFormat.toUtf8().constData());

    struct Edge {
        SheetLine SheetCellFormat::*line;
        CellBorder CellStyle::*border;
        void (*setLine)(lxw_format*, uint8_t);
        void (*setColor)(lxw_format*, lxw_color_t);
    };
    static constexpr Edge kEdges[] = {
        {&SheetCellFormat::top, &CellStyle::top, format_set_top, format_set_top_color},
        {&SheetCellFormat::bottom, &CellStyle::bottom, format_set_bottom, format_set_bottom_color},
        {&SheetCellFormat::left, &CellStyle::left, format_set_left, format_set_left_color},
        {&SheetCellFormat::right, &CellStyle::right, format_set_right, format_set_right_color},
    };
    for (const Edge& edge : kEdges) {
        const CellBorder& border = style.*edge.border;
        // `LXW_BORDER_NONE` is 0, so an edge without a line gets neither line nor colour.
        if (const uint8_t line = XlsxBorder(sheet.*edge.line, border.width)) {
            edge.setLine(format, line);
            edge.setColor(format, XlsxColor(border.color));
        }
    }
}

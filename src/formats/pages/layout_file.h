#pragma once

#include "formats/pages/grid_document.h"

/// A grid read from a layout file (.ogl), or the reason why it could not be read. docs/layouts.md tells the format.
struct LoadedLayout {
    GridDocument grid;
    QString error; ///< names the file and the line; empty on success
    explicit operator bool() const { return error.isEmpty(); }
};

/// A style sheet that the layout uses is looked for beside it, then in `styleFolder`.
LoadedLayout LoadLayout(const QString& path, const QString& styleFolder = {});

/// The text of a layout file that loads as this grid of plain texts, none of which spans several rows.
QByteArray LayoutText(const GridDocument& grid);

#pragma once

#include "formats/pages/grid_document.h"

#include <QSizeF>

/// What the tokens of a layout stand for. docs/layouts.md lists the tokens.
class TokenValues {
public:
    virtual ~TokenValues() = default;

    /// "/d" and "/c"; `optional` when the cell has "/n" too.
    virtual QString Label(int number, bool optional) = 0;
    /// "/v"
    virtual QString Value(int field) = 0;
    /// "/b": the file of the picture with that name; empty for none.
    virtual QString PicturePath(const QString& name) = 0;
    /// "/w", "/x" and the charts, by the token's letter, for a cell of that size. Nothing takes the cell's further
    /// rows off the page.
    virtual std::optional<CellDrawing> Drawing(QChar token, const QSizeF& size) = 0;
};

/// Replaces the tokens in the layout's own texts; rows come and go as the tokens say.
void ExpandTokens(GridDocument& grid, TokenValues& values);

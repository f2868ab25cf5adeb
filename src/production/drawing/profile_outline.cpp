#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "production/drawing/production_drawing.h"

// The outline of a folded profile, from the lengths that a sheet-metal part's dimension formula goes on with.

namespace {

/// Formulas 15 to 18 start along x, 10 to 14 along y; these slots run their lengths backwards along their axis.
bool StartsHorizontally(int slot)
{
    return slot >= 15 && slot <= 18;
}

bool Among(int slot, std::initializer_list<int> list)
{
    return std::ranges::find(list, slot) != list.end();
}

} // namespace

bool ProductionDrawing::DrawProfileOutline(const QString& text, int slot,
                                           const std::function<double(const QString&)>& evaluate, double& x, double& y,
                                           bool testOnly)
{
    // A function separates its arguments with ";" too: a formula that calls one describes no profile, and its value is
    // the flange's whole size, as the evaluation of the dimensions reads it.
    if (!text.contains(u';') || text.contains(u'('))
        return false;
    if (testOnly)
        return true;
    const bool horizontal = StartsHorizontally(slot);
    const QStringList tokens = text.split(u';').mid(1);
    for (int n = 0; n < tokens.size() && !tokens[n].isEmpty(); ++n) {
        double length = evaluate(tokens[n]);
        double toX = x, toY = y;
        if (n % 2 == 0) {
            // A straight piece along the axis it starts on.
            if (horizontal && Among(slot, {16, 18}))
                length = -length;
            if (!horizontal && Among(slot, {11, 13}))
                length = -length;
            (horizontal ? toX : toY) += length;
        } else {
            // A bend: as far across as along, outwards.
            double dx = length, dy = length;
            if (length < 0)
                (horizontal ? dx : dy) = -length;
            if (Among(slot, {12, 13, 16, 18}))
                dx = -dx;
            if (Among(slot, {11, 13, 17, 18}))
                dy = -dy;
            toX += dx;
            toY += dy;
        }
        if (m_current)
            m_current->AddLine(x, y, toX, toY);
        x = toX;
        y = toY;
    }
    return true;
}

bool ProductionDrawing::DrawProfileOutline(COffer& offer, const CQuotaLamiera& part, int slot, double& x, double& y,
                                           bool testOnly)
{
    // The flange's size, then ";" and its profile: the value is the text before the first ";".
    const QString text = slot >= 0 && slot < std::ssize(part.formuleQuote) ? part.formuleQuote[slot] : QString();
    return DrawProfileOutline(
        text, slot, [&](const QString& formula) { return offer.EvaluateFormula(formula); }, x, y, testOnly);
}

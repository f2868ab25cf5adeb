#include "production/model3d/sheet_metal.h"

#include "model/casing/sheet_part.h"

namespace {

constexpr int kAngleText = 11; // TESTO12

} // namespace

SheetEdges NormalisedEdges(const CQuotaLamiera& part)
{
    const std::vector<double>& d = part.quote;
    (void)d.at(9); // the four edges
    SheetEdges e;
    // Edge A keeps its first value for the outer flange: a single one moves to the second place.
    e.A1 = d[2], e.A2 = d[3];
    if (d[3] == 0 && d[2] > 0)
        e.A1 = 0, e.A2 = d[2];
    auto second = [](double first, double next, double& one, double& two) {
        one = first, two = next;
        if (first == 0 && next > 0)
            one = next, two = 0;
    };
    second(d[4], d[5], e.B1, e.B2);
    second(d[6], d[7], e.C1, e.C2);
    second(d[8], d[9], e.D1, e.D2);
    auto flanged = [](double first, double next) { return first > 0 || (first == 0 && next > 0); };
    e.g = flanged(d[2], d[3]) + flanged(d[4], d[5]);
    e.h = flanged(d[6], d[7]) + (d[9] > 0 && d[8] >= 0);
    return e;
}

std::optional<double> FlangeAngle(const QString& text, QChar letter)
{
    const qsizetype at = text.indexOf(letter);
    if (at < 0)
        return std::nullopt;
    // The leading number of what follows the letter.
    const QString rest = text.mid(at + 1).trimmed();
    qsizetype end = 0;
    while (end < rest.size() &&
           (rest[end].isDigit() || rest[end] == '.' || (end == 0 && (rest[end] == '-' || rest[end] == '+'))))
        ++end;
    bool ok = false;
    const double value = rest.left(end).toDouble(&ok);
    return ok ? value : 0.0;
}

QString FlangeAngleText(const CQuotaLamiera& part)
{
    return part.testi[kAngleText];
}

/*
 * Builds the finned coil from a request's sizes in mm and writes the texts that name a rated coil
 * and its steel connection. The raters of single coils and of pairs both go through it, so tubes,
 * fins and prices agree between them. They also share one set of last texts, which each call
 * clears and fills anew.
 */
#include "makers/coils/hccoils_range.h"

#include "core/format.h"
#include "core/numbers.h"
#include "makers/coils/coil_range.h"

namespace hccoils::range {

using namespace physics;

const coil_makers::CoilRange& RangeOf(bool large)
{
    return coil_makers::RangeOf("HCCOILS", large ? "5/8inch" : "1/2inch");
}

FinnedCoil CoilOf(bool large, double length, double height, double finsPerInch, int finMaterial)
{
    FinnedCoil coil{.pattern = RangeOf(large).pattern, .length = length / 1000};
    // Only whole tubes count: at a pitch of 30 mm, a height of 635 mm holds 21.
    coil.tubesPerRow = WholePart(height / 1000 / coil.pattern.tubePitch);
    coil.tubeWall = large ? 0.41e-3 : 0.35e-3;
    // Fins per inch become a pitch in metres: 10 give 25.4 / 10 / 1000 = 0.00254 m.
    coil.finPitch = kMillimetresPerInch / (finsPerInch > 0 ? finsPerInch : 10) / 1000;
    coil.fin = finMaterial == 2 ? kCopper : kAluminium;
    coil.finThickness = finMaterial == 2 ? 0.12e-3 : 0.13e-3;
    return coil;
}

QString CodeOf(const char* tube, const FinnedCoil& coil)
{
    return Format("HC%s-%dR-%dT-%.0fx%.0f-%.0fFPI", tube, coil.rows, coil.tubesPerRow,
                  RoundDecimals(coil.length * 1000, 0), RoundDecimals(coil.Height() * 1000, 0),
                  kMillimetresPerInch / (coil.finPitch * 1000));
}

LastCodes& Last()
{
    // Created on the first call, so a reference at namespace scope can bind to it in whatever
    // order the files are initialised.
    static LastCodes codes;
    return codes;
}

QString SteelSize(double bore)
{
    // Must stay in ascending order, as the first size that holds the bore within 0.1 mm wins:
    // 0.025 m gives 1".
    constexpr std::pair<double, const char*> kSizes[] = {{0.016, "½"},   {0.0217, "¾"},  {0.0273, "1"},
                                                         {0.036, "1¼"},  {0.0419, "1½"}, {0.0531, "2"},
                                                         {0.0689, "2½"}, {0.0809, "3"},  {0.1053, "4"}};
    for (const auto& [size, text] : kSizes)
        if (bore <= size + 1e-4)
            return QString::fromUtf8(text) + '"';
    return "4\"";
}

} // namespace hccoils::range

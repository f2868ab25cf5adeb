/*
 * Maps damper-position accessory values to casing faces, and reads size strings into an
 * infoSerranda through SetSize, so that the numbers and both size texts agree.
 */
#include "model/sections/damper.h"

#include "core/format.h"
#include "core/numbers.h"
#include "model/sections/accessory_ids.h"

#include <QStringList>

DamperFace FaceOfDamperPosition(int positionValue)
{
    switch (positionValue) {
    case val::DamperOnEnd:
    case val::DamperOnWholeEnd:
    case val::SecondDamperOnEnd:
    case val::RecoveryDamperOnEnd: return DamperFace::End;
    case val::DamperOnSide:
    case val::DamperOnFarSide:
    case val::DamperOnOppositeSide:
    case val::SecondDamperOnSide:
    case val::SecondDamperOnFarSide:
    case val::RecoveryDamperOnSide: return DamperFace::Side;
    case val::DamperOnTop:
    // Bottom positions also yield Top; telling the two apart takes the accessory value itself.
    case val::DamperOnBottom:
    case val::SecondDamperOnTop:
    case val::SecondDamperOnBottom:
    case val::RecoveryDamperOnTop: return DamperFace::Top;
    default: return DamperFace::None;
    }
}

infoSerranda::infoSerranda(const QString& size)
{
    const QStringList numbers = size.split(u'x', Qt::KeepEmptyParts, Qt::CaseInsensitive);
    // Too few parts leave every default in place, including a count of 0.
    if (numbers.size() < 2)
        return;
    // Counted from the end because the count is optional: "2x900x510" gives 2, 900 and 510, while
    // "900x510" has no third number from the end and counts as 1.
    const auto number = [&](qsizetype fromEnd) { return LeadingNumber(numbers[numbers.size() - fromEnd].trimmed()); };
    count = numbers.size() > 2 ? WholePart(number(3)) : 1;
    SetSize(number(2), number(1));
}

void infoSerranda::SetSize(double newWidth, double newHeight)
{
    width = newWidth;
    height = newHeight;
    sizeText = Format("%.0fx%.0f", width, height);
    transposedText = Format("%.0fx%.0f", height, width);
}

#include "model/offer/casing_growth.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/offer/document.h"
#include "sections/fans/fan_section.h"
#include "sections/fans/selection/fan_selection.h"
#include "sections/filters/filter_section.h"

#include <QSize>

#include <cmath>

namespace {

constexpr TextId kCasingEnlarged{924000};

constexpr int kSizeStep = 10; // mm
/// The sections are selected again for the larger casing, and may come out larger themselves.
constexpr int kMostRounds = 3;

/// The millimetres that the casing lacks for the section; 0 or less where it has room.
QSize LackingRoom(CBaseSect& section)
{
    if (auto* fan = dynamic_cast<CVentMandata*>(&section)) {
        const double height = fan->GetAltezzaNecessaria() - section.Offer().GetAltInt(section.GetPosition());
        // A wide pair of fans gets a module that is wider than the others.
        return {fan->CheckRequiredWidth(false) ? 0 : fan->GetLowerClearance(),
                WholePart(std::ceil(height / kSizeStep)) * kSizeStep};
    }
    if (auto* filter = dynamic_cast<CFiltri*>(&section); filter && filter->PassoExtraDim > 0)
        return {filter->GetLowerClearance(), filter->GetUpperClearance()};
    return {0, 0};
}

QSize LackingRoom(COffer& offer)
{
    QSize lacking(0, 0);
    for (CBaseSect* section : offer.Sections(true)) {
        QSize room = LackingRoom(*section);
        // A lowered return row already takes its height from its sections.
        if (offer.unit.OTTIMIZZAHRIPRESA && offer.IsInUpperRow(section->GetPosition()))
            room.setHeight(0);
        lacking = lacking.expandedTo(room);
    }
    return lacking;
}

// Bits of the unit's DIMNOSTD.
constexpr int kOtherHeight = 1;
constexpr int kOtherBase = 2;

/// Adds to the casing's inside, or with a negative size takes away.
void Enlarge(UnitRow& unit, QSize by)
{
    // A return size of 0 follows the supply's.
    const auto add = [](int extra, int& supply, int& forCoils, int& returnSide) {
        forCoils = supply += extra;
        if (returnSide > 0)
            returnSide += extra;
    };
    add(by.width(), unit.Base, unit.BASE2, unit.Baserip);
    add(by.height(), unit.Altezza, unit.ALTEZZA2, unit.AltezzaRip);
}

int NonStandardBits(QSize grown)
{
    return (grown.height() > 0 ? kOtherHeight : 0) | (grown.width() > 0 ? kOtherBase : 0);
}

/// A fan is known by its row, and a larger casing admits more rows to the list.
void RecalculateWithTheSameFans(CZELDoc& document)
{
    std::vector<std::pair<FanSelection*, QString>> chosen;
    for (CBaseSect* section : document.Offer().Sections(true))
        if (auto* fan = dynamic_cast<FanSelection*>(&section->Selection()); fan && fan->ChosenRow() >= 0)
            chosen.emplace_back(fan, fan->Rows()[fan->ChosenRow()].name);

    document.Editor().ApplySize(document.Offer().unit.IDMacchina);
    for (const auto& [fan, name] : chosen) {
        const auto row = std::ranges::find(fan->Rows(), name, &FanRow::name);
        if (const int index = int(row - fan->Rows().begin()); row != fan->Rows().end() && index != fan->ChosenRow())
            fan->ChooseRow(index);
    }
}

} // namespace

void EnlargeCasingForSections(CZELDoc& document)
{
    COffer& offer = document.Offer();
    if (offer.unit.MISUREFISSATE || offer.modes.m_isTemplateUnit || offer.modes.production)
        return;

    auto& grown = offer.build.grownForSections;
    const QSize before(grown.width, grown.height);
    if (!before.isNull()) {
        Enlarge(offer.unit, before * -1);
        offer.unit.DIMNOSTD &= ~grown.nonStandardBits;
        RecalculateWithTheSameFans(document);
    }
    QSize total(0, 0);
    for (int round = 0; round < kMostRounds && offer.CheckSezioni(); ++round) {
        const QSize lacking = LackingRoom(offer);
        if (lacking.isNull())
            break;
        Enlarge(offer.unit, lacking);
        RecalculateWithTheSameFans(document);
        total += lacking;
    }
    // Only the bits that were not set already are the growth's to take back.
    const int bits = NonStandardBits(total) & ~offer.unit.DIMNOSTD;
    offer.unit.DIMNOSTD |= bits;
    grown = {total.width(), total.height(), bits};
    if (total != before && !total.isNull() && !offer.session.unattended)
        ShowInformation(Format(UiText(kCasingEnlarged), total.width(), total.height()));
}

/*
 * Keeps a filter section's calculation, accessories and notes in step with hints, accessory edits
 * and the calculate command. Recalculation and accessory edits both lead to UpdateNote, which sets
 * the note's id on the section, shows it and then runs CheckBankHeight, so a height warning comes
 * after the note. The message id, text and warning flag live in the section itself.
 */
#include "sections/filters/filter_selection.h"

#include "core/format.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "sections/filters/carbon_filter.h"
#include "sections/filters/cell_filter.h"

namespace {

using enum SectionType;

constexpr TextId kCartridgeNote{18001};
constexpr TextId kFrameNote{131360};
constexpr TextId kRoomForAnotherRow{26029};
constexpr TextId kBankTooHigh{166641};

// Materials of the inner parts
constexpr int kStainless304 = 3;
constexpr int kStainless316 = 6;

} // namespace

CFiltri& FilterSelection::Filter() const
{
    return static_cast<CFiltri&>(Section());
}

void FilterSelection::OnUpdate(const HintMessage& message)
{
    SectionSelection::OnUpdate(message);
    switch (message.hint) {
    case Hint::Recalculated:
        Filter().Recalculate(true);
        UpdateNote();
        break;
    case Hint::CheckFilterHeight: CheckBankHeight(); break;
    case Hint::PressuresChanged: NotifyChanged(); break;
    default: break;
    }
}

void FilterSelection::OnGridChanged(int accessory, int value)
{
    // The cast is null for other kinds of filter, which keep their withdrawal. For this kind,
    // choosing a class replaces the withdrawal with the usual one, even if another had been
    // picked.
    if (const auto* panel = dynamic_cast<CFiltriACella*>(&Section()); panel && accessory == acc::CellFilterClass)
        Accessories().Choose(acc::CellWithdrawal, CFiltriACella::UsualWithdrawal(panel->IsFineClass()));
    UpdateNote();
    SectionSelection::OnGridChanged(accessory, value);
}

bool FilterSelection::OnCalcola()
{
    // Held until the end, so that views, note and unit are refreshed even when it is false.
    const bool found = Filter().Recalculate(true);
    Offer().UpdateVentViews(Section().GetPosition());
    UpdateNote();
    Section().RequestUnitRefresh();
    return found;
}

void FilterSelection::UpdateNote()
{
    CFiltri& filter = Filter();
    // Why there are no cells matters more than any note.
    if (filter.IsInitialized()) {
        // Cartridges win over the frame note; with neither, the empty id replaces the note set
        // before.
        const auto* carbon = dynamic_cast<CFiltriCarboneAttivo*>(&filter);
        const bool plainFrames = IsOneOf(filter.GetSectType(), BagFilter, CellAndBagFilter, AbsoluteFilter) &&
                                 IsOneOf(Offer().unit.Viteria, kStainless304, kStainless316);
        filter.SetMessageId(carbon && carbon->HasCartridges() ? kCartridgeNote : plainFrames ? kFrameNote : TextId{});
    }
    UpdateMessage(MessageSource::TextId, true);
    CheckBankHeight();
}

void FilterSelection::CheckBankHeight()
{
    CFiltri& filter = Filter();
    const COffer& offer = Offer();
    const double freeHeight = offer.unit.AltezzaMacchina - offer.GetAltEsterna(kWholeUnit) - offer.GetSpessPannPos();
    // AltFiltri is in metres, the rest in mm: 1500 free and 1.2 of cells leave 300.
    const double spare = freeHeight - filter.AltFiltri * 1000;
    QString warning;
    if (filter.IsHigherThanReturnRow())
        warning = UiText(kBankTooHigh);
    else if (filter.IsInOptimisedRow() && filter.AreaFiltri > 0 && spare > cell_size::HalfFramed)
        warning = UiText(kRoomForAnotherRow) + Format("\n[Y: %.2f mm]", spare);

    // Written even when neither case applies, so an earlier warning does not linger.
    filter.SetWarning(!warning.isEmpty());
    filter.SetMessage(warning);
    if (filter.HasWarning())
        UpdateMessage(MessageSource::Text, true);
}

#include "sections/filters/filter_selection.h"

#include "core/config.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/base_sect.h"

namespace {

using enum SectionType;

constexpr TextId kCartridgeNote{18001};
constexpr TextId kFrameNote{131360};

// Values of acc::CellFilterClass and acc::CellWithdrawal
constexpr int kFirstFineCell = 566;
constexpr int kLastFineCell = 570;
constexpr int kCellFrontWithdrawal = 806;

// Materials of the inner parts
constexpr int kStainless304 = 3;
constexpr int kStainless316 = 6;

} // namespace

void FilterSelection::OnUpdate(const HintMessage& message)
{
    SectionSelection::OnUpdate(message);
    if (message.hint == Hint::Recalculated)
        UpdateNote();
    else if (message.hint == Hint::PressuresChanged)
        NotifyChanged();
}

void FilterSelection::OnGridChanged(int accessory, int value)
{
    if (accessory == acc::CellFilterClass)
        ChooseCellWithdrawal(value);
    UpdateNote();
    SectionSelection::OnGridChanged(accessory, value);
}

bool FilterSelection::OnCalcola()
{
    Offer().UpdateVentViews(Section().GetPosition());
    return true;
}

bool FilterSelection::IsInFittedRow() const
{
    return Offer().unit.OTTIMIZZAHRIPRESA && Offer().IsInUpperRow(Section().GetPosition());
}

void FilterSelection::ChooseCellWithdrawal(int filterClass)
{
    const int setting = GetConfigInt("FLATFILTERFNSTDISP");
    const bool fine = filterClass >= kFirstFineCell && filterClass <= kLastFineCell;
    const bool fromFront = fine ? setting != 0 : setting > 1;
    Accessories().SetAccessorioValue(acc::CellWithdrawal, fromFront ? kCellFrontWithdrawal : val::CellOwnDoor);
}

void FilterSelection::UpdateNote()
{
    CBaseSect& filter = Section();
    TextId note{};
    if (filter.Is(CarbonFilter)) {
        if (IsOneOf(filter.GetValAccessorio(acc::CarbonFilterClass), 45, 440, 1012))
            note = kCartridgeNote;
    } else if (IsOneOf(filter.GetSectType(), BagFilter, CellAndBagFilter, AbsoluteFilter)) {
        if (IsOneOf(Offer().unit.Viteria, kStainless304, kStainless316))
            note = kFrameNote;
    }
    filter.SetMessageId(note);
    UpdateMessage(MessageSource::TextId, true);
}

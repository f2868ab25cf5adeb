#include "production/panel/view_choices.h"

#include "core/config.h"
#include "core/format.h"
#include "core/texts.h"
#include "model/offer/offer.h"

#include <algorithm>
#include <iterator>

namespace panel {
namespace {

namespace txt {
constexpr TextId Scale{43300};
constexpr TextId Format{43310};
} // namespace txt

/// The reduction scales of a workshop drawing, 1:N.
constexpr int kScales[] = {5, 10, 20, 25, 50, 100};

/// The ISO A series, mm: the n of An is the index.
struct SheetSize {
    int width;
    int height;
};
constexpr SheetSize kSheetSizes[] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}};

/// The chosen value, else the setting's when an item has it, else the first item's.
int Chosen(int chosen, const std::vector<ChoiceItem>& items, const char* setting)
{
    const auto has = [&items](int value) {
        return std::ranges::any_of(items, [value](const ChoiceItem& item) { return item.value == value; });
    };
    if (has(chosen))
        return chosen;
    const int preset = GetConfigInt(setting);
    if (has(preset))
        return preset;
    return items.empty() ? chosen : items.front().value;
}

} // namespace

ViewChoices& ChoicesOf(COffer& offer)
{
    return offer.OfferState<ViewChoices>();
}

std::vector<ChoiceItem> TitleScales()
{
    std::vector<ChoiceItem> items;
    for (const int scale : kScales)
        items.push_back({Format("%s 1:%.0f", UiText(txt::Scale), double(scale)), scale});
    return items;
}

std::vector<ChoiceItem> SheetFormats()
{
    std::vector<ChoiceItem> items;
    for (int index = 0; index < std::ssize(kSheetSizes); ++index)
        if (kSheetSizes[index].width > 0 && kSheetSizes[index].height > 0)
            items.push_back({Format("%s A%d", UiText(txt::Format), index), index});
    return items;
}

std::vector<ChoiceItem> SolidEngines()
{
    // Only the first has an exporter; the 3-D export dialog offers the others all the same.
    return {{QStringLiteral("Zelnor 3D"), 0},
            {QStringLiteral("Creo"), 1},
            {QStringLiteral("Solidworks"), 2},
            {QStringLiteral("Solidedge"), 3}};
}

int ChosenScale(COffer& offer)
{
    return ChoicesOf(offer).titleScale = Chosen(ChoicesOf(offer).titleScale, TitleScales(), "SCALACARTIGLIO");
}

int ChosenSheetFormat(COffer& offer)
{
    return ChoicesOf(offer).sheetFormat = Chosen(ChoicesOf(offer).sheetFormat, SheetFormats(), "FORMATOCARTIGLIO");
}

} // namespace panel

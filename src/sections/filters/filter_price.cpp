// Price, weight and price detail of the cells and their frames.

#include "sections/filters/filter_section.h"

#include "core/config.h"
#include "core/format.h"
#include "core/prices.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"

using namespace cell_group;

namespace {

constexpr TextId kCells{70770};
constexpr TextId kFrames{167010};
constexpr TextId kListPrice{79140};
constexpr TextId kDiscount{17010};
constexpr TextId kCasing{356058};
constexpr TextId kMaterial{911500};

constexpr int kCellDiscount = 9; // columns of [SCONTI]
constexpr int kFrameDiscount = 10;
constexpr int kCellCasing = 246; // the accessory, and its stainless value
constexpr int kStainlessCasing = 886;

// Each group has three price lines: its cells, a spare one, its frames. The last group is never filled.
constexpr int kPricedGroups = PreSecondExtra;
constexpr int kLineCount = 3 * kPricedGroups;
// Leaves 1 when divided by 3, so it falls on a spare line and cannot collide with `CellLine` or
// `FrameLine`.
constexpr int kCasingLine = 19;

constexpr size_t CellLine(int group)
{
    return static_cast<size_t>(3 * group);
}

constexpr size_t FrameLine(int group)
{
    return CellLine(group) + 2;
}

struct FrameMaterial {
    const char* codeSuffix;
    int IDMATERIALE;
    TextId name;
};

/// By `MatTelaio`.
const FrameMaterial& MaterialOf(int code)
{
    static constexpr std::array<FrameMaterial, 5> materials{{{"", 0, {}},
                                                             {"-INOX", 3, TextId{13135}},
                                                             {"-AL", 2, TextId{13140}},
                                                             {"-INOX316", 6, TextId{13145}},
                                                             {"-ZNPREV", 4, {}}}};
    // A code outside the table falls back to the first entry, which has no suffix, no material and
    // no name.
    return materials[code > 0 && code < std::ssize(materials) ? code : 0];
}

double FrameWeight(const GruppoCelle& cells, int material)
{
    // Material 0 uses the weight stored with the group. For the others the frame is looked up by
    // size and material, and the stored weight serves again when none is found.
    const FilterFrame* frame =
        material != 0 ? FindTelaio(cells.AltTel, cells.BaseTel, cells.LenTel, MaterialOf(material).IDMATERIALE)
                      : nullptr;
    return frame ? frame->PESO : cells.PesoTelaio;
}

void AddListPrice(OfferLines& lines, const priceInfo& line, int discountColumn)
{
    // A line without a code was not priced, so there is no list price to show.
    if (line.code.isEmpty())
        return;
    const double discount = DiscountTable(discountColumn);
    // `ComputePrice` stored the net price, so dividing undoes the discount: 100 less 20 % is
    // stored as 80, and 80 / 0.8 gives 100 again. The column must therefore be the one that the
    // line was priced with.
    lines.Set(23, UiText(kListPrice))
        .Set(27, line.price / (1 - discount))
        .Set(30, UiText(kDiscount))
        .Set(33, Format("%.1f %s", discount * 100, "%"))
        .Set(36, line.code);
}

} // namespace

void CFiltri::ComputePrice()
{
    const bool framesWithoutCells = GetConfigValue("TELAISEMPREINCLUSI") != 0;
    const bool stainless = GetValAccessorio(kCellCasing) == kStainlessCasing;
    std::vector<priceInfo>& own = Prices().own;
    // Clears the lines of an earlier calculation, so that groups skipped below do not keep old
    // prices.
    own.assign(kLineCount, priceInfo());

    const auto price = [&](size_t index, const QString& code, int count, int discountColumn) {
        priceInfo& line = own[index] = LookUpPrice(code);
        line.quantity = count;
        line.excludedFromWeight = true; // the filter catalogue has the weights
        // A missing article keeps its quantity and its exclusion from the weight, but gets no
        // discount and no components.
        if (line.IsMissing())
            return;
        line.price = line.price * (1 - DiscountTable(discountColumn));
        AddElemDistBase(line.description, line);
    };
    // Each group is charged by its own count, half cells of the whole cells' article too: a copy of the whole cells'
    // line would charge them as many as those.
    for (int group = 0; group < kPricedGroups; ++group) {
        const GruppoCelle& cells = Gruppi[group];
        if (cells.IdFiltro <= 0 || cells.NCelle <= 0)
            continue;
        if (!SenzaFiltro && !cells.CodicePrezzo.isEmpty())
            price(CellLine(group), cells.CodicePrezzo + (stainless ? "INOX" : ""), cells.NCelle, kCellDiscount);
        // Frames are charged without cells only if the setting asks for it. The suffix picks the
        // article for the material: "T1" with material 1 becomes "T1-INOX".
        if ((!SenzaFiltro || framesWithoutCells) && !cells.CodiceTelaio.isEmpty())
            price(FrameLine(group), cells.CodiceTelaio + MaterialOf(MatTelaio).codeSuffix, cells.NCelle,
                  kFrameDiscount);
    }
    own[kCasingLine] = GetListPrice(Offer().unit.Viteria, !IsFiltroRec);
    Prices().extraWeight = 0;
}

double CFiltri::GetWeight()
{
    if (!IsInitialized())
        return 0;
    double weight = CBaseSect::GetWeight();
    // Without cells the loop does not run at all, and the base weight stands alone.
    for (int group = 0; group < Count && !SenzaFiltro; ++group) {
        const GruppoCelle& cells = Gruppi[group];
        // Only these four groups add a frame. Pre-filter groups add just their cells, so no frame
        // is weighed for them: 4 framed cells of 6 kg with frames of 2 kg give 32 kg.
        const bool ownFrame = cells.IsFramed() && IsOneOf(group, Whole, Half, Extra, SecondExtra);
        weight += cells.NCelle * (cells.PesoFiltro + (ownFrame ? FrameWeight(cells, MatTelaio) : 0));
    }
    return weight;
}

QString CFiltri::OfferLineText() const
{
    // A section supplied without cells is described by its supply accessory instead of its class.
    // A choice without a text gives an empty line.
    const TextId text = Accessories().Chosen(SenzaFiltro ? m_roles.supply : m_roles.filterClass).description;
    return text == TextId{} ? QString() : UiText(text);
}

void CFiltri::WriteOfferLines(OfferLines& lines)
{
    lines.Add(OfferLineText());
    WriteCommonOfferLines(lines);
    const auto extra = [](bool turned) { return turned ? " (+1 extra)" : ""; };
    lines.Add(Format("R %d%s C %d%s", Gruppi[Whole].Righe, extra(HasTurnedRow()), Gruppi[Whole].Colonne,
                     extra(HasTurnedColumn())));

    const std::vector<priceInfo>& own = Prices().own;
    // Until `ComputePrice` has sized the lines, the offer gets the description and the rows and
    // columns, but none of the group lines that would index them.
    if (std::ssize(own) < kLineCount)
        return;
    for (int group = 0; group < kPricedGroups; ++group) {
        const GruppoCelle& cells = Gruppi[group];
        if (cells.NCelle <= 0)
            continue;
        const priceInfo& cellLine = own[CellLine(group)];
        lines.Add(Format("N° %d %s %s    ID %d", cells.NCelle, UiText(kCells), cells.Dimensioni(), cells.IdFiltro),
                  cellLine);
        AddListPrice(lines, cellLine, kCellDiscount);
        if (!cells.IsFramed())
            continue;
        // A material without a name, such as the plain one, gets no line of its own.
        if (const TextId material = MaterialOf(MatTelaio).name; material != TextId{})
            lines.Add(UiText(kMaterial)).Set(OfferLines::kAmountColumn, UiText(material));
        const priceInfo& frameLine = own[FrameLine(group)];
        lines.Add(Format("N° %d %s %s   ID %d", cells.NCelle, UiText(kFrames), cells.FrameSize(), cells.IdTelaio),
                  frameLine);
        AddListPrice(lines, frameLine, kFrameDiscount);
    }
    if (Offer().build.STAMPAMQCARPENTERIA)
        lines.Add(UiText(kCasing) + Format(" mq %.2f", GetPanelArea()), own[kCasingLine]);
}

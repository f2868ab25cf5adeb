/*
 * Lists what the last price run charged as bill rows, names the modules, and sums up the reduced
 * cost. BillMaker first takes the parts of the whole unit and then walks the modules in order,
 * adding sheet-metal parts, the transport once, the structure and the sections. The current
 * module's label and number are kept in members that Add stamps on each row, so they must be set
 * before any row of that module is added. The positions of listed sections are remembered across
 * modules, so that no section is charged in two of them. A maker serves for one call of Make,
 * which moves the rows out.
 */
#include "output/reports/bill_of_materials.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "core/user.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/price_run.h"
#include "model/pricing/reduced_cost.h"
#include "model/sections/base_sect.h"

#include <set>

namespace {

namespace txt {
constexpr TextId Module{79200};
constexpr TextId Structure{79210};
constexpr TextId UnitParts{79211};
constexpr TextId OtherComponents{79220};
constexpr TextId Transport{103420};
constexpr TextId CostKinds{921034};
constexpr TextId NoKind{155380};
constexpr TextId DealerCost{367041};
constexpr TextId Excluded{367040};
constexpr TextId Cost{27406};
constexpr TextId ExtraItems{27411};
// Not the unit's list price: labour and overheads are left out, as the figure's source is the cost without labour.
constexpr TextId MaterialsAtListFactor{921035};
constexpr TextId Multipliers{27387};
} // namespace txt

/// After the structure and the other components.
constexpr int kFirstSectionGroup = 3;

// The first usable code, trimmed: {"", "  ", "AB1 "} gives "AB1". The code that stands for no
// price counts as blank, and the result is empty when nothing is left.
QString FirstOf(std::initializer_list<QString> codes)
{
    for (const QString& code : codes)
        if (!code.trimmed().isEmpty() && code != kNoPriceCode)
            return code.trimmed();
    return {};
}

// A semicolon marks an article made to measure, and the result then has exactly three parts:
// "Pipe;DN 50;300;left" gives "Pipe", "DN 50" and "300;left", and a missing third part is empty.
// Text without a semicolon comes back unchanged as one part. BillRow::IsMadeToMeasure relies on
// this count.
QStringList DescriptionParts(const QString& text)
{
    constexpr int kLongestPart = 200;
    if (!text.contains(u';'))
        return {text};
    QStringList parts{text.section(u';', 0, 0), text.section(u';', 1, 1), text.section(u';', 2)};
    for (QString& part : parts)
        part = part.left(kLongestPart).trimmed();
    return parts;
}

class BillMaker {
public:
    explicit BillMaker(COffer& offer) : m_offer(offer), m_run(offer.UnitState<PriceRun>()) {}

    std::vector<BillRow> Make()
    {
        // Parts of the whole unit belong to no module: they stand under this label, with the
        // module number left at 1.
        m_module = "ZEL";
        if (GetConfigInt("COMPONENTISTANDARDMACCHINA") == 1)
            AddParts(m_run.m_quoteLamiera, UiText(txt::UnitParts));

        // There is one label for each entry of m_moduli, in the same order, so one index serves
        // both lists.
        const QStringList labels = ModuleLabels(m_offer);
        for (int index = 0; index < labels.size(); ++index) {
            const infoPannelliSezione& module = m_offer.Casing().m_moduli[index];
            m_module = labels[index];
            m_number = index + 1;
            AddParts(module.lamierati, ' ' + UiText(txt::Module));
            // The unit's own list of components is not listed, not even the one line of its panels' outer skin:
            // past the base frame it describes the panels' skins, which the panel rows already charge. The offer's
            // transport is one amount, and so one row.
            if (index == 0)
                AddTransport();
            AddStructure(module);
            // A module shipped in several parts has its sections listed under the part of type 0,
            // which begins it; technical compartments get none.
            if (module.tipoModulo == 0 && !module.IsTechnicalCompartment())
                AddSections(module);
        }
        return std::move(m_rows);
    }

private:
    void Add(BillRow row, double costFactor = 1)
    {
        // Rows without a quantity, or with a total of zero or less, are dropped here, so the
        // callers need not check for them.
        if (row.quantity == 0 || row.total <= Money())
            return;
        row.module = m_module;
        row.moduleNumber = m_number;
        // A total of 250 with a cost factor of 0.4 gives a cost of 100.
        row.cost = row.total * costFactor;
        m_rows.push_back(std::move(row));
    }

    void AddParts(const std::vector<CQuotaLamiera>& parts, const QString& group)
    {
        // The part's price is for the whole quantity, so the unit price is worked back from it: a
        // price of 100 for 2.5 gives 40. The price list may not know the part; it then has no
        // article code and is counted in "NR", while its order code falls back to the price code
        // and then to the part's own text.
        for (const CQuotaLamiera& part : parts) {
            const CPrezziAccessor* article = CPrezzi::Seek(part.testo);
            const QString articleCode = article && article->articleId > 0 ? article->articleCode : QString();
            Add({.group = group,
                 .description = {part.testo2},
                 .unit = article && !article->unit.isEmpty() ? article->unit : "NR",
                 .quantity = part.area,
                 .unitPrice = part.prezzo / part.area,
                 .total = part.prezzo,
                 .articleCode = articleCode,
                 .exclusion = part.esclusione,
                 .source = BillRow::Source::Part,
                 .orderCode = FirstOf({articleCode, ArticleOfPriceCode(part.testo), part.testo2})},
                part.fattore);
        }
    }

    void AddTransport()
    {
        const Money price = m_offer.header.TRASPORTOC;
        // The factor of 0 at the end keeps the amount in the row's total but makes its cost zero.
        // An offer without transport gets no row, as Add drops it.
        Add({.group = UiText(txt::Module),
             .description = {UiText(txt::Transport)},
             .unit = "NR",
             .quantity = 1,
             .unitPrice = price,
             .total = price,
             .source = BillRow::Source::Transport,
             .orderCode = kTransportCode,
             .category = kTransportCategory},
            0);
    }

    void AddComponent(const infoCompStrut& item, TextId group, int groupNumber)
    {
        const QString description = item.descrizione.isEmpty() ? item.nome : item.descrizione;
        // The second code takes precedence over the first. No cost factor is passed below, so the
        // cost of a structure component equals its total.
        const QString articleCode = item.codice2.isEmpty() ? item.codice : item.codice2;
        Add({.group = UiText(group),
             .description = {description},
             .unit = item.unita,
             .quantity = item.quantita,
             .unitPrice = item.prezzo,
             .total = item.importo,
             .articleCode = articleCode,
             .groupNumber = groupNumber,
             .exclusion = item.esclusione,
             .source = BillRow::Source::Structure,
             .orderCode = FirstOf({articleCode, description}),
             .category = item.gruppo});
    }

    void AddStructure(const infoPannelliSezione& module)
    {
        // The place decides two things apart from each other: roof components go under the heading
        // of the other components, and panels alone get the panel group number.
        for (const auto& [place, item] : module.ChargedComponents())
            AddComponent(item, place == component::Roof ? txt::OtherComponents : txt::Structure,
                         place == component::Panels ? BillRow::kPanelGroup : BillRow::kStructureGroup);
    }

    /// Its own sections, and the first junction of its row that no other module has taken.
    std::set<int> PositionsOf(const infoPannelliSezione& module)
    {
        std::set<int> positions;
        for (const CBaseSect* section : module.sezioni)
            positions.insert(section->GetPosition());
        // The loop stops at the first free junction in the same row, so a module takes at most one
        // this way; the next module in that row finds it in m_listed and goes on to the following
        // one.
        for (const CBaseSect* section : m_offer.Sections()) {
            const int position = section->GetPosition();
            if (section->Is(SectionType::Junction) && m_offer.IsInUpperRow(position) == module.superiore &&
                !m_listed.contains(position)) {
                positions.insert(position);
                break;
            }
        }
        // The insertion both claims a position and tells whether it was claimed before. With 1, 2
        // and 3 listed, a module that asks for 3, 4 and 5 keeps 4 and 5. As this changes m_listed,
        // the method must be called just once for each module.
        std::erase_if(positions, [this](int position) { return !m_listed.insert(position).second; });
        return positions;
    }

    void AddSections(const infoPannelliSezione& module)
    {
        const std::set<int> positions = PositionsOf(module);
        int counter = kFirstSectionGroup;
        int previous = -1;
        QString group;
        // Zero quantities are skipped before the heading is made, so they use up no group number.
        // A line without a price does open its group, though Add then drops the row, so the
        // numbers may have gaps.
        for (const elemdistbase& line : m_run.m_bomLines) {
            if (line.quantity == 0 || !positions.contains(line.position))
                continue;
            // A change of position starts a new group: the first section becomes "03 ...", the
            // next "04 ...". This needs the lines of one section to stand together in the price
            // run; if they were mixed, a section would get several headings.
            if (std::exchange(previous, line.position) != line.position)
                group = Format("%02d %s", counter++, line.sectionName);
            const QStringList description = DescriptionParts(WithQuantity(line.description, line.quantity));
            // The article code "*" marks a made-to-measure line without a code and is what
            // BillRow::NeedsCode looks for. The order code is taken from the line itself, so "*"
            // never gets into it.
            Add({.group = group,
                 .description = description,
                 .unit = line.unit,
                 .quantity = line.quantity,
                 .unitPrice = line.price,
                 .total = line.price * line.quantity,
                 .articleCode = description.size() > 1 && line.articleCode.isEmpty() ? "*" : line.articleCode,
                 .groupNumber = line.category,
                 .exclusion = line.inclusion,
                 .source = BillRow::Source::Section,
                 .orderCode = FirstOf({line.articleCode, ArticleOfPriceCode(line.code), description.front()}),
                 .category = line.family,
                 .stock = line.stock},
                line.factor);
        }
    }

    COffer& m_offer;
    const PriceRun& m_run;
    std::vector<BillRow> m_rows;
    std::set<int> m_listed; ///< positions of sections
    QString m_module;
    int m_number = 1;
};

} // namespace

std::vector<BillRow> MakeBillOfMaterials(COffer& offer)
{
    return BillMaker(offer).Make();
}

QStringList BillHeadings()
{
    QStringList headings;
    // The sixteen texts stand in the order of BillColumn, so a column's value is also the index of
    // its heading. A change to one needs the same change in the other.
    for (const int text : {79110, 921030, 921031, 79120, 79130, 921032, 79150, 79160, 79170, 79180, 79190, 79171,
                           921033, 921039, 921040, 79172})
        headings << UiText(TextId{text});
    return headings;
}

QStringList ModuleLabels(const COffer& offer)
{
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    QStringList labels;
    char letter = 'A';
    // Each pass handles one module with all its parts: it begins at `first` and ends before the
    // next part of type 0. Types 0, 0, 1, 0 give "A", "B 1/2", "B 2/2" and "C". A technical
    // compartment shows "VTEC" in place of its count, but still counts as a part of its module.
    for (auto first = modules.begin(); first != modules.end(); ++letter) {
        const auto next = std::find_if(first + 1, modules.end(), [](const auto& part) { return part.tipoModulo == 0; });
        const QString name = Format("%s %s", UiText(txt::Module), letter);
        for (auto part = first; part != next; ++part)
            labels << (part->IsTechnicalCompartment() ? name + " VTEC"
                       : next - first > 1             ? Format("%s %d/%d", name, part - first + 1, next - first)
                                                      : name);
        first = next;
    }
    return labels;
}

CostSummary MakeCostSummary(COffer& offer)
{
    const pricing::ReducedCost costs = pricing::CalcolaCostoRidotto(offer);
    const bool dealer = IsDealerMode();
    // The heading adds the in-house and other costs, while the lines below show the other costs
    // alone.
    CostSummary summary{UiText(txt::CostKinds) + ' ' + FormatCurrency(costs.inHouse + costs.other), {}};
    const auto add = [&](TextId text, Money amount) { summary.lines.push_back({UiText(text), amount}); };

    // In dealer mode just the lines with an exclusion are shown; the dealer's cost follows them as
    // one amount.
    for (const pricing::ReducedCostLine& line : costs.lines)
        if (!dealer || line.exclusion != 0)
            add(line.id == TextId{} ? txt::NoKind : line.id, line.other);
    if (dealer)
        add(txt::DealerCost, costs.dealerCost);
    // An empty line, without text or amount, separates the kinds of cost from the totals.
    summary.lines.emplace_back();
    if (dealer)
        add(txt::Excluded, costs.excluded);
    // The dealer's figure includes the second labour, which is left out of the cost otherwise.
    add(txt::Cost, dealer ? costs.cost + costs.secondLabour : costs.cost);
    if (!costs.extraItems.IsZero())
        add(txt::ExtraItems, costs.extraItems);
    add(txt::MaterialsAtListFactor, costs.listPrice);
    if (!dealer) {
        using enum pricing::Multiplier;
        const auto value = [&](pricing::Multiplier kind) { return pricing::GetMoltiplicatore(offer, kind); };
        // The multipliers are written into the text itself, so this line has no amount.
        summary.lines.push_back(
            {UiText(txt::Multipliers) + Format("   %f   %f   %f", value(List), value(Materials), value(Overheads)),
             {}});
    }
    return summary;
}

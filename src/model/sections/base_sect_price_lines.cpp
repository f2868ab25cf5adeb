// The price lines that every section has: accessories, bought parts and door hardware.

#include "model/sections/base_sect.h"

#include "core/format.h"
#include "core/prices.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_layout.h"

namespace {

/// The accessory that every door has one of, priced by the wall's thickness.
const QString kPerDoorCode = QStringLiteral("ACC02");

/// Builds `Prices().base`. The lines are in the order: accessories, parts, handles, hinges, formula accessories.
class PriceLineBuilder {
public:
    explicit PriceLineBuilder(CBaseSect& section) : m_section(section), m_prices(section.Prices()) {}

    // Works in two passes. The List methods collect codes and note which line belongs to which
    // part or door; then all codes are loaded at once and the noted lines are adjusted in place.
    // The indices hold because loading returns one line per code.
    void Build()
    {
        m_prices.base.clear();
        // Has to run before ListDoorHardware, which reads the handle and hinge flags, counts and
        // codes of the door.
        SettleDoorHardware();
        ListAccessories();
        ListBoughtParts();
        ListDoorHardware();
        m_prices.base = m_section.LoadPriceLines(m_codes);

        for (elemdistbase& item : m_prices.bom)
            item.used = false;
        for (const auto& [partIndex, lineIndex] : m_partLines)
            PricePart(partIndex, m_prices.base[lineIndex]);
        // The noted counts are per door: three hinges on a section with a second door multiply the
        // line by six.
        const int doors = m_section.HasSecondDoor() ? 2 : 1;
        for (const auto& [lineIndex, perDoor] : m_doorLines)
            Multiply(m_prices.base[lineIndex], perDoor * doors);
        // Comes last because it appends lines that have no entry in `m_codes`; earlier, they would
        // shift the noted indices.
        AddFormulaAccessories();
    }

private:
    // The index that the next code will get. It must be read before that code is appended to
    // `m_codes`.
    int NextLine() const { return static_cast<int>(m_codes.size()); }

    void SettleDoorHardware()
    {
        SectionDoor& door = m_section.Door();
        if (m_section.HasInspectionDoor(true))
            door.PriceHardware(true);
        if (m_section.Offer().modes.m_nSpecialUnit == 1)
            door.PriceHardware(false);
        else if (door.priceHandles || door.priceHinges)
            m_section.SetDoorHardware();
    }

    void ListAccessories()
    {
        for (const AccessoryRow& row : m_section.Accessories().Rows()) {
            const QString& code = row.info.priceCode;
            // Codes that begin with an equals sign are formulas and get their lines later, in
            // AddFormulaAccessories.
            if (code.isEmpty() || code.contains(u'='))
                continue;
            QString mapped = code.startsWith(u'@') ? m_section.ResolvePriceCode(code) : m_section.MapPriceCode(code);
            if (code == kPerDoorCode) {
                // The code is completed with half the wall thickness, without decimals: a
                // thickness of 50 adds 25.
                mapped += Format("%.0f", m_section.Offer().GetSpessPannPos() / 2.0);
                m_doorLines.emplace_back(NextLine(), 1);
            }
            m_codes << mapped;
        }
    }

    void ListBoughtParts()
    {
        std::vector<CQuotaLamiera>& parts = m_section.SheetParts();
        for (int index = 0; index < std::ssize(parts); ++index) {
            CQuotaLamiera& part = parts[index];
            if (part.IsCutFromSheet())
                continue;
            // The part is made current before its condition is evaluated, so that the formula
            // works on this part and not on the one before.
            m_section.SetCurrentPartIndex(index);
            part.attivo = part.formulaCondizione.isEmpty() || m_section.EvalFormula(part.formulaCondizione) != 0;
            if (!part.attivo)
                continue;
            m_partLines.emplace_back(index, NextLine());
            // A part priced by formula has no code to look up, but it still needs a slot to keep
            // the lines aligned. kNoPriceCode reserves one without a message, and PricePart fills
            // it.
            if (part.IsPricedByFormula())
                m_codes << kNoPriceCode;
            else if (part.testo.startsWith(u'='))
                m_codes << m_section.ResolvePriceCode(part.testo.mid(1));
            else
                m_codes << part.testo + (InterfaceLanguage().IsEnglish() ? kEnglishWordingSuffix : QString());
        }
    }

    void ListDoorHardware()
    {
        const SectionDoor& door = m_section.Door();
        if (door.priceHandles) {
            m_doorLines.emplace_back(NextLine(), door.handleCount);
            m_codes << door.handleCode;
        }
        if (door.priceHinges) {
            m_doorLines.emplace_back(NextLine(), door.hingeCount);
            m_codes << door.hingeCode;
        }
    }

    // Completes the line of one bought part and copies the results both ways: price, weight and
    // text go to the part, area and a missing text go to the line. The bill item is brought into
    // step at the end.
    void PricePart(int index, priceInfo& line)
    {
        CQuotaLamiera& part = m_section.SheetParts()[index];
        m_section.SetCurrentPartIndex(index);
        // The reserved line is replaced as a whole. LoadPriceLines made no bill item for it, so
        // one is added here for the update further down to find.
        if (part.IsPricedByFormula()) {
            line = EvalFormulaPrice(part.testo);
            line.description = part.testo2;
            line.inclusion = 0;
            m_section.AddElemDistBase(line.description, line);
        }
        line.quantity = part.area;
        if (!line.description.isEmpty())
            part.testo2 = line.description;
        // Runs before the price is worked out, so that a change it makes to the line reaches both
        // the part and the bill item.
        m_section.AdjustPriceLine(line, part.testo, part.tipo);

        part.prezzo = line.price * line.quantity;
        part.peso = part.area * std::max(line.unitWeight, 0.0);
        line.excludedFromWeight = true; // the part carries it
        // The text id is kept on the part once it is set. A part whose text starts with an equals
        // sign takes it anew each time, because its code is resolved again and may lead to another
        // article.
        if (part.interoA <= 0 || part.testo.startsWith(u'='))
            part.interoA = static_cast<int>(line.textId);
        if (line.textId == TextId{} && part.interoA > 0)
            line.textId = TextId{part.interoA};

        if (elemdistbase* item = m_prices.BomLineOf(line)) {
            item->quantity *= part.area;
            item->note = part.testo3;
            // The bill shows a price per unit, recovered from the adjusted part price. Without an
            // area there is nothing to divide by, and the item keeps the price it was added with.
            if (part.area > 0)
                item->price = part.prezzo / part.area;
            item->used = true;
        }
    }

    // The price line takes the count in its price and weight, the bill item in its quantity. Four
    // handles at 10 become a line priced 40 and an item of quantity 4 still at 10 each.
    void Multiply(priceInfo& line, int count)
    {
        line.price = line.price * count;
        line.secondAmount = line.secondAmount * count;
        line.unitWeight *= count;
        if (elemdistbase* item = m_prices.BomLineOf(line))
            item->quantity *= count;
    }

    void AddFormulaAccessories()
    {
        for (const AccessoryRow& row : m_section.Accessories().Rows()) {
            if (!row.info.priceCode.startsWith(u'='))
                continue;
            priceInfo& line = m_prices.base.emplace_back(EvalFormulaPrice(row.info.priceCode));
            if (line.textId != TextId{})
                m_section.AddElemDistBase(line.description, line);
        }
    }

    /// The formula's price, with the weight and the description of the last article that it names.
    priceInfo EvalFormulaPrice(const QString& formula)
    {
        const Money price = DoubleToCurrency(m_section.EvalFormula(formula));
        // Takes the last but one piece between question marks: `=x?A?y?B?z` yields B. With fewer
        // than three pieces no article is named, and the code stays empty.
        const QStringList pieces = formula.split(u'?');
        QString code = pieces.size() >= 3 ? pieces[pieces.size() - 2] : QString();
        if (const QString resolved = m_section.ResolvePriceCode(code); resolved != kNoPriceCode)
            code = resolved;
        // The code is probed first because LookUpPrice would report an unknown one and mark the
        // prices incomplete, although the formula supplies the price anyway.
        priceInfo line = CPrezzi::Seek(code) ? m_section.LookUpPrice(code) : priceInfo();
        line.SetPrice(price);
        return line;
    }

    CBaseSect& m_section;
    SectionPrices& m_prices;
    QStringList m_codes;
    std::vector<std::pair<int, int>> m_partLines; ///< a part and its line
    std::vector<std::pair<int, int>> m_doorLines; ///< a line and how many of it a door takes
};

} // namespace

void CBaseSect::BuildPriceLines()
{
    PriceLineBuilder(*this).Build();
}

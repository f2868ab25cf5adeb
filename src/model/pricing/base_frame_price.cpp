/*
 * Prices the base frame of a unit and writes what it finds back into the offer. GetPrezzoBasamento
 * looks up the frame type and runs a BaseFramePricer, which settles one unit price and then walks
 * the modules in scope, adding up cost, weight and minutes from their pieces, corners and
 * brackets. Each module's weight is updated on the way, and the component line is filled in last,
 * from the totals. A negative price in the result means failure, and the list of base frames then
 * stays empty.
 */
#include "core/format.h"
#include "core/messages.h"
#include "core/prices.h"
#include "model/casing/base_frame.h"
#include "model/casing/casing_state.h"
#include "model/casing/casing_steps.h"
#include "model/casing/component_costs.h"
#include "model/offer/catalogue_gaps.h"
#include "model/offer/offer.h"
#include "model/pricing/production_times.h"
#include "model/pricing/sheet_prices.h"
#include "model/pricing/structure_prices.h"

namespace pricing {
namespace {

using catalogue::BaseFrame;

/// Prices the base frame module by module.
class BaseFramePricer {
public:
    BaseFramePricer(COffer& offer, const BaseFrame& type, bool addTimes)
        : m_offer(offer), m_type(type), m_items(offer.Casing().m_compStruttura), m_addTimes(addTimes)
    {
    }

    BaseFramePrice Price()
    {
        if (!FindUnitPrice())
            return Failure();
        // A unit price of zero ends the work before any module is touched: weights and the
        // component line stay as they were.
        if (m_unitPrice.IsZero())
            return m_result;
        for (const int index : casing::ModulesInScope(m_offer))
            if (!PriceModule(m_offer.Casing().m_moduli[index]))
                return Failure();
        Describe();
        return m_result;
    }

private:
    BaseFramePrice Failure() const { return {.price = Money::FromUnits(-1), .sheetMissing = IsFoldedSheet()}; }
    bool IsByPiece() const { return m_type.pricingUnit != BaseFrame::kByWeightOrLength; }
    bool IsFoldedSheet() const { return !IsByPiece() && m_type.kind == BaseFrame::SheetMetal; }

    // Sets the unit price and the exclusion group. Folded sheet takes its price from the sheet,
    // any other frame from its type; a frame sold by weight also looks up its article, for the
    // exclusion group alone.
    bool FindUnitPrice()
    {
        m_unitPrice = m_type.price;
        if (IsFoldedSheet() || (IsByPiece() && m_type.kind != BaseFrame::RolledProfile)) {
            // Priced by the piece, the frame asks its sheet only whether the dealer supplies it: without the sheet's
            // entry, which the look-up has told, it is not his, and its own price holds.
            const auto sheet = GetDatoLamiera(m_offer, m_type.material, m_type.thickness);
            if (!sheet)
                return !IsFoldedSheet() && !m_unitPrice.IsNegative();
            m_result.exclusion = sheet->dealerExclusion;
            if (IsFoldedSheet())
                m_unitPrice = sheet->price;
        } else if (const CPrezziAccessor* article = CPrezzi::Seek(m_type.code); article && !IsByPiece()) {
            m_result.exclusion = article->exclusionGroup;
        }
        return !m_unitPrice.IsNegative();
    }

    bool PricePiece(infoPannelliSezione& module, infoBasamento& piece)
    {
        m_result.quantity += piece.area;
        if (IsByPiece()) {
            piece.valore = piece.area * std::max(piece.spess, 0.0); // here the weight of one
            m_result.price += m_unitPrice * piece.area;
        } else if (!IsFoldedSheet()) {
            // The price is per kg here: a 2000 mm piece at 5 kg/m weighs 10 kg, and at 3 per kg it
            // costs 30.
            piece.valore = piece.btelaio / 1000 * m_type.weightPerMetre;
            m_result.price += m_unitPrice * piece.valore;
        } else {
            const auto sheet = GetDatoLamiera(m_offer, piece.mat, piece.spess);
            if (!sheet)
                return false;
            piece.valore = piece.area * sheet->weight;
            // The loss factor goes only into what is paid for. With 20 kg in the piece and a
            // factor of 1.1, 22 kg are charged and listed, while `valore`, and so the module's
            // weight, stays at 20.
            const double bought = piece.valore * sheet->LossFactor();
            m_result.price += m_unitPrice * bought;
            m_result.exclusion = sheet->dealerExclusion;
            if (m_addTimes)
                casing::AddInfoEl({sheet->material, sheet->thickness, bought, m_unitPrice, sheet->code, {}, {}},
                                  module.voci);
        }
        return true;
    }

    /// Corners or brackets; gives their weight.
    std::optional<double> PriceFittings(int kind, const QString& code, int count)
    {
        const infoCompStrut& item = m_items[kind];
        // With a count of 0 the item need not be on the price list: nothing is checked, and the
        // products below are zero.
        if (count > 0 && (item.codice.isEmpty() || item.prezzo.IsNegative())) {
            TellMissingPriceCode(m_offer, code);
            return std::nullopt;
        }
        m_result.price += item.prezzo * count;
        return item.pesoUnitario * count;
    }

    bool PriceModule(infoPannelliSezione& module)
    {
        const QString& ownCode = m_items[component::BaseFrame].codice2;
        const QString timeCode = ownCode.isEmpty() ? Format("BAS%d", m_offer.GetAltezzaBasamento()) : ownCode;
        PhaseTimes times{};
        double weight = 0;
        for (infoBasamento& piece : module.basamento) {
            if (!PricePiece(module, piece))
                return false;
            weight += piece.valore;
            m_result.minutes += CalcolaTempoCodice(m_offer, timeCode, piece.btelaio, piece.ntelaio, &times);
        }
        // Taken before the fittings are added to `weight`, since corners and brackets have totals
        // of their own.
        m_result.weight += weight;
        AddTimes(m_result.times, times);
        if (m_addTimes)
            AddTimes(module.valori2, times);

        // A module of the upper row has no pieces, and so nothing to join.
        if (!IsFoldedSheet() && !module.basamento.empty()) {
            const auto corners = PriceFittings(component::BaseCorners, GetCodiceAngoloBasamento(m_offer), kBaseCorners);
            const auto brackets =
                corners ? PriceFittings(component::BaseBrackets, "SQUAD_BAS", CountBrackets(module)) : std::nullopt;
            if (!brackets)
                return false;
            m_result.cornerWeight += *corners;
            m_result.bracketWeight += *brackets;
            weight += *corners + *brackets;
        }
        // Swaps the old base frame weight for the new one, so that pricing again does not count it
        // twice: a module of 100 with 12 for its base frame goes to 103 when the new weight is 15.
        // A negative old weight counts as none.
        module.peso += weight - std::max(module.pesoBasamento, 0.0);
        module.pesoBasamento = weight;
        return true;
    }

    void Describe()
    {
        infoCompStrut& line = m_items[component::BaseFrame];
        // The quantity is written even when it is zero, which clears the number left by an earlier
        // run; the other fields change only if something was priced.
        line.quantita = IsByPiece() ? m_result.quantity : m_result.weight;
        if (m_result.quantity == 0 && m_result.weight == 0)
            return;
        line.tipo = line_kind::Sheet;
        line.nome = UiText(m_type.nameText);
        line.codice = m_type.code;
        line.descrizione =
            IsFoldedSheet() ? GetTestoLamiera(m_offer, m_type.material, m_type.thickness) : m_type.description;
        line.prezzo = m_unitPrice;
        line.pesoUnitario = -1;
    }

    COffer& m_offer;
    const BaseFrame& m_type;
    std::vector<infoCompStrut>& m_items;
    bool m_addTimes;
    Money m_unitPrice;
    BaseFramePrice m_result;
};

} // namespace

// Two for each piece flagged `brinforzo`, so three such pieces need six.
int CountBrackets(const infoPannelliSezione& module)
{
    return 2 * static_cast<int>(std::ranges::count(module.basamento, true, &infoBasamento::brinforzo));
}

BaseFramePrice GetPrezzoBasamento(COffer& offer, bool addTimes)
{
    offer.Casing().m_basamenti.clear();
    const BaseFrame* type = offer.HasBasamento() ? catalogue::FindBaseFrame(offer.unit.Basamento) : nullptr;
    if (!type)
        return {};

    // The pricer indexes this list by component kind, so it has to be at full length before the
    // pricer runs.
    offer.Casing().m_compStruttura.resize(component::UnitCount);
    const BaseFramePrice frame = BaseFramePricer(offer, *type, addTimes).Price();
    if (!frame.price.IsNegative() && casing::HasListaBasamenti(offer))
        casing::CreaListaBasamenti(offer);
    return frame;
}

} // namespace pricing

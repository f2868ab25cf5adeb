// Frame and omega profiles, their end pieces, corners and gaskets.

#include "core/format.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/user.h"
#include "model/casing/casing_state.h"
#include "model/catalogue/panels.h"
#include "model/offer/catalogue_gaps.h"
#include "model/offer/offer.h"
#include "model/pricing/price_steps.h"
#include "model/pricing/structure_prices.h"

namespace pricing {
namespace {

using catalogue::Profile;

// A gasket code that stands for no gasket: its length stays 0, so no price is looked for.
const QString kNoGasket = QStringLiteral("NOGUARN");

// Prices the frame of all modules in one run: Add looks up a component, adds its cost to m_sums
// and its weight and quantity to the shared Pricing, and ChargeAndSummarise passes the sums on at
// the end. A step that fails has already reported it, so Price just stops, and this class has
// charged nothing by then. Meant for a single call of Price, since m_sums is not reset.
class FramePricer {
public:
    explicit FramePricer(Pricing& pricing) : m_pricing(pricing), m_data(pricing.offer.UnitState<StructurePrices>()) {}

    bool Price()
    {
        // Has to come first: it sets to zero the quantities that Add counts up.
        NameComponents();
        const CSortingProfiliArray& profiles = m_pricing.offer.Casing().m_profili;
        WriteLog("GetPrice: elencoprofili");
        for (const ProfiliDim& profile : profiles)
            if (profile.tipo == summary_kind::FrameProfile && !PriceFrameProfile(profile))
                return false;
        WriteLog("GetPrice: elencoprofili intermedi");
        for (const ProfiliDim& profile : profiles)
            if (profile.tipo != summary_kind::FrameProfile && !PriceOmega(profile))
                return false;
        for (const infoPannelliSezione& module : m_pricing.modules)
            if (!PriceCorners(module) || !PriceGaskets(module))
                return false;
        ChargeAndSummarise();
        return true;
    }

private:
    struct Sum {
        Cost cost;
        int exclusion = 0; ///< of the last item
    };

    void NameComponents()
    {
        constexpr std::tuple<int, int, const char*> names[] = {{component::FrameProfiles, 505000, "KG"},
                                                               {component::OmegaProfiles, 505010, "kg"},
                                                               {component::OmegaJoints, 505020, "N."},
                                                               {component::Corners, 505030, "N."},
                                                               {component::Gaskets, 505031, "m"}};
        for (const auto& [kind, text, unit] : names) {
            infoCompStrut& item = m_pricing.components[kind];
            item.nome = UiText(TextId{text});
            item.unita = unit;
            item.quantita = 0;
        }
    }

    // A module's own series code wins over the code of the unit.
    QString CodeOf(const infoPannelliSezione& module, series_code::Index own, Profile::Code ofUnit) const
    {
        return module.testi[own].isEmpty() ? m_data.codes[ofUnit] : module.testi[own];
    }

    /// Adds `amount` (metres or pieces) of the component `code` to a kind. False when the price list lacks it.
    bool Add(int kind, const QString& code, double amount)
    {
        const StructureComponent* item = FindStructureComponent(code);
        if (!item || item->prezzo.IsNegative())
            return false;
        const double weight = item->pesoUnitario * amount;
        // Profiles are priced by the kilogram, the rest by the metre or piece. For 12 m at 1.5
        // kg/m and a price of 4, a profile adds 18 kg and costs 72; a gasket would add 12 m and
        // cost 48. The weight is recorded either way.
        const bool byWeight = kind == component::FrameProfiles || kind == component::OmegaProfiles;
        const double quantity = byWeight ? weight : amount;
        m_sums[kind].cost += m_pricing.CostOf(item->prezzo * quantity, item->esclusione);
        m_sums[kind].exclusion = item->esclusione;
        m_pricing.run.m_pesiStruttura[kind] += weight;
        m_pricing.components[kind].quantita += quantity;
        Itemise({kind, code, amount, item->prezzo, item->prezzo * quantity});

        // Fills in the summary rows that share this code. For a profile `costo` comes out per
        // metre: a price of 4 at 1.5 kg/m gives 6.
        for (ProfiliDim& row : m_pricing.offer.Casing().m_riepilogoCodici)
            if (row.codice == code) {
                row.prezzo = item->prezzo;
                row.costo = item->prezzo * item->pesoUnitario;
                row.valore = item->pesoUnitario;
            }
        return true;
    }

    // Keeps one entry per kind and code. The quantity stays in metres or pieces, and the cost is
    // without waste, which is added only to m_sums.
    void Itemise(const FrameCost& item)
    {
        std::vector<FrameCost>& costs = m_pricing.run.frameCosts;
        const auto same = std::ranges::find_if(
            costs, [&](const FrameCost& other) { return other.kind == item.kind && other.code == item.code; });
        if (same == costs.end()) {
            costs.push_back(item);
        } else {
            same->quantity += item.quantity;
            same->cost += item.cost;
        }
    }

    // Hands back the result of Fail, so that a caller can warn, record the failure and leave in
    // one return.
    bool Missing(const QString& message)
    {
        ShowWarning(message);
        return m_pricing.Fail(kBadPrice);
    }

    bool MissingCode(const QString& code)
    {
        TellMissingPriceCode(m_pricing.offer, code);
        return m_pricing.Fail(kBadPrice);
    }

    /// Corners, end pieces and gaskets, which a profile series may do without.
    bool AddFitting(int kind, const QString& code, double amount)
    {
        // The order counts: an empty code or an amount of zero passes without a look-up, and the
        // warning comes only after Add has failed.
        return code.isEmpty() || amount == 0 || Add(kind, code, amount) || MissingCode(code);
    }

    bool PriceFrameProfile(const ProfiliDim& profile)
    {
        // Lengths are in millimetres: four profiles of 2000 make 8 m.
        const double metres = profile.lunghezza / 1000 * profile.quantita;
        const QString& code = profile.codice.isEmpty() ? m_data.codes[Profile::Frame] : profile.codice;
        if (!Add(component::FrameProfiles, code, metres))
            return Missing("NO Profile price");
        m_pricing.run.profileMetres += metres;
        m_pricing.AddTime(component::FrameProfiles, code, profile.lunghezza, profile.quantita);
        return true;
    }

    bool PriceOmega(const ProfiliDim& profile)
    {
        const QString& unitCode = m_data.codes[Profile::Omega];
        if (!Add(component::OmegaProfiles, profile.codice.isEmpty() ? unitCode : profile.codice,
                 profile.lunghezza / 1000 * profile.quantita))
            return Missing("NO Omega price");
        // The time goes under the unit's omega code, even for a profile priced by a code of its
        // own.
        m_pricing.AddTime(component::OmegaProfiles, unitCode, profile.lunghezza, profile.quantita);
        if (!m_data.endPieces)
            return true;

        // One for each end, so three profiles take six.
        const int count = 2 * profile.quantita;
        m_pricing.AddTime(component::OmegaJoints, m_data.codes[Profile::OmegaEnd], count, count);
        return AddFitting(component::OmegaJoints, EndPieceCode(profile), count);
    }

    /// A special omega profile may have an end piece of its own.
    QString EndPieceCode(const ProfiliDim& profile) const
    {
        // The table's `tipo` is one above the component kind. The first matching row wins, and
        // without one the unit's end piece is used.
        for (const StructureComponent& row : *StructureComponents())
            if (row.omegaKind == profile.tipo && row.tipo == component::OmegaJoints + 1)
                return row.codice;
        return m_data.codes[Profile::OmegaEnd];
    }

    bool PriceCorners(const infoPannelliSezione& module)
    {
        const int count = m_data.cornersPerModule;
        const QString code = CodeOf(module, series_code::Corner, Profile::Corner);
        // Counted before the price is looked up, so the corners of a series without a corner code
        // count too.
        m_pricing.run.cornerCount += count;
        m_pricing.AddTime(component::Corners, code, count, count);
        return AddFitting(component::Corners, code, count);
    }

    /// Two strips run along every profile.
    bool PriceGaskets(const infoPannelliSezione& module)
    {
        const QString code = CodeOf(module, series_code::Gasket, Profile::Gasket);
        double metres = 0;
        // The size test guards the index of the omega profiles. With 10 m of frame and 3 m of
        // omega profile, 26 m are needed. A module without these values keeps 0, which AddFitting
        // lets pass.
        if (code != kNoGasket && std::ssize(module.strutturaVal) > component::OmegaProfiles)
            metres = 2 * (module.strutturaVal[component::FrameProfiles].misura +
                          module.strutturaVal[component::OmegaProfiles].misura);
        // When the plain code yields no time, the code with MT added is tried.
        if (m_pricing.AddTime(component::Gaskets, code, metres, metres) == 0)
            m_pricing.AddTime(component::Gaskets, code + "MT", metres, metres);
        return AddFitting(component::Gaskets, code, metres);
    }

    void ChargeAndSummarise()
    {
        // Waste goes on once all profiles are added and before anything is charged: a share of
        // 0.05 turns 200 into 210.
        m_sums[component::FrameProfiles].cost = m_sums[component::FrameProfiles].cost * (1 + m_data.m_sfridoProfili);
        m_sums[component::OmegaProfiles].cost = m_sums[component::OmegaProfiles].cost * (1 + m_data.m_sfridoOmega);
        for (const Sum& sum : m_sums)
            m_pricing.Charge(sum.cost);

        const auto full = [this](int kind) { return m_sums[kind].cost.full; };
        const auto summarise = [&](CostKind id, int kind) {
            m_pricing.Summarise(id, full(kind), m_sums[kind].exclusion);
        };
        // A dealer sees the fittings one by one.
        const bool itemised = IsDealerMode() || m_pricing.offer.unit.ASSEMBLEDUNIT;
        summarise(CostKind::FrameProfiles, component::FrameProfiles);
        if (itemised) {
            summarise(CostKind::Corners, component::Corners);
            if (full(component::OmegaJoints) > Money())
                summarise(CostKind::EndPieces, component::OmegaJoints);
        } else {
            // The same costs in one line, given without an exclusion group because the sum mixes
            // three kinds.
            m_pricing.Summarise(CostKind::FrameFittings,
                                full(component::Corners) + full(component::Gaskets) + full(component::OmegaJoints));
        }
        summarise(CostKind::OmegaProfiles, component::OmegaProfiles);
        // Kept apart from the block above so that the gaskets come after the omega profiles.
        if (itemised)
            summarise(CostKind::Gaskets, component::Gaskets);
    }

    Pricing& m_pricing;
    const StructurePrices& m_data;
    // Indexed by component kind, with gaskets as the highest one used here.
    std::array<Sum, component::Gaskets + 1> m_sums{};
};

} // namespace

bool PriceFrame(Pricing& pricing)
{
    return FramePricer(pricing).Price();
}

} // namespace pricing

#pragma once

#include "model/casing/sheet_part.h"
#include "model/casing/structure_items.h"
#include "model/sections/price_lines.h"

#include <array>
#include <optional>
#include <vector>

/// The kinds of cost in the summary. Each is also the number of the text that names it.
enum class CostKind {
    None = 0,
    Roof = 356045,
    Panels = 356046,
    FrameProfiles = 356047,
    BaseFrame = 356048,
    FrameFittings = 356049, ///< corners, gaskets and end pieces together
    PanelScrews = 356053,
    Compartment = 356065,
    SecondLabour = 367029,
    Labour = 367030,
    UnitParts = 367031,
    ModuleParts = 367032,
    ExtraItems = 367035,
    Packing = 367036,
    OmegaProfiles = 367038,
    Gaskets = 367042,
    Corners = 367043,
    EndPieces = 367044,
};

/// One line of the unit's cost summary, in the currency of the price list.
struct riepilogo {
    enum Group { Other = 0, Casing = 1, Labour = 2 };

    CostKind id = CostKind::None;
    Money amount;
    Group kind = Other;
    int exclusion = 0; ///< 1: not charged on a unit that the dealer assembles
    double factor = 1;
};

/// A priced line of a section.
struct prezziParte {
    int position = 0; ///< of the section
    priceInfo line;
};

/// A cost as it is charged, and in full: with what a dealer who assembles the unit supplies himself.
struct Cost {
    Money charged;
    Money full;

    Cost operator+(const Cost& other) const { return {charged + other.charged, full + other.full}; }
    Cost& operator+=(const Cost& other) { return *this = *this + other; }
    Cost operator*(double factor) const { return {charged * factor, full * factor}; }
};

/// The profiles or fittings of one code.
struct FrameCost {
    int kind = 0; ///< a `component`
    QString code;
    double quantity = 0; ///< metres or pieces
    Money unitPrice;     ///< of a kg for profiles
    Money cost;          ///< without the offcuts
};

/// The panels of one make-up.
struct PanelCost {
    struct Skin {
        int material = 0;
        double thickness = 0;
        Money price; ///< per kg
        int wastePercent = 0;
        bool operator==(const Skin&) const = default;
    };

    QString code;
    Skin inner;
    Skin outer;
    int insulationKind = 0;
    Money insulationPrice;
    double area = 0; ///< m²
    Money cost;
    Money insulationCost; ///< part of `cost`, where the layers are priced singly
};

/// Everything that the last COffer::GetPrice worked with, for the price detail, the bills and the printed offer:
/// `offer.UnitState<PriceRun>()`. Amounts are in the currency of the price list, times in minutes, weights in kg.
/// The prices themselves are in `offer.totals`, the quantities of the components in `Casing().m_compStruttura`.
struct PriceRun {
    QString currencySymbol;
    std::vector<riepilogo> m_riepilogo;
    std::vector<elemdistbase> m_bomLines;

    // Sections
    std::vector<prezziParte> pricedParts;
    Money sectionsTotal;
    Money sectionsSheetMetal;
    double sectionsArea = 0; ///< m²

    // Casing; the arrays go by `component`
    Cost structure;
    std::vector<FrameCost> frameCosts;
    std::vector<PanelCost> panelCosts;
    int screwsCount = 0;
    std::array<double, component::UnitCount> m_pesiStruttura{};
    std::array<PhaseTimes, component::UnitCount> m_tempiStruttura{};
    double m_tempoStruttura = 0;
    double profileMetres = 0;
    int cornerCount = 0;
    std::vector<infoEl> m_elencoMateriali; ///< what the panels are made of
    double m_areaPannelli = 0;             ///< m²
    int panelCount = 0;
    Money panelPricePerArea;         ///< negative when skins and insulation are priced singly
    double m_lunghezzaBasamento = 0; ///< in the base frame's pricing unit
    Money basePriceCharged;
    double roofArea = 0; ///< m²
    double roofMinutes = 0;

    // Bought parts, packing and extras
    std::vector<CQuotaLamiera> moduleParts; ///< of all modules, one entry a code
    Money modulePartsTotal;
    std::vector<CQuotaLamiera> m_quoteLamiera; ///< the unit's own
    Money m_unitPartsPrice;
    Money packingTotal;
    Money extraItemsTotal;

    // Labour
    Money m_costoOrario;
    Money m_costoOrario2;    ///< the order's overhead an hour, on a unit to be assembled
    double m_tempoExtra = 0; ///< the fixed times of a unit
    double productionMinutes = 0;
    double productionHours = 0;          ///< to two decimals, as charged
    std::vector<PhaseTimes> moduleTimes; ///< each module's structure times
    PhaseTimes m_tempiUnita{};           ///< the sections' times by cost centre

    // From cost to price
    Money priceBeforeMultiplier; ///< the unit's cost: materials, packing and labour
    Money priceBeforeMargin;
    Money listPrice;                            ///< without the extra items
    std::array<double, 3> multipliers{1, 0, 0}; ///< as applied, by `pricing::Multiplier`
    double discount = 0;                        ///< %, as applied

    Money reducedCost; ///< of a unit that the dealer assembles, in his own installation

    // Ratings; nothing while not worked out
    std::optional<double> specificFanPower; ///< kW/(m³/s)
    std::optional<int> energyClass;         ///< 0 A+, 1 to 5 A to E, 6 not applicable

    /// The sum of the summary's lines of a kind.
    Money Amount(CostKind id) const
    {
        Money sum;
        for (const riepilogo& line : m_riepilogo)
            if (line.id == id)
                sum += line.amount;
        return sum;
    }
};

/*
 * Turns the row of numbers that a supplier's library answers with into a candidate, and decides
 * whether it can be offered and at what price. ReadAnswer() fills in air, efficiencies and pack,
 * and for Hoval then overwrites part of them from that maker's own places. PrendiRisultati()
 * builds on it: it drops what does not fit, prices the packs, adds the Recutech bypass and
 * corrects the pressure drops last. The order matters, since prices and the width test use the
 * sizes and pack counts settled during reading.
 */
#include "sections/recovery/plate/selection/plate_library_answer.h"

#include "core/config.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "makers/recovery/plate_library.h"
#include "model/offer/offer.h"
#include "model/pricing/damper_prices.h"
#include "model/pricing/offer_currency.h"
#include "model/sections/damper_catalogue.h"
#include "physics/gas.h"
#include "sections/recovery/plate/selection/plate_suppliers.h"
#include "sections/recovery/plate/selection/standard_unit_recovery.h"

#include <algorithm>

using namespace plate_library;
using sirelib::Vector;

namespace plate_suppliers {
namespace {

using enum PlateMaker;

constexpr int kFrameAllowance = 80; // mm
constexpr int kRecutechFrameAllowance = 60;
constexpr int kGreenboxCurrency = 14;

// Fills the outlet air of both streams, the velocities, the heat and the pressure drops.
void ReadAir(const CRecupStaticoSect& section, const Vector& values, SRecuResult& c)
{
    const auto humidity = [&](out::Place temperature, out::Place place) {
        // Greenbox and Hoval answer with relative humidity. The others give a humidity ratio,
        // which is converted at the outlet temperature of the same stream and held to 100 %.
        if (IsOneOf(section.m_marca, Greenbox, Hoval))
            return values[place];
        return std::min(100.0,
                        CGas::GetRelHumidityFromRatio(values[temperature], values[place], CGas::kStandardPressure));
    };
    c.supplyOutletTemp = values[out::OutdoorTemperature];
    c.supplyOutletRH = humidity(out::OutdoorTemperature, out::OutdoorHumidity);
    c.exhaustOutletTemp = values[out::ExhaustTemperature];
    c.exhaustOutletRH = humidity(out::ExhaustTemperature, out::ExhaustHumidity);
    c.output6 = values[out::OutdoorVelocity];
    c.output13 = values[out::ExhaustVelocity];
    // The sign of the heat is dropped, so the power is positive whichever way it flows.
    c.power = std::abs(values[out::Heat]) / 1000;

    c.supplyPressureDrop = WholePart(values[out::OutdoorDrop]);
    c.exhaustPressureDrop = WholePart(values[out::ExhaustDrop]);
    c.supplyPressureDropActual = values[out::OutdoorActualDrop];
    c.exhaustPressureDropActual = values[out::ExhaustActualDrop];
    // If either actual drop is missing, both are worked out again from the nominal ones, by the
    // density of the outdoor air against 1.2 kg/m³. At 101325 Pa and -5 °C the factor is about
    // 1.097, so 150 Pa becomes 164.58 Pa.
    if (c.supplyPressureDropActual <= 0 || c.exhaustPressureDropActual <= 0) {
        const double relativeDensity =
            section.Offer().unit.ATMPRESSSTD / ((section.m_tempEsterna + 273.15) * 287) / 1.2;
        c.supplyPressureDropActual = RoundDecimals(relativeDensity * c.supplyPressureDrop, 2);
        c.exhaustPressureDropActual = RoundDecimals(relativeDensity * c.exhaustPressureDrop, 2);
    }
    c.ecoReference1 = values[out::OutdoorReferenceDrop];
    c.ecoReference2 = values[out::ExhaustReferenceDrop];
}

// The referred values are the same efficiencies brought to the other air flow by Referred().
void ReadEfficiencies(const CRecupStaticoSect& section, const Vector& values, SRecuResult& c)
{
    c.efficiency22 = values[out::Efficiency];
    c.ecoEfficiency = c.balancedEfficiency = values[out::DryEfficiency];
    // An answer without the first efficiency falls back to the dry one, so the main figure is not
    // left at zero.
    c.efficiency = c.efficiency22 > 0 ? c.efficiency22 : c.ecoEfficiency;
    c.efficiencyRatio = Referred(section, c.efficiency);
    c.efficiency22Ratio = Referred(section, c.efficiency22);
    c.efficiency23Ratio = Referred(section, values[out::ExhaustEfficiency]);
    c.ecoEfficiencyRatio = Referred(section, c.ecoEfficiency);
    c.ecoEfficiency2Ratio = Referred(section, values[out::ExhaustDryEfficiency]);
    c.ecodesignEfficiency = values[out::EcodesignEfficiency];
    c.balancedEfficiency2 = values[out::BalancedEfficiency];
}

// Reads the sizes as answered and then adapts them to what each maker means by them. The steps
// build on each other and cannot be reordered freely.
void ReadPack(const CRecupStaticoSect& section, const Vector& values, SRecuResult& c)
{
    const PlateMaker maker = section.m_marca;
    c.packWeight = WholePart(values[out::Weight]);
    c.packSide = WholePart(values[out::Width]);
    c.packDepth = WholePart(values[out::Size]);
    c.bypassWidth = WholePart(values[out::BypassWidth]);
    c.exchangerCount = WholePart(values[out::Count]);
    // Taken before the bypass is added to the side below. With a side of 1000 and a bypass of 200,
    // Klingenburg ends with side 1200 and free height 920, KlingenburgSecond with 1000 and 720,
    // and Recutech with 1000 and 740.
    c.freeHeight = maker == Greenbox ? WholePart(values[out::FreeWidth]) : c.packSide - kFrameAllowance;
    // Takes consecutive places from Face onwards, so the answer must be long enough to fill the
    // whole array.
    std::copy_n(values.begin() + out::Face, c.outputs51to60.size(), c.outputs51to60.begin());

    // A catalogue count of 0 is treated as one pack, so the products below do not become zero.
    const int packs = std::max(section.m_datiCatalogo.count, 1);
    // These two makers' drops and heat are multiplied by the number of packs.
    if (IsOneOf(maker, Klingenburg, KlingenburgSecond)) {
        c.supplyPressureDrop *= packs;
        c.exhaustPressureDrop *= packs;
        c.power *= packs;
    }
    if (maker == Klingenburg)
        c.packSide += c.bypassWidth;
    else if (maker == KlingenburgSecond)
        c.freeHeight -= c.bypassWidth;

    // Recutech and upright packs keep the count of the answer, and their weight is multiplied by
    // it. For the rest, except Hoval, the catalogue count replaces the answered one.
    if (maker == Recutech) {
        c.packWeight *= c.exchangerCount;
        c.freeHeight = c.packSide - c.bypassWidth - kRecutechFrameAllowance;
    } else if (maker != Hoval && section.HasUprightPack()) {
        c.packWeight *= c.exchangerCount;
        c.packDepth = WholePart(values[out::Length]);
    } else if (maker != Hoval) {
        c.exchangerCount = packs;
    }
}

// Runs after ReadPack(), whose pack count and bypass width it uses. Names without out:: come from
// hoval_out, so adding or dropping the prefix reads another place of the answer.
void ReadHoval(const CRecupStaticoSect& section, const Vector& values, SRecuResult& c)
{
    using namespace hoval_out;
    const int wall = WholePart(values[out::SideWall]);
    const bool bypass = GetCodiceConfigurazione(section, acc::PlateBypass) != 0;
    // The answered width covers the whole row of packs and is divided among them.
    c.packSide = WholePart(SafeDivide(values[Width], c.exchangerCount));
    c.packDepth = WholePart(values[out::Face]);
    c.bypassWidth = bypass ? c.bypassWidth : 0;
    // One pack with a side of 1200, walls of 30 and a bypass of 300 keeps 1200 - 60 - 330 = 810
    // free; without the bypass it keeps 1140.
    c.freeHeight = c.packSide - 2 * wall * c.exchangerCount - (bypass ? wall + c.bypassWidth : 0);

    c.efficiency = values[out::Efficiency];
    c.efficiencyRatio = values[ReferredEfficiency];
    c.ecoEfficiency = values[DryEfficiency];
    c.ecoEfficiencyRatio = values[ReferredDryEfficiency];
    c.balancedEfficiency = values[BalancedEfficiency];
    c.supplyPressureDropActual = c.summerPressureDropActual1 = values[OutdoorActualDrop];
    c.exhaustPressureDropActual = c.summerPressureDropActual2 = values[ExhaustActualDrop];

    const auto rounded = [&](int place) { return RoundDecimals(values[place], 2); };
    // The same answer carries the summer case, which OnVerifica() later takes from the chosen
    // result.
    c.summerSupplyOutletTemp = rounded(SummerOutdoorTemperature);
    c.summerSupplyOutletRH = rounded(SummerOutdoorHumidity);
    c.summerSupplyPressureDrop = WholePart(values[SummerOutdoorDrop]);
    c.summerOutput6 = rounded(out::OutdoorVelocity);
    c.summerExhaustOutletTemp = rounded(SummerExhaustTemperature);
    c.summerExhaustOutletRH = rounded(SummerExhaustHumidity);
    c.summerExhaustPressureDrop = WholePart(values[SummerExhaustDrop]);
    c.summerOutput13 = rounded(out::ExhaustVelocity);
    c.summerPower = RoundDecimals(std::abs(values[SummerHeat]) / 1000, 2);
    c.summerEfficiency = rounded(SummerEfficiency);
    c.summerEfficiencyRatio = rounded(SummerReferredEfficiency);
    c.summerEcoEfficiency = values[SummerDryEfficiency];
    c.summerEcoEfficiencyRatio = values[SummerReferredDryEfficiency];
}

/// What is left of the supplier's list price after the brand's discount.
double NetShare(const CRecupStaticoSect& section)
{
    // A setting of 30 leaves 0.7 of the price. A negative setting counts as no discount, so it
    // cannot raise the price.
    const auto net = [](const char* setting) { return 1 - std::max(GetConfigValue(setting), 0.0) / 100; };
    switch (section.m_marca) {
    case Klingenburg:
    case KlingenburgSecond: return net(section.HasUprightPack() ? "SCONTOKLING-GS" : "SCONTOKLING");
    // No discount setting is applied to Hoval.
    case Hoval: return 1;
    case Greenbox: return net("SCONTOGREENBOX");
    default: return net("SCONTOHEATEX");
    }
}

// KlingenburgSecond keeps the price of its library even when the configuration asks for table
// prices.
bool IsPriceFromTable(PlateMaker maker)
{
    return GetConfigInt("PRICEFROMTABLERECUPSTAT") == 1 && maker != KlingenburgSecond;
}

double TablePrice(const QString& code)
{
    // A code missing from the table gives 0, which PrendiRisultati() treats as no price.
    const CPrezziAccessor* row = CPrezzi::Seek(code);
    return row ? CurrencyToDouble(row->price) : 0;
}

/// 0 or less when the packs have no price.
double PacksPrice(const CRecupStaticoSect& section, const Vector& values, const SRecuResult& c)
{
    constexpr int kLargestSmallHeatex = 600;
    const PlateMaker maker = section.m_marca;
    double price = IsPriceFromTable(maker) ? TablePrice(c.modelName.trimmed()) : values[out::Price];
    // Heatex is priced from the answer even when table prices are switched on. A price of 1370 at
    // a depth of 500 becomes 1000, as does 1500 at a depth of 700; 600 itself still counts as
    // small.
    if (maker == Heatex)
        price = values[out::Price] / (c.packDepth > kLargestSmallHeatex ? 1.5 : 1.37);
    if (maker == Greenbox)
        price *= GetValuta(section.Offer(), kGreenboxCurrency).rate;
    // Multiplied only where the section counts all packs; otherwise the price stays that of one.
    if (section.CountsAllPacks())
        price *= c.exchangerCount;
    return price * NetShare(section);
}

bool FitsWithBypass(const CRecupStaticoSect& section, const SRecuResult& c)
{
    // Each pack but the last takes its side less the bypass, the last its full side. Two packs of
    // 1000 with a bypass of 200 need 800 + 1000 = 1800, which may equal the room but not exceed
    // it.
    return (c.packSide - c.bypassWidth) * (c.exchangerCount - 1) + c.packSide <= section.GetMaxDimPiastre().width;
}

/// Recutech sells bare packs: the bypass duct and its dampers are ours. False when a damper has no price.
bool AddRecutechBypass(const CRecupStaticoSect& section, double faceHeight, SRecuResult& c)
{
    constexpr int kLowestDamper = 110;
    const DamperRange range = DamperRange::Read();
    // Rounded to the nearest number of blades. With a step of 100 and an allowance of 40, a face
    // of 620 gives 6 blades and a height of 640.
    const int blades = WholePart(RoundDecimals(SafeDivide(faceHeight, range.heightStep), 0));
    const int height = std::max(kLowestDamper, blades * range.heightStep + range.allowance);
    const int packs = std::max(c.exchangerCount, 1);

    double price = TablePrice(section.GetCodiceBypass(c));
    // One damper closes the bypass and one goes before each pack. With a side of 1000, a bypass of
    // 200 and two packs, the widths are 200 - 60 = 140 once and 800 / 2 - 30 = 370 twice.
    for (const auto& [width, count] :
         {std::pair{c.bypassWidth - 60, 1}, {(c.packSide - c.bypassWidth) / packs - 30, packs}}) {
        const COffer& offer = section.Offer();
        const pricing::FramePrice damper =
            pricing::GetPrezzoSerranda(offer, height, width, offer.unit.MATSERRANDE + 1, pricing::frame_list::Standard);
        // The weight may already include the first damper here, which does no harm because the
        // caller drops the candidate.
        if (damper.price <= Money())
            return false;
        price += CurrencyToDouble(damper.price) * damper.pieces * count;
        c.packWeight += WholePart(damper.weight * damper.pieces * count);
    }
    // The dampers must not pass for the price of a pack that has none.
    if (c.unitPrice > 0)
        c.unitPrice += price * NetShare(section);
    return true;
}

} // namespace

// Scales an efficiency by the ratio of the two air flows and stops at 100. At 70 % with flows of
// 5000 and 4000 the result is 87.5; with 6000 and 4000 it would be 105 and becomes 100.
double Referred(const CRecupStaticoSect& section, double efficiency)
{
    return std::min(100.0, SafeDivide(efficiency * section.m_portEsterna, section.m_portEspulsa));
}

// Reads without judging or pricing; rejection and price are left to PrendiRisultati(). The Hoval
// step comes last because it corrects fields the general steps have filled.
SRecuResult ReadAnswer(const CRecupStaticoSect& section, const Vector& values, const QString& model)
{
    SRecuResult c;
    c.modelName = model;
    ReadAir(section, values, c);
    ReadEfficiencies(section, values, c);
    ReadPack(section, values, c);
    if (section.m_marca == Hoval)
        ReadHoval(section, values, c);

    c.supplierFlag = WholePart(values[out::Flag]);
    // Each maker numbers its flags differently, so a flag means frost only together with its own
    // maker. Warnings() then works from bypassState and need not know the numbers.
    const bool frost = (section.m_marca == Recutech && c.supplierFlag == kRecutechFrost) ||
                       (section.m_marca == KlingenburgSecond && c.supplierFlag == kKlingenburgFrost);
    c.bypassState = frost ? SRecuResult::kFullBypass : SRecuResult::kNoBypassReport;
    return c;
}

// Gives nothing when the candidate cannot be offered: no packs, too wide with its bypass, or a
// bypass damper without a price.
std::optional<SRecuResult> PrendiRisultati(const CRecupStaticoSect& section, const Vector& values, const QString& model,
                                           int pass)
{
    const PlateMaker maker = section.m_marca;
    SRecuResult c = ReadAnswer(section, values, model);
    // For KlingenburgSecond a negative price in the answer rules the candidate out, whereas a
    // missing price elsewhere only leaves it unpriced.
    if (c.exchangerCount <= 0 || (maker == KlingenburgSecond && values[out::Price] < 0))
        return {};
    if (IsOneOf(maker, Recutech, KlingenburgSecond) && section.HasBypass() && !FitsWithBypass(section, c))
        return {};

    c.unitPrice = PacksPrice(section, values, c);
    // Without a price the candidate is marked -1, which Rows() puts last and ShownPrice() leaves
    // blank. In a template unit it becomes 0 and counts as priced.
    if (c.unitPrice <= 0)
        c.unitPrice = section.Offer().modes.m_isTemplateUnit ? 0 : -1;
    // Must follow the marking above, as the bypass is added only to a price over zero; added to -1
    // it would make an unpriced pack look priced.
    if (maker == Recutech && c.bypassWidth > 0 && !AddRecutechBypass(section, values[out::DamperHeight], c))
        return {};
    c.unitPrice = WithPriceFactor(c.unitPrice);

    // Hoval's limit depends on the pass that produced the answer; CheckPressioneDifferenziale()
    // later compares the fans' pressures with it.
    if (maker == Hoval)
        c.maxDifferentialPressure = pass == 1 ? 2500 : 2000;
    CorrectPressureDrops(section.Offer(), c);
    return c;
}

} // namespace plate_suppliers

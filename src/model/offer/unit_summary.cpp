#include "model/offer/unit_summary.h"

#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/wizard/plant_choices.h"

namespace {

using enum SectionType;

/// The value of TIPOBATTMACFREDDA where the hot-water coil is the unit's only coil.
constexpr int kHeatingOnly = 51;
/// The option that brings a humidifier with its re-heating coil.
constexpr int kReheatOption = 203;

template <typename Results>
std::optional<Results> ResultsOf(CBaseSect& section)
{
    auto* source = dynamic_cast<Summarised<Results>*>(&section);
    return source ? std::optional(source->SummaryResults()) : std::nullopt;
}

void AddCoil(UnitSummary& summary, const UnitRow& unit, SectionType type, const CoilBlockResults& block)
{
    if (IsOneOf(type, DirectExpansionCoil, ColdWaterCoil) ||
        (type == HotWaterCoil && unit.TIPOBATTMACFREDDA == kHeatingOnly)) {
        summary.primaryCoil = block.coil;
        summary.primaryIsEvaporator = type == DirectExpansionCoil;
    }

    // A two-pipe unit's change-over coil heats in winter: its winter results are the post-heating ones.
    if (type == ColdWaterCoil && unit.TIPOBATTERIA == plant::kTwoPipes) {
        summary.secondaryCoil = block.secondCoil;
        summary.secondaryCoil->rows = block.coil.rows;
        summary.secondaryCoil->sensibleCapacity = block.secondCoil.totalCapacity;
    } else if (type == HotWaterCoil && unit.TIPOBATTERIA == plant::kFourPipes) {
        summary.secondaryCoil = block.coil;
        summary.secondaryIsOwnSection = true;
    }
}

/// The summary's fan is the supply fan, whose sound the properties give too; a return fan only where it is alone.
void AddFan(UnitSummary& summary, AirLine line, const FanResults& fan)
{
    if (line != AirLine::Return || !summary.fan)
        summary.fan = fan;
    if (line == AirLine::Return) {
        summary.returnFanPower = fan.absorbedPower;
    } else {
        summary.supplyFanPower = fan.absorbedPower;
        summary.soundPressure = fan.soundPressure;
    }
}

} // namespace

UnitSummary SummariseUnit(const COffer& offer)
{
    UnitSummary summary;
    for (CBaseSect* section : offer.Sections(true)) {
        if (!section->IsInitialized())
            continue;
        if (const auto block = ResultsOf<CoilBlockResults>(*section); block && section->IDACCHRH != kReheatOption)
            AddCoil(summary, offer.unit, section->GetSectType(), *block);
        if (const auto heater = ResultsOf<HeaterResults>(*section))
            summary.heater = heater;
        if (const auto fan = ResultsOf<FanResults>(*section))
            AddFan(summary, section->GetAirLine(), *fan);
    }
    return summary;
}

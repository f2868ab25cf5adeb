/*
 * Holds what the adiabatic humidifiers have in common: the efficiency at the present face
 * velocity, the test for a usable result, the water used and some report texts.
 */
#include "sections/humidifiers/adiabatic/adiabatic_humidifier.h"

#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "physics/gas.h"

namespace {

constexpr TextId kDrainTray{105340};
constexpr double kStandardAirDensity = 1.2;

} // namespace

void AdiabaticHumidifier::InitMachine(int machineId)
{
    if (IsSetUpFor(machineId))
        return;
    // A section that already has a valid result keeps the efficiency that belongs to it.
    if (!RisultatoValido)
        UpdateEfficiency();
    CUmidificatore::InitMachine(machineId);
}

bool AdiabaticHumidifier::IsInitialized()
{
    // Asking also sets or clears the section's error, so the call is more than a query.
    SetError(!HasResult() || BreaksOutletLimits());
    return m_initialised && !HasError();
}

void AdiabaticHumidifier::UpdateEfficiency()
{
    Efficienza = GetSaturationEfficiency(Offer().GetVelAria(GetPosition()));
}

double AdiabaticHumidifier::EvaporatedWater() const
{
    // The ratios are in g/kg, hence the division by 1000 below: 10000 m³/h taking up 6 g/kg gives
    // 10000 * 1.2 * 6 / 1000 = 72 l/h. Outlet air drier than the inlet counts as 0.
    const double gramsPerKg =
        CGas::GetHumidityRatio(TempOut, UmOut, kAirPressure) - CGas::GetHumidityRatio(TempIn, UmRel, kAirPressure);
    return std::max(0.0, Offer().GetPortata(GetPosition()) * kStandardAirDensity * gramsPerKg / 1000);
}

QString AdiabaticHumidifier::GetReportLabel(ReportTag tag)
{
    return HasAccessorio(tag.number) ? GetAccessorioText(tag) : CUmidificatore::GetReportLabel(tag);
}

QString AdiabaticHumidifier::FieldText(int text)
{
    return text > 0 ? PrintText(TextId{text}) : QStringLiteral(" ");
}

QString AdiabaticHumidifier::SeparatorAndTrayText(int separatorText) const
{
    const QString tray = PrintText(kDrainTray).replace("(V1)", TrayMaterialName());
    return separatorText > 0 ? FieldText(separatorText) + ". " + tray : tray;
}

QString AdiabaticHumidifier::SeparatorName(int accessory) const
{
    return UiText(Accessories().Chosen(accessory).description);
}

#include "sample_offers.h"

#include "core/format.h"
#include "core/texts.h"
#include "formats/pages/page_files.h"
#include "model/catalogue/series.h"
#include "model/offer/offer.h"
#include "model/offer/transfer/transfer_export.h"
#include "model/offer/transfer/transfer_import.h"
#include "model/sections/section_kinds.h"
#include "model/sections/section_selection.h"
#include "output/printing/offer_printer.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/refrigerant_section.h"
#include "sections/coils/refrigerant_selection.h"
#include "sections/fans/fan_section.h"
#include "sections/humidifiers/steam/steam_humidifier.h"
#include "sections/recovery/recovery_section.h"

using enum SectionType;

namespace {

// Each offer keeps to what a transfer file carries whole: texts of one line, figures of three decimals.
const QDate kOfferDate{2026, 3, 2};
/// The refrigerant of the direct-expansion plants, as the coils' list of fluids names it.
constexpr int kR410A = 16;
/// That a heat recovery which takes the unit's whole flow leaves nothing to recirculate.
constexpr TextId kRecirculationTaken{914019};

// Outdoor air as the coils of a unit without a mixing box or a heat recovery are given it in their forms.
constexpr AirCondition kSummerOutdoor{30, 50};
constexpr AirCondition kWinterOutdoor{-5, 80};

/// Outdoor air only, 6,000 m³/h against 300 Pa of ducts: two filter stages, a heating and a cooling coil, a fan.
void SupplyUnit(CZELDoc& document)
{
    SampleUnit unit(document);
    unit.Size({.supplyFlow = 6000});
    unit.Add(CellFilter);
    unit.Add(BagFilter);
    CBaseSect& heater = unit.Add(HotWaterCoil);
    CBaseSect& cooler = unit.Add(ColdWaterCoil);
    CBaseSect& fan = unit.Add(Fan);
    unit.CalculateCoil(heater, {.outlet = 22, .liquidIn = 70, .liquidOut = 50, .inlet = kWinterOutdoor});
    unit.CalculateCoil(cooler, {.outlet = 14, .liquidIn = 7, .liquidOut = 12, .inlet = kSummerOutdoor});
    unit.CalculateFan(fan, 300);
    unit.PriceAndSave("UTA 1 - Mandata uffici");
}

/// 10,000 m³/h each way in two decks. The return air passes a filter and its fan, then the mixing box, which can
/// send it back to the supply side, and the plate exchanger. The outdoor air passes the exchanger's own filter, the
/// plates, the mixing box, a bag filter, the cooling and the heating coil, a steam humidifier, its fan and a silencer.
void ReferenceUnit(CZELDoc& document)
{
    SampleUnit unit(document);
    unit.Size({.supplyFlow = 10000, .returnFlow = 10000});
    unit.Add(CellFilter);
    CBaseSect& exhaustFan = unit.Add(Fan, true);
    // A three-way box between the two decks stands the unit upright, and the plates with it.
    CBaseSect& plates = unit.Add(PlateExchanger);
    // The plates take the whole flow as outdoor air, so the box recirculates nothing, and says so.
    unit.AddTelling(ThreeWayMixingBox, kRecirculationTaken);
    unit.Add(BagFilter);
    CBaseSect& cooler = unit.Add(ColdWaterCoil);
    CBaseSect& heater = unit.Add(HotWaterCoil);
    CBaseSect& humidifier = unit.Add(SteamHumidifier);
    CBaseSect& supplyFan = unit.Add(Fan);
    unit.Add(Silencer);
    unit.Calculate(plates);
    unit.CalculateCoil(cooler, {.outlet = 14, .liquidIn = 7, .liquidOut = 12});
    unit.CalculateCoil(heater, {.outlet = 22, .liquidIn = 60, .liquidOut = 40});
    unit.CalculateSteam(humidifier, 60);
    unit.CalculateFan(supplyFan, 400);
    unit.CalculateFan(exhaustFan, 300);
    unit.PriceAndSave("UTA 2 - Sale riunioni");
}

/// Three units for a shop. The first has two decks around a wheel: the return air comes in above from the right, and
/// passes a filter and its fan to the wheel; the outdoor air a filter, the wheel, a bag filter, a direct-expansion
/// coil and a heating coil to its fan. The other two mix a third of outdoor air into the room air, cool it in a
/// direct-expansion coil and reheat it in a condenser.
void ShopUnits(CZELDoc& document)
{
    SampleUnit wheelUnit(document);
    wheelUnit.Size({.supplyFlow = 8000, .returnFlow = 8000});
    wheelUnit.Add(CellFilter, true);
    CBaseSect& exhaustFan = wheelUnit.Add(Fan, true);
    wheelUnit.Add(CellFilter);
    CBaseSect& wheel = wheelUnit.Add(RotaryExchanger);
    wheelUnit.Add(BagFilter);
    CBaseSect& evaporator = wheelUnit.Add(DirectExpansionCoil);
    CBaseSect& heater = wheelUnit.Add(HotWaterCoil);
    CBaseSect& supplyFan = wheelUnit.Add(Fan);
    wheelUnit.Calculate(wheel);
    wheelUnit.CalculateCoil(evaporator, {.outlet = 14, .liquidIn = 5, .liquidOut = 45});
    wheelUnit.CalculateCoil(heater, {.outlet = 22, .liquidIn = 60, .liquidOut = 40});
    wheelUnit.CalculateFan(supplyFan, 350);
    wheelUnit.CalculateFan(exhaustFan, 250);
    wheelUnit.PriceAndSave("UTA 1 - Area vendita");

    document.Editor().NewUnit();
    SampleUnit supplyUnit(document);
    supplyUnit.Size({.supplyFlow = 3000});
    CBaseSect& box = supplyUnit.Add(TwoWayMixingBox);
    supplyUnit.Add(BagFilter);
    CBaseSect& coolingCoil = supplyUnit.Add(DirectExpansionCoil);
    CBaseSect& reheater = supplyUnit.Add(CondenserCoil);
    dynamic_cast<RefrigerantCoilSelection&>(reheater.Selection()).SetFluid(kR410A);
    CBaseSect& fan = supplyUnit.Add(Fan);
    supplyUnit.CalculateMixing(box, 1000);
    supplyUnit.CalculateCoil(coolingCoil, {.outlet = 13, .liquidIn = 5, .liquidOut = 45});
    supplyUnit.CalculateCoil(reheater, {.outlet = 20, .liquidIn = 45});
    supplyUnit.CalculateFan(fan, 250);
    document.Offer().unit.NMACCHINE = 2;
    supplyUnit.PriceAndSave("UTA 2 e 3 - Magazzino");
}

/// What a section comes to, for a person to check against a hand calculation.
QString Duty(CBaseSect& section)
{
    constexpr double kKcalPerKwh = 860;
    if (auto* coil = dynamic_cast<CBatteriaSect*>(&section)) {
        const bool refrigerant = dynamic_cast<RefrigerantCoilSect*>(coil);
        return Format("%.1f kW, %.1f °C %.0f %% -> %.1f °C %.0f %%, %d rows, air %.0f Pa, fluid %.0f %s %.1f kPa",
                      coil->Potenza / kKcalPerKwh, coil->Tgin, coil->Umgin, coil->Tgout, coil->Umgout, coil->Ranghi,
                      coil->DpAir, refrigerant ? coil->PORTATALIQKG : coil->PortataLiq, refrigerant ? "kg/h" : "l/h",
                      coil->DpLiq);
    }
    if (auto* fan = dynamic_cast<CVentMandata*>(&section))
        return Format("%s, %.0f m3/h, %.0f Pa static of %.0f total, %.2f kW absorbed, %d rpm", fan->m_RisVent.modelName,
                      fan->duty.portata, fan->m_RisVent.staticPressure, fan->m_RisVent.totalPressure,
                      fan->m_RisVent.absorbedPower, fan->m_RisVent.speed);
    if (auto* recovery = dynamic_cast<CRecuperatoreSect*>(&section))
        return Format("%s, %.1f %% efficiency, supply out %.1f °C, exhaust out %.1f °C, %d / %d Pa",
                      recovery->m_risultato.modelName, recovery->m_risultato.efficiency,
                      recovery->m_risultato.supplyOutletTemp, recovery->m_risultato.exhaustOutletTemp,
                      recovery->m_risultato.supplyPressureDrop, recovery->m_risultato.exhaustPressureDrop);
    if (auto* steam = dynamic_cast<CUmidifVapore*>(&section))
        return Format("%.1f kg/h, %.1f °C %.0f %% -> %.1f °C %.0f %%", steam->portataVapore, steam->TempIn,
                      steam->UmRel, steam->TempOut, steam->UmOut);
    return Format("%.0f Pa", section.GetPressureDrop());
}

QString Figures(COffer& offer)
{
    QString text = Format("  %s  %s  %d m3/h  %.0f kg  %.2f EUR\n", offer.unit.RIFERIMENTO, offer.unit.sigla,
                          offer.unit.Portata, offer.CalcolaPeso(true), offer.totals.m_price.ToDouble());
    for (CBaseSect* section : offer.Sections()) {
        if (IsOneOf(section->GetSectType(), Junction, Plenum, Inspection))
            continue;
        text += Format("    %2d%s %s: %s\n", section->GetPosition(), section->IsOnTop() ? "^" : " ",
                       UiText(SectionTypeInfo(section->GetSectType()).IDDESCR), Duty(*section));
    }
    return text;
}

/// Each unit as it opens from the archive.
QString FiguresOfOffer(CZELDoc& document, int offerId)
{
    if (!document.Editor().OpenOffer(offerId))
        throw SampleError(QString("Offer %1 does not open").arg(offerId));
    QString figures;
    COffer& offer = document.Offer();
    for (const RigheOffertaS& saved : std::vector(offer.units)) {
        if (!document.Editor().OpenUnit(saved.IDOFFERRIGHE))
            throw SampleError(QString("Unit %1 does not open").arg(saved.RIFERIMENTO));
        figures += Figures(offer);
    }
    return figures;
}

} // namespace

const std::vector<SampleOffer>& SampleOffers()
{
    static const std::vector<SampleOffer> offers = {
        {"unita_di_mandata.txp", "Studio Tecnico Ferri", "Mandata aria esterna per uffici", SupplyUnit},
        {"unita_di_riferimento.txp", "Ospedale San Marco", "Unità di trattamento aria a due piani", ReferenceUnit},
        {"unita_con_ruota.txp", "Centro Commerciale Le Betulle",
         "Unità con recuperatore rotativo ed espansione diretta", ShopUnits},
    };
    return offers;
}

QString MakeSampleOffer(const SampleOffer& sample, const QString& folder, const QString& printFolder)
{
    CZELDoc document;
    COffer& offer = document.Offer();
    // As the user who picks the modular series in the start dialog: a new offer is of the ducted one.
    offer.session.m_nSeriePreset = catalogue::kModularSeries;
    document.Editor().NewOffer();
    offer.header.DataOfferta = kOfferDate;
    offer.header.Cliente = sample.customer;
    offer.header.OGGETTO = sample.subject;
    sample.build(document);

    const int offerId = offer.header.IDOffer;
    const QString figures = FiguresOfOffer(document, offerId);
    const QString path = folder + sample.fileName;
    if (ExportOffer(offer.Archive(), {offerId}, path) != ExportOutcome::Done)
        throw SampleError(QString("%1 is not exported").arg(sample.fileName));
    // What the file carries must make the same units: three decimals and texts of one line.
    const std::optional<ImportResult> imported = ImportOfferta(offer.Archive(), path, {});
    if (!imported || FiguresOfOffer(document, imported->offerId) != figures)
        throw SampleError(QString("%1 does not make the same offer again").arg(sample.fileName));

    if (!printFolder.isEmpty()) {
        const QString name = QString(sample.fileName).replace(".txp", ".pdf");
        const std::optional<PagedDocument> pages = OfferPrinter(document).PrintOffer();
        if (!pages || !WritePdf(*pages, printFolder + name, name))
            throw SampleError(name + " is not printed");
    }
    return Format("%s\n", sample.fileName) + figures;
}

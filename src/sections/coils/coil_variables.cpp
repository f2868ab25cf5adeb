// The formula variables of a coil.

#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/casing/sheet_part.h"
#include "model/casing/sheet_parts_reuse.h"
#include "model/catalogue/construction.h"
#include "model/catalogue/series.h"
#include "model/offer/offer.h"
#include "model/sections/tray_and_separator.h"
#include "model/sections/variable_table.h"
#include "sections/coils/coil_connections.h"
#include "sections/coils/coil_section.h"

namespace {

using Coil = CBatteriaSect;

constexpr int kSlowSeparator = 10;
constexpr double kSlowSeparatorLimit = 3; // m/s

SeparatorSheets FactorySheets(Coil& coil)
{
    if (!IsOneOf(coil.Separatore, 1, 2, 4, 5))
        return {};
    return FactorySeparator{coil.Separatore <= 2 ? 2 : 3, IsOneOf(coil.Separatore, 1, 4) ? 1 : 3}.Sheets(coil.Offer());
}

double CoilArea(Coil& coil)
{
    const COffer& offer = coil.Offer();
    if (coil.Is(SectionType::ElectricHeater))
        return 1e-6 * offer.GetAlt1(coil.GetPosition()) * offer.GetBase1(coil.GetPosition());
    return coil.BASEBATT * coil.ALTBATT / 1e6;
}

double ManifoldRoom(Coil& coil)
{
    if (!coil.Is(SectionType::ElectricHeater))
        return coil.QUOTAD;
    return coil.QUOTADMAX = std::max(coil.GetQuotaDMax(), kLeastHeaterSideRoom);
}

bool IsShortAndSmall(Coil& coil)
{
    int length = coil.GetLength();
    if (coil.GetPosition() > 1)
        if (CBaseSect* before = coil.Offer().GetSection(coil.GetPosition() - 2); COffer::IsBatteria(before))
            length += before->GetLength();
    return length < 200 && coil.ALT * coil.BASE < 2'000'000;
}

/// 2 for a cooler in a multi-section, 1 for one between a cell filter and an electric heater.
int CoolerSetting(Coil& coil)
{
    if (!coil.IsCooling())
        return 0;
    if (coil.GetMultiSection())
        return 2;
    const CBaseSect* before = coil.PrevSkippingJunction();
    const CBaseSect* after = coil.NextSkippingJunction();
    const auto inOrder = [](const CBaseSect* filter, const CBaseSect* heater) {
        return filter && heater && filter->Is(SectionType::CellFilter) && heater->Is(SectionType::ElectricHeater);
    };
    return inOrder(before, after) || inOrder(after, before);
}

/// The labour of a coil of up to three rows, against that in the smallest size.
double ShallowCoilLabour(Coil& coil)
{
    const int size = coil.m_machineId;
    if (coil.Ranghi > 3 || size < 1 || size > 15)
        return 0;
    const int steps = size <= 5 ? size / 2 : size - 3;
    return 1 + 0.0345 * steps;
}

double TrayGirth(Coil& coil)
{
    if (!coil.Offer().HasVasca(&coil))
        return 0;
    return coil.Spessore + coil.GetSepDepth() + 200 + coil.Offer().GetBaseInt(coil.GetPosition()) + 200;
}

} // namespace

double CBatteriaSect::GetVariable(const QString& name)
{
    static const VariableTable<Coil> variables{
        {"COSTRCOIL", &Coil::COSTRUTTORE},
        {"RANGHI", &Coil::Ranghi},
        {"TIPOCALCOLO", [](Coil& c) { return static_cast<int>(c.kind); }},
        {"SOLOPREDISP", [](Coil& c) { return c.PREDISP != 0; }},
        {"TERMOBATT", &Coil::TERMOSTATO},
        {"ISBATTUNITA", [](Coil&) { return 0; }},
        {"NCOLLIN", [](Coil& c) { return ConnectionCount(c.Collin); }},
        {"NCOLLOUT", [](Coil& c) { return ConnectionCount(c.Collout); }},

        {"ALTBATT", &Coil::ALTBATT},
        {"BASEBATT", &Coil::BASEBATT},
        {"AREABATTERIA", CoilArea},
        {"TELAIO", &Coil::Spessore},
        {"ALTFUORITUTTO", &Coil::ALTFUORITUTTO},
        {"COILLENTOT", &Coil::COILLENTOT},
        {"SPALLACURVE", [](Coil& c) { return c.GetSpalla(1); }},
        {"SPALLEB", [](Coil& c) { return c.GetSpalla(2); }},
        {"SPALLAB", [](Coil& c) { return c.GetSpalla(2); }},
        {"SPALLATOP", [](Coil& c) { return c.GetSpalla(3); }},
        {"QUOTAD", ManifoldRoom},
        {"QUOTADMAX", &Coil::GetQuotaDMax},
        {"POSYB", &Coil::GetInfillHeight},
        {"POSYE", &Coil::GetInfillWidth},
        {"YTAMPTOP", [](Coil&) { return 0; }},
        {"MQTAMP", [](Coil& c) { return c.GetPanelArea() - c.GetVariable("AREABAC"); }},

        {"CONDB", IsShortAndSmall},
        {"COND1", [](Coil& c) { return !c.IsCooling() && COffer::IsBatteriaFredda(c.Next()) && c.Next()->IsUltima(); }},
        {"COND2", [](Coil& c) { return c.IsCooling() && COffer::IsBatteriaCalda(c.Prev()) && c.Prev()->IsPrima(); }},
        {"CONDCOOLING1", CoolerSetting},
        {"MOLT", [](Coil& c) { return c.Offer().unit.IDMacchina >= 9 ? 0.9 : 0.8; }},
        {"ORERANGHI", ShallowCoilLabour},

        {"SEPARATORE", &Coil::Separatore},
        {"TIPOSEP", &Coil::Separatore},
        {"MATTELSEP", [](Coil& c) { return IsOneOf(c.Separatore, 10, 11, 12) ? c.Separatore - 9 : -1; }},
        {"LENSEP", &Coil::BASE},
        {"SPESSEP", &Coil::GetSepDepth},
        {"ALETTESEPROSSO", [](Coil& c) { return FactorySheets(c).blades; }},
        {"TELAIOSEPROSSO", [](Coil& c) { return FactorySheets(c).frame; }},

        {"NFORIVASCA", &Coil::GetNForiVasca},
        {"QTAGUIDEVASCA", TrayGuides},
        {"QTAESTRUSOGUIDE", TrayGuides},
        {"QTAPZBACINELLA", TrayPieces},
        {"MQBACROSSO", TrayGirth},
    };
    if (const auto value = variables.Find(*this, name))
        return *value;
    if (EqualsNoCase(name, "AREABAC")) {
        casing::NotePartsRead(Offer().Casing());
        for (const CQuotaLamiera& part : SheetParts())
            if (EqualsNoCase(part.testo, "BACINELLA"))
                return part.area;
    }
    return CBaseSect::GetVariable(name);
}

double CBatteriaSect::GetParameter(const QString& name)
{
    // In fast air this separator no longer holds the drops; it stays only where a humidifier follows.
    if (EqualsNoCase(name, "MAXVELSEPARATORE") && Offer().unit.SERIEMAC == catalogue::kModularSeries &&
        Separatore == kSlowSeparator && IsCooling() && FaceVelocity() > kSlowSeparatorLimit &&
        !COffer::IsUmidificatore(Next()))
        SetSeparator(0);
    return CBaseSect::GetParameter(name);
}

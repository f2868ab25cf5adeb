/*
 * Ends the size page: OnOK() commits the choices to the unit, OnCancel() puts back what the page's
 * lists have written into it meanwhile. Storing the series comes first because loading a catalogue
 * model can fail, and a failure there goes to OnCancel() before the later steps have run. The
 * casing, the options and the size follow, and the return side comes last, since StoreSize() sets
 * the flow for the whole unit. The page works with external dimensions; the store methods take off
 * the walls and the other deck.
 */
#include "model/wizard/size_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/catalogue/construction.h"
#include "model/offer/catalogue_model.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/hint.h"

namespace {

constexpr TextId kChooseSizeFirst{400009};
constexpr TextId kBaseFrameRaised{31100};
constexpr TextId kBaseFrameLowered{31105};

// Bits of the unit's DIMNOSTD.
constexpr int kOtherHeight = 1;
constexpr int kOtherBase = 2;

constexpr int kCoilsKeepCatalogueSize = 2;

} // namespace

bool SizeSelection::OnKillActive() const
{
    if (Unit().IDMacchina >= 0)
        return true;
    ShowWarning(UiText(kChooseSizeFirst));
    return false;
}

int SizeSelection::OnOK()
{
    // Nothing is committed: what the page's lists have written into the unit so far goes back, as on Cancel.
    if (!CheckedSize() || !AreSectionsAllowed()) {
        OnCancel();
        return -1;
    }
    const ProposedSize size = *CheckedSize();
    UnitRow& unit = Unit();

    if (!StoreSeries(size.machine)) {
        OnCancel();
        return -1;
    }
    // Corrects casing.baseFrameHeight itself, so it has to run before casing.Store().
    LimitBaseFrameHeight();
    casing.Store(m_offer.modes.m_isTemplateUnit);
    // One missing side replaces all three: 800, 0 and 600 for BVANO, HVANO and LVANO become 600,
    // the external height and 600.
    if (unit.VanoTecnico == catalogue::kCustomCompartment && std::min({unit.BVANO, unit.HVANO, unit.LVANO}) <= 0)
        ProposeCompartment();
    StoreOptions();
    StoreSize(size);
    StoreReturnSide(size);

    // The template only gave the unit its start; with its size chosen it is an ordinary unit.
    if (UnitModes& modes = m_offer.modes;
        modes.templateMode == TemplateMode::StartedFromCopy && modes.m_isTemplateUnit) {
        modes.m_isTemplateUnit = false;
        modes.templateMode = TemplateMode::None;
    }
    m_offer.MarkEdited();
    // Sent even when neither flag is set. A side counts as changed if it had a size on opening:
    // 700 turned into 750 does, 0 turned into 750 does not.
    m_offer.SendHint({Hint::DimensionsChanged,
                      DimensionsHint{.height = m_initialHeight > 0 && m_initialHeight != dimensions.height.external,
                                     .base = m_initialBase > 0 && m_initialBase != dimensions.base.external}});
    return unit.IDMacchina;
}

bool SizeSelection::AreSectionsAllowed() const
{
    const CBaseSect* excluded = m_offer.FindSectionNotInSeries(casing.Series().id);
    if (excluded)
        ShowInformation(Format("Section '%s' not available for this type of unit !", excluded->GetSectionName()));
    return !excluded;
}

bool SizeSelection::StoreSeries(const catalogue::Machine& machine)
{
    UnitRow& unit = Unit();
    const catalogue::Series& series = casing.Series();
    unit.SERIEMAC = series.id;
    unit.NOMESERIEMAC = series.name;
    if (series.id != m_initial.SERIEMAC)
        m_offer.SendHint(Hint::CheckSeries);

    m_offer.session.m_bTemplateEditing = false;
    StoreChoice(plant.coilType, unit.TIPOBATTERIA);
    StoreChoice(plant.modular, unit.MODULARE);
    // No model is loaded for a series without a template, nor for a unit started from a copy,
    // which goes on with the sections it has.
    if (!m_offer.IsSerieTemplate(series.id, true) || m_offer.modes.templateMode == TemplateMode::StartedFromCopy)
        return true;
    // The sections come from the model's template, unless the unit has them already from the same one.
    bool sameTemplate = series.id == m_initial.SERIEMAC && m_offer.session.m_idOfferRighePrev != kNotSaved &&
                        unit.TIPOBATTERIA == m_initial.TIPOBATTERIA;
    // Compared before the StoreChoice() calls below, which would make the template type equal to
    // itself. The cold coil is held against m_initial, since the page may have changed the unit's
    // by now.
    sameTemplate &= plant.coldCoil.GetSelectedID() == m_initial.TIPOBATTMACFREDDA &&
                    plant.templateType.GetSelectedID() == unit.TIPOMACTEMPLATE;
    m_offer.session.m_nSeriePreset = series.id;
    StoreChoice(plant.coldCoil, unit.TIPOBATTMACFREDDA);
    StoreChoice(plant.templateType, unit.TIPOMACTEMPLATE);
    // The two numbers cross: the unit's NumeroMacchina takes the machine's IDMacchina, while its
    // IDMacchina takes the machine's NumeroMacchina in StoreSize().
    unit.NumeroMacchina = machine.IDMacchina;
    return LoadMacchinaCatalogo(m_offer, machine.IDMacchina, sameTemplate, unit.TIPOBATTERIA);
}

void SizeSelection::LimitBaseFrameHeight()
{
    double& height = casing.baseFrameHeight;
    const auto limitTo = [&height](double limit, TextId reason) {
        height = limit;
        QString text = UiText(reason);
        ReplacePlaceholder("(V1)", text, Format("%.0f", limit));
        ShowWarning(text);
    };
    const bool hasBaseFrame = casing.baseFrame.GetSelectedID() != catalogue::kNoBaseFrame;
    // The lower limit needs a base frame; the upper one does not, and is off at 0. With limits of
    // 100 and 300, a height of 80 becomes 100 and 350 becomes 300, each with a warning.
    if (const double lowest = GetConfigValue("HBASAMENTOMIN"); hasBaseFrame && height >= 0 && height < lowest)
        limitTo(lowest, kBaseFrameRaised);
    if (const double highest = GetConfigValue("HBASAMENTOMAX"); highest > 0 && height > highest)
        limitTo(highest, kBaseFrameLowered);
}

void SizeSelection::StoreOptions()
{
    UnitRow& unit = Unit();
    if (GetConfigInt("CFGBRAND") == 1)
        unit.EUROVENT = GetConfigString("CFGBRAND_EUROVENT") == "1";
    unit.INVERTIMANDATA = invertFlows;
    unit.MAXVELAIR = maxVelocity;
    unit.PRESSMANDATA = supplyPressure;
    unit.PRESSRIPRESA = returnPressure;
    unit.UMPORTATA = flows.Unit().id;
    m_offer.SetAltitude(altitude);
}

void SizeSelection::StoreSize(const ProposedSize& size)
{
    UnitRow& unit = Unit();
    const catalogue::Machine& machine = size.machine;
    const CasingSpan& base = dimensions.base;
    const CasingSpan& height = dimensions.height;
    const int walls = m_offer.GetSpessPannPos();
    // Each deck of a two-deck casing is a row of its own height; the casing holds both.
    const int otherDeck = machine.OtherDeckHeight();

    unit.IDMacchina = machine.NumeroMacchina;
    unit.EXTRAINFOMAC1 = machine.moltmin1;
    unit.EXTRAINFOMAC2 = machine.percmin1;
    unit.EXTRAINFOMAC3 = machine.moltmin2;
    unit.EXTRAINFOMAC4 = machine.percmin2;
    m_offer.build.packingTime = machine.TEMPOIMBALLO;
    m_offer.build.sideMargin = base.external - base.passage;
    m_offer.build.topMargin = height.external - otherDeck - height.passage;

    m_offer.SetPortata(flows.supply, kWholeUnit);
    // With an external height of 1500, walls of 100, another deck of 700 and a passage of 600, the
    // stored height is 700 and the top margin above is 200. If the list proposed 1450 and the same
    // base, nonStandard is 1; with the base changed too it is 1 | 2 = 3.
    m_offer.SetDatiMacchina({.description = size.description,
                             .faceVelocity = GetFaceVelocity(),
                             .height = height.external - walls - otherDeck,
                             .base = base.external - walls,
                             .machineNumber = machine.IDMacchina,
                             .passageHeight = height.passage,
                             .passageBase = base.passage,
                             .nonStandard = (height.external != size.externalHeight ? kOtherHeight : 0) |
                                            (base.external != size.externalBase ? kOtherBase : 0)});
}

void SizeSelection::StoreReturnSide(const ProposedSize& size)
{
    const CasingSpan& base = dimensions.base;
    const CasingSpan& height = dimensions.height;
    const int walls = m_offer.GetSpessPannPos();

    // A model built with a return line, such as a compact unit with its plates, takes back as much air as it
    // supplies unless the user says otherwise.
    const bool modelReturn = m_offer.modes.m_isTemplateUnit && m_offer.HasReturnLine();
    const int extract = flows.extract == 0 && modelReturn ? flows.supply : flows.extract;
    // Cleared first, so that a unit whose return air was taken away does not keep its old flow.
    Unit().Portatarip = 0;
    if (extract != 0) {
        // A unit that has had no return part so far gets one of the supply part's size.
        const int returnHeight = height.returnSide > 0 ? height.returnSide : height.external;
        const int returnBase = base.returnSide > 0 ? base.returnSide : base.external;
        // The return passage shrinks by as much as the return part is lower: 800 external, 700
        // return and a passage of 600 leave 500. Its base stays that of the supply passage, so
        // 1800 m³/h through 500 by 1000 mm is 1 m/s.
        const int passageHeight = height.passage - (height.external - returnHeight);
        m_offer.SetDatiMacchina({.supplySide = false,
                                 .faceVelocity = RoundDecimals(FaceVelocity(extract, passageHeight, base.passage), 2),
                                 .height = returnHeight - walls - size.machine.OtherDeckHeight(),
                                 .base = returnBase - walls,
                                 .machineNumber = size.machine.IDMacchina,
                                 .passageHeight = passageHeight,
                                 .passageBase = base.passage});
        m_offer.SetPortata(extract, kReturnSide);
    }
    if (GetConfigInt("DIMINTERNEDABATTERIA") == kCoilsKeepCatalogueSize) {
        Unit().ALTEZZA2 = height.forCoils - walls;
        Unit().BASE2 = base.forCoils - walls;
    }
}

void SizeSelection::OnCancel()
{
    // The fields are walked through pointers to members, one list per type. A field that the
    // page's lists newly write into the unit before OnOK() has to be added here, or cancelling
    // would leave it changed.
    UnitRow& unit = Unit();
    for (int UnitRow::*value : {&UnitRow::IDMacchina, &UnitRow::SpessorePannelli, &UnitRow::Serie,
                                &UnitRow::SPESVITERIA, &UnitRow::TIPOBATTERIA, &UnitRow::TIPOBATTMACFREDDA,
                                &UnitRow::FILTRIMEDI, &UnitRow::Portata, &UnitRow::Portatarip})
        unit.*value = m_initial.*value;
    for (bool UnitRow::*option :
         {&UnitRow::FUORITUTTO, &UnitRow::MISUREFISSATE, &UnitRow::AUTOGIUNZIONE, &UnitRow::FIANCO,
          &UnitRow::IMBALLAGGIO, &UnitRow::AUTOISPEZIONE, &UnitRow::EUROVENT, &UnitRow::ECODESIGN})
        unit.*option = m_initial.*option;
    // Runs after the loops, so that it finds the restored Serie and SpessorePannelli in the unit.
    m_offer.LoadDatiPannello();
}

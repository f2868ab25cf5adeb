#include "model/wizard/template_units.h"

#include "core/messages.h"
#include "core/numbers.h"
#include "model/offer/document.h"
#include "model/wizard/size_proposal.h"

namespace {

constexpr TextId kChooseSize{400009};
constexpr TextId kChooseTemplate{400100};

/// Once this many sizes are listed, the first slow enough is followed by this many more.
constexpr int kSmallerSizes = 3;
constexpr int kLargerSizes = 2;

} // namespace

TemplateUnitSelection::TemplateUnitSelection(CZELDoc& document) : m_document(document)
{
    const COffer& offer = document.Offer();
    maxVelocity = offer.unit.MAXVELAIR;
    series = offer.unit.SERIEMAC > 0 ? offer.unit.SERIEMAC : catalogue::kModularSeries;
}

void TemplateUnitSelection::ChooseTemplate(std::optional<Template> unit)
{
    chosen = unit;
    if (chosen && chosen->hasReturnLine && returnFlow == 0)
        returnFlow = supplyFlow;
}

void TemplateUnitSelection::OnSupplyFlowEdited()
{
    if (chosen && chosen->hasReturnLine)
        returnFlow = supplyFlow;
}

void TemplateUnitSelection::FillSizes()
{
    const int previous = m_chosenRow;
    m_sizes.clear();
    m_chosenRow = -1;
    if (supplyFlow <= 0)
        return;
    COffer& offer = m_document.Offer();
    const bool standard = offer.IsSerieTemplate(series, true);
    const int walls = offer.GetSpessPannPos();
    int written = 0;
    int larger = -1;
    for (const catalogue::Machine& machine : catalogue::MachinesOfSeries(series)) {
        if (standard && (supplyFlow < machine.H1 || supplyFlow > machine.B1))
            continue;
        if (larger == kLargerSizes)
            break;
        const double velocity = standard ? FaceVelocity(supplyFlow, machine.IDTelaio, machine.IDTelaio)
                                         : FaceVelocity(supplyFlow, machine.H1, machine.B1);
        if (std::ssize(m_sizes) == kProposedSizes)
            m_sizes.erase(m_sizes.begin());
        const catalogue::Series* row = catalogue::FindSeries(machine.IDSERIE);
        const QString prefix = row ? (row->prefix.isEmpty() ? row->name : row->prefix) : QString();
        m_sizes.push_back({machine, prefix + machine.Sigla + (row ? row->suffix : QString()), velocity,
                           machine.HMacchina + walls, machine.BMacchina + walls});
        if (larger >= 0)
            ++larger;
        else if (++written >= kSmallerSizes && maxVelocity > velocity)
            larger = 0;
    }
    offer.SetPortata(supplyFlow, kWholeUnit);
    if (previous >= 0 && previous < std::ssize(m_sizes))
        m_chosenRow = previous;
}

std::optional<int> TemplateUnitSelection::ApplyTemplate()
{
    if (m_chosenRow < 0) {
        ShowWarning(UiText(kChooseSize));
        return std::nullopt;
    }
    if (!chosen) {
        ShowWarning(UiText(kChooseTemplate));
        return std::nullopt;
    }
    COffer& offer = m_document.Offer();
    UnitEditor& editor = m_document.Editor();
    const Size& size = m_sizes[m_chosenRow];
    // The new unit keeps the casing that the dialog offers, which is that of the unit before it.
    const UnitRow before = offer.unit;
    editor.NewUnit();
    for (int UnitRow::*choice :
         {&UnitRow::Basamento, &UnitRow::Serie, &UnitRow::SpessorePannelli, &UnitRow::Isolante, &UnitRow::MatInterno,
          &UnitRow::MatEsterno, &UnitRow::SpessViteria, &UnitRow::SpessViteriaInt})
        offer.unit.*choice = before.*choice;
    offer.LoadDatiPannello();
    offer.unit.SERIEMAC = series;
    offer.IsSerieTemplate(series, true);
    if (chosen->unit >= 1 && !editor.LoadTemplateSections(chosen->unit))
        return std::nullopt;
    offer.unit.RIFERIMENTO.clear();
    offer.unit.MAXVELAIR = maxVelocity;

    const catalogue::Machine& machine = size.machine;
    const int walls = offer.GetSpessPannPos();
    const bool standard = offer.modes.m_isTemplateUnit;
    const int passageHeight = standard ? machine.IDTelaio : machine.H1;
    const int passageBase = standard ? machine.IDTelaio : machine.B1;
    const auto side = [&](bool supply, int flow) {
        return MachineData{.supplySide = supply,
                           .description = supply ? size.description : QString(),
                           .faceVelocity = RoundDecimals(FaceVelocity(flow, passageHeight, passageBase), 2),
                           .height = size.externalHeight - walls,
                           .base = size.externalBase - walls,
                           .machineNumber = machine.IDMacchina,
                           .passageHeight = passageHeight,
                           .passageBase = passageBase};
    };
    offer.SetPortata(supplyFlow, kWholeUnit);
    offer.SetDatiMacchina(side(true, supplyFlow));
    offer.unit.Portatarip = 0;
    offer.build.packingTime = machine.TEMPOIMBALLO;
    if (chosen->hasReturnLine && returnFlow > 0) {
        offer.SetDatiMacchina(side(false, returnFlow));
        offer.SetPortata(returnFlow, kReturnSide);
    }
    offer.LoadPannelliComb();
    return machine.NumeroMacchina;
}

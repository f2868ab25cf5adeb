/*
 * Lists the sizes of a series that suit a supply flow and turns the open offer's unit into a copy
 * of a stored template in the size picked. Choosing a template, editing a flow and clicking a row
 * change the selection's own fields; listing sizes also writes the supply flow into the offer, and
 * the other values reach it only in ApplyTemplate(). The chosen row is an index into the list of
 * sizes, so refilling the list drops the row before setting it again. The outer sizes computed for
 * the list are the ones the unit later gets.
 */
#include "model/wizard/template_units.h"

#include "core/database.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "formats/pictures/picture_image.h"
#include "model/offer/document.h"
#include "model/wizard/size_proposal.h"

namespace {

constexpr TextId kChooseSize{400009};
constexpr TextId kChooseTemplate{400100};

/// Once this many sizes are listed, the first slow enough is followed by this many more.
constexpr int kSmallerSizes = 3;
constexpr int kLargerSizes = 2;

int Rounded(double millimetres)
{
    // The cast cuts off decimals, so the value is rounded first: 1249.6 becomes 1250, not 1249.
    return static_cast<int>(RoundDecimals(millimetres, 0));
}

} // namespace

TemplateUnitSelection::TemplateUnitSelection(CZELDoc& document) : casing(document.Offer().unit), m_document(document)
{
    // Must be set before ReopenSize(): FillSizes() compares with it, and at the default of 0 no
    // size would count as slow enough.
    maxVelocity = document.Offer().unit.MAXVELAIR;
    ReopenSize();
}

// A unit of a series made only of template copies is asked for again with what it has.
void TemplateUnitSelection::ReopenSize()
{
    COffer& offer = m_document.Offer();
    const UnitRow& unit = offer.unit;
    const catalogue::Series* series = catalogue::FindSeries(unit.SERIEMAC);
    if (!series || series->templateKind != catalogue::kTemplateCopiesOnly || !offer.IsSerieTemplate(series->id, true))
        return;
    supplyFlow = unit.Portata;
    returnFlow = unit.Portatarip;
    if (unit.IDMacchina == -1)
        return;
    FillSizes();
    // The unit's NumeroMacchina is matched with the catalogue's IDMacchina, the number that
    // ApplyTemplate() hands over as machineNumber. If that size is not among those proposed, no
    // row is chosen.
    const auto own =
        std::ranges::find(m_sizes, unit.NumeroMacchina, [](const Size& size) { return size.machine.IDMacchina; });
    if (own != m_sizes.end())
        OnRowClicked(static_cast<int>(own - m_sizes.begin()));
}

void TemplateUnitSelection::ChooseTemplate(std::optional<Template> unit)
{
    chosen = unit;
    if (chosen)
        TakeSeries(chosen->series);
    if (chosen && chosen->hasReturnLine && returnFlow == 0)
        returnFlow = supplyFlow;
}

// The casing is chosen again within the new series, as it was for the unit; sizes listed for the other one go.
void TemplateUnitSelection::TakeSeries(int series)
{
    if (series == casing.series.GetSelectedID() || casing.series.IndexOf(series) < 0)
        return;
    // The series is changed in a copy of the row, so the casing loads for the template's series
    // while the offer's unit keeps its own until ApplyTemplate().
    UnitRow unit = m_document.Offer().unit;
    unit.SERIEMAC = series;
    casing = TemplateCasing(unit);
    const bool listed = !m_sizes.empty();
    // Reset before FillSizes(), which would otherwise restore the old position and choose an
    // unrelated size of the new series.
    m_chosenRow = -1;
    m_sizes.clear();
    if (listed)
        FillSizes();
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
    const int series = casing.series.GetSelectedID();
    // The unit is marked only on OK: the series listed may be a template's, not yet the unit's.
    const bool standard = offer.IsSerieTemplate(series, false);
    // `written` counts sizes until one is slow enough; `larger` is -1 until then and counts the
    // sizes after it. With a maximum of 2.5 and velocities 4.0, 3.2, 2.6, 2.2, 1.9, 1.6, 1.4, the
    // size at 2.2 sets `larger` to 0, 1.9 and 1.6 raise it to 2, and 1.4 ends the loop.
    int written = 0;
    int larger = -1;
    for (const catalogue::Machine& machine : catalogue::MachinesOfSeries(series)) {
        if (standard && (supplyFlow < machine.H1 || supplyFlow > machine.B1))
            continue;
        if (larger == kLargerSizes)
            break;
        // ApplyTemplate() picks the passage by the same two cases, so the unit gets the velocity
        // shown in the list.
        const double velocity = standard ? FaceVelocity(supplyFlow, machine.IDTelaio, machine.IDTelaio)
                                         : FaceVelocity(supplyFlow, machine.H1, machine.B1);
        // A full list drops its first entry, so it slides along the series and ends with the last
        // sizes looked at.
        if (std::ssize(m_sizes) == kProposedSizes)
            m_sizes.erase(m_sizes.begin());
        const catalogue::Series* row = catalogue::FindSeries(machine.IDSERIE);
        const QString prefix = row ? (row->prefix.isEmpty() ? row->name : row->prefix) : QString();
        m_sizes.push_back({machine, prefix + machine.Sigla + (row ? row->suffix : QString()), velocity,
                           Rounded(machine.HMacchina + casing.AddedHeight()),
                           Rounded(machine.BMacchina + casing.AddedBase())});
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
    // Both checks come before NewUnit(), so a refusal leaves the unit as it was.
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
    // Read before NewUnit() and written back after it, so the unit's Basamento outlasts the reset.
    const int baseFrame = offer.unit.Basamento;
    editor.NewUnit();
    offer.unit.Basamento = baseFrame;
    casing.Store(offer);
    offer.IsSerieTemplate(offer.unit.SERIEMAC, true);
    if (chosen->unit >= 1) {
        // The sections are read alone; whether they stand in two rows is told by the template's unit row.
        offer.unit.Verticale =
            CDBTemplate()
                .QueryRow("SELECT Verticale FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?", {chosen->unit})
                .Bool("Verticale");
        if (!editor.LoadTemplateSections(chosen->unit))
            return std::nullopt;
    }
    offer.unit.RIFERIMENTO.clear();
    offer.unit.MAXVELAIR = maxVelocity;

    const catalogue::Machine& machine = size.machine;
    // The walls come off both outer sizes. An outer height of 1300 with walls of 100 and another
    // deck of 500 leaves a row of 700.
    const int walls = offer.GetSpessPannPos();
    const bool standard = offer.modes.m_isTemplateUnit;
    const int passageHeight = standard ? machine.IDTelaio : machine.H1;
    const int passageBase = standard ? machine.IDTelaio : machine.B1;
    // Each deck of a two-deck casing is a row of its own height; the casing holds both.
    const int rowHeight = size.externalHeight - walls - machine.OtherDeckHeight();
    const auto side = [&](bool supply, int flow) {
        return MachineData{.supplySide = supply,
                           .description = supply ? size.description : QString(),
                           .faceVelocity = FaceVelocity(flow, passageHeight, passageBase),
                           .height = rowHeight,
                           .base = size.externalBase - walls,
                           .machineNumber = machine.IDMacchina,
                           .passageHeight = passageHeight,
                           .passageBase = passageBase};
    };
    offer.SetPortata(supplyFlow, kWholeUnit);
    offer.SetDatiMacchina(side(true, supplyFlow));
    // Zeroed first, so a return flow is set again only for a template with a return line and a
    // flow above 0.
    offer.unit.Portatarip = 0;
    offer.build.packingTime = machine.TEMPOIMBALLO;
    if (chosen->hasReturnLine && returnFlow > 0) {
        offer.SetDatiMacchina(side(false, returnFlow));
        offer.SetPortata(returnFlow, kReturnSide);
    }
    offer.LoadPannelliComb();
    return machine.NumeroMacchina;
}

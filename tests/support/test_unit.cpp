/*
 * Builds a unit in an offer for the tests, through the same editor calls for the first unit as for
 * further ones. NewUnit() sets the casing, then the size, then adds the sections in the order
 * given; SetSize() needs the casing first, because it looks up the profile and panel by the codes
 * stored there. Saving and reopening go through the document and leave the loaded unit in the same
 * `offer`.
 */
#include "support/test_unit.h"

#include "core/numbers.h"
#include "model/catalogue/panels.h"
#include "model/catalogue/series.h"

#include <QScopedValueRollback>
#include <gtest/gtest.h>

namespace {

constexpr double kFaceVelocity = 2.5;

// `Serie` and `SpessorePannelli` are the keys by which SetSize() finds the profile and the panel.
void GiveStandardCasing(COffer& offer)
{
    UnitRow& unit = offer.unit;
    unit.Serie = 2;
    unit.SpessorePannelli = 2;
    unit.Isolante = 3;
    unit.MatInterno = 1;
    unit.MatEsterno = 5;
    unit.SpessViteriaInt = 211;
    unit.SpessViteria = 251;
    unit.Viteria = 1;
    unit.SPESVITERIA = 4;
    unit.Basamento = 1;
    unit.matBacinella = 3;
    offer.LoadDatiPannello();
    offer.LoadPannelliComb();
}

} // namespace

TestUnit::TestUnit(int size, int flow, std::initializer_list<SectionType> sections)
{
    NewUnit(size, flow, sections);
}

void TestUnit::NewUnit(int size, int flow, std::initializer_list<SectionType> sections)
{
    editor.NewUnit();
    GiveStandardCasing(offer);
    SetSize(size, flow);
    for (SectionType type : sections)
        Add(type);
}

void TestUnit::SetSize(int size, int flow, int returnFlow)
{
    // The rank counts from 1 and the list from 0: size 6 takes entry 5.
    const catalogue::Machine machine = catalogue::MachinesOfSeries(catalogue::kModularSeries).at(size - 1);
    const catalogue::Profile& profile = *catalogue::FindProfile(offer.unit.Serie);
    const catalogue::Panel& panel = *catalogue::FindPanel(offer.unit.SpessorePannelli);
    const double passage = machine.H1 / 1000.0 * machine.B1 / 1000.0;
    // Square metres times m/s times 3600 gives m3/h: a passage of 1000 by 800 mm gives 0.8 * 2.5 *
    // 3600 = 7200.
    if (flow == 0)
        flow = WholePart(RoundDecimals(passage * kFaceVelocity * 3600, 0));

    offer.unit.SERIEMAC = catalogue::kModularSeries;
    offer.unit.NOMESERIEMAC = catalogue::FindSeries(catalogue::kModularSeries)->name;
    // Two numbers of the machine are in play: the unit and ApplySize() take `NumeroMacchina`, the
    // machine data below takes the catalogue's `IDMacchina`.
    offer.unit.IDMacchina = machine.NumeroMacchina;
    MachineData data{.description = machine.Sigla,
                     .height = WholePart(machine.HMacchina + panel.extraHeight + profile.extraHeight),
                     .base = WholePart(machine.BMacchina + panel.extraBase + profile.extraBase),
                     .machineNumber = machine.IDMacchina,
                     .passageHeight = machine.H1,
                     .passageBase = machine.B1,
                     .nonStandard = 0};
    // Both sides get the same dimensions, each with its own flow and velocity. A return flow of 0
    // follows the supply flow, also when that was worked out above.
    for (const bool supply : {true, false}) {
        const int sideFlow = supply || returnFlow == 0 ? flow : returnFlow;
        data.supplySide = supply;
        data.faceVelocity = sideFlow / 3600.0 / passage;
        offer.SetPortata(sideFlow, supply ? kWholeUnit : kReturnSide);
        offer.SetDatiMacchina(data);
    }
    // The room around the air passage, as the wizard leaves it and an opened unit works it out again.
    offer.build.sideMargin = offer.unit.Base + offer.GetSpessPannPos() - offer.unit.Base1;
    offer.build.topMargin = offer.unit.Altezza + offer.GetSpessPannPos() - offer.unit.Alt1;
    editor.ApplySize(machine.NumeroMacchina);
}

CBaseSect& TestUnit::Add(SectionType type, bool onTop)
{
    // Reset before each addition, so that a current section left by an earlier call does not carry
    // over.
    offer.modes.m_nSezCorrente = -1;
    CBaseSect* section = editor.OnAddSection(type, {.onTop = onTop});
    if (!section)
        throw std::invalid_argument("the factory makes no section of type " + std::to_string(Code(type)));
    return *section;
}

CBaseSect& TestUnit::At(int index) const
{
    return *offer.Sections().at(index);
}

std::vector<SectionType> TestUnit::Types() const
{
    std::vector<SectionType> types;
    for (const CBaseSect* section : offer.Sections())
        types.push_back(section->GetSectType());
    return types;
}

void TestUnit::Save()
{
    // No one can answer a question during a test; the former setting comes back when the function
    // ends.
    const QScopedValueRollback noQuestions(offer.session.unattended, true);
    EXPECT_TRUE(document.SaveOffer(offer.DefaultSaveTarget()));
}

void TestUnit::SaveAndReopen()
{
    Save();
    // The ids are read after saving and before NewOffer() replaces the current offer.
    const int offerId = offer.header.IDOffer;
    const int unitId = offer.unit.IDOfferRighe;
    editor.NewOffer();
    EXPECT_TRUE(offer.LoadOfferta(offerId, unitId) && editor.LoadRigaOfferta());
}

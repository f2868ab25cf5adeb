#include "block_unit.h"
#include "core/units.h"
#include "model/casing/profiles_3d.h"
#include "model/casing/summaries.h"

using testing::ElementsAre;
using testing::Field;

using CasingAccessors = BlockUnitTest;

TEST_F(CasingAccessors, AModulesOwnProfileChoosesItsLibraryParts)
{
    offer.Casing().m_moduli.resize(2);
    Module(1).dimProfilo = 30;
    infoProfili3D parts{.profilo1 = "unchanged"};
    casing::GetProfili3DStandard(offer, parts, 0);
    EXPECT_EQ(parts.profilo1, "unchanged");
    casing::GetProfili3DStandard(offer, parts, 1);
    EXPECT_EQ(parts.profilo2, "P330-5000");
    EXPECT_EQ(parts.porta2, "DOOR250");
    EXPECT_EQ(parts.dimA3, 40);
    EXPECT_EQ(parts.valore2, 27);
}

TEST_F(CasingAccessors, ConvertsPositiveQuantitiesBetweenKnownUnits)
{
    const std::vector<UnitOfMeasure> flows = UnitsOfQuantity(kAirFlowQuantity);
    const auto litres = std::ranges::find(flows, "l/s", &UnitOfMeasure::label);
    ASSERT_NE(litres, flows.end());
    EXPECT_EQ(ConvertiUnita(-1, litres->id, 3600).value().value, 1000);
    EXPECT_FALSE(ConvertiUnita(-1, litres->id, 0));
    EXPECT_FALSE(ConvertiUnita(0, litres->id, 3600));
}

TEST(CasingSummaries, ARowNamesItsPanelsAndFindsThemByFace)
{
    CasingState state;
    state.m_moduli.resize(2);
    state.m_moduli[0].pareti[wall::SideB].pannelli.resize(2);
    state.m_moduli[1].pareti[wall::Top].pannelli.resize(2);
    PannelliDim row;
    row.indiceLista = 7;
    row.idPannelli = {101, 1400, 1401, 5000, 100};
    casing::NominaSviluppiPannello(state, row);
    EXPECT_THAT(state.m_moduli[0].pareti[wall::SideB].pannelli,
                ElementsAre(Field(&svilPann::nome, ""), Field(&svilPann::nome, "PANN-7")));

    state.Panel(PanelPlace::FromId(1401))->nome = "DOOR";
    EXPECT_EQ(casing::GetNomeSviluppo(state, row), "PANN-7");
    EXPECT_EQ(casing::GetNomeSviluppo(state, row, "2E", 2), "DOOR");
    EXPECT_EQ(casing::GetNomeSviluppo(state, row, "2E", 3), "");
}

TEST(CasingSummaries, BaseFramePiecesOfDifferentSheetsStayApart)
{
    const infoBasamento piece{.spess = 2, .btelaio = 1900, .ntelaio = 1};
    const infoBasamento thicker{.spess = 3, .btelaio = 1900, .ntelaio = 1};
    CasingState state;
    state.m_moduli.resize(2);
    state.m_moduli[0].basamento = {piece, thicker};
    state.m_moduli[1].basamento = {piece};
    for (int run = 0; run < 2; ++run) {
        casing::RiepilogoBasamenti(state);
        casing::RiepilogoBasamentiInfo(state);
    }
    EXPECT_THAT(state.m_riepilogoBasamenti,
                ElementsAre(Field(&infoBasamento::quantita, 2), Field(&infoBasamento::quantita, 1)));
    EXPECT_THAT(state.m_basamenti, ElementsAre(Field(&BasamentoInfo::quantita, 2), Field(&BasamentoInfo::quantita, 1)));
}

/*
 * Checks the weights, lengths and quantities that the casing computation leaves in the modules,
 * mostly against sums worked out by hand. Tests add sections, call Compute() and read the module
 * state; some then edit a wall, the catalogue or the configuration and run a step again. Weights
 * of a roof or a base frame are checked as the difference between two computations, which isolates
 * the share of that part.
 */
#include "model/casing/structure_costs.h"

#include "cased_unit.h"
#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "model/casing/component_costs.h"
#include "model/casing/panel_lists.h"

using namespace casing;

namespace {

class StructureCosts : public CasedUnitTest {
protected:
    /// Everything that a computation adds up.
    std::string Totals()
    {
        // Three decimals hide floating-point noise between two computations, and as text a
        // mismatch shows the line it lies in.
        QString text = Format("%d panels\n", PanelCount());
        for (const infoPannelliSezione& module : State().m_moduli) {
            text +=
                Format("%.3f kg, %.3f m, %d sheets\n", module.peso, module.mlGuarnPannelli, module.copertura.size());
            for (const infoEl& item : module.voci)
                text += Format("item %d %.3f\n", item.tipo, item.quantita);
            for (const infoCompStrut& row : module.strutturaVal)
                text += Format("%s %.3f\n", row.descrizione, row.quantita);
            for (const double minutes : module.valori2)
                text += Format("%.3f min\n", minutes);
        }
        for (const ProfiliDim& row : State().m_riepilogoCodici)
            text += Format("%s %d %.3f\n", row.codice, row.quantita, row.lunghezza);
        return text.toStdString();
    }
};

TEST_F(StructureCosts, OfAPlainBoxAgreeWithAHandCalculation)
{
    Add(Silencer, 1000);
    Compute();
    const infoPannelliSezione& box = Module(0);
    ASSERT_EQ(box.larghezza, 1270);
    ASSERT_EQ(box.altezza, 1065);

    // Four of each edge; four panels of two 0.6 mm skins and 50 mm of foam, 11.5 kg/m² before their folded edges.
    EXPECT_NEAR(box.strutturaVal[component::FrameProfiles].misura, 4 * (1.0 + 1.27 + 0.965), 1e-9);
    // Two panels of 0.997 by 1.267 m and two of 0.997 by 0.962 m, each side 3 mm short of the edge
    // it lies along: 4.44 m² in all.
    const double area = 2 * 0.997 * (1.267 + 0.962);
    EXPECT_NEAR(box.strutturaVal[component::Panels].quantita, area, 1e-9);
    EXPECT_NEAR(box.pesoPannelli, area * 11.5 * 1.09, 1);
    // The sum of the four panels' perimeters, 16.89 m.
    EXPECT_NEAR(box.mlGuarnPannelli, 4 * (2 * 0.997 + 1.267 + 0.962), 1e-9);
    // 12.94 m is the sum of the edges checked above, 4 * 3.235.
    EXPECT_NEAR(box.pesoStruttura, 12.94 * 1.05 + 4, 3);
    EXPECT_DOUBLE_EQ(box.peso, 10 + box.pesoPannelli + box.pesoStruttura + box.pesoBasamento);
}

TEST_F(StructureCosts, AJunctionWeighsWithTheModuleItCloses)
{
    Add(Silencer, 1000);
    Add(Junction, 100).weight = 0.8;
    Add(Silencer, 1000);
    Compute();
    ASSERT_EQ(State().m_moduli.size(), 2u);
    const infoPannelliSezione& first = Module(0);
    const infoPannelliSezione& second = Module(1);
    // Each silencer weighs 10 here; the junction's 0.8 counts in the first module and must not
    // appear in the second.
    EXPECT_DOUBLE_EQ(first.peso, 10 + 0.8 + first.pesoPannelli + first.pesoStruttura + first.pesoBasamento);
    EXPECT_DOUBLE_EQ(second.peso, 10 + second.pesoPannelli + second.pesoStruttura + second.pesoBasamento);
}

TEST_F(StructureCosts, ARoofAndABaseFrameRaiseTheWeight)
{
    AddTypicalSections();
    offer.unit.Basamento = -1;
    const double bare = offer.CalcolaPeso(true);
    offer.unit.Basamento = 1;
    const double onFrame = offer.CalcolaPeso(true);
    // Two lengths of 5.8 m and eight of 1.29 m make 21.92 m, or about 59 kg.
    EXPECT_NEAR(onFrame - bare, (2 * 5.8 + 8 * 1.29) * 2.7, 3) << "channels of 2.7 kg/m";

    offer.unit.Costruzione = 1;
    // Either setting must give the same weight: 6 by 1.5 m at 6.28 kg/m² adds about 56.5 kg.
    for (const int inSheets : {1, 0}) {
        SetConfigValue("COPERTURACONLAMIERA", inSheets);
        EXPECT_NEAR(offer.CalcolaPeso(true) - onFrame, 6 * 1.5 * 6.28, 5) << "0.8 mm of steel";
    }

    // Panels over the frame take no roof sheets, but a roof all the same.
    Edit(CDBMacchine(), "UPDATE PROFILI SET TIPOSERIE = 1");
    offer.LoadDatiPannello();
    // The changed profiles can alter the rest of the casing's weight too, so a new figure without
    // the roof is taken first.
    offer.unit.Costruzione = 0;
    const double covered = offer.CalcolaPeso(true);
    offer.unit.Costruzione = 1;
    for (const int inSheets : {1, 0}) {
        SetConfigValue("COPERTURACONLAMIERA", inSheets);
        EXPECT_NEAR(offer.CalcolaPeso(true) - covered, 6 * 1.5 * 6.28, 5) << inSheets;
    }
}

TEST_F(StructureCosts, AreTheSameHoweverOftenComputed)
{
    offer.unit.Costruzione = 1;
    AddTypicalSections();
    Compute();
    const std::string first = Totals();
    Compute();
    EXPECT_EQ(Totals(), first);
    Compute(false);
    EXPECT_EQ(Totals(), first);
    // The totals cover the whole unit and must not depend on which module is selected.
    State().m_moduloSel = 2;
    Compute(false);
    GeneraPannelli(offer);
    EXPECT_EQ(Totals(), first);
}

TEST_F(StructureCosts, CountRealProfilesButNotMereDivisions)
{
    Add(Silencer, 1000);
    Compute();
    CSortingArray& top = Module(0).pareti[wall::Top];
    top.push_back({.posx = 200, .lunghezza = 1270});
    top.push_back({.posx = 400, .lunghezza = 1270, .soloDivisione = true});
    top.push_back({.posx = 600, .lunghezza = 1270, .soloDivisione = true, .tipoProfilo = 4});
    CalcolaCostiStruttura(offer);
    // Two of the three added rows count: the plain profile, and the division that has a
    // tipoProfilo. One is taken at its full 1.27 m, the other 40 mm shorter, and each brings two
    // joints.
    EXPECT_NEAR(Module(0).strutturaVal[component::OmegaProfiles].misura, 1.23 + 1.27, 1e-9);
    EXPECT_EQ(Module(0).strutturaVal[component::OmegaJoints].quantita, 4);
}

TEST_F(StructureCosts, APanelWithoutAnInsertPriceIsCostedByItsLayers)
{
    Edit(CDBMacchine(), "UPDATE PANNELLI SET IDPANNELLO = 3 WHERE IDPANNELLO = 5");
    EXPECT_NEAR(GetPrezzoPannelloMq(offer), 26, 1);

    // The unit now asks for the panel renumbered above, which has no price by area; kNotByArea
    // then leaves the costing to its layers.
    offer.unit.SpessorePannelli = 3;
    EXPECT_EQ(GetPrezzoPannelloMq(offer), kNotByArea);
    Add(Silencer, 1000);
    Compute();
    std::vector<int> kinds;
    for (const infoEl& item : Module(0).panelShare.voci)
        kinds.push_back(item.tipo);
    // The whole list is compared, so a further item or another order fails too.
    EXPECT_EQ(kinds, (std::vector{1, 5, 21}));
}

} // namespace

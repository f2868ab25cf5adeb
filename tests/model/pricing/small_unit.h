/*
 * Builds a unit whose price can be worked out by hand. The constructor first empties the sample
 * tables that would add parts and times, then writes one module, its profiles and its panels
 * straight into the offer's casing. A test changes the offer or a table, calls GetPrice, and reads
 * the result from the offer's totals or through Run.
 */
#pragma once

#include "core/config.h"
#include "core/database.h"
#include "core/profile.h"
#include "model/casing/casing_state.h"
#include "model/pricing/price_run.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"

/// One module of 1000 x 900 x 800 mm with two omega profiles and four panels, laid out by hand and kept as it is,
/// around a section that costs nothing. The prices and times are those of the sample tables.
class SmallUnit : public SampleTest {
protected:
    SmallUnit()
    {
        Edit(CDBMacchine(), "DELETE FROM [TEMPI MANODOPERA] WHERE IDSEZIONE < 9000");
        // Must be empty: one test moves its own row between families with an UPDATE that has no
        // WHERE.
        Edit(CDBMacchine(), "DELETE FROM LAMIERATI");
        Edit(CDBMacchine(), "DELETE FROM ACCESSORI_PER_SEZIONE");
        Edit(CDBMacchine(), "DELETE FROM [PREZZI PANNELLI]");
        WriteProfileInt("Options", "SYSTABLE", 3);
        unit.Add(SectionType::CellFilter);
        offer.unit.Basamento = -1;
        offer.unit.IMBALLAGGIO = true;
        offer.unit.MOLTSELL = 30;
        offer.modes.m_keepCasing = true;

        CasingState& casing = offer.Casing();
        casing.m_moduli.assign(1, {});
        infoPannelliSezione& module = casing.m_moduli[0];
        module.lunghezza = 1000;
        module.larghezza = 900;
        module.altezza = 800;
        module.strutturaVal.assign(component::ModuleCount, {});
        // Metres, where the rows below are in millimetres: 4 x 1.0 + 4 x 0.9 + 4 x 0.7 = 10.4; the
        // omegas give 2 x 0.7 = 1.4.
        module.strutturaVal[component::FrameProfiles].misura = 10.4;
        module.strutturaVal[component::OmegaProfiles].misura = 1.4;

        casing.m_profili.assign(4, {});
        const std::tuple<double, int, int, QString> profiles[] = {
            {1000, 4, 1, "PROF50"}, {900, 4, 1, "PROF50"}, {700, 4, 1, "PROF50"}, {700, 2, 3, "OMEGA50"}};
        // The index is unchecked, so m_profili may not have more rows than the table above.
        for (size_t index = 0; ProfiliDim & row : casing.m_profili)
            std::tie(row.lunghezza, row.quantita, row.tipo, row.codice) = profiles[index++];

        casing.m_pannelli.assign(1, {});
        PannelliDim& panel = casing.m_pannelli[0];
        panel.x = panel.lucex = 1000;
        panel.y = panel.lucey = 700;
        panel.quantita = 4;
        // Copied once: a test that later changes the unit's materials leaves this panel as it was.
        panel.spessore = offer.unit.SpessorePannelli;
        panel.matInterno = offer.unit.MatInterno;
        panel.matEsterno = offer.unit.MatEsterno;
        panel.Isolamento = offer.build.insulationKind;
    }

    // A reference to the offer's own state; copy it to compare two pricings.
    const PriceRun& Run() { return offer.UnitState<PriceRun>(); }

    StandInSections standIns;
    TestUnit unit{2};
    // Refers into unit, so it must be declared after it.
    COffer& offer = unit.offer;
};

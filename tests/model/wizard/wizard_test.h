#pragma once

#include "core/config.h"
#include "core/database.h"
#include "model/offer/document.h"
#include "model/sections/base_sect.h"
#include "model/wizard/unit_wizard.h"
#include "support/printers.h"
#include "support/sample_test.h"

#include <gmock/gmock.h>

/// A new unit of the modular series with 50 mm walls.
class WizardTest : public SampleTest {
protected:
    WizardTest()
    {
        offer.session.m_nSeriePreset = unit.SERIEMAC = catalogue::kModularSeries;
        unit.Serie = unit.SpessorePannelli = 2;
        unit.Isolante = 3;
        unit.MatInterno = unit.MatEsterno = unit.Basamento = 1;
        unit.SpessViteria = unit.SpessViteriaInt = 211;
        unit.MAXVELAIR = 2.5;
        unit.MISUREFISSATE = unit.FUORITUTTO = false;
        offer.LoadDatiPannello();
    }

    /// For 10,000 m³/h the middle row is ZM131: 1575 x 1270 inside, with an air passage of 1350 x 1080.
    static void Choose(SizeSelection& selection, int flow = 10000, int row = 2)
    {
        selection.flows.supply = flow;
        selection.RefreshSizes();
        selection.OnSizeChecked(row);
    }

    void AddPlenum() { offer.InsertSection(std::make_unique<CBaseSect>(offer, SectionType::Plenum)); }

    CZELDoc document;
    COffer& offer = document.Offer();
    UnitRow& unit = offer.unit;
};

#pragma once

#include "model/ratings/rated_sections.h"
#include "model/sections/section_selection.h"
#include "output/printing/offer_printer.h"
#include "support/sample_test.h"
#include "support/sample_units.h"
#include "support/test_unit.h"

/// Two decks around a wheel, 5400 m³/h each way, with a fine filter on the supply side only, and fans fed by the
/// inverters that the Ecodesign rules ask for.
class TwoDeckUnit : public SampleTest {
protected:
    TwoDeckUnit()
    {
        AddTwoDeckWheel(unit);
        for (CVentMandata* fan : FansOf(offer)) {
            fan->Selection().ChooseAccessory(acc::FanInverter, val::InverterIp21);
            fan->Selection().OnCalcola();
        }
    }

    void SetEfficiency(double percent)
    {
        SRecuResult& result = unit.Find<CRecuperatoreSect>().m_risultato;
        result.balancedEfficiency = result.ecodesignEfficiency = percent;
        result.ecoReference1 = result.ecoReference2 = 120;
    }

    std::string Printed() { return OfferPrinter(unit.document).PrintUnit().value().grid.ToPlainText().toStdString(); }

    TestUnit unit{6, 5400};
    COffer& offer = unit.offer;
};

#include "model/offer/offer.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/electric_heater.h"
#include "sections/coils/electric_heater_selection.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

struct TemplateWork {
    const char* what;
    bool templates; ///< the offer reads or edits templates
    int kind;       ///< the offer's template kind
    int airFlow;    ///< m³/h at the coil
    bool coilRated;
    bool heaterCalculates;
};

using CoilsOfTemplates = SampleTest;

// A model of the standard series is read as stored, while a template of one's own is worked on as a unit, all but
// the electric heater, which keeps its stored power.
TEST_F(CoilsOfTemplates, AreRatedAsTheOffersTemplateKindAsks)
{
    for (const TemplateWork& work : {
             TemplateWork{"an offer", false, 0, 8000, true, true},
             {"a model read from the archive", true, kModelTemplates, 8000, false, true},
             {"a template of one's own", true, kOwnTemplates, 8000, true, false},
             {"one of one's own without an air flow", true, kOwnTemplates, 0, false, false},
         }) {
        TestUnit unit(6, 8000, {HotWaterCoil, ElectricHeater});
        unit.offer.session.m_bTemplateEditing = work.templates;
        unit.offer.session.templateKind = work.kind;
        auto& coil = unit.Find<CBatteriaSect>();
        coil.PORT = work.airFlow;
        EXPECT_EQ(coil.Selection().OnCalcola(), work.coilRated) << work.what;
        EXPECT_EQ(coil.Ranghi > 0, work.coilRated) << work.what;

        auto& heater = dynamic_cast<ElectricHeaterSelection&>(unit.Find<CBatteriaElettricaSect>().Selection());
        heater.OnInitialUpdate();
        EXPECT_EQ(heater.CanCalculate(), work.heaterCalculates) << work.what;
    }
}

} // namespace

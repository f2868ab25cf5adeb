#pragma once

#include "support/ui/flow_test.h"

#include "model/offer/offer.h"
#include "support/ui/driver.h"

/// A test of the production views: a priced unit of a cell filter, an inspection section and a silencer, shown in
/// its production drawing beside the production panel and the sheet-metal pane.
class ProductionFlowTest : public FlowTest {
protected:
    /// Starts the program in that language unless it has been started already, and enters the production views.
    void EnterProduction(bool started = false, const char* language = kEnglish)
    {
        if (!started)
            StartAsUser(language);
        NewUnit(10000);
        AddSection(SectionType::CellFilter);
        AddSection(SectionType::Inspection);
        AddSection(SectionType::Silencer);
        Price();
        ui::Trigger(Frame(), "switchProduction");
        ASSERT_TRUE(Offer().modes.production);
    }
};

#pragma once

#include "support/ui/flow_test.h"

#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "support/ui/driver.h"

#include <algorithm>
#include <vector>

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

/// The document's hints of the kinds asked for, in the order they came.
class HintRecorder : public DocumentView {
public:
    HintRecorder(CZELDoc& document, std::vector<Hint> kinds) : m_document(document), m_kinds(std::move(kinds))
    {
        m_document.AddView(*this);
    }
    ~HintRecorder() { m_document.RemoveView(*this); }
    void OnUpdate(const HintMessage& message) override
    {
        if (std::ranges::count(m_kinds, message.hint) > 0)
            hints.push_back(message.hint);
    }
    std::vector<Hint> hints;

private:
    CZELDoc& m_document;
    std::vector<Hint> m_kinds;
};

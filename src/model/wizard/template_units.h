#pragma once

#include "model/catalogue/series.h"
#include "model/wizard/size_proposal.h"
#include "model/wizard/template_casing.h"

#include <optional>
#include <vector>

class CZELDoc;

/// What the dialog of a new unit from a template decides: the stored template unit, the air flows, and a size of the
/// series proposed for the supply flow. ApplyTemplate() makes the open offer's unit a copy of the template in that
/// size and casing. Until then the unit keeps all but the supply flow of the last list of sizes.
class TemplateUnitSelection {
public:
    /// A template unit, as the tree of the template archive gives it.
    struct Template {
        int offer = -1;
        int unit = -1;
        bool hasReturnLine = false;
        int series = -1; ///< SERIEMAC of the template's unit
    };
    /// A proposed size, with its outer sizes.
    using Size = ProposedSize;

    /// A unit of a series whose units are copies of templates comes back with its flows and its size chosen.
    explicit TemplateUnitSelection(CZELDoc& document);

    std::optional<Template> chosen;
    int supplyFlow = 0; ///< m³/h
    int returnFlow = 0;
    double maxVelocity = 0; ///< m/s, the unit's
    /// The series, whose sizes are listed, and the casing.
    TemplateCasing casing;

    /// A template with a return line takes the supply flow for its return flow while that is 0. A template of
    /// another series that the unit may have brings its series and its sizes: its sections are made for them.
    void ChooseTemplate(std::optional<Template> unit);
    /// While a template with a return line is chosen, the return flow follows the supply flow.
    void OnSupplyFlowEdited();

    /// The smallest size whose face velocity is below the maximum, with up to two smaller and two larger ones; none
    /// for a flow of 0. The row chosen before stays chosen.
    void FillSizes();
    const std::vector<Size>& Sizes() const { return m_sizes; }
    /// The row clicked becomes the chosen size; a click outside the list chooses none.
    void OnRowClicked(int row) { m_chosenRow = row >= 0 && row < std::ssize(m_sizes) ? row : -1; }
    int ChosenRow() const { return m_chosenRow; }

    /// False, after a message, without a size or a template. Otherwise the unit takes the template's sections and
    /// the chosen size and flows; its machine number is the answer's.
    std::optional<int> ApplyTemplate();

private:
    void ReopenSize();
    void TakeSeries(int series);

    CZELDoc& m_document;
    std::vector<Size> m_sizes;
    int m_chosenRow = -1;
};

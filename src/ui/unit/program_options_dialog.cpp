/*
 * Edits copies of two values of the offer's unit and writes them back on OK, marking the offer as
 * edited only if something really changed.
 */
#include "ui/unit/program_options_dialog.h"

#include "core/config.h"
#include "model/casing/sheet_metal.h"
#include "model/offer/offer.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"

#include <algorithm>

namespace {

constexpr TextId kTitle{48000};
constexpr TextId kFilterCriterion{48010};
constexpr TextId kMaxBaseLength{48015};
constexpr TextId kCriteria[] = {TextId{48020}, TextId{48030}, TextId{48040}, TextId{48050}};

} // namespace

CDlgProgOptions::CDlgProgOptions(COffer& offer, QWidget* parent)
    : FormDialog("programOptions", kTitle, parent), m_offer(offer), m_maxBaseLength(offer.unit.LENMAXBAS)
{
    // The position in kCriteria becomes the id, from 0 to 3, and that id is what the unit stores,
    // so the order must not change.
    for (const TextId name : kCriteria)
        m_criteria.Add(m_criteria.Count(), name);
    m_criteria.SelectID(offer.unit.CRITFILTRI);

    auto* form = new Form(m_binder);
    form->Choice("filterCriterion", kFilterCriterion, m_criteria);
    form->Number("maxBaseLength", kMaxBaseLength, m_maxBaseLength, "mm").Range(0, 30000).VisibleIf([] {
        return GetConfigInt("LUNGMAXBASAMENTO") != 0;
    });
    SetContent(VBox({form}));
}

// A length of 0 or less is stored as 0; a positive one below the shortest piece is raised to it.
bool CDlgProgOptions::OnOK()
{
    UnitRow& unit = m_offer.unit;
    const UnitRow before = unit;
    // With nothing selected, the unit keeps the criterion it had.
    if (m_criteria.SelectedIndex() >= 0)
        unit.CRITFILTRI = m_criteria.GetSelectedID();
    // What the casing takes it as, so that the offer and its transfer file hold what is built.
    unit.LENMAXBAS = m_maxBaseLength > 0 ? std::max(m_maxBaseLength, casing::kShortestBaseFramePiece) : 0;
    if (unit != before)
        m_offer.MarkEdited();
    return true;
}

/*
 * Lets the user change proposed outside sizes in the dialog's own m_sizes, which the caller reads
 * through Sizes(). The supply fields are bound to it and the return fields only show figures taken
 * from it. OnOK completes the sizes and tests them against the sections before the dialog may
 * close.
 */
#include "production/panel/ui/openings_dialog.h"

#include "core/messages.h"
#include "core/texts.h"
#include "model/offer/offer.h"
#include "production/panel/unit_sizes.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"

#include <QPushButton>

namespace {

constexpr TextId kTitle{43130};
constexpr TextId kSupply{44000};
constexpr TextId kReturn{44010};
constexpr TextId kWidth{44020};
constexpr TextId kHeight{44030};
constexpr TextId kCancel{44040};
constexpr TextId kMisfit{143132};
constexpr TextId kMisfitTitle{143130};

} // namespace

CDlgSetDimZEL::CDlgSetDimZEL(COffer& offer, QWidget* parent)
    : FormDialog("openingsDialog", kTitle, parent), m_offer(offer), m_sizes(panel::ProposedSizes(offer)),
      m_hasReturn(offer.unit.PosRipresa != -1)
{
    auto* supply = new Form(m_binder, kSupply);
    supply->Number("supplyWidth", kWidth, m_sizes.width, "mm");
    supply->Number("supplyHeight", kHeight, m_sizes.height, "mm");
    auto* back = new Form(m_binder, kReturn);
    // The return part is as wide as the supply part.
    back->Result(
        "returnWidth", kWidth, [this] { return m_hasReturn ? m_sizes.width : 0.0; }, "mm");
    back->Result(
        "returnHeight", kHeight, [this] { return m_sizes.returnHeight; }, "mm");
    SetContent(HBox({supply, back}));
    CancelButton().setText(UiText(kCancel));
}

bool CDlgSetDimZEL::OnOK()
{
    // This comes before the fit test, which is given the return width too.
    if (m_hasReturn)
        m_sizes.returnWidth = m_sizes.width;
    if (panel::SectionsFit(m_offer, m_sizes))
        return true;
    // The fallback text holds no question mark, so with it a misfit is refused and the dialog
    // stays open.
    QString text = UiText(kMisfit);
    if (text.trimmed().isEmpty())
        text = "Check the ZEL size.";
    // A text that asks lets the user keep sizes that do not fit.
    if (text.indexOf('?', 1) > 0)
        return AskYesNo(text, UiText(kMisfitTitle));
    ShowWarning(text, UiText(kMisfitTitle));
    return false;
}

/*
 * Shows the pages of a UnitWizard as tabs and passes tab changes, OK and Cancel on to it. The
 * wizard holds the current page, and the binder copies that page and the OK caption to the widgets
 * at each refresh. Handlers that change the wizard while the window stays open therefore end with
 * m_binder.Refresh(). RunUnitWizard() runs the window modally and answers the wizard's size.
 */
#include "ui/unit/unit_wizard_dialog.h"

#include "core/config.h"
#include "model/offer/offer.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/unit/accessories_page.h"
#include "ui/unit/conditions_page.h"
#include "ui/unit/size_page.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr TextId kTitle{26190};
constexpr TextId kSizeTab{26200};
constexpr TextId kConditionsTab{400000};
constexpr TextId kConditionsAndEcodesignTab{399999};
constexpr TextId kAccessoriesTab{25000};
constexpr TextId kCancel{26005};
constexpr TextId kNext{905220};

} // namespace

CSelAHUDlgSheet::CSelAHUDlgSheet(COffer& offer, QWidget* parent)
    : FormDialog("unitWizard", kTitle, parent), m_wizard(offer), m_tabs(new QTabWidget)
{
    m_tabs->setObjectName("pages");
    m_tabs->addTab(new CSelAHUDlgPage1(m_binder, m_wizard.size), Icon("unit-size"), UiText(kSizeTab));
    m_tabs->addTab(new CSelAHUDlgPageTrat(m_binder, m_wizard.conditions, offer), Icon("cooling"),
                   UiText(GetConfigInt("ECODESIGN") == 0 ? kConditionsTab : kConditionsAndEcodesignTab));
    m_tabs->addTab(new CSelAccessori(m_binder, m_wizard.accessories), Icon("accessories"), UiText(kAccessoriesTab));
    m_binder.Show(m_tabs, [this] { m_tabs->setCurrentIndex(static_cast<int>(m_wizard.CurrentPage())); });
    connect(m_tabs, &QTabWidget::currentChanged, this, &CSelAHUDlgSheet::OnTabChosen);

    auto* ok = Buttons().findChild<QPushButton*>("ok");
    // The original caption is captured by value here, because once the button has read "next" its
    // own text can no longer supply it.
    m_binder.Show(ok,
                  [this, ok, caption = ok->text()] { ok->setText(m_wizard.OkLeadsOn() ? UiText(kNext) : caption); });
    CancelButton().setText(UiText(kCancel));

    SetContent(VBox({m_tabs}));
    findChild<QWidget*>("supplyFlow")->setFocus();
}

// The tab stays on the old page until the wizard has agreed to leave it, so that a refusal is read over that page.
void CSelAHUDlgSheet::OnTabChosen(int index)
{
    const auto page = static_cast<UnitWizard::Page>(index);
    // Setting the tab back below emits currentChanged again, this time with the wizard's own page.
    // This test ends that nested call, and also the one caused by the binder showing the page.
    if (page == m_wizard.CurrentPage())
        return;
    m_tabs->setCurrentIndex(static_cast<int>(m_wizard.CurrentPage()));
    // If an edit cannot be committed, the wizard is not asked to move and the old page stays in
    // front.
    if (CommitPendingEdits())
        m_wizard.ShowPage(page);
    m_binder.Refresh();
}

bool CSelAHUDlgSheet::OnOK()
{
    if (m_wizard.OnOK())
        return true;
    // A false answer need not be a refusal: OK may have led on to another page, and the refresh
    // brings that tab and caption up.
    m_binder.Refresh();
    return false;
}

void CSelAHUDlgSheet::reject()
{
    // The wizard is told before the base class closes the dialog.
    m_wizard.OnCancel();
    FormDialog::reject();
}

int RunUnitWizard(COffer& offer, QWidget* parent)
{
    CSelAHUDlgSheet wizard(offer, parent);
    wizard.exec();
    return wizard.Machine();
}

// The commands of the bar of templates: offers of a kind of their own, kept in the template archive, whose units are
// the starts of new units.

#include "core/messages.h"
#include "model/offer/document.h"
#include "model/offer/template_picture.h"
#include "ui/controls/progress_bar.h"
#include "ui/controls/wait_dialog.h"
#include "ui/frame/info_offer_sheet.h"
#include "ui/frame/main_frame.h"
#include "ui/frame/offer_chooser.h"

#include <QGuiApplication>
#include <QScopeGuard>

namespace {

constexpr TextId kOpeningTemplate{12700};
constexpr int kSaveBarSize = 40; ///< Percent of the status bar's message pane.

} // namespace

void CMainFrame::StartTemplateEditing()
{
    Offer().session.StartTemplates();
}

void CMainFrame::OnNuovoTemplate()
{
    // Each command of the bar replaces the open unit, so it asks about unsaved work first, as opening an offer does.
    if (!QueryLeaveUnit())
        return;
    m_document.Editor().NewOffer();
    StartTemplateEditing();
    m_document.NotifyUnitChanged();
    AggiornaInfoDialogBar();
}

void CMainFrame::OnNuovaUnitaTemplate()
{
    if (!QueryLeaveUnit())
        return;
    m_document.Editor().NewUnit();
    Offer().session.standardUnit = false;
    StartTemplateEditing();
    m_document.NotifyUnitChanged();
    AggiornaInfoDialogBar();
}

void CMainFrame::OnApriTemplate()
{
    if (!QueryLeaveUnit())
        return;
    // The chooser lists the archive that the offer works on.
    const OfferModes before = Offer().session;
    StartTemplateEditing();
    CSelOfferDlg chooser(m_document, this);
    if (chooser.exec() != QDialog::Accepted || !OpenTemplateOffer(chooser.OfferId(), chooser.UnitId())) {
        Offer().session.m_bTemplateEditing = before.m_bTemplateEditing;
        Offer().session.templateKind = before.templateKind;
    }
    m_document.NotifyUnitChanged();
}

bool CMainFrame::OpenTemplateOffer(int offerId, int unitId)
{
    StartTemplateEditing();
    if (!Offer().LoadOfferta(offerId, unitId)) {
        ShowError("Can't open selected template");
        Offer().session.EndTemplates();
        return false;
    }
    CWaitDialog wait(nullptr, {}, UiText(kOpeningTemplate));
    wait.PumpMessages();
    // The template stays in editing, so that it is saved where it was read.
    const bool loaded = m_document.Editor().LoadRigaOfferta();
    AggiornaInfoDialogBar();
    return loaded;
}

void CMainFrame::OnSalvaTemplate()
{
    CInfoOfferSheet sheet(Offer(), CInfoOfferSheet::Mode::FromTemplate, this);
    if (sheet.exec() != QDialog::Accepted)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard(QGuiApplication::restoreOverrideCursor);
    m_document.UpdateAllViews(Hint::StoreInputs);
    // A step for each section, and one for the picture.
    OuterTaskProgress progress(statusBar(), kSaveBarSize, Offer().GetSectionCount() + 1);
    if (Offer().NuovaOfferta(SaveTarget::NewOffer)) {
        m_document.SetModifiedFlag(false);
        AggiornaInfoDialogBar();
        // The picture that stands for the template where one is chosen.
        WriteTemplatePicture(Offer());
        progress.Bar().StepIt();
    }
    m_document.NotifyUnitChanged();
}

void CMainFrame::OnTemplateUnitDeleted(int unitId)
{
    DeleteTemplatePicture(unitId);
    Offer().session.standardUnit = false;
    StartTemplateEditing();
    m_document.NotifyUnitChanged();
    AggiornaInfoDialogBar();
}

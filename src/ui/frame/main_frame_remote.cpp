// The frame's commands that share offers between offices through the cloud, and its timer that reconnects.

#include "core/config.h"
#include "core/messages.h"
#include "core/thread_job.h"
#include "model/offer/offer.h"
#include "office/sharing/cloud_manager.h"
#include "office/sharing/remote_copies.h"
#include "office/sharing/remote_fetch.h"
#include "office/sharing/ui/remote_project_dialog.h"
#include "ui/frame/main_frame.h"
#include "ui/frame/revision_dialog.h"

#include <QGuiApplication>
#include <QTimer>

namespace {

constexpr int kReconnectIntervalMs = 20000;
constexpr TextId kShareQuestion{190200};
constexpr TextId kNotSent{190210};
constexpr TextId kGiveBackQuestion{190220};
constexpr TextId kOvertaken{190250};
constexpr TextId kShared{190260};

using export_state::kSendFailed;
using export_state::kSent;

/// `keeps`: Enter answers No, where Yes takes work away from this archive.
Message Warning(const QString& text, bool keeps = false)
{
    // Without `keeps` no default answer is set here.
    return {.text = text,
            .icon = MessageIcon::Warning,
            .buttons = MessageButtons::YesNo,
            .defaultAnswer = keeps ? std::optional(Answer::No) : std::nullopt};
}

// An offer that was overtaken gets the explaining text in place of the raw error. An empty error
// shows the first text alone, with no blank lines after it.
void ShowNotSent(const QString& error)
{
    if (IsChangedMeanwhile(error))
        ShowError(UiText(kNotSent) + "\n\n" + UiText(kOvertaken));
    else
        ShowError(error.isEmpty() ? UiText(kNotSent) : UiText(kNotSent) + "\n\n" + error);
}

} // namespace

void CMainFrame::StartCloudTimer()
{
    auto* timer = new QTimer(this);
    timer->setObjectName("cloudTimer");
    // The flag is up only while Start runs, so a tick that arrives during that call returns at
    // once rather than starting a second job.
    connect(timer, &QTimer::timeout, this, [this] {
        if (CloudManager().IsConnected() || m_bTimerJobBusy)
            return;
        m_bTimerJobBusy = true;
        // The job asks for the connection again, since it may have come back after the check
        // above; Reconnect then counts as a success when it returns 0.
        ApplicationJob().Start(this, [] { return CloudManager().IsConnected() || CloudManager().Reconnect() == 0; });
        m_bTimerJobBusy = false;
    });
    timer->start(kReconnectIntervalMs);
}

void CMainFrame::OnRemoteProject()
{
    // The order matters: where remote offers are not fetched, the user is not asked about saving.
    if (!FetchesRemoteOffers() || !m_document.QuerySaveOffer())
        return;
    CDlgRemoteProject dialog(CloudManager(), Offer().GetSiglaValutaPrezzi(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A cancelled dialog gives an empty optional, which is kept apart from a revision that is an
    // empty text.
    const auto askRevision = [this](const QString& local, const QString&) -> std::optional<QString> {
        CDlgNumeroRevisione revision(local, CDlgNumeroRevisione::Cancel::Offered, this);
        return revision.exec() == QDialog::Accepted ? std::optional(revision.Revision()) : std::nullopt;
    };
    const int newId = FetchRemoteProject(CloudManager(), Offer(), dialog.Picked(), askRevision);
    // On -1 the open offer stays as it is. Otherwise it has already been through QuerySaveOffer,
    // so its modified flag is dropped before the fetched offer takes its place.
    if (newId != -1) {
        m_document.SetModifiedFlag(false);
        m_document.Editor().OpenOffer(newId);
    }
}

void CMainFrame::OnRemoteSend()
{
    if (!m_document.QuerySaveOffer() || CurrentMessages().Show(Warning(UiText(kShareQuestion))) != Answer::Yes)
        return;
    QString error;
    RunCloudJobNow(CloudManager(), Offer(), CloudJob::Share, &error);
    // The offer's EXPORT state decides the outcome, and the error text only feeds the message. On
    // failure the offer stays open.
    if (Offer().header.EXPORT != kSent) {
        ShowNotSent(error);
        return;
    }
    m_document.SetModifiedFlag(false);
    m_document.Editor().NewOffer();
    ShowInformation(UiText(kShared));
}

void CMainFrame::OnRemoteRelease()
{
    if (!m_document.QuerySaveOffer() || CurrentMessages().Show(Warning(UiText(kGiveBackQuestion), true)) != Answer::Yes)
        return;
    QString error;
    RunCloudJobNow(CloudManager(), Offer(), CloudJob::GiveBack, &error);
    // Only kSendFailed stops the command here; with another state the offer is deleted below.
    if (Offer().header.EXPORT == kSendFailed) {
        ShowNotSent(error);
        return;
    }
    // The offer has gone back to its office: its units leave this archive.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The delete comes before NewOffer, which replaces the open offer.
    m_document.Editor().DeleteOffer();
    QGuiApplication::restoreOverrideCursor();
    m_document.SetModifiedFlag(false);
    m_document.Editor().NewOffer();
}

void CMainFrame::AfterOfferSaved()
{
    UpdateRemoteAfterSave(CloudManager(), Offer(), false);
}

// While the offer is still saved, its remote side is updated as after a save. Once the offer
// itself is gone, `copy` names what to delete from the cloud.
void CMainFrame::AfterUnitDeleted(const infoRemoteOffer& copy)
{
    if (Offer().IsSaved())
        UpdateRemoteAfterSave(CloudManager(), Offer(), false);
    else
        AfterOfferDeleted(copy);
}

// Without a connection nothing is tried, and the copy stays in the cloud.
void CMainFrame::AfterOfferDeleted(const infoRemoteOffer& copy)
{
    // What the cloud keeps of an offer that is gone is no harm, so a failure here tells nobody.
    if (CloudManager().IsConnected())
        CloudManager().DeleteRemoteOffer(copy);
}

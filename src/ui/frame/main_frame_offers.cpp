// The handlers of the main window's commands.

#include "core/config.h"
#include "core/database.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/user.h"
#include "model/offer/air_treatment.h"
#include "model/offer/option_sections.h"
#include "model/pricing/ui/price_command.h"
#include "office/sharing/remote_copies.h"
#include "ui/controls/wait_dialog.h"
#include "ui/frame/glossary_dialog.h"
#include "ui/frame/main_frame.h"
#include "ui/frame/offer_chooser.h"
#include "ui/frame/start_dialog.h"
#include "ui/frame/strip_view.h"
#include "ui/options/archives_sheet.h"
#include "ui/options/config_sheet.h"
#include "ui/unit/program_options_dialog.h"
#include "ui/unit/template_dialog.h"
#include "ui/unit/unit_wizard_dialog.h"

#include <QComboBox>

namespace {

constexpr TextId kOpeningOffer{12700};
constexpr TextId kDeleteUnitQuestion{25130};
constexpr TextId kDeleteOfferQuestion{25131};
constexpr TextId kOptionsTitle{29590};
constexpr TextId kHasProductionData{147900};
constexpr TextId kLanguageChanged{5555914};
constexpr TextId kDrawingSaved{907014};

bool HasProductionData(const COffer& offer)
{
    // A unit that was never saved has no id to look up, so the archive is not queried for it. For
    // a saved one, a single row in OFFERTE_ESECUTIVO is enough.
    const int unitId = offer.unit.IDOfferRighe;
    return unitId != kNotSaved &&
           !offer.Archive()
                .OpenOptionalQuery("SELECT * FROM OFFERTE_ESECUTIVO WHERE IDOFFERRIGHE = ?", {unitId})
                .empty();
}

} // namespace

// The options sheet comes first when there is no user name, and cancelling it ends the whole
// sequence, even with force. What force overrides is only the GUIDA setting.
void CMainFrame::ShowStartupDialogs(bool force)
{
    if (UserName().isEmpty()) {
        if (CConfigSheet(kOptionsTitle, this).exec() != QDialog::Accepted)
            return;
        m_document.UpdateAllViews(Hint::OptionsChanged);
    }
    // An absent setting reads as -1 and still shows the start dialog; a stored 0 skips it.
    if (!force && GetProfileInt("Options", "GUIDA", -1) == 0)
        return;

    CDlgStart dialog(this);
    dialog.exec();
    switch (dialog.Choice()) {
    case CDlgStart::Start::Nothing: break;
    case CDlgStart::Start::NewOffer:
        OnNuovaOfferta();
        // With OPENSELAHU at 1, OnNuovaOfferta has already proposed the size through
        // ProposeSizeSelection. Opening it here only at 0 keeps the wizard from coming up twice.
        if (GetConfigInt("OPENSELAHU") == 0 && !m_document.IsModified())
            OnSelezioneGrandezza();
        break;
    case CDlgStart::Start::Series: StartInSeries(dialog.Series()); break;
    case CDlgStart::Start::OpenOffer: OnApriOfferta(); break;
    // At start-up the event loop is not running yet.
    case CDlgStart::Start::Exit: QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); break;
    }
}

/// A unit taken from the list of standard units holds no work of the user's.
bool CMainFrame::QueryLeaveUnit()
{
    // False means that the caller must stop and leave the current unit as it is.
    return Offer().session.standardUnit || m_document.QuerySaveOffer();
}

void CMainFrame::ProposeSizeSelection()
{
    if (GetConfigInt("OPENSELAHU") == 1 && !Offer().session.standardUnit)
        OnSelezioneGrandezza();
}

void CMainFrame::OnNuovaOfferta()
{
    StartInSeries(0);
}

/// With a series of 0 the preset one stays.
void CMainFrame::StartInSeries(int series)
{
    // Asked before anything is set, so that a refusal leaves the preset series and the temperature
    // limits untouched.
    if (!QueryLeaveUnit())
        return;
    if (series > 0) {
        Offer().session.m_nSeriePreset = series;
        CDlgStart::ApplyTemperatureLimits(series);
    }
    m_document.Editor().NewOffer();
    DeleteFolderFiles(FolderPath(Folder::FanCurves));
    ProposeSizeSelection();
}

void CMainFrame::OnApriOfferta()
{
    // Asked directly and not through QueryLeaveUnit, so a standard unit gets no exemption here.
    if (!m_document.QuerySaveOffer())
        return;
    CSelOfferDlg chooser(m_document, this);
    if (chooser.exec() != QDialog::Accepted)
        return;

    // Stays up until the handler returns, and so covers OpenOffer. Its messages are pumped first
    // because the opening then holds up the event loop.
    CWaitDialog wait(nullptr, {}, UiText(kOpeningOffer));
    wait.PumpMessages();
    m_document.Editor().OpenOffer(chooser.OfferId());
}

void CMainFrame::OnSalva()
{
    // The question comes only for a unit with production data, and a no skips the save.
    // AfterOfferSaved runs only once SaveOffer has succeeded.
    if ((!HasProductionData(Offer()) || AskYesNo(UiText(kHasProductionData))) && m_document.SaveOffer())
        AfterOfferSaved();
    m_document.NotifyUnitChanged();
}

void CMainFrame::OnNuovaUnita()
{
    if (!QueryLeaveUnit())
        return;
    m_document.Editor().NewUnit();
    ProposeSizeSelection();
}

/// A unit copied from a template, in a size that the template's dialog proposed.
void CMainFrame::OnNuovaUnitaDaTemplate()
{
    if (!QueryLeaveUnit())
        return;
    CDlgSelectTemplate dialog(m_document, this);
    if (dialog.exec() == QDialog::Accepted) {
        // The size goes in before the accessories, the same order as in OnSelezioneGrandezza.
        m_document.Editor().ApplySize(dialog.Machine());
        ApplyAccessories(m_document);
    }
    m_document.NotifyUnitChanged();
}

void CMainFrame::OnSelchangeRigaOfferta(int index)
{
    // Read before Run, which first commits pending edits: the index may not fit the list after
    // that.
    const int unitId = m_pRigaCombo->itemData(index).toInt();
    const QString name = m_pRigaCombo->itemText(index);
    // The list is no command with an action, so it calls Run itself to have edits committed and
    // the commands updated. If the commit fails, the unit is not switched.
    Run([&] { m_document.Editor().SwitchUnit(unitId, name); });
    // However it ended, the list names the current unit.
    AggiornaInfoDialogBar();
}

void CMainFrame::OnSelezioneGrandezza()
{
    // Kept from before the wizard, which works on the offer itself, so that a change of the design
    // air can be told afterwards.
    const DesignAir before = DesignAirOf(Offer().unit);
    // A result of -1 means no size to apply: accessories and design conditions are then skipped
    // too.
    if (const int machine = RunUnitWizard(Offer(), this); machine != -1) {
        m_document.Editor().ApplySize(machine);
        ApplyAccessories(m_document);
        if (DesignAirOf(Offer().unit) != before)
            m_document.Editor().ApplyDesignConditions();
    }
    m_document.NotifyUnitChanged();
}

void CMainFrame::OnCalcoloPrezzo()
{
    RunPriceCommand(m_document, this);
    m_document.NotifyUnitChanged();
}

void CMainFrame::OnEliminaMacchina()
{
    // An index below 0 means that no entry is selected. The question then names the unit by the
    // placeholder, the words for an unsaved unit.
    const QString name =
        m_pRigaCombo->currentIndex() < 0 ? m_pRigaCombo->placeholderText() : m_pRigaCombo->currentText();
    if (!AskBeforeDestroying(UiText(kDeleteUnitQuestion) + "\n" + name + " ?"))
        return;
    // These three are read while the unit still exists, since the steps after DeleteUnit need
    // them.
    const bool editingTemplate = Offer().session.m_bTemplateEditing;
    const int unitId = Offer().unit.IDOfferRighe;
    const infoRemoteOffer copy = LocalRemoteRecord(Offer());
    if (!m_document.Editor().DeleteUnit())
        return;
    if (!editingTemplate)
        AfterUnitDeleted(copy);
    // A template reports the id of the deleted unit. Otherwise a new size is proposed, but only if
    // the offer no longer counts as saved.
    if (editingTemplate)
        OnTemplateUnitDeleted(unitId);
    else if (!Offer().IsSaved())
        ProposeSizeSelection();
}

void CMainFrame::OnEliminaOfferta()
{
    // Fetched before the deletion, for AfterOfferDeleted to work with. A no to the question leaves
    // the offer alone.
    const infoRemoteOffer copy = LocalRemoteRecord(Offer());
    if (AskBeforeDestroying(UiText(kDeleteOfferQuestion)) && m_document.Editor().DeleteOffer())
        AfterOfferDeleted(copy);
}

void CMainFrame::OnSaveUnitBitmap()
{
    if (const QString file = m_pStripView->SaveUnitBitmap(); !file.isEmpty())
        ShowInformation(UiText(kDrawingSaved) + "\n" + file);
}

void CMainFrame::OnToggleAutoUpdate()
{
    UnitEditor& editor = m_document.Editor();
    // The menu's check mark follows when Run ends with UpdateCommands, which reads IsAutoRecalc
    // again.
    editor.SetAutoRecalc(!editor.IsAutoRecalc());
}

void CMainFrame::OnConfigurazione()
{
    const QString language = InterfaceLanguage().Name();
    CConfigSheet(kOptionsTitle, this).exec();
    // The names are compared whatever way the sheet was closed, as its result is not looked at.
    // The status panes are refreshed in either case.
    if (InterfaceLanguage().Name() != language) {
        ShowInformation(UiText(kLanguageChanged));
        m_document.UpdateAllViews(Hint::OptionsChanged);
    }
    UpdateStatusPanes();
}

void CMainFrame::OnOpzioniProgramma()
{
    if (CDlgProgOptions(Offer(), this).exec() != QDialog::Accepted)
        return;
    m_document.UpdateVentViewsPerLinea(AirLine::Return);
    m_document.UpdateVentViewsPerLinea(AirLine::Supply);
}

void CMainFrame::OnGestioneArchivi()
{
    if (CArchiviSheet(this).exec() == QDialog::Accepted)
        m_document.UpdateAllViews(Hint::OptionsChanged);
}

void CMainFrame::OnGlossario()
{
    CDlgSelGlossario(CDlgSelGlossario::Mode::Edit, this).exec();
}

void CMainFrame::OnRefresh()
{
    ShowSectionView(nullptr);
}

/*
 * Asks for an offer file and a number for the offer, and shows the agency the file names. The
 * constructor proposes the number and loads the agencies open to this user. A path, typed or
 * browsed, leads to RecogniseAgency(), which reads the code from the file and moves the selection
 * in m_agencies; the agency row of the form displays that selection.
 */
#include "ui/frame/import_offer_dialog.h"

#include "core/config.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/user.h"
#include "model/offer/transfer/transfer_reader.h"
#include "ui/controls/edits.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

namespace {

constexpr TextId kTitle{60030};
constexpr TextId kFile{60040};
constexpr TextId kNumber{60050};
constexpr TextId kAgency{60100};
constexpr TextId kUnknownAgency{17210};
constexpr TextId kBrowse{904030};
constexpr TextId kFileFilter{904031};

constexpr int kHighestPlausibleNumber = 10000;
constexpr int kHighestNumber = 32767;
constexpr int kAnyAgencyLevel = 10;
constexpr int kHeadOffice = 1;
/// The profile value (Options) that keeps the folder of the last file chosen.
constexpr char kLastFolder[] = "ImportFolder";

// Proposes one more than this year's highest PROGR: 41 gives 42 and 10000 gives 10001, but 10001
// or a negative value gives 1. A failed query gives 0, which is below the range of the number
// field.
int ProposedNumber()
{
    const Rows highest = CDBOfferte().OpenQuery("SELECT MAX(PROGR) AS HIGHEST FROM OFFERTE WHERE ANNO = ?",
                                                {QDate::currentDate().year()});
    if (!highest.Ok())
        return 0;
    const int number = highest.First().Int("HIGHEST");
    return number < 0 || number > kHighestPlausibleNumber ? 1 : number + 1;
}

} // namespace

CDlgImportOfferta::CDlgImportOfferta(QWidget* parent)
    : FormDialog("importOffer", kTitle, parent), m_number(ProposedNumber())
{
    // Comes before the path is bound, because recognising a file searches m_agencies.
    LoadAgencies();

    auto* path = new CEditH;
    path->setObjectName("path");
    path->setMinimumWidth(50 * fontMetrics().horizontalAdvance('x'));
    // Live: a typed path names its agency as soon as it leads to a file, as a browsed one does.
    m_binder.Bind(path, m_path).Live().OnChange([this] { RecogniseAgency(); });
    QPushButton* browse = MakeButton("browse", kBrowse, "offer-open");
    m_binder.Command(browse, [this] { Browse(); });
    QWidget* file = MakePage(HBox({{path, 1}, browse}));
    file->layout()->setContentsMargins({});

    auto* form = new Form(m_binder);
    form->Add(m_binder.Show(file), kFile);
    QWidget* number = form->Number("number", kNumber, m_number).Range(1, kHighestNumber).Widget();
    number->setMaximumWidth(number->sizeHint().width());
    // Blank while there is no path, as a selection in the list then says nothing about a file.
    form->ResultText("agency", kAgency, [this] { return m_path.isEmpty() ? QString() : m_agencies.GetSelectedText(); });
    SetContent(VBox({form}));
}

void CDlgImportOfferta::LoadAgencies()
{
    // Either condition is enough: OPSECT at 1, or an internal use level of 10 or more together
    // with the AllAgencies option. Otherwise the list is limited to the agency with id 1.
    const bool anyAgency = GetProfileInt("Options", "OPSECT") == 1 ||
                           (InternalUseLevel() >= kAnyAgencyLevel && IsOptionEnabled(UserOption::AllAgencies));
    if (anyAgency)
        m_agencies.Load(CDBMacchine(), "SELECT * FROM AGENZIE WHERE COMPANY = ? OR COMPANY = -1 ORDER BY IDAGENZIA",
                        {GetConfigInt("COMPANY")});
    else
        m_agencies.Load(CDBMacchine(), "SELECT * FROM AGENZIE WHERE IDAGENZIA = ?", {kHeadOffice});
}

/// The file typed, else the folder of the last one chosen, else the offers that come with the program.
QString CDlgImportOfferta::StartFolder() const
{
    // The folder is worked out from the path's text, so the file itself need not exist.
    if (!m_path.isEmpty())
        return QFileInfo(ResolvePath(m_path)).absolutePath();
    const QString last = GetProfileString("Options", kLastFolder);
    // A remembered folder that has since been removed or renamed is passed over.
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : SuppliedDataFolder() + "offers";
}

void CDlgImportOfferta::Browse()
{
    QFileDialog dialog(this, UiText(kTitle), StartFolder(), UiText(kFileFilter));
    dialog.setObjectName("importFileDialog");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Set directly, not by typing, so the agency is looked up by the call below.
    m_path = dialog.selectedFiles().front();
    WriteProfileString("Options", kLastFolder, QFileInfo(m_path).absolutePath());
    RecogniseAgency();
}

void CDlgImportOfferta::RecogniseAgency()
{
    m_fileAgencyCode = ReadTransferAgency(ResolvePath(m_path));
    // Without a code the selection stays and no warning appears.
    if (m_fileAgencyCode.isEmpty())
        return;
    // An unknown code leaves the last agency chosen.
    for (int index = 0; index < m_agencies.Count(); ++index) {
        // The row is selected first and its code compared afterwards. For agencies A, B, C and a
        // file from B, row 0 is tried, then row 1 matches and stays selected.
        m_agencies.SelectIndex(index);
        if (AgencyCode() == m_fileAgencyCode)
            return;
    }
    // With a single agency there is no other to choose, so it stands without a warning.
    if (m_agencies.Count() > 1)
        ShowWarning(UiText(kUnknownAgency), UiText(kTitle));
}

/*
 * Builds the pages of the options dialog and stores what is entered there. The constructor and the
 * page makers copy the current settings into members, and the fields are bound to these copies, so
 * typing changes nothing outside the dialog. OnOK then asks Objection for a reason to refuse,
 * saves the currencies if they were edited, and writes the rest with StoreProfile. The cloud
 * buttons are different: they act on the cloud or the databases as soon as they are pressed.
 */
#include "ui/options/config_sheet.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/installation/databases.h"
#include "core/messages.h"
#include "core/profile.h"
#include "core/units.h"
#include "core/user.h"
#include "office/sharing/cloud_manager.h"
#include "office/sharing/cloud_startup.h"
#include "office/sharing/remote_copies.h"
#include "output/printing/page_margins.h"
#include "ui/controls/choose_dir.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/controls/result_table.h"
#include "ui/controls/toolkit_texts.h"

#include <QFileInfo>
#include <QTabWidget>

namespace {

constexpr TextId kGeneralPage{900020};
constexpr TextId kUser{900021};
constexpr TextId kUserName{900022};
constexpr TextId kLanguagesAndUnits{900023};
constexpr TextId kInterfaceLanguage{900024};
constexpr TextId kPrintLanguage{900025};
constexpr TextId kAirFlowUnit{900026};
constexpr TextId kUserNameNeeded{900027};
constexpr TextId kFoldersPage{900030};
constexpr TextId kArchives{900031};
constexpr TextId kOffersFolder{900032};
constexpr TextId kCatalogueFolder{900033};
constexpr TextId kTemplatesFolder{900034};
constexpr TextId kDocuments{900035};
constexpr TextId kDocumentsFolder{900036};
constexpr TextId kExportFolder{900037};
constexpr TextId kPdfFolder{900038};
constexpr TextId kRtfFolder{900039};
constexpr TextId kBrowse{900040};
constexpr TextId kArchiveNotInFolder{900041};
constexpr TextId kFolderNotCreated{900042};
constexpr TextId kCurrenciesPage{900050};
constexpr TextId kCurrencyName{900051};
constexpr TextId kCurrencySymbol{900052};
constexpr TextId kCurrencyRate{900053};
constexpr TextId kNewCurrency{900054};
constexpr TextId kCurrencyIncomplete{900055};
constexpr TextId kSendRates{937008};
constexpr TextId kLoadRates{937009};
constexpr TextId kReplaceRates{937010};
constexpr TextId kBranchesPage{937013};
constexpr TextId kReplaceAgencies{937014};
constexpr TextId kAgencyCode{937015};
constexpr TextId kAgencyName{190010};
constexpr TextId kPrintingPage{921050};
constexpr TextId kFooter{921051};
constexpr TextId kMargins{921052};
constexpr TextId kDealerPage{900060};
constexpr TextId kHourlyRate{900061};
constexpr TextId kListPriceFactor{900062};

constexpr int kUserNameLength = 50;
constexpr int kCurrencyNameLength = 10;
constexpr int kCurrencySymbolLength = 3;
// Shared by the table's column and the edit beside it, so that a rate has the same digits in both.
constexpr int kRateDecimals = 4;
constexpr QSize kInitialSize{720, 440};

// Selects the language by its name, since the profile stores names and not ids. A name that the
// table does not hold gives Italian instead.
void ListLanguages(ChoiceList& list, const QString& chosen)
{
    list.Load(CDBLanguage(), "SELECT * FROM LINGUAGGI ORDER BY ID");
    if (!list.SelectText(chosen))
        list.SelectText(kItalian);
}

/// A wrong archive folder would stop the next start, before the user could come back here to correct it.
QString ObjectionToFolder(Folder folder, const QString& path)
{
    // Only the databases that live in this kind of folder count. For a folder without any, the
    // loop finds nothing and the outcome rests on the creation below.
    for (const DatabaseInfo& database : Databases()) {
        if (database.folder == folder && !QFileInfo(ResolvePath(database.fileName, path)).isFile())
            return Format(UiText(kArchiveNotInFolder), path, database.fileName);
    }
    // Checking has an effect here: a missing folder is created before anything is stored, and it
    // stays on the disk even if a later entry is refused.
    return CreateFolderIfMissing(path) ? QString() : Format(UiText(kFolderNotCreated), path);
}

bool IsComplete(const Currency& currency)
{
    return !currency.name.trimmed().isEmpty() && !currency.symbol.trimmed().isEmpty() && currency.rate > 0;
}

} // namespace

CConfigSheet::CConfigSheet(const Caption& title, QWidget* parent)
    : FormDialog("options", title, parent), m_userName(UserName()), m_airFlowUnit(DefaultAirFlowUnit()),
      m_currencies(LoadCurrencies()), m_hourlyRate(DealerHourlyRate()), m_listPriceFactor(DealerListPriceFactor())
{
    // The currency fields read the entry at index 0 from the start, and AddCurrency reads the last
    // one, so both need at least one entry.
    if (m_currencies.empty())
        m_currencies.emplace_back();

    auto* pages = new QTabWidget;
    pages->setObjectName("pages");
    pages->addTab(MakeGeneralPage(), Icon("user"), UiText(kGeneralPage));
    pages->addTab(MakeFoldersPage(), Icon("folder"), UiText(kFoldersPage));
    pages->addTab(MakePrintingPage(), Icon("print"), UiText(kPrintingPage));
    pages->addTab(MakeCurrenciesPage(), Icon("price"), UiText(kCurrenciesPage));
    // StoreProfile makes the same test, so a dealer's rates are written only where this page could
    // show them.
    if (IsDealerMode())
        pages->addTab(MakeDealerPage(), Icon("order"), UiText(kDealerPage));
    if (FetchesRemoteOffers())
        pages->addTab(MakeBranchesPage(), Icon("cloud"), UiText(kBranchesPage));
    SetContent(VBox({{pages, 1}}));
    resize(kInitialSize);
    // The name must match the one given to the field in MakeGeneralPage. The search covers only
    // children of the dialog, so it has to come after SetContent; a field that is not found would
    // give a null pointer here.
    findChild<QWidget*>("userName")->setFocus();
}

// The lists are filled before the fields that show them are made. The two languages are read back
// from their lists in StoreProfile, while the air-flow unit is read back from m_airFlowUnit.
QWidget* CConfigSheet::MakeGeneralPage()
{
    ListLanguages(m_interfaceLanguage, InterfaceLanguage().Name());
    ListLanguages(m_printLanguage, GetProfileString("Options", "StampaLang"));
    m_airFlowUnits.LoadUnits(kAirFlowQuantity, m_airFlowUnit);

    Form& user = *new Form(m_binder, kUser);
    user.Text("userName", kUserName, m_userName).MaxLength(kUserNameLength);
    Form& languages = *new Form(m_binder, kLanguagesAndUnits);
    languages.Choice("language", kInterfaceLanguage, m_interfaceLanguage);
    languages.Choice("printLanguage", kPrintLanguage, m_printLanguage);
    // While the unit is hidden, m_airFlowUnit keeps the value it was opened with, and StoreProfile
    // writes that same value back.
    languages.Choice("airFlowUnit", kAirFlowUnit, m_airFlowUnits, m_airFlowUnit).VisibleIf([] {
        return GetConfigInt("UMPORTCONFIG") == 1;
    });
    return MakePage(VBox({user, languages, kStretch}));
}

QWidget* CConfigSheet::MakeFoldersPage()
{
    Form& archives = *new Form(m_binder, kArchives);
    AddFolder(archives, "offersFolder", kOffersFolder, Folder::Offers);
    AddFolder(archives, "catalogueFolder", kCatalogueFolder, Folder::Catalogue);
    AddFolder(archives, "templatesFolder", kTemplatesFolder, Folder::Templates);
    Form& documents = *new Form(m_binder, kDocuments);
    AddFolder(documents, "documentsFolder", kDocumentsFolder, Folder::Documents);
    AddFolder(documents, "exportFolder", kExportFolder, Folder::Export);
    AddFolder(documents, "pdfFolder", kPdfFolder, Folder::Pdf);
    AddFolder(documents, "rtfFolder", kRtfFolder, Folder::Rtf);
    return MakePage(VBox({archives, documents, kStretch}));
}

// Enters the folder's present path in m_folders and binds the edit to that entry. Objection and
// StoreProfile later go through the map, so a folder added here is checked and stored without
// further code.
void CConfigSheet::AddFolder(Form& form, const QString& name, TextId caption, Folder folder)
{
    // The edit and the browse action keep this reference for as long as the dialog lives. A
    // std::map leaves its elements in place when others are added; a vector could move them and
    // leave the reference dangling.
    QString& path = m_folders[folder] = FolderPath(folder);
    auto* browse =
        form.Text(name, caption, path).Widget<QLineEdit>()->addAction(Icon("folder"), QLineEdit::TrailingPosition);
    browse->setToolTip(UiText(kBrowse));
    connect(browse, &QAction::triggered, this, [this, &path, caption] {
        // The directory chooser writes to the path and not to the edit, so the change is made
        // through the binder, as with the other changes on this sheet that no field makes itself.
        m_binder.UserChange([&] { CChooseDirDlg::GetDirectory(path, this, UiText(caption)); });
    });
}

QWidget* CConfigSheet::MakePrintingPage()
{
    // Each name serves three times: as the key in the profile, as the key in m_footer and as the
    // name of the field. Changing one here would lose the text stored under the old key.
    constexpr std::pair<const char*, int> footerTexts[] = {{"FootCompany", 921053}, {"FootIndirizzo", 921054},
                                                           {"FootCity", 921055},    {"FootTelefono", 921056},
                                                           {"FootFax", 921057},     {"FootEMail", 921058}};
    constexpr std::pair<PageMargin, int> marginTexts[] = {
        {kTopMargin, 921060}, {kBottomMargin, 921061}, {kLeftMargin, 921062}, {kRightMargin, 921063}};

    Form& footer = *new Form(m_binder, kFooter);
    // The assignment yields the map's own element, so the field edits m_footer and not a temporary
    // string.
    for (const auto& [name, text] : footerTexts)
        footer.Text(name, TextId{text}, m_footer[name] = GetProfileString("Options", name));
    // A brand's own lines take their place.
    m_binder.Show(&footer).VisibleIf([] { return GetConfigInt("CFGBRAND") != 1; });

    Form& margins = *new Form(m_binder, kMargins);
    for (const auto& [margin, text] : marginTexts) {
        // The standard margin applies where the profile has no entry. The reference again points
        // into a map, so it stays valid while the other margins are added.
        int& points = m_margins[margin.name] = GetProfileInt("Options", margin.name, margin.standard);
        margins.Number(margin.name, TextId{text}, points, "pt").Range(0, PageMargin::kWidest);
    }
    return MakePage(VBox({footer, margins, kStretch}));
}

// The table lists the currencies and the form edits the chosen one. Both read m_currencies, so
// changing m_chosenCurrency is enough to move the form to another entry.
QWidget* CConfigSheet::MakeCurrenciesPage()
{
    auto* table =
        new ResultTable("currencies", {{kCurrencyName}, {kCurrencySymbol}, {kCurrencyRate, "", kRateDecimals}});
    m_binder.Show(table, [this, table] {
        std::vector<ResultTable::Line> lines;
        for (const Currency& currency : m_currencies)
            lines.push_back({{currency.name, currency.symbol, currency.rate}});
        table->SetRows(lines, m_chosenCurrency);
    });
    // The lines are built in the order of m_currencies, so the row number serves directly as the
    // index.
    connect(table, &ResultTable::RowChosen, this,
            [this](int row) { m_binder.UserChange([&] { m_chosenCurrency = row; }); });

    // Makes a field for one member of whichever currency is chosen when the field is read or
    // written. The index is looked up at each access and not captured: with m_chosenCurrency at 2,
    // the rate field works on m_currencies[2].rate.
    const auto chosen = [this]<class T>(T Currency::*member) {
        return Field<T>([this, member] { return m_currencies[m_chosenCurrency].*member; },
                        [this, member](const T& value) {
                            m_currencies[m_chosenCurrency].*member = value;
                            // Without this flag OnOK would neither check nor save the currencies.
                            m_currenciesEdited = true;
                        });
    };
    Form& form = *new Form(m_binder);
    form.Text("currencyName", kCurrencyName, chosen(&Currency::name)).MaxLength(kCurrencyNameLength);
    form.Text("currencySymbol", kCurrencySymbol, chosen(&Currency::symbol)).MaxLength(kCurrencySymbolLength);
    // The euro keeps its rate, though its name and symbol can be edited.
    form.Number("currencyRate", kCurrencyRate, chosen(&Currency::rate), {}, kRateDecimals).EnabledIf([this] {
        return m_currencies[m_chosenCurrency].id != kEuro;
    });
    form.Button("newCurrency", kNewCurrency, "add", [this] { AddCurrency(); });
    // The cloud keeps the company's master copy of the rates.
    const auto connected = [] { return CloudManager().IsConnected(); };
    // Sends the list as it stands on the sheet, including edits that OK has not saved yet.
    form.Button("sendRates", kSendRates, "cloud",
                [this] { UploadCurrencies(CloudManager(), CDBOfferte(), m_currencies); })
        .EnabledIf(connected);
    form.Button("loadRates", kLoadRates, "cloud",
                [this] {
                    // The question comes first, and the second test is skipped if the user
                    // declines, so refusing leaves both the database and the sheet as they were.
                    if (!AskBeforeDestroying(UiText(kReplaceRates)) ||
                        !DownloadCurrencies(CloudManager(), CDBOfferte(), nullptr))
                        return;
                    // The download goes to the database and not to m_currencies, so the list is
                    // read again. The old index might lie beyond the end of the new list, hence
                    // the return to 0, and the edits that the flag stood for are gone.
                    m_binder.UserChange([this] {
                        m_currencies = LoadCurrencies();
                        m_chosenCurrency = 0;
                        m_currenciesEdited = false;
                    });
                })
        .EnabledIf(connected);
    return MakePage(HBox({{table, 1}, VBox({form, kStretch})}));
}

void CConfigSheet::AddCurrency()
{
    // The new id is one above the last entry's id or kEuro, whichever is greater, so it never
    // equals kEuro, whose rate is locked. After a last id of 7, with kEuro below that, it is 8.
    // Only the last entry is looked at, so the id is unique only while that entry has the highest
    // one.
    m_currencies.push_back({.id = std::max(m_currencies.back().id, kEuro) + 1, .name = {}, .symbol = {}});
    m_chosenCurrency = static_cast<int>(m_currencies.size()) - 1;
    m_currenciesEdited = true;
    findChild<QWidget*>("currencyName")->setFocus();
}

/// The agencies that the lists of offers offer, which the cloud's branches replace.
QWidget* CConfigSheet::MakeBranchesPage()
{
    auto* table = new ResultTable("agencies", {{kAgencyCode}, {kAgencyName}});
    // The button's action keeps a copy of this function after the method has returned, so the
    // table's pointer is captured by value.
    const auto show = [table] {
        std::vector<ResultTable::Line> lines;
        for (const Row& row : CDBMacchine().OpenQuery("SELECT CODAGENZIA, AGENZIA FROM [AGENZIE] ORDER BY IDAGENZIA"))
            lines.push_back({{row.Text("CODAGENZIA"), row.Text("AGENZIA")}});
        table->SetRows(lines);
    };
    // This table is not shown through the binder, so it is filled by hand, here and again after a
    // replacement.
    show();
    Form& form = *new Form(m_binder);
    form.Button("loadBranches", kLoadRates, "cloud",
                [show] {
                    // The agencies are replaced at once, without waiting for OK, and the table is
                    // read again only if that succeeded.
                    if (AskBeforeDestroying(UiText(kReplaceAgencies)) &&
                        ReplaceAgenciesByBranches(CloudManager(), CDBMacchine()))
                        show();
                })
        .EnabledIf([] { return CloudManager().IsConnected(); });
    return MakePage(HBox({{table, 1}, VBox({form, kStretch})}));
}

QWidget* CConfigSheet::MakeDealerPage()
{
    Form& form = *new Form(m_binder);
    form.Number("hourlyRate", kHourlyRate, m_hourlyRate, "€/h", 2).Range(0, 10000);
    // The range starts at the smallest step that three decimals can show, which keeps the factor
    // above zero.
    form.Number("listPriceFactor", kListPriceFactor, m_listPriceFactor, {}, 3).Range(0.001, 100);
    return MakePage(VBox({form, kStretch}));
}

// Returns the first objection found and stores nothing.
QString CConfigSheet::Objection() const
{
    if (m_userName.trimmed().isEmpty())
        return UiText(kUserNameNeeded);
    // An untouched list is not checked, so the blank entry that the constructor may have added
    // does not stand in the way of OK.
    if (m_currenciesEdited && !std::ranges::all_of(m_currencies, IsComplete))
        return UiText(kCurrencyIncomplete);
    for (const auto& [folder, path] : m_folders) {
        // A folder left as it was is neither checked nor created, so trouble with a folder already
        // in use does not keep the user from changing other options.
        if (path == FolderPath(folder))
            continue;
        if (const QString objection = ObjectionToFolder(folder, path); !objection.isEmpty())
            return objection;
    }
    return {};
}

// Writes everything except the currencies and checks nothing itself, so it must run after
// Objection has found no fault.
void CConfigSheet::StoreProfile() const
{
    WriteProfileString("Options", "UserName", m_userName.trimmed());
    WriteProfileString("Options", "Language", m_interfaceLanguage.GetSelectedText());
    WriteProfileString("Options", "StampaLang", m_printLanguage.GetSelectedText());
    WriteProfileInt("Options", "IDUM", m_airFlowUnit);
    for (const auto& [folder, path] : m_folders) {
        // Only a path that differs from the one in use is set.
        if (path != FolderPath(folder))
            SetFolderPath(folder, path);
    }
    for (const auto& [name, text] : m_footer)
        WriteProfileString("Options", name, text.trimmed());
    for (const auto& [name, points] : m_margins)
        WriteProfileInt("Options", name, points);
    if (IsDealerMode())
        SetDealerRates(m_hourlyRate, m_listPriceFactor);
}

bool CConfigSheet::OnOK()
{
    if (const QString objection = Objection(); !objection.isEmpty()) {
        ShowWarning(objection);
        return false;
    }
    // Saving the currencies can fail, so it comes before the profile is written: on failure OK is
    // refused and the profile is still unchanged.
    if (m_currenciesEdited && !SaveCurrencies(m_currencies))
        return false;
    StoreProfile();
    // These two follow StoreProfile, so that the newly chosen interface language is already in the
    // profile when they run.
    LoadLanguages();
    TranslateToolkit();
    return true;
}

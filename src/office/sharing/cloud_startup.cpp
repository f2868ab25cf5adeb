/*
 * Connects the program to the store at start-up and moves exchange rates and branches between the
 * store and the local databases. A version number ties the rates together: UploadCurrencies()
 * raises it in the store once the rates are sent, and DownloadCurrencies() copies it to the
 * profile once they are written, so ConnectToCloud() takes a difference as a reason to offer a
 * reload. Both downloads collect the rows in memory before they empty the local table within a
 * transaction.
 */
#include "office/sharing/cloud_startup.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/product.h"
#include "core/profile.h"
#include "core/texts.h"
#include "model/offer/offer.h"
#include "office/sharing/cloud_manager.h"

#include <QVersionNumber>

namespace {

constexpr int kThisProgram = 1;
constexpr TextId kNewerProgram{937000};
constexpr TextId kReloadRates{937001};
constexpr TextId kRatesNotLoaded{937002};
constexpr TextId kRatesSent{937011};
constexpr TextId kRatesNotSent{937012};
constexpr TextId kBranchesNotLoaded{937016};

/// The currency version of the rates that this installation holds.
int LocalCurrencyVersion()
{
    return GetProfileInt("Settings", "VersionValuta", 0);
}

} // namespace

void ConnectToCloud(CCloudManager& manager)
{
    manager.Initialize();
    // The version record lies under the company's key, so the company must be set before the read
    // below, which otherwise answers -1.
    manager.SetCompany(GetConfigInt("COMPANY"));
    WriteLog(manager.IsConnected() ? "Cloud connected" : "Cloud not connected");
    infoApplication program;
    if (manager.ReadApplicationVersion(kThisProgram, program) != 1)
        return;
    const QVersionNumber cloud = QVersionNumber::fromString(program.version);
    // A text without a leading number, such as the default "N.A.", parses to a null version and
    // raises no message. Versions compare by segment, so 1.10 is newer than 1.9.
    if (!cloud.isNull() && cloud > QVersionNumber::fromString(ProgramVersion()))
        ShowInformation(Format(UiText(kNewerProgram), program.version, program.setupAddress));
    // Any difference leads to the question, whichever number is higher. No offer is passed along
    // to take the new rate.
    if (program.currencyVersion != LocalCurrencyVersion() && AskYesNo(UiText(kReloadRates)))
        DownloadCurrencies(manager, CDBOfferte(), nullptr);
}

bool UploadCurrencies(CCloudManager& manager, CDBCmdBase& archive, const std::vector<Currency>& currencies)
{
    // DownloadCurrencies() cuts to the same lengths. A name of 12 characters loses its last two.
    constexpr int kSymbolLength = 3;
    constexpr int kNameLength = 10;
    constexpr int kDescriptionLength = 255;
    for (const Currency& currency : currencies) {
        // The caller's currencies supply the rest of the record; the description is looked up in
        // the archive by id.
        const QString description =
            archive.QueryRow("SELECT DESCRIZIONE FROM [VALUTE] WHERE IDVALUTA = ?", {currency.id}).Text("DESCRIZIONE");
        const infoCurrency record{Format("%05d", currency.id),         currency.id,
                                  currency.symbol.left(kSymbolLength), currency.rate,
                                  currency.name.left(kNameLength),     description.left(kDescriptionLength)};
        // A failure ends the upload before the version is raised, so other installations are not
        // told of new rates. Currencies already sent stay in the store.
        if (!manager.SaveCurrency(record)) {
            ShowError(UiText(kRatesNotSent) + "\n" + manager.LastError().trimmed());
            return false;
        }
    }
    infoApplication program;
    // Where the store has no record yet, the version stays 0, becomes 1 below, and
    // WriteCurrencyVersion() inserts the record.
    manager.ReadApplicationVersion(kThisProgram, program);
    ++program.currencyVersion;
    if (!manager.WriteCurrencyVersion(kThisProgram, program)) {
        ShowError(UiText(kRatesNotSent) + "\n" + manager.LastError().trimmed());
        return false;
    }
    // The profile follows only after the store took the number, so this installation does not
    // claim a version that the store refused.
    WriteProfileInt("Settings", "VersionValuta", program.currencyVersion);
    ShowInformation(UiText(kRatesSent));
    return true;
}

bool DownloadCurrencies(CCloudManager& manager, CDBCmdBase& archive, COffer* open)
{
    const int count = manager.QueryCurrencies();
    // Zero, which also stands for no company set, ends without a message; only a negative count is
    // an error.
    if (count <= 0) {
        if (count < 0)
            ShowError(UiText(kRatesNotLoaded) + "\n" + manager.LastError().trimmed());
        return false;
    }
    std::vector<infoCurrency> currencies(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        if (!manager.GetCurrency(i, currencies[static_cast<size_t>(i)])) {
            ShowError(UiText(kRatesNotLoaded) + "\n" + manager.LastError().trimmed());
            return false;
        }

    Transaction transaction(archive);
    // Once a statement fails, written stays false, the remaining inserts are skipped and Commit()
    // is not called.
    bool written = transaction.IsActive() && archive.ExecuteSQL("DELETE FROM [VALUTE]");
    for (const infoCurrency& currency : currencies)
        written = written && archive.ExecuteSQL("INSERT INTO [VALUTE] (IDVALUTA, SIGLA, CAMBIO, NOME, DESCRIZIONE) "
                                                "VALUES (?, ?, ?, ?, ?)",
                                                {currency.id, currency.symbol.left(3), currency.rate,
                                                 currency.name.left(10), currency.description.left(255)});
    if (!written || !transaction.Commit()) {
        ShowError(UiText(kRatesNotLoaded) + "\n" + archive.LastError());
        return false;
    }
    infoApplication program;
    // If this read fails the rates stay, but the profile keeps its old number, so a later start
    // can offer the reload again.
    if (manager.ReadApplicationVersion(kThisProgram, program) == 1)
        WriteProfileInt("Settings", "VersionValuta", program.currencyVersion);
    // An offer whose currency is not among the downloaded ones keeps its rate.
    if (open)
        for (const infoCurrency& currency : currencies)
            if (currency.id == open->unit.IDValuta)
                open->unit.cambio = currency.rate;
    return true;
}

bool ReplaceAgenciesByBranches(CCloudManager& manager, CDBCmdBase& catalogue)
{
    const int count = manager.QueryBranches();
    // A failed query gives -1, which as a size_t would be an enormous size; max() makes it 0, and
    // the loop below does not run.
    std::vector<infoBranch> branches(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        if (!manager.GetBranch(i, branches[static_cast<size_t>(i)])) {
            ShowError(UiText(kBranchesNotLoaded) + "\n" + manager.LastError().trimmed());
            return false;
        }
    if (count <= 0) {
        if (count < 0)
            ShowError(UiText(kBranchesNotLoaded) + "\n" + manager.LastError().trimmed());
        return false;
    }
    Transaction transaction(catalogue);
    bool written = transaction.IsActive() && catalogue.ExecuteSQL("DELETE FROM [AGENZIE]");
    // Ids follow the order of the query, the first branch getting 0 + 1 = 1, so a branch can get
    // another id when the list changes.
    for (size_t i = 0; i < branches.size(); ++i)
        written = written && catalogue.ExecuteSQL("INSERT INTO [AGENZIE] (IDAGENZIA, AGENZIA, CODAGENZIA, COMPANY) "
                                                  "VALUES (?, ?, ?, ?)",
                                                  {static_cast<int>(i) + 1, branches[i].customer, branches[i].agency,
                                                   GetConfigInt("COMPANY")});
    // The store's part is over by now, so the error shown is the catalogue's, not the manager's.
    if (!written || !transaction.Commit()) {
        ShowError(UiText(kBranchesNotLoaded) + "\n" + catalogue.LastError());
        return false;
    }
    return true;
}

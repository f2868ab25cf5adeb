/*
 * Moves offers, rates and branches between offices through the store and checks what ends up in
 * the local databases. One manager serves the office that shares and the other serves the offices
 * that list and take, while the profile says which user is at work. Both work on the same local
 * database, so the copy shared and the copy fetched can lie side by side in OFFERTE. A typical
 * path is import, share, list, fetch, open and give back, and each step needs the keys that the
 * one before it returned.
 */
#include "azurite_server.h"

#include "core/database.h"
#include "core/paths.h"
#include "core/profile.h"
#include "model/offer/document.h"
#include "office/sharing/cloud_credentials.h"
#include "office/sharing/cloud_manager.h"
#include "office/sharing/cloud_startup.h"
#include "office/sharing/remote_copies.h"
#include "office/sharing/remote_fetch.h"
#include "office/sharing/remote_project_list.h"
#include "office/sharing/remote_update.h"
#include "support/files.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <QDir>

namespace {

/// This installation, as two offices in turn: the profile's user and agency say which is working.
class RemoteFetchTest : public SampleTest {
protected:
    // Both managers are set to the same account and company, so each sees the entities that the
    // other writes.
    RemoteFetchTest()
    {
        SetConfigValue("REMOTEPROJECT", 1);
        manager.Initialize(server.Account());
        manager.SetCompany(1);
        other.Initialize(server.Account());
        other.SetCompany(1);
    }

    static void WorkAs(int user, const QString& agency)
    {
        // This changes the profile alone and leaves the managers as they are, which lets one
        // manager act for users 21 and 31 in turn.
        WriteProfileInt("Options", "IDUTENTE", user);
        WriteProfileString("Options", "AGENZIA", agency);
    }

    /// The offer of the sample that the first office shares.
    int ShareSampleOffer()
    {
        WorkAs(11, "0010");
        const int id = ImportSampleOffer(document, kSupplyUnitOffer);
        // The job works on the offer open in the document, which the import has just loaded. It
        // leaves that offer open, so its header can still be compared with the listed entity
        // afterwards.
        EXPECT_TRUE(RunCloudJobNow(manager, document.Offer(), CloudJob::Share)) << manager.LastError().toStdString();
        EXPECT_EQ(document.Offer().header.EXPORT, 2);
        return id;
    }

    /// The one entity of the first office's offer, as another office lists it.
    infoRemoteOffer Listed()
    {
        // Exactly one entity must be there. A failed check does not stop the helper, which then
        // returns a record with default values.
        EXPECT_EQ(other.QueryRemoteOffers("0010", 11, -1, false, 0, {}, {}), 1) << other.LastError().toStdString();
        infoRemoteOffer offer;
        EXPECT_TRUE(other.GetRemoteOffer(0, offer));
        return offer;
    }

    static PickedRemoteOffer Pick(const infoRemoteOffer& offer)
    {
        // The values fill the record by position, so their order has to follow the order in which
        // its fields are declared.
        return {offer.rowKey, offer.blobName, offer.revision, offer.agency, offer.year,
                offer.number, offer.offerId,  offer.user,     offer.shared};
    }

    // Gives no revision when asked for one. It suits fetches that must succeed, or be refused,
    // without needing an answer.
    static std::optional<QString> NoRevision(const QString&, const QString&) { return std::nullopt; }

    AzuriteServer server;
    CCloudManager manager;
    CCloudManager other;
    CZELDoc document;
};

} // namespace

TEST_F(RemoteFetchTest, AnotherOfficeTakesImportsAndGivesBackASharedOffer)
{
    const int sharedId = ShareSampleOffer();
    const infoRemoteOffer shared = Listed();
    EXPECT_EQ(shared.shared, kSharedFree);
    EXPECT_EQ(shared.offerId, sharedId);
    EXPECT_GT(shared.total, 0);
    EXPECT_EQ(shared.customer, document.Offer().header.Cliente);

    WorkAs(21, "0020");
    // The fetch returns the id of the new local offer, or -1 when it was refused or failed; the
    // messages shown in that case are printed with the failure.
    const int fetchedId = FetchRemoteProject(other, document.Offer(), Pick(shared), NoRevision);
    ASSERT_NE(fetchedId, -1) << messages.Take().join("\n").toStdString();
    // BLOBNAME holds the entity's row key here, not the name of the blob. It links the local copy
    // to its entity, and the offer later goes back under the same key.
    const Row row = CDBOfferte().QueryRow(
        "SELECT LOCKED, BLOBNAME, REMOTEANNO, REMOTEPROGR FROM OFFERTE WHERE IDOFFER = ?", {fetchedId});
    EXPECT_EQ(row.Int("LOCKED"), 11) << "the offer is held for the office that shared it";
    EXPECT_EQ(row.Text("BLOBNAME"), shared.rowKey);
    EXPECT_EQ(Listed().shared, 21) << "the first office sees it taken";

    // A third office cannot take it any more.
    WorkAs(31, "0030");
    // The record picked was listed before the offer was taken and still says that it is free, so
    // the refusal has to come from the store's present state.
    messages.Expect("locked by another user");
    EXPECT_EQ(FetchRemoteProject(other, document.Offer(), Pick(shared), NoRevision), -1);

    WorkAs(21, "0020");
    // Giving back acts on the open offer, so the fetched one is opened first. The profile has to
    // be user 21 again, the one who holds it.
    ASSERT_TRUE(document.Editor().OpenOffer(fetchedId));
    ASSERT_TRUE(RunCloudJobNow(other, document.Offer(), CloudJob::GiveBack)) << other.LastError().toStdString();
    const infoRemoteOffer back = Listed();
    EXPECT_EQ(back.rowKey, shared.rowKey) << "given back under the keys it came with";
    EXPECT_EQ(back.shared, kSharedFree);

    // The first office takes it home: it replaces the copy kept there, under its number, and asks no revision.
    WorkAs(11, "0010");
    // The row is read before the fetch because the fetch replaces it. Its year, number and
    // revision are what the copy coming home must still have.
    const Row before =
        CDBOfferte().QueryRow("SELECT ANNO, PROGR, REVISIONE FROM OFFERTE WHERE IDOFFER = ?", {sharedId});
    const auto askNothing = [](const QString&, const QString&) -> std::optional<QString> {
        ADD_FAILURE() << "a revision was asked";
        return std::nullopt;
    };
    const int homeId = FetchRemoteProject(manager, document.Offer(), Pick(back), askNothing);
    ASSERT_NE(homeId, -1) << messages.Take().join("\n").toStdString();
    const Rows copies =
        CDBOfferte().OpenQuery("SELECT IDOFFER, REVISIONE, LOCKED, EXPORT FROM OFFERTE WHERE ANNO = ? AND PROGR = ?",
                               {before.Int("ANNO"), before.Int("PROGR")});
    ASSERT_EQ(copies.size(), 1) << "one offer of its number";
    EXPECT_EQ(copies[0].Int("IDOFFER"), homeId);
    EXPECT_EQ(copies[0].Text("REVISIONE"), before.Text("REVISIONE"));
    // The copy is the office's own again: it is no longer held for anyone, and nothing is left to
    // share.
    EXPECT_EQ(copies[0].Int("LOCKED"), kOwnOffer);
    EXPECT_EQ(copies[0].Int("EXPORT"), export_state::kNothingToShare);
    EXPECT_EQ(other.QueryRemoteOffers("0010", 11, -1, false, 0, {}, {}), 0) << "the entity of the copy that went";
}

TEST_F(RemoteFetchTest, AnOfficeFetchingItsOwnPrivateCopyMakesANewRevisionOfTheLocalOneProposingItsRevision)
{
    WorkAs(11, "0010");
    const int id = ImportSampleOffer(document, kSupplyUnitOffer);
    // The revision is emptied directly in the database, so the offer is opened again afterwards;
    // the document loaded by the import would still have the earlier value.
    Edit(CDBOfferte(), QString("UPDATE OFFERTE SET REVISIONE = '' WHERE IDOFFER = %1").arg(id));
    ASSERT_TRUE(document.Editor().OpenOffer(id));
    ASSERT_TRUE(RunCloudJobNow(manager, document.Offer(), CloudJob::Upload)) << manager.LastError().toStdString();
    const infoRemoteOffer copy = Listed();
    EXPECT_EQ(copy.shared, kPrivateCopy);
    EXPECT_EQ(copy.revision, "0") << "the cloud writes an empty revision so";

    QStringList asked;
    messages.Expect("ha già una copia locale");
    const int revisionId =
        FetchRemoteProject(manager, document.Offer(), Pick(copy), [&](const QString& local, const QString& shared) {
            // The callback gets the local revision first and the store's second. Here they are ""
            // and "0", two spellings of the same empty revision, and the answer "1" becomes the
            // revision of the new local offer.
            asked << local << shared;
            return std::optional<QString>("1");
        });
    ASSERT_NE(revisionId, -1) << messages.Take().join("\n").toStdString();
    EXPECT_EQ(asked, QStringList({"", "0"})) << "the local copy's revision is proposed";
    EXPECT_EQ(CDBOfferte().QueryRow("SELECT REVISIONE FROM OFFERTE WHERE IDOFFER = ?", {revisionId}).Text("REVISIONE"),
              "1");
}

TEST_F(RemoteFetchTest, TheListPicksByRowKeyAndRefusesAnOfferTakenSince)
{
    ShareSampleOffer();
    WorkAs(21, "0020");
    RemoteProjectList list(other);
    ASSERT_TRUE(list.FromBranches());
    // Index 1 is agency 0010, the office that shared the sample, and choosing it also loads its
    // two users.
    list.ChangeAgency(1);
    ASSERT_EQ(list.CurrentAgency(), "0010");
    EXPECT_EQ(list.Users().size(), 2u);
    // Year -1, number 0, user -1 and empty texts set no limit; only sharedOnly narrows the list,
    // to offers that are free to take.
    ASSERT_TRUE(list.Load({.year = -1, .number = 0, .sharedOnly = true, .reference = {}, .customer = {}, .user = -1}));
    ASSERT_EQ(list.Lines().size(), 1u);
    EXPECT_GT(list.Total(), 0);

    // The lock is set through the other manager after the list was loaded, so the line in the list
    // is out of date. Check must ask the store again, which is how it can answer TakenSince.
    ASSERT_TRUE(manager.LockRemoteOffer(list.Lines()[0].offer.rowKey, 31)) << "taken by another user meanwhile";
    PickedRemoteOffer picked;
    EXPECT_EQ(list.Check(0, picked), RemoteProjectList::Pick::TakenSince);
    // Withdrawing clears the lock and leaves a private copy, which can be picked again from the
    // same loaded line.
    ASSERT_TRUE(manager.WithdrawRemoteOffer(list.Lines()[0].offer.rowKey));
    EXPECT_EQ(list.Check(0, picked), RemoteProjectList::Pick::Picked);
    EXPECT_EQ(picked.rowKey, list.Lines()[0].offer.rowKey);
    // The list has one line, so row 5 does not exist and is refused rather than reported as taken.
    EXPECT_EQ(list.Check(5, picked), RemoteProjectList::Pick::Refused);
}

TEST_F(RemoteFetchTest, TheUpdateSendsTheUnexportedOffersOfThePeriodAndLeavesTheOpenOneAsItWas)
{
    WorkAs(11, "0010");
    const int first = ImportSampleOffer(document, kSupplyUnitOffer);
    const int second = ImportSampleOffer(document, kReferenceUnitOffer);
    // The day is read once, so the dates written to the offers and the period asked for agree even
    // if midnight passes during the test.
    const QDate today = QDate::currentDate();
    // All offers get user 11, EXPORT 0 and today's date, so that the sample's own values cannot
    // keep them out of the period.
    Edit(CDBOfferte(),
         QString("UPDATE OFFERTE SET CODUTENTE = 11, EXPORT = 0, DataOfferta = '%1'").arg(today.toString(Qt::ISODate)));
    Edit(CDBOfferte(), QString("UPDATE OFFERTE SET LOCKED = 12 WHERE IDOFFER = %1").arg(first));
    // The update works through the same document, so the header is copied first. The comparison
    // afterwards shows that the offer open before is open again with the same values.
    const OfferHeader open = document.Offer().header;

    EXPECT_EQ(CountUnexportedOffers(document.Offer(), today.addDays(-60), today), 2);
    EXPECT_EQ(UpdateRemoteOffers(manager, document.Offer(), today.addDays(-60), today), 1) << "the locked one stays";
    EXPECT_EQ(document.Offer().header, open);
    EXPECT_EQ(CDBOfferte().QueryRow("SELECT EXPORT FROM OFFERTE WHERE IDOFFER = ?", {second}).Int("EXPORT"), 1);
    EXPECT_EQ(other.QueryRemoteOffers("0010", 11, -1, false, 0, {}, {}), 1);
    // The count includes the locked offer although the update passes over it, so it falls from 2
    // to 1 and not to 0.
    EXPECT_EQ(CountUnexportedOffers(document.Offer(), today.addDays(-60), today), 1);
}

TEST_F(RemoteFetchTest, RatesSentByOneOfficeReplaceAnothersAndTellItTheirVersion)
{
    std::vector<Currency> rates = LoadCurrencies();
    ASSERT_FALSE(rates.empty());
    // Four decimals are given on purpose: 0.9346 must come back as 0.935 after the trip through
    // the store.
    rates.front().rate = 0.9346;
    messages.Expect("inviati al cloud");
    ASSERT_TRUE(UploadCurrencies(manager, CDBOfferte(), rates));
    const int version = GetProfileInt("Settings", "VersionValuta");
    EXPECT_EQ(version, 2) << "one above the seeded version";

    Edit(CDBOfferte(), "INSERT INTO [VALUTE] (IDVALUTA, SIGLA, CAMBIO, NOME) VALUES (77, 'XX', 3, 'LOCAL')");
    // Version 0 and a currency that only this database has make it look like an office that has
    // not seen the new rates. The download must remove currency 77 and bring the version up to 2.
    WriteProfileInt("Settings", "VersionValuta", 0);
    ASSERT_TRUE(DownloadCurrencies(other, CDBOfferte(), nullptr));
    EXPECT_FALSE(FindCurrency(77)) << "the cloud's table is the master copy";
    ASSERT_TRUE(FindCurrency(rates.front().id));
    EXPECT_DOUBLE_EQ(FindCurrency(rates.front().id)->rate, 0.935) << "rates travel with three decimals";
    EXPECT_EQ(FindCurrency(kEuro)->symbol, "€");
    EXPECT_EQ(GetProfileInt("Settings", "VersionValuta"), version);
}

TEST_F(RemoteFetchTest, TheCloudsBranchesReplaceTheAgencies)
{
    // The five seeded branches take the place of the table's rows and are numbered from 1 in their
    // order, so the row at index 1 has IDAGENZIA 2.
    ASSERT_TRUE(ReplaceAgenciesByBranches(other, CDBMacchine()));
    const Rows agencies = CDBMacchine().OpenQuery("SELECT * FROM [AGENZIE] ORDER BY IDAGENZIA");
    ASSERT_EQ(agencies.size(), 5);
    EXPECT_EQ(agencies[1].Int("IDAGENZIA"), 2);
    EXPECT_EQ(agencies[1].Text("CODAGENZIA"), "0010");
    EXPECT_EQ(agencies[1].Text("AGENZIA"), "Agenzia Nord-Ovest");
}

TEST_F(RemoteFetchTest, TheAccountComesFromItsFileElseFromTheSecretStoreAndNeverLiesInTheClear)
{
    const QString file = InstallationFolder() + kCredentialsFile;
    // With neither a file nor a stored account the result is empty, and the later steps start from
    // this state.
    EXPECT_FALSE(ReadCloudCredentials(file)) << "no account: never connected";

    QString error;
    // There is still no credentials file at this point, so the account read next can only come
    // from the secret store.
    ASSERT_TRUE(StoreCloudAccount("officeaccount", kAzuriteKey, &error)) << error.toStdString();
    auto account = ReadCloudCredentials(file);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->name, "officeaccount");
    // The key is written as base64 text and returned as the decoded bytes. The endpoint is derived
    // from the account's name.
    EXPECT_EQ(account->key, QByteArray::fromBase64(kAzuriteKey));
    EXPECT_EQ(account->tableEndpoint, QUrl("https://officeaccount.table.core.windows.net"));

    // The rights of a new file depend on the umask in force when it is created, so this object has
    // to exist before the file is written.
    const UsualUmask usual;
    ASSERT_TRUE(WriteCloudCredentials(file, "fileaccount", kAzuriteKey));
    EXPECT_FALSE(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther))
        << "only its user reads the key";
    // Both sources now have an account, and the name shows that the file goes before the secret
    // store.
    account = ReadCloudCredentials(file);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->name, "fileaccount");
    // Every file directly in the installation folder is searched for the first 20 characters of
    // the key's text, so a copy left in some other file there would be found as well as one in the
    // credentials file.
    for (const QFileInfo& stored : QDir(InstallationFolder()).entryInfoList(QDir::Files)) {
        QFile content(stored.filePath());
        ASSERT_TRUE(content.open(QIODevice::ReadOnly));
        EXPECT_FALSE(content.readAll().contains(QByteArray(kAzuriteKey).left(20))) << stored.fileName().toStdString();
    }
}

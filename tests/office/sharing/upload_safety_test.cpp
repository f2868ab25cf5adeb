// A program killed while it uploads a shared offer leaves the store with a whole offer: the listing and the file of
// the old version or of the new, never a part of one nor the listing of one with the file of the other. The uploading
// program is this test program again, started with the variables below against the test's server.

#include "cloud_fixture.h"
#include "office/sharing/cloud_tables.h"
#include "office/sharing/storage/blob_client.h"
#include "support/started_program.h"

#include <QElapsedTimer>
#include <QThread>

#include <random>

namespace {

// Read by the uploading program.
constexpr char kBlobVariable[] = "ZELNOR_UPLOAD_BLOB";   ///< the server's blob endpoint
constexpr char kTableVariable[] = "ZELNOR_UPLOAD_TABLE"; ///< its table endpoint
constexpr char kFileVariable[] = "ZELNOR_UPLOAD_FILE";   ///< a folder for the files it uploads
constexpr char kStopVariable[] = "ZELNOR_UPLOAD_STOP";   ///< a step of the upload at which it waits to be killed

/// An uploading program that is never killed gives up after this long, so that a fault cannot hang the test.
constexpr int kLongestRunMs = 60'000;
constexpr int kRounds = 6;
/// Large enough that the upload takes a while: the kill lands in it as often as not.
constexpr qsizetype kFileBytes = 8 << 20;

/// The offer that both versions are of, and the customer of each version: "A" or "B".
infoRemoteOffer SharedOffer(char version)
{
    infoRemoteOffer offer;
    offer.agency = "0010";
    offer.user = 11;
    offer.year = 2024;
    offer.number = 60;
    offer.offerId = 12;
    offer.customer = QString(QChar(version));
    offer.reference = "AHU 1";
    offer.units = 1;
    offer.date = QDateTime(QDate(2024, 5, 30), QTime(0, 0));
    offer.shared = kSharedFree;
    return offer;
}

/// A version's file: its letter throughout.
QByteArray VersionFile(char version)
{
    return QByteArray(kFileBytes, version);
}

} // namespace

TEST(UploadWriter, UploadsUntilKilled)
{
    if (qEnvironmentVariableIsEmpty(kBlobVariable))
        GTEST_SKIP() << "run by the upload safety test";
    const StorageAccount account{"devstoreaccount1", QByteArray::fromBase64(kAzuriteKey),
                                 QUrl(qEnvironmentVariable(kTableVariable)), QUrl(qEnvironmentVariable(kBlobVariable))};
    CCloudManager manager;
    manager.Initialize(account);
    ASSERT_TRUE(manager.SetCompany(1));
    const QString folder = qEnvironmentVariable(kFileVariable);
    const QByteArray stopAt = qgetenv(kStopVariable);
    manager.SetUploadStepObserver([&](const char* step) {
        if (stopAt == step) {
            TellWrote();
            QThread::msleep(kLongestRunMs);
        }
    });
    QElapsedTimer timer;
    timer.start();
    for (int done = 0; timer.elapsed() < kLongestRunMs; ++done) {
        const char version = done % 2 ? 'A' : 'B';
        const QString path = folder + "/" + version + ".zip";
        if (!QFile::exists(path)) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(VersionFile(version));
        }
        infoRemoteOffer offer = SharedOffer(version);
        ASSERT_TRUE(manager.UploadRemoteOffer(offer, path)) << manager.LastError().toStdString();
        TellWrote();
    }
}

class UploadSafety : public CloudTest {
protected:
    /// Starts the uploading program and kills it in the middle of an upload: at its step `stopAt`, or wherever the
    /// kill lands when that is empty.
    bool KillUploading(const QString& stopAt)
    {
        return KillWhileWriting({{kBlobVariable, server.Account().blobEndpoint.toString()},
                                 {kTableVariable, server.Account().tableEndpoint.toString()},
                                 {kFileVariable, files.path()},
                                 {kStopVariable, stopAt}},
                                "UploadWriter.*", random, 800, kLongestRunMs);
    }

    /// The store lists version A or B, and the file that it names is that version whole.
    void ExpectOneWholeVersion()
    {
        ASSERT_EQ(second.QueryRemoteOffers("0010", 11, 2024, false, 60, {}, {}), 1);
        infoRemoteOffer listed;
        ASSERT_TRUE(second.GetRemoteOffer(0, listed));
        ASSERT_TRUE(listed.customer == "A" || listed.customer == "B") << listed.customer.toStdString();
        const QString downloaded = files.filePath("downloaded.zip");
        ASSERT_TRUE(second.DownloadRemoteOffer(downloaded, listed.blobName)) << second.LastError().toStdString();
        QFile file(downloaded);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_TRUE(content == VersionFile(listed.customer.front().toLatin1()))
            << "listed " << listed.customer.toStdString() << ", file of " << content.size() << " bytes starting with "
            << content.left(1).toStdString() << ": not the listed version whole";

        // An installation that reads the file under the row key finds one version whole too: the listed one, or,
        // where the kill came between the listing and that file, the one before.
        QByteArray underRowKey;
        ASSERT_FALSE(
            BlobClient(server.Account()).Get(kOffersContainerPrefix + second.CompanyKey(), listed.rowKey, underRowKey));
        EXPECT_TRUE(underRowKey == VersionFile('A') || underRowKey == VersionFile('B'))
            << "under the row key a file of " << underRowKey.size() << " bytes starting with "
            << underRowKey.left(1).toStdString();
    }

    std::mt19937 random{37};
};

TEST_F(UploadSafety, AProgramKilledWhileUploadingLeavesTheOldSharedOfferOrTheNew)
{
    infoRemoteOffer first = SharedOffer('A');
    ASSERT_TRUE(this->first.UploadRemoteOffer(first, OfferFile("A.zip", VersionFile('A'))));
    // Between each two of the upload's writes, and then wherever the kill lands.
    for (const char* step : {"fetched", "blob", "entity", "row key"}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(KillUploading(step));
        ExpectOneWholeVersion();
    }
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(KillUploading({}));
        ExpectOneWholeVersion();
    }
}

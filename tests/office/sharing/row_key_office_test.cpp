// Another installation may keep a shared offer's file under the entity's row key alone, write without conditions and
// read the file by that key. It and this program read each other's shared offers; this program's races and broken
// uploads still lose no version.

#include "cloud_fixture.h"

#include "core/format.h"
#include "office/sharing/cloud_tables.h"
#include "office/sharing/storage/blob_client.h"
#include "office/sharing/storage/table_client.h"

#include <QFile>

namespace {

/// An office of such an installation, speaking to the store directly.
class RowKeyOffice {
public:
    RowKeyOffice(const StorageAccount& account, const QString& companyKey)
        : m_tables(account), m_blobs(account), m_companyKey(companyKey),
          m_container(kOffersContainerPrefix + companyKey)
    {
    }

    /// Its upload: the entity, created or replaced, naming the row key as its file, and the file under that key.
    void Share(const QString& rowKey, const QString& customer, const QByteArray& content) const
    {
        Entity entity{m_companyKey, rowKey, {}, {}};
        entity.Set("cliente", PropertyType::String, customer);
        entity.Set("riferimento", PropertyType::String, "AHU 1");
        entity.Set("totale", PropertyType::Double, "100.00");
        entity.Set("nmacchine", PropertyType::Int32, "1");
        entity.Set("dataoffer", PropertyType::DateTime, "2024-05-30T00:00:00Z");
        entity.Set("blobname", PropertyType::String, rowKey);
        entity.Set("revisione", PropertyType::String, "0");
        entity.Set("ordine", PropertyType::Int32, "0");
        entity.Set("shared", PropertyType::Int32, "0");
        entity.Set("OffertaS", PropertyType::String, {});
        Entity stored;
        const bool exists = !m_tables.Fetch(kOffersTable, m_companyKey, rowKey, stored);
        ASSERT_FALSE(exists ? m_tables.Update(kOffersTable, entity) : m_tables.Insert(kOffersTable, entity));
        ASSERT_FALSE(m_blobs.Put(m_container, rowKey, content));
    }

    /// Its download: "customer: content" of the listing and of the file under the row key.
    std::string Read(const QString& rowKey) const
    {
        Entity entity;
        QByteArray content;
        if (m_tables.Fetch(kOffersTable, m_companyKey, rowKey, entity) || m_blobs.Get(m_container, rowKey, content))
            return "(not found)";
        const EntityProperty* customer = entity.Find("cliente");
        return (customer ? customer->value : QString()).toStdString() + ": " + content.toStdString();
    }

private:
    TableClient m_tables;
    BlobClient m_blobs;
    QString m_companyKey;
    QString m_container;
};

class RowKeyOffices : public CloudTest {
protected:
    /// "customer: content" of what this program lists for the offer and of the file that it names.
    std::string ReadHere(CCloudManager& manager, int number)
    {
        infoRemoteOffer listed;
        if (manager.QueryRemoteOffers("0010", 11, 2024, false, number, {}, {}) != 1 ||
            !manager.GetRemoteOffer(0, listed))
            return "(not listed)";
        const QString download = files.filePath("downloaded.zip");
        if (!manager.DownloadRemoteOffer(download, listed.blobName))
            return listed.customer.toStdString() + ": (no file: " + manager.LastError().toStdString() + ")";
        QFile file(download);
        return listed.customer.toStdString() + ": " +
               (file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string());
    }

    infoRemoteOffer OfferOf(int number, const QString& customer)
    {
        infoRemoteOffer offer = Offer("0010", 11, 2024, number, 5);
        offer.customer = customer;
        return offer;
    }

    static QString RowKeyOf(int number) { return Format("0010%05d%04d%06d%07d", 11, 2024, number, 5); }

    RowKeyOffice other{server.Account(), first.CompanyKey()};
};

TEST_F(RowKeyOffices, EachReadsTheOffersThatTheOtherShares)
{
    // Shared here, then again: the other office reads each version under the row key.
    infoRemoteOffer ours = OfferOf(80, "Here");
    ASSERT_TRUE(first.UploadRemoteOffer(ours, OfferFile("a.zip", "ours, first"))) << first.LastError().toStdString();
    EXPECT_EQ(other.Read(RowKeyOf(80)), "Here: ours, first");
    ours.customer = "Here again";
    ASSERT_TRUE(first.UploadRemoteOffer(ours, OfferFile("b.zip", "ours, second")));
    EXPECT_EQ(other.Read(RowKeyOf(80)), "Here again: ours, second");

    // Shared there: listed and read here, also once it has replaced an offer shared here.
    other.Share(RowKeyOf(81), "There", "theirs");
    EXPECT_EQ(ReadHere(second, 81), "There: theirs");
    other.Share(RowKeyOf(80), "There too", "theirs over ours");
    EXPECT_EQ(ReadHere(second, 80), "There too: theirs over ours");

    // Shared here over theirs: the file under the row key is replaced, not removed.
    ours.customer = "Here last";
    ASSERT_TRUE(first.UploadRemoteOffer(ours, OfferFile("c.zip", "ours, last"))) << first.LastError().toStdString();
    EXPECT_EQ(other.Read(RowKeyOf(80)), "Here last: ours, last");
    EXPECT_EQ(ReadHere(second, 80), "Here last: ours, last");
}

TEST_F(RowKeyOffices, OfTwoUploadsAtOnceTheFileUnderTheRowKeyIsTheVersionListed)
{
    // The second office shares its version whole at each step of the first's upload: before the first's listing is
    // written, the first loses and is told; after it, the second's version is simply the later one.
    const struct {
        const char* at;
        bool firstLoses;
    } cases[] = {{"fetched", true}, {"blob", true}, {"entity", false}, {"row key", false}};
    int number = 90;
    for (const auto& [at, firstLoses] : cases) {
        SCOPED_TRACE(at);
        ++number;
        infoRemoteOffer before = OfferOf(number, "A");
        ASSERT_TRUE(first.UploadRemoteOffer(before, OfferFile("a.zip", "version A")));
        bool overtaken = false;
        first.SetUploadStepObserver([&](const char* step) {
            if (overtaken || QByteArray(step) != at)
                return;
            overtaken = true;
            infoRemoteOffer later = OfferOf(number, "C");
            EXPECT_TRUE(second.UploadRemoteOffer(later, OfferFile("c.zip", "version C")))
                << second.LastError().toStdString();
        });
        infoRemoteOffer mine = OfferOf(number, "B");
        EXPECT_EQ(first.UploadRemoteOffer(mine, OfferFile("b.zip", "version B")), !firstLoses)
            << first.LastError().toStdString();
        first.SetUploadStepObserver({});
        ASSERT_TRUE(overtaken);
        EXPECT_EQ(IsChangedMeanwhile(first.LastError()), firstLoses) << first.LastError().toStdString();

        const std::string listed = ReadHere(second, number);
        EXPECT_EQ(listed, "C: version C");
        EXPECT_EQ(other.Read(RowKeyOf(number)), listed);
    }
}

} // namespace

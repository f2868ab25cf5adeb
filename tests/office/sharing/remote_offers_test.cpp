/*
 * Follows shared offers through upload, listing, locking, withdrawal and deletion, with two
 * managers as two offices. An offer in the store is an entity, which holds the listed fields and
 * the state, and a blob with the zipped file, which the entity names. The later tests interrupt an
 * upload between its steps, by a step observer or by a value the service refuses, and check that
 * entity and file still belong together. The state is 0 for a free offer, -1 for a private copy,
 * and otherwise the user who took it.
 */
#include "cloud_fixture.h"

#include "office/sharing/cloud_tables.h"

#include <QFile>

#include <future>

namespace {

/// The offers of agency 0010 that the second installation lists, as "year/number shared".
QStringList Listed(CCloudManager& manager, int user, int year, bool sharedOnly, int number = 0,
                   const QString& reference = {}, const QString& customer = {})
{
    // The count is negative when the query fails, and the loop is then skipped. An offer 6 of 2024
    // that is a private copy gives "2024/6 -1".
    const int count = manager.QueryRemoteOffers("0010", user, year, sharedOnly, number, reference, customer);
    EXPECT_GE(count, 0) << manager.LastError().toStdString();
    QStringList listed;
    for (int i = 0; i < count; ++i) {
        infoRemoteOffer offer;
        EXPECT_TRUE(manager.GetRemoteOffer(i, offer));
        listed << QString("%1/%2 %3").arg(offer.year).arg(offer.number).arg(offer.shared);
    }
    return listed;
}

using Version = std::pair<std::string, std::string>; ///< the customer listed, and the content of its file

/// The customer that the store lists for offer 2024/`number` of user 11, and the content of the file that it names.
Version ListedVersion(CCloudManager& manager, int number, const QString& download)
{
    infoRemoteOffer listed;
    // A step that fails returns a text in place of the version, so that a failed comparison shows
    // whether the entity or its file was the trouble. The blob name is taken from the listing,
    // which ties the content to the entity that is listed.
    if (manager.QueryRemoteOffers("0010", 11, 2024, false, number, {}, {}) != 1 || !manager.GetRemoteOffer(0, listed))
        return {"(not listed)", {}};
    if (!manager.DownloadRemoteOffer(download, listed.blobName))
        return {listed.customer.toStdString(), "(no file: " + manager.LastError().toStdString() + ")"};
    QFile file(download);
    return {listed.customer.toStdString(), file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : ""};
}

} // namespace

TEST_F(CloudTest, ConnectsOnlyToAStoreThatListsTheSharedOffers)
{
    EXPECT_TRUE(first.IsConnected());

    // Only the table endpoint is changed, which is enough to keep the manager from connecting.
    StorageAccount elsewhere = server.Account();
    elsewhere.tableEndpoint.setPort(1); // nothing listens there
    CCloudManager unreachable;
    unreachable.Initialize(elsewhere);
    unreachable.SetCompany(1);
    EXPECT_FALSE(unreachable.IsConnected());
    EXPECT_THAT(unreachable.LastError().toStdString(), testing::HasSubstr("Host not found"));
    // A failed query gives -1, while the query below gives 0 and no error for an empty list, so
    // callers can tell the two apart.
    EXPECT_EQ(unreachable.QueryRemoteOffers("0010", -1, -1, false, 0, {}, {}), -1);
    EXPECT_EQ(unreachable.LastError(), "no Table");

    ASSERT_FALSE(TableClient(server.Account()).Delete(kOffersTable, "x", "y").code == -1);
    CCloudManager withoutCompany;
    withoutCompany.Initialize(server.Account());
    EXPECT_EQ(withoutCompany.QueryRemoteOffers("0010", -1, -1, false, 0, {}, {}), 0);
    EXPECT_EQ(withoutCompany.LastError(), "");
}

TEST_F(CloudTest, AnOfferSharedByOneOfficeIsTakenByOneOtherAndGivenBack)
{
    infoRemoteOffer shared = Offer("0010", 11, 2024, 17, 1234);
    ASSERT_TRUE(first.UploadRemoteOffer(shared, OfferFile("a.zip", "zipped offer"))) << first.LastError().toStdString();
    // The upload fills in the row key: agency "0010", user "00011", year "2024", number "000017"
    // and offer id "0001234", joined without separators.
    EXPECT_EQ(shared.rowKey, "00100001120240000170001234");

    ASSERT_EQ(second.QueryRemoteOffers("0010", -1, 2024, true, 0, {}, {}), 1);
    infoRemoteOffer listed;
    ASSERT_TRUE(second.GetRemoteOffer(0, listed));
    EXPECT_EQ(listed.customer, "Rossi & C");
    EXPECT_EQ(listed.total, 1234.5);
    EXPECT_EQ(listed.units, 2);
    // The record was sent with an empty revision, which the store keeps as "0".
    EXPECT_EQ(listed.revision, "0");
    EXPECT_EQ(listed.shared, kSharedFree);
    EXPECT_EQ(listed.offerId, 1234);
    // The blob's name starts with the row key but is not promised to equal it, so downloads have
    // to use the name from the listing.
    EXPECT_THAT(listed.blobName.toStdString(), testing::StartsWith(shared.rowKey.toStdString()));

    EXPECT_TRUE(second.LockRemoteOffer(listed.rowKey, 21));
    // A refused lock leaves LastError empty. That is how a caller tells an offer already taken
    // from a store that failed.
    EXPECT_FALSE(first.LockRemoteOffer(listed.rowKey, 12)) << "a third take is refused";
    EXPECT_EQ(first.LastError(), "");

    const QString copy = files.filePath("fetched.zip");
    ASSERT_TRUE(second.DownloadRemoteOffer(copy, listed.blobName)) << second.LastError().toStdString();
    QFile fetched(copy);
    ASSERT_TRUE(fetched.open(QIODevice::ReadOnly));
    EXPECT_EQ(fetched.readAll(), "zipped offer");

    // Given back under the keys it came with, free again; the first office sees the state change.
    ASSERT_EQ(first.QueryRemoteOffers("0010", 11, 2024, false, 17, {}, {}), 1);
    infoRemoteOffer seen;
    ASSERT_TRUE(first.GetRemoteOffer(0, seen));
    EXPECT_EQ(seen.shared, 21);
    // The copy still has the row key from the listing, so the upload writes to the same entity and
    // sets its state back to free instead of adding a second offer.
    infoRemoteOffer back = listed;
    back.shared = kSharedFree;
    ASSERT_TRUE(second.UploadRemoteOffer(back, OfferFile("b.zip", "worked on")));
    // GetRemoteOffer reads the result of the latest query, so the state changed by the other
    // office shows only after querying again.
    ASSERT_EQ(first.QueryRemoteOffers("0010", 11, 2024, false, 17, {}, {}), 1);
    ASSERT_TRUE(first.GetRemoteOffer(0, seen));
    EXPECT_EQ(seen.shared, kSharedFree);

    EXPECT_FALSE(second.DownloadRemoteOffer(copy, "NOSUCHBLOB"));
    EXPECT_THAT(second.LastError().toStdString(), testing::HasSubstr("The specified blob does not exist"));
}

TEST_F(CloudTest, OfTwoTakesAtOnceExactlyOneWins)
{
    for (int round = 0; round < 5; ++round) {
        // Each round has a number of its own, 100 to 104, so it starts with an offer that nobody
        // has taken.
        infoRemoteOffer offer = Offer("0010", 11, 2024, 100 + round, 1);
        ASSERT_TRUE(first.UploadRemoteOffer(offer, OfferFile("c.zip")));
        auto take = [&](CCloudManager& manager, int user) {
            // The async policy starts a real thread for each take; a deferred one would run only
            // at get(), one after the other. The key is copied into the task, and the manager is
            // used by reference.
            return std::async(std::launch::async,
                              [&manager, user, key = offer.rowKey] { return manager.LockRemoteOffer(key, user); });
        };
        auto one = take(first, 12);
        auto other = take(second, 21);
        // The two results are added as 0 or 1. A sum of 2 would mean that both offices believe
        // they have the offer, and 0 that neither got it.
        EXPECT_EQ(one.get() + other.get(), 1) << "round " << round;
    }
}

TEST_F(CloudTest, ListsOnlyTheYearAndNumberAskedForAndFindsAnyReference)
{
    // The four differ in just the fields that the queries filter on: agency 0020 must never show
    // up below, and the private copy only where sharedOnly is false.
    infoRemoteOffer offers[] = {Offer("0010", 11, 2023, 5, 1), Offer("0010", 12, 2024, 5, 2),
                                Offer("0010", 12, 2024, 6, 3), Offer("0020", 21, 2024, 5, 4)};
    offers[0].reference = "L'Oréal & Figli";
    offers[2].shared = kPrivateCopy;
    for (infoRemoteOffer& offer : offers)
        ASSERT_TRUE(first.UploadRemoteOffer(offer, OfferFile("d.zip"))) << first.LastError().toStdString();

    EXPECT_THAT(Listed(second, -1, 2024, false), testing::ElementsAre("2024/5 0", "2024/6 -1"));
    EXPECT_THAT(Listed(second, -1, 2024, true), testing::ElementsAre("2024/5 0"));
    // Without a year the number alone decides, so offer 5 is found in both years. The results
    // follow the row key, in which user 11 comes before user 12.
    EXPECT_THAT(Listed(second, -1, -1, false, 5), testing::ElementsAre("2023/5 0", "2024/5 0"));
    EXPECT_THAT(Listed(second, 12, 2024, false, 6), testing::ElementsAre("2024/6 -1"));
    // The apostrophe, the accent and the ampersand have to survive the filter, and the shorter
    // text shows that the beginning of a reference is enough to find it.
    EXPECT_THAT(Listed(second, -1, -1, false, 0, "L'Oréal & Figli"), testing::ElementsAre("2023/5 0"));
    EXPECT_THAT(Listed(second, -1, -1, false, 0, "L'Oréal"), testing::ElementsAre("2023/5 0"));
    EXPECT_THAT(Listed(second, -1, -1, false, 0, {}, "Rossi & C"), testing::SizeIs(3));
    // The text is searched for as one value and matches no customer. If its apostrophes ended the
    // literal, the rest would be read as part of the filter and could match every offer.
    EXPECT_THAT(Listed(second, -1, -1, false, 0, {}, "Bianchi' or '1'='1"), testing::IsEmpty());
}

TEST_F(CloudTest, AStoreThatStopsInTheMiddleOfAnUploadLeavesNoHalfSharedOffer)
{
    infoRemoteOffer kept = Offer("0010", 11, 2024, 40, 7);
    kept.customer = "Before";
    ASSERT_TRUE(first.UploadRemoteOffer(kept, OfferFile("e.zip", "first version")));

    // The observer is called during the upload with the name of the step reached. Stopping the
    // server at "blob" leaves the file sent and the entity not yet written.
    first.SetUploadStepObserver([&](const char* step) {
        if (QByteArray(step) == "blob")
            server.Stop();
    });
    infoRemoteOffer fresh = Offer("0010", 11, 2024, 41, 8);
    EXPECT_FALSE(first.UploadRemoteOffer(fresh, OfferFile("f.zip")));
    EXPECT_TRUE(IsNetworkFailure(first.LastError())) << first.LastError().toStdString();
    // Once marked as disconnected, the manager answers the next upload with "no Table".
    first.MarkDisconnected(0);
    infoRemoteOffer changed = kept;
    changed.customer = "After";
    EXPECT_FALSE(first.UploadRemoteOffer(changed, OfferFile("g.zip")));
    EXPECT_EQ(first.LastError(), "no Table");

    // The observer is removed before the restart, so that no later upload stops the server again.
    first.SetUploadStepObserver({});
    server.Restart();
    ASSERT_TRUE(server.IsRunning());
    EXPECT_EQ(first.Reconnect(), 0);
    EXPECT_TRUE(first.IsConnected());
    // The failed upload of offer 41 left no entity, and offer 40 still has the customer from its
    // first upload. The blob alone does not make an offer visible, because listings read the
    // entities.
    ASSERT_EQ(second.QueryRemoteOffers("0010", 11, 2024, false, 0, {}, {}), 1) << "only the offer shared before";
    infoRemoteOffer listed;
    ASSERT_TRUE(second.GetRemoteOffer(0, listed));
    EXPECT_EQ(listed.number, 40);
    EXPECT_EQ(listed.customer, "Before");
}

TEST_F(CloudTest, AFailedWriteRemovesOnlyWhatTheUploadMade)
{
    infoRemoteOffer kept = Offer("0010", 11, 2024, 50, 9);
    ASSERT_TRUE(first.UploadRemoteOffer(kept, OfferFile("h.zip", "kept")));
    // A value that the service refuses fails the entity's write after the blob went.
    infoRemoteOffer refused = kept;
    // A string property in table storage holds at most 64 KiB as UTF-16, and 70000 characters take
    // 140000 bytes. The service therefore answers with a 4xx status, the "[4" checked below.
    refused.customer = QString(70000, 'x');
    EXPECT_FALSE(first.UploadRemoteOffer(refused, OfferFile("i.zip", "kept too")));
    EXPECT_THAT(first.LastError().toStdString(), testing::StartsWith("Error [4"));
    // Customer and content must both be those of the first upload. "kept too" would mean that the
    // refused upload had replaced the file of an entity that it could not change.
    EXPECT_EQ(ListedVersion(second, 50, files.filePath("j.zip")), (Version{kept.customer.toStdString(), "kept"}));

    infoRemoteOffer fresh = Offer("0010", 11, 2024, 51, 10);
    fresh.customer = refused.customer;
    EXPECT_FALSE(first.UploadRemoteOffer(fresh, OfferFile("k.zip")));
    EXPECT_EQ(second.QueryRemoteOffers("0010", 11, 2024, false, 51, {}, {}), 0);
    // The name is put together as the row key of offer 51: agency "0010", user "00011", year
    // "2024", number "000051" and id "0000010".
    EXPECT_FALSE(second.DownloadRemoteOffer(files.filePath("l.zip"),
                                            Offer("0010", 11, 2024, 51, 10).agency + "000112024000051" + "0000010"));
}

TEST_F(CloudTest, AWithdrawnOfferIsAPrivateCopyAndADeletedOneIsGone)
{
    infoRemoteOffer offer = Offer("0010", 11, 2024, 60, 11);
    ASSERT_TRUE(first.UploadRemoteOffer(offer, OfferFile("m.zip")));
    ASSERT_TRUE(second.LockRemoteOffer(offer.rowKey, 21));
    // Withdrawing sets the state to a private copy even while user 21 has the offer, so the entity
    // stays but is no longer listed as shared.
    ASSERT_TRUE(second.WithdrawRemoteOffer(offer.rowKey));
    EXPECT_THAT(Listed(second, 11, 2024, false, 60), testing::ElementsAre("2024/60 -1"));
    EXPECT_TRUE(second.LockRemoteOffer(offer.rowKey, 21)) << "a private copy can be taken";
    ASSERT_TRUE(first.DeleteRemoteOffer(offer));
    EXPECT_THAT(Listed(second, 11, 2024, false, 60), testing::IsEmpty());
    // The download uses the blob name that the upload put into the record, since after the
    // deletion there is no entity left to name it.
    EXPECT_TRUE(second.DownloadRemoteOffer(files.filePath("n.zip"), offer.blobName)) << "the blob outlives its entity";
}

TEST_F(CloudTest, OfTwoOfficesGivingOneOfferBackAtOnceTheFirstToWriteKeepsItsVersionAndTheOtherIsTold)
{
    // The second office gives its version back whole while the first is in the middle of its own upload: after the
    // first read the entity, and after its file went too.
    for (const char* overtakenAt : {"fetched", "blob"}) {
        SCOPED_TRACE(overtakenAt);
        // Each case has its own number, 70 or 71, so the second one starts from a new entity and
        // not from what the first left.
        const int number = QByteArray(overtakenAt) == "fetched" ? 70 : 71;
        infoRemoteOffer before = Offer("0010", 11, 2024, number, 13);
        before.customer = "A";
        ASSERT_TRUE(first.UploadRemoteOffer(before, OfferFile("a.zip", "version A")));

        bool overtaken = false;
        first.SetUploadStepObserver([&](const char* step) {
            // The flag lets the second office step in once only, at the step of this case. The
            // observer belongs to the first manager, so the upload made inside it does not call it
            // again.
            if (overtaken || QByteArray(step) != overtakenAt)
                return;
            overtaken = true;
            infoRemoteOffer winner = before;
            winner.customer = "C";
            EXPECT_TRUE(second.UploadRemoteOffer(winner, OfferFile("c.zip", "version C")))
                << second.LastError().toStdString();
        });
        // Winner and loser both start from the record of version A, so they aim at the same entity
        // and each believes that it replaces A.
        infoRemoteOffer loser = before;
        loser.customer = "B";
        EXPECT_FALSE(first.UploadRemoteOffer(loser, OfferFile("b.zip", "version B")));
        first.SetUploadStepObserver({});
        EXPECT_TRUE(overtaken);
        // This loss has an error of its own, distinct from a network failure, so the office can be
        // told that someone else wrote first.
        EXPECT_TRUE(IsChangedMeanwhile(first.LastError())) << first.LastError().toStdString();

        // The listed customer and the content of the file must both be version C; a B in either
        // would mean that the losing upload had left part of itself in the shared offer.
        EXPECT_EQ(ListedVersion(second, number, files.filePath("seen.zip")), (Version{"C", "version C"}));
        EXPECT_FALSE(second.DownloadRemoteOffer(files.filePath("old.zip"), before.blobName))
            << "the version replaced leaves no file behind";
    }
}

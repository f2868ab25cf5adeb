/*
 * Checks what the manager reads from the store's seeded rows and how its own writes are laid out
 * there. Query calls return a count and keep the rows, and Get calls then take them by an index
 * from zero, so a query has to come first. Most writes go through one manager and are read through
 * the other, or are fetched raw with a TableClient to check the stored names, types and texts. The
 * closing test runs the seeding script as a separate process and reads what it prints.
 */
#include "cloud_fixture.h"

#include "office/sharing/cloud_tables.h"

#include <QProcess>

TEST_F(CloudTest, ReadsTheSeededUsersBranchesAndCurrencies)
{
    // The count limits the index: with 2 users, index 1 is the last one that GetAgencyUser can
    // give.
    ASSERT_EQ(first.QueryAgencyUsers("0010"), 2);
    RemoteUserInfo user;
    ASSERT_TRUE(first.GetAgencyUser(1, user));
    EXPECT_EQ(user.user, 12);
    EXPECT_EQ(user.name, "Chiara Galli");
    // The agency "-1" widens the query beyond one office: 7 users come back against the 2 of
    // agency 0010.
    EXPECT_EQ(first.QueryAgencyUsers("-1"), 7);

    ASSERT_EQ(first.QueryBranches(), 5);
    infoBranch branch;
    ASSERT_TRUE(first.GetBranch(1, branch));
    EXPECT_EQ(branch.agency, "0010");
    EXPECT_EQ(branch.user, 11);
    EXPECT_EQ(branch.company, "Conti & Galli S.r.l.");
    EXPECT_EQ(branch.distributor, 10);
    EXPECT_DOUBLE_EQ(branch.kFactor, 1.25);
    // A branch key is the four characters of the agency and the user in five digits, so this one
    // is agency 0090, user 91.
    ASSERT_TRUE(first.ReadBranch("009000091", branch, false));
    EXPECT_EQ(branch.town, "Zürich");
    EXPECT_FALSE(first.ReadBranch("", branch, false));
    EXPECT_EQ(first.LastError(), "Invalid key");

    ASSERT_GE(first.QueryCurrencies(), 5);
    infoCurrency euro;
    ASSERT_TRUE(first.ReadCurrency("00011", euro, false));
    EXPECT_EQ(euro.symbol, "€");
    EXPECT_DOUBLE_EQ(euro.rate, 1.0);

    infoApplication program;
    EXPECT_EQ(first.ReadApplicationVersion(1, program), 1);
    EXPECT_EQ(program.version, "1.0.0");
    EXPECT_EQ(program.currencyVersion, 1);
    // A program without a row gives 0, and the record passed in is overwritten too: its version
    // was "1.0.0" from the read above and must not remain.
    EXPECT_EQ(first.ReadApplicationVersion(2, program), 0);
    EXPECT_EQ(program.version, "N.A.");
}

TEST_F(CloudTest, SavesCreateWhatIsMissingAndReadBackWhatTheyWrote)
{
    infoBranch branch;
    branch.agency = "AB12";
    branch.user = 42;
    branch.kFactor = 1.25;
    // No row has this key yet, so the save has to create it, under "AB12" and "00042" joined.
    ASSERT_TRUE(first.SaveBranchKFactor(branch)) << first.LastError().toStdString();
    infoBranch read;
    ASSERT_TRUE(second.ReadBranch("AB1200042", read, false));
    EXPECT_EQ(read.agency, "AB12");
    EXPECT_EQ(read.user, 42);
    EXPECT_DOUBLE_EQ(read.kFactor, 1.25);
    Entity entity;
    // Fetch returns an error that tests false on success, hence ASSERT_FALSE. Reading the raw
    // entity shows the stored form, which the manager's own conversions would hide.
    ASSERT_FALSE(TableClient(server.Account()).Fetch(kBranchesTable, "00001", "AB1200042", entity));
    ASSERT_TRUE(entity.Find("lastupdate"));
    EXPECT_EQ(entity.Find("lastupdate")->type, PropertyType::DateTime);
    // Factors are stored as text with three decimals, so 1.25 becomes "1.250".
    EXPECT_EQ(entity.Find("KFactor")->value, "1.250");

    infoCurrency currency{.key = "00042", .id = 42, .symbol = "€", .rate = 1.0825, .name = "EUR2", .description = {}};
    // At 300 characters the description is refused and the save returns false with the column's
    // name in the error, yet the other columns are stored. A false result here therefore does not
    // mean that nothing was written.
    currency.description = QString(300, 'd');
    EXPECT_FALSE(first.SaveCurrency(currency)) << "a description longer than a value holds is refused";
    EXPECT_THAT(first.LastError().toStdString(), testing::HasSubstr("DESCRIZIONE"));
    infoCurrency back;
    ASSERT_TRUE(second.ReadCurrency("00042", back, false)) << "the rest is written";
    EXPECT_EQ(back.symbol, "€");
    // Three decimals are kept, so the 1.0825 that was saved comes back as 1.083.
    EXPECT_DOUBLE_EQ(back.rate, 1.083);

    infoDealer dealer{.key = "D0099", .name = "R&D Clima", .mdp = 1.2, .password = "segreta", .dealerType = 2};
    ASSERT_TRUE(first.SaveDealer(dealer));
    ASSERT_FALSE(TableClient(server.Account()).Fetch(kDealersTable, "00001", "D0099", entity));
    EXPECT_EQ(entity.Find("Nome")->value, "R&D Clima");
    EXPECT_EQ(entity.Find("MDP")->value, "1.200");

    infoApplication program;
    program.currencyVersion = 7;
    ASSERT_TRUE(first.WriteCurrencyVersion(3, program)) << "an entity that is missing is made";
    EXPECT_EQ(second.ReadApplicationVersion(3, program), 1);
    EXPECT_EQ(program.currencyVersion, 7);
}

TEST_F(CloudTest, StatusMessagesAndUserMessagesKeepTheirLayout)
{
    infoOfferStatus status{.keyPrefix = "AB",
                           .customer = "Rossi",
                           .reference = "R1",
                           .userName = "Giulia",
                           .message = "first",
                           .uniqueId = 7,
                           .user = 1,
                           .status = 2,
                           .keyNumber = 12};
    ASSERT_TRUE(first.PostOfferStatus(status)) << first.LastError().toStdString();
    // Only the message changes and the fields that make up the key stay the same, so the second
    // post replaces the first row and one entity is left.
    status.message = "second";
    ASSERT_TRUE(first.PostOfferStatus(status));
    std::vector<Entity> entities;
    ASSERT_FALSE(TableClient(server.Account()).Query(kStatusTable, {}, entities));
    ASSERT_EQ(entities.size(), 1u);
    // The key joins the prefix "AB", the unique id as four digits, "0007", and the key number
    // padded with spaces to four characters, "  12".
    EXPECT_EQ(entities[0].rowKey, "AB0007  12");
    EXPECT_EQ(entities[0].Find("messaggio")->value, "second");

    infoMessage message{.header = "Listino", .message = "Nuovo listino", .user = 11, .agency = "0010"};
    // An empty path means a message without attachment. A path that cannot be read fails the call
    // instead, with an error text that ends in a line break.
    ASSERT_TRUE(first.WriteMessage(message, {}));
    EXPECT_FALSE(first.WriteMessage(message, files.filePath("missing.pdf")));
    EXPECT_EQ(first.LastError(), "Error on loading attachment\n");
    ASSERT_TRUE(first.WriteMessage(message, OfferFile("listino.pdf")));
    // Several writes to user 11 of agency 0010 leave one message, because its key is the agency
    // and the user. The attachment is found under the same key, "0010" followed by "00011".
    ASSERT_EQ(second.QueryMessages("0010", 11), 1);
    infoMessage read;
    ASSERT_TRUE(second.GetMessage(0, read));
    EXPECT_EQ(read.message, "Nuovo listino");
    EXPECT_EQ(read.user, 11);
    EXPECT_TRUE(second.DownloadBlob(files.filePath("got.pdf"), "001000011", kMessagesContainer));

    EXPECT_EQ(first.FindUserAgency(11), "") << "only agency codes IT00 to IT99 are looked in";
    EXPECT_EQ(first.LastError(), "");
    const TableClient tables(server.Account());
    // The higher code is inserted first on purpose: IT07 must be found for user 42 because it is
    // the lower code, not because it was written first.
    for (const char* key : {"IT1200042", "IT0700042"}) {
        Entity user{"00001", key, {}, {{"nomeutente", PropertyType::String, "Bruno"}}};
        ASSERT_FALSE(tables.Insert(kUsersTable, user));
    }
    EXPECT_EQ(first.FindUserAgency(42), "IT07");
    EXPECT_TRUE(first.DeleteUser("0010", 12));
    EXPECT_EQ(second.QueryAgencyUsers("0010"), 1);
}

TEST_F(CloudTest, EachThreadHasItsOwnResultsAndError)
{
    ASSERT_EQ(first.QueryAgencyUsers("0010"), 2);
    // The thread is joined at once, so this is about whose results are kept, not about
    // simultaneous calls. The thread leaves one user and a failed read behind on the same manager,
    // and the calling thread must still see its own two users and an empty error.
    std::thread([&] {
        EXPECT_EQ(first.QueryAgencyUsers("0020"), 1);
        EXPECT_FALSE(first.ReadBranch("", *std::make_unique<infoBranch>(), false));
    }).join();
    RemoteUserInfo user;
    ASSERT_TRUE(first.GetAgencyUser(1, user)) << "the other thread's query changed nothing here";
    EXPECT_EQ(user.user, 12);
    EXPECT_EQ(first.LastError(), "");
}

TEST_F(CloudTest, TheSeedingScriptSaysWhatItMadeAndWhatWasThere)
{
    // The server has the first company already; a second gets its own container and rows.
    QProcess seed;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The script gets the key through its environment, while the endpoints, the account name and
    // the company go as arguments.
    environment.insert("ZELNOR_CLOUD_KEY", kAzuriteKey);
    seed.setProcessEnvironment(environment);
    seed.start("/usr/bin/python3",
               {ZELNOR_SOURCE_DIR "/scripts/seed_cloud.py", "--table", server.Account().tableEndpoint.toString(),
                "--blob", server.Account().blobEndpoint.toString(), "--account", "devstoreaccount1", "--company", "2"});
    // The exit code and the output are only meaningful once the process has ended, so the wait of
    // up to 60 seconds comes first.
    ASSERT_TRUE(seed.waitForFinished(60000));
    ASSERT_EQ(seed.exitCode(), 0) << seed.readAllStandardError().toStdString();
    const QString said = QString::fromUtf8(seed.readAllStandardOutput());
    // Companies share the tables and the messages container, so seeding company 2 makes no table.
    // It adds its own rows and one container, whose name ends in the company number in five
    // digits, "00002".
    for (const char* line : {"Company 00002 at http://127.0.0.1:",
                             "tables made: none; already there: REMOTEOFFERZEL, STATUSIDREMOTEOFFER,",
                             "containers made: txp00002; already there: messages", "USERS: 7 rows written",
                             "BRANCHES: 5 rows written", "APPLICATIONS: 1 row written"})
        EXPECT_THAT(said.toStdString(), testing::HasSubstr(line));
}

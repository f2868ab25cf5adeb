#include "cloud_fixture.h"

#include "office/sharing/cloud_tables.h"
#include "office/sharing/storage/table_client.h"

#include <set>

// The service answers a long query, or one that asks for few entities at a time, a page at a time with continuation
// tokens: a list that stopped after the first page would hide users, offers and branches.
TEST_F(CloudTest, AQueryReadsEveryPageOfItsAnswerOnce)
{
    const TableClient tables(server.Account());
    std::vector<Entity> users;
    ASSERT_FALSE(tables.Query(kUsersTable, "$filter=PartitionKey%20eq%20'00001'&$top=2", users));
    std::set<QString> keys;
    for (const Entity& user : users)
        keys.insert(user.rowKey);
    EXPECT_EQ(users.size(), 7u);
    EXPECT_EQ(keys.size(), users.size());

    QStringList names;
    ASSERT_FALSE(tables.ListTables(names));
    EXPECT_TRUE(names.contains(kUsersTable) && names.contains(kOffersTable)) << names.join(' ').toStdString();
}

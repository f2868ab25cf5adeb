/*
 * Gives each test a local server and two managers already set to its account and to company 1, so
 * that what one manager writes can be read back through the other. The helpers supply the two
 * things an upload takes: a file on disk and a filled offer record. The managers share nothing but
 * the server, so a value seen through the second has been through the store.
 */
#pragma once

#include "azurite_server.h"
#include "office/sharing/cloud_manager.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

/// Two installations of one company, each with its own manager, against one local server.
class CloudTest : public testing::Test {
protected:
    CloudTest()
    {
        for (CCloudManager* manager : {&first, &second}) {
            manager->Initialize(server.Account());
            manager->SetCompany(1);
        }
    }

    /// A file to upload, with some content.
    QString OfferFile(const QString& name, const QByteArray& content = "PK offer") const
    {
        // The check is EXPECT_TRUE because a fatal assertion returns void and this helper returns
        // a path. The file is closed when the function ends, so its content is complete before an
        // upload reads it.
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    static infoRemoteOffer Offer(const QString& agency, int user, int year, int number, int id)
    {
        infoRemoteOffer offer;
        offer.agency = agency;
        offer.user = user;
        offer.year = year;
        offer.number = number;
        offer.offerId = id;
        offer.customer = "Rossi & C";
        offer.reference = "AHU 1";
        offer.total = 1234.5;
        offer.units = 2;
        offer.date = QDateTime(QDate(2024, 5, 30), QTime(0, 0));
        offer.shared = kSharedFree;
        return offer;
    }

    // Members are built in this order and destroyed in reverse: the server must be up before the
    // constructor body asks for its account, and it outlives both managers.
    AzuriteServer server;
    CCloudManager first;
    CCloudManager second;
    QTemporaryDir files;
};

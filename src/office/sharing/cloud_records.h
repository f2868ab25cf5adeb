#pragma once

#include <QDateTime>
#include <QString>

// The records that the cloud manager reads and writes, one for each kind of entity of the cloud tables.

/// The version record of a program in APPLICATIONS; every text is "N.A." until read.
struct infoApplication {
    QString version = "N.A.";          ///< "Version"
    QString catalogueVersion = "N.A."; ///< "VersionDBMac"
    QString priceVersion = "N.A.";     ///< "VersionDBPrz"
    QString build = "N.A.";            ///< "exever"
    QString setupVersion = "N.A.";     ///< "VersionSetup"
    int currencyVersion = 0;           ///< "VersionValuta"
    QString setupAddress = "N.A.";     ///< "urlSetup"
};

/// Shared states of a shared offer: a private copy, shared and free; 1 or more is the number of the user who took it.
inline constexpr int kPrivateCopy = -1;
inline constexpr int kSharedFree = 0;

/// One entity of REMOTEOFFERZEL.
struct infoRemoteOffer {
    QString rowKey;
    QString customer;
    QString reference;
    QString revision;
    QString blobName;
    int year = 0;
    int number = 0;
    int offerId = 0; ///< in the offers database of the office that uploaded it
    QString agency;
    int user = 0;
    QDateTime date{QDate(1899, 12, 30), QTime(0, 0)}; ///< local; invalid when the stored text does not parse
    QString dateText;
    double total = 0;
    int units = 1;
    int order = 0;
    int shared = kPrivateCopy;
    QString offerText; ///< "OffertaS"
};

/// One status message of STATUSIDREMOTEOFFER.
struct infoOfferStatus {
    QString keyPrefix;
    QString customer;
    QString reference;
    QString userName;
    QString message;
    int uniqueId = 0;
    int user = 0;
    int status = 0;
    int keyNumber = 0;
};

/// One user of USERS.
struct RemoteUserInfo {
    QString rowKey;
    QString displayName;
    QString name;
    int user = -1;
};

/// One message of MESSAGES.
struct infoMessage {
    QString key;
    QString header;
    QString message;
    QDateTime date;
    int read = 0;
    int user = 0;
    QString agency;
    int type = 0;
    QString guid;
};

/// One branch of BRANCHES: a user of an agency with their contact data and the K factor on list prices.
struct infoBranch {
    QString key;
    QString customer;
    QString surname;
    QString firstName;
    QString company;
    QString profession;
    QString street;
    QString telephone;
    QString postcode;
    QString mobile;
    QString town;
    QString province;
    QString fax;
    QString email;
    QString state;
    int user = -1;
    QString agency;
    int distributor = 0;
    double kFactor = 0;
};

/// One dealer of DEALERS, with the multipliers of their prices.
struct infoDealer {
    QString key;
    QString name;
    double mdp = 0;
    double orderMultiplier = 0;
    double stockMultiplier = 0;
    double crateMultiplier = 0;
    double orderCost = 0;
    double profit = 0;
    QString password;
    int dealerType = 0;
};

/// One exchange rate of CURRENCY.
struct infoCurrency {
    QString key;
    int id = 0;
    QString symbol;
    double rate = 1;
    QString name;
    QString description;
};

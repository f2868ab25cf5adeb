#pragma once

#include <QString>

// The tables of the cloud store. In each the partition key is the company key.

inline constexpr const char* kOffersTable = "REMOTEOFFERZEL";
inline constexpr const char* kStatusTable = "STATUSIDREMOTEOFFER";
inline constexpr const char* kApplicationsTable = "APPLICATIONS";
inline constexpr const char* kUsersTable = "USERS";
inline constexpr const char* kMessagesTable = "MESSAGES";
inline constexpr const char* kBranchesTable = "BRANCHES";
inline constexpr const char* kDealersTable = "DEALERS";
inline constexpr const char* kCurrencyTable = "CURRENCY";

/// The container of a company's offers, "txp" followed by its key; that of the messages' attachments.
inline constexpr const char* kOffersContainerPrefix = "txp";
inline constexpr const char* kMessagesContainer = "messages";

/// The row keys of the users, branches and messages: the agency's code and the user's number; those of the offers go
/// on with the offer's year, its number and its record id where it was uploaded.
namespace row_key {
inline constexpr int kAgencyLength = 4;
inline constexpr int kUserDigits = 5;
inline constexpr int kYearDigits = 4;
inline constexpr int kNumberDigits = 6;
inline constexpr int kOfferIdDigits = 7;
inline constexpr int kUserEnd = kAgencyLength + kUserDigits;
inline constexpr int kYearEnd = kUserEnd + kYearDigits;
inline constexpr int kNumberEnd = kYearEnd + kNumberDigits;
inline constexpr int kOfferKeyLength = kNumberEnd + kOfferIdDigits;

inline QString Agency(const QString& key)
{
    return key.left(kAgencyLength);
}
inline int User(const QString& key)
{
    return key.mid(kAgencyLength, kUserDigits).toInt();
}
inline int Year(const QString& key)
{
    return key.mid(kUserEnd, kYearDigits).toInt();
}
inline int Number(const QString& key)
{
    return key.mid(kYearEnd, kNumberDigits).toInt();
}
inline int OfferId(const QString& key)
{
    return key.mid(kNumberEnd, kOfferIdDigits).toInt();
}
} // namespace row_key

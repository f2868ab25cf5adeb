#pragma once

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

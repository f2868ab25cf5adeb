#pragma once

#include "core/currencies.h"

#include <vector>

class CCloudManager;
class CDBCmdBase;
class COffer;

/// Start-up: connects the manager unless NOCLOUD is set, gives it the company, and reads the program's version
/// record: a newer program is told of, and rates older than the cloud's are offered for reloading.
void ConnectToCloud(CCloudManager& manager);

/// Sends the rates to the cloud, one entity a currency, and raises the cloud's currency version so that other
/// installations know theirs are old; this one's is the new one. False after a message.
bool UploadCurrencies(CCloudManager& manager, CDBCmdBase& archive, const std::vector<Currency>& currencies);

/// Replaces [VALUTE] by the cloud's exchange rates, all or nothing; an empty cloud table changes nothing. The open
/// offer, when given, takes the new rate of its currency, and this installation's currency version becomes the cloud's.
/// False after a message.
bool DownloadCurrencies(CCloudManager& manager, CDBCmdBase& archive, COffer* open);

/// Replaces the catalogue's [AGENZIE] by the cloud's branches: one agency a branch, numbered from 1, named by its
/// "cliente" and coded by its key's first four characters; an empty cloud table changes nothing. False after a message.
bool ReplaceAgenciesByBranches(CCloudManager& manager, CDBCmdBase& catalogue);

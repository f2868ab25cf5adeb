#pragma once

class CCloudManager;
class CDBCmdBase;
class COffer;

/// Start-up: connects the manager unless NOCLOUD is set, gives it the company, and reads the program's version
/// record: a newer program is told of, and rates older than the cloud's are offered for reloading.
void ConnectToCloud(CCloudManager& manager);

/// Replaces [VALUTE] by the cloud's exchange rates, all or nothing; an empty cloud table changes nothing. The open
/// offer, when given, takes the new rate of its currency. False after a message.
bool DownloadCurrencies(CCloudManager& manager, CDBCmdBase& archive, COffer* open);

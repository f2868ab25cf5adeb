#pragma once

#include "office/sharing/storage/storage_account.h"

#include <QTemporaryDir>

/// A local storage server for one test: Azurite on free loopback ports with a fresh folder, seeded with the sample
/// installation's tables, containers and rows, and stopped at the end.
class AzuriteServer {
public:
    AzuriteServer();
    ~AzuriteServer();

    bool IsRunning() const { return m_running; }
    /// The well-known account of the local server, at its endpoints.
    StorageAccount Account() const;

    void Stop();
    /// Starts again on the same ports and folder, with what was stored.
    void Restart();

private:
    bool Run(const QStringList& arguments, QString* output = nullptr) const;

    QTemporaryDir m_folder;
    int m_port = 0;
    bool m_running = false;
};

/// The access key of Azurite's well-known account; it is public and guards nothing.
inline constexpr const char* kAzuriteKey =
    "Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/K1SZFPTOtr/KBHBeksoGMGw==";

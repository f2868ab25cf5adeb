/*
 * Opens a throwaway copy of the sample installation, imports offers into its database and takes
 * median timings for the benches. The imports write through CDBOfferte(), so a BenchInstallation
 * has to be alive before one is called. While it lives it also answers the program's messages, so
 * that a run need not wait for a person.
 */
#include "bench/bench_installation.h"

#include "core/database.h"
#include "core/installation/installation.h"
#include "core/installation/installer.h"
#include "core/paths.h"
#include "core/profile.h"
#include "model/offer/transfer/transfer_import.h"

#include <QFileInfo>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr char kReferenceOffer[] = "unita_di_riferimento.txp";

} // namespace

BenchInstallation::BenchInstallation()
{
    qputenv("ZELNOR_HOME", m_home.path().toUtf8());
    SetMessages(this);
    // The steps run in this order and the first failure skips the rest; an empty result of
    // InstallSampleData means success.
    if (!InstallSampleData().isEmpty() || !OpenConfiguration() || !OpenDatabases())
        throw std::runtime_error("the sample installation does not open");
    WriteProfileString("Options", "UserName", "Bench");
    LoadSharedTables();
}

BenchInstallation::~BenchInstallation()
{
    // Closed while this object still answers messages, and before m_home, destroyed after this
    // body, removes the folder.
    CloseInstallation();
    SetMessages(nullptr);
}

Answer BenchInstallation::Show(const Message& message)
{
    std::fprintf(stderr, "message: %s\n", qPrintable(message.text.left(200)));
    switch (message.buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return Answer::Yes;
    // Cancel rather than Retry, which could repeat a failing step without end.
    case MessageButtons::RetryCancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

std::optional<QString> BenchInstallation::AskText(const QString&, const QString& proposal)
{
    return proposal;
}

int ImportSampleOffer(const QString& file, int intoOfferId)
{
    const std::optional<ImportResult> imported =
        ImportOfferta(CDBOfferte(), SuppliedDataFolder() + "offers/" + file, {.intoOfferId = intoOfferId});
    if (!imported)
        throw std::runtime_error(qPrintable("the sample offer " + file + " does not import"));
    return imported->offerId;
}

int ImportTransferFile(const QString& file)
{
    // A file on disk wins over a sample of the same name; a relative path counts from the current
    // folder.
    if (!QFileInfo(file).isFile())
        return ImportSampleOffer(file);
    const std::optional<ImportResult> imported = ImportOfferta(CDBOfferte(), QFileInfo(file).absoluteFilePath(), {});
    if (!imported)
        throw std::runtime_error(qPrintable("the transfer file " + file + " does not import"));
    return imported->offerId;
}

int ImportReferenceOffer(int intoOfferId)
{
    return ImportSampleOffer(kReferenceOffer, intoOfferId);
}

double Median(std::vector<double> times)
{
    std::ranges::sort(times);
    // Of 9, 1, 3, 2 the sorted index 4 / 2 = 2 gives 3; no times give 0.
    return times.empty() ? 0 : times[times.size() / 2];
}

double MedianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return Median(std::move(times));
}

#pragma once

#include "core/messages.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

/// A fresh copy of the sample installation, open for as long as it lives, with a user who answers every message
/// with its first button. Messages go to the standard error stream, where a run that meets one shows it.
class BenchInstallation : public Messages {
public:
    BenchInstallation();
    ~BenchInstallation() override;

    Answer Show(const Message& message) override;
    std::optional<QString> AskText(const QString& prompt, const QString& proposal) override;

private:
    QTemporaryDir m_home;
};

/// Imports a sample offer (a file of data/offers), into a new offer or after the units of another, and answers the key
/// of the offer.
int ImportSampleOffer(const QString& file, int intoOfferId = -1);
/// The same with the reference offer of the sample offers.
int ImportReferenceOffer(int intoOfferId = -1);
/// Imports a transfer file, or a sample offer where no file of that name exists, as a new offer; its key. Throws when
/// it does not import.
int ImportTransferFile(const QString& file);

/// The middle one of some times (the upper middle of an even count).
double Median(std::vector<double> times);
/// Milliseconds that one run of the work takes: the median of so many runs.
double MedianMs(int runs, const std::function<void()>& work);

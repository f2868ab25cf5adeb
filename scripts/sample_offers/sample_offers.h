#pragma once

#include "sample_unit.h"

#include <functional>
#include <vector>

/// The name that the transfer files carry as their author.
inline constexpr char kSampleUser[] = "esempio";

/// One offer of data/offers: its file, its header, and the units that it is made of.
struct SampleOffer {
    const char* fileName;
    const char* customer;
    const char* subject;
    std::function<void(CZELDoc& document)> build;
};

const std::vector<SampleOffer>& SampleOffers();

/// Builds, prices and saves the offer, exports it as `folder` + its file name, and answers its main figures. With a
/// `printFolder` the printed offer goes there too, as a PDF file of the same name.
QString MakeSampleOffer(const SampleOffer& offer, const QString& folder, const QString& printFolder = {});

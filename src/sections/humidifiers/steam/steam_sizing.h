#pragma once

#include "core/texts.h"

class CUmidifVapore;

// The choice of a steam humidifier's parts from the catalogue, for its steam flow. Each fills the section's circuits,
// and answers no text, or the one that says why nothing fits.

/// The smallest producer that gives the flow, or two beyond the largest, each with its distributors.
TextId SelectProducers(CUmidifVapore& section);
TextId SelectNetworkDistributors(CUmidifVapore& section);

/// kg/h
double LargestSinglePhaseProducer(int maker);

#pragma once

#include "sections/coils/coil_lists.h"

struct PairCoil;

/// The makers of run-around pairs that this edition offers.
ChoiceList ListOfPairMakers();
/// The sizes of HCCOILS's manifolds, by their places.
ChoiceList ListOfHcManifolds();

/// Fills the lists for the coil's maker and geometry, and chooses its tube, fin and pitch: by their ids where the
/// lists have them, else by their places.
void ShowPairCoil(CoilConstruction& lists, int maker, const PairCoil& coil);
void StorePairCoil(const CoilConstruction& lists, const PairCoil& coil);
/// Corrects a fin, or a pitch, that does not suit the rest of the coil.
void ApplyFinRules(CoilConstruction& lists, int maker, int geometry);
/// Moves a coil of the built-in maker to a tube that takes a liquid this hot. False when its geometry has none.
bool ChooseTubeFor(double liquid, CoilConstruction& lists, int geometry);

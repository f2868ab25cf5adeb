#pragma once

#include <vector>

class COffer;
struct infoOmega;
struct infoPannelliSezione;

namespace pricing {
struct StructurePrices;
}

/// The frame of each module: what it takes, costs and weighs.
namespace casing {

/// The three lengths to which a module's frame profiles are cut, mm.
struct FrameCuts {
    double along = 0;
    double up = 0;
    double across = 0;
};

FrameCuts GetFrameCuts(const COffer& offer, const infoPannelliSezione& module);
/// The pieces in which the workshop cuts an omega profile of the module's wall: the whole of it, or what the
/// sections' parts that stand across it leave of it.
std::vector<infoOmega> JointPieces(const infoPannelliSezione& module, int wallIndex, const infoOmega& profile);
/// Not merely a line between two panels: a profile that the workshop cuts.
bool IsRealProfile(const infoOmega& profile);
/// An omega profile's length less the room for its end pieces, mm.
double CutLength(const infoOmega& profile, const pricing::StructurePrices& prices);

/// Builds the base frames, and fills each module's `strutturaVal`, `voci` and times, the unit's profile list and its
/// code summary.
void CalcolaCostiStruttura(COffer& offer);

/// Weighs each module in scope with its sections, frame, panels, base frame and roof.
void CalcolaPesoStrutturaModuli(COffer& offer);
void CalcolaPesoStrutturaModulo(COffer& offer, infoPannelliSezione& module, int number);

} // namespace casing

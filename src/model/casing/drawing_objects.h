#pragma once

class CBaseSect;
class COffer;
struct infoPannelliSezione;

/// The objects that the production drawing shows of each transport module, made by its sections.
namespace casing {

/// Rebuilds every module's drawing data and CAD objects by asking each of its sections to draw itself at its place
/// along the module; on a one-block unit the objects of the second line are moved by its offset or hidden.
void CreaOggettiCadModuli(COffer& offer);
/// How far the second line of a one-block unit stands from the first for that section, mm; 0 when it does not.
/// `withoutGap` gets the offset without the corners' allowance.
double GetOffsetLineaSopra(const COffer& offer, const CBaseSect* section, double* withoutGap = nullptr);
/// Moves into its line, or hides in the views that do not show it, what the section has just added from the given
/// counts of CAD objects and drawing data on.
void SpostaOggettiLinea(const COffer& offer, const CBaseSect* section, infoPannelliSezione* module, double offset,
                        int firstObject, int firstBlock);

} // namespace casing

#pragma once

#include <QSizeF>

class COffer;
struct PanelMakeUp;
struct PanelReductions;
struct infoOmega;
struct infoPannelliSezione;
struct svilPann;

/// The panels between the profiles of a wall. A wall is named by its index in the module's `pareti`; sizes are in mm.
namespace casing {

inline constexpr int kEveryWall = -1;

/// The wall's sizes between the frame profiles: its width or length, then its height or width.
QSizeF GetDimParete(const COffer& offer, const infoPannelliSezione& module, int wallIndex);

/// Whether the wall gets panels. An added wall always does.
bool IsWallActive(const infoPannelliSezione& module, int wallIndex);

/// Whether the computation, which may be restricted to one wall, includes this one.
bool IsWallInScope(const COffer& offer, int wallIndex);

/// Numbers the profile and adds it to the wall. Gives the index of the one that stands for it; -1 without a length.
int AddDivisione(const COffer& offer, infoPannelliSezione& module, int wallIndex, infoOmega profile);

/// Puts a panel into each opening that the profiles leave, in order of x and then y: on one active wall, or on all
/// six. Without `clear`, each panel stays empty when the one that it replaces was.
void SviluppaPannelli(const COffer& offer, infoPannelliSezione& module, int wallIndex = kEveryWall, bool clear = true);

/// Develops the module's walls in scope from scratch, and has its sections mark their doors and openings on them.
void DevelopModule(COffer& offer, infoPannelliSezione& module);

/// Divides the panels in scope that are larger than can be made, and develops their walls again. `balanced` avoids
/// narrow remainders.
void ControllaDimensionePannelli(COffer& offer, bool balanced);

/// The size to cut for the panel's opening, with the play that its kind needs.
QSizeF CutSize(const PanelMakeUp& panel, const PanelReductions& reductions);
void CalcolaTaglioPannello(const COffer& offer, svilPann& panel);
void CalcolaTagliPannelli(COffer& offer);

/// Makes a door of the panel of each technical compartment that has the size asked for.
void CalcolaPorteVanoTecnico(COffer& offer);

/// Marks the panels of the sections that a fan blows into.
void SetPannelliZonaVentilatore(COffer& offer);

} // namespace casing

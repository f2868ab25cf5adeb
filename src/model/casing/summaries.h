#pragma once

#include <QString>

struct CasingState;
struct PannelliDim;
struct infoPannelliSezione;

/// Questions that the lists and bills ask of a computed casing.
namespace casing {

/// "PANN-7" for row 7 of the display panel list.
QString GetNomePannello(int number);

/// Gives the row's name to the developed panels that it stands for.
void NominaSviluppiPannello(CasingState& state, const PannelliDim& row);

/// The name of the n-th of those panels, from 1; -1 is the first too. A `face` such as "2B" counts only its own.
QString GetNomeSviluppo(const CasingState& state, const PannelliDim& row, const QString& face = {}, int n = -1);

/// Sum up the base-frame pieces of all the modules, equal ones together: into `m_riepilogoBasamenti` as they are, and
/// into `m_basamenti` as list rows.
void RiepilogoBasamenti(CasingState& state);
void RiepilogoBasamentiInfo(CasingState& state);

/// The code of the module's omega profiles; empty for that of the unit.
QString GetCodiceSerieModulo(const infoPannelliSezione& module);

} // namespace casing

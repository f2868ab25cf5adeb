#pragma once

class CBaseSect;
class COffer;
struct infoPannelliSezione;
struct svilPann;

/// Keeps the computed panels and base frame of a unit in the offers archive, for a production office that has edited
/// them. The offer's own save and load do not: they recompute the casing.
///
/// Each operation answers false for a unit that was never saved. One that fails changes nothing, in the archive or in
/// the modules.
namespace casing {

/// The section of the module in which the panel begins, by the sections' kept lengths or by those computed anew.
CBaseSect* GetSezionePannello(const svilPann& panel, const infoPannelliSezione& module, bool keptLengths);

/// Replaces the unit's stored panels and their machinings.
bool SalvaPannelliEsecutivo(COffer& offer);

/// Puts the stored panels on the walls of the present modules, and gives the sections their doors back.
bool CaricaPannelliEsecutivo(COffer& offer);

/// Replaces the stored base frame of the module at that index.
bool SalvaBasamentoEsecutivo(COffer& offer, int module);
bool CaricaBasamentoEsecutivo(COffer& offer);

} // namespace casing

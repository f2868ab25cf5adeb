#pragma once

class COffer;
class UnitEditor;

/// The steps of UnitEditor::RicomponiModuli, in their order. They place and remove only the sections that the program
/// puts in by itself.
namespace recomposition {

// automatic_inspections.cpp
void RemoveAutomaticInspections(UnitEditor& editor, COffer& offer);
void PlaceInspections(UnitEditor& editor, COffer& offer);

// automatic_plenums.cpp
void RemoveAutomaticPlenums(UnitEditor& editor, COffer& offer);
/// A unit built in one block is a box: an empty section makes up for the shorter row at either end.
void BalanceRows(UnitEditor& editor, COffer& offer);
/// A housed fan that blows backwards needs room for its jet before it.
void PlaceFanPlenums(UnitEditor& editor, COffer& offer);

// automatic_junctions.cpp
void RemoveAutomaticJunctions(UnitEditor& editor, COffer& offer);
/// A section wider than the casing is a module of its own.
void SeparateWideSections(UnitEditor& editor, COffer& offer);
/// So is a multizone section, and a return section that is shipped in one piece.
void SeparateReturnSection(UnitEditor& editor, COffer& offer);

// module_lengths.cpp
/// Inserts junctions until no module is longer than can be shipped, as far as the sections allow.
void SplitIntoModules(UnitEditor& editor, COffer& offer);

} // namespace recomposition

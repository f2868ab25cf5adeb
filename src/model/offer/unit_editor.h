#pragma once

#include "core/section_type.h"
#include "model/offer/offer_header.h"

class CBaseSect;
class COffer;
class CZELDoc;
enum class ResetScope;

/// Where and why a section is added.
struct SectionPlacement {
    /// From 0. With -1 the section goes after the current one (`modes.m_nSezCorrente`), or last.
    int index = -1;
    bool onTop = false;
    /// The user asked for it, so the module recomposition leaves it alone.
    bool byUser = true;
    /// The option of a standard series' unit that brings it.
    int accessoryCode = -1;
};

/// The sequences that work on the current unit: opening it, editing its chain of sections, recomposing its modules,
/// applying a size. The window's commands and the tests call these same functions.
///
/// None of them asks whether to save the open unit, unless it says so: see CZELDoc::QuerySaveOffer.
class UnitEditor {
public:
    explicit UnitEditor(CZELDoc& document);

    // ---- Offers and units (unit_editor_load.cpp) ----

    void NewOffer();
    /// An empty unit in the open offer.
    void NewUnit();
    /// Opens a unit of an offer (`kNotSaved`: its first), calculates it and recomposes its modules.
    bool OpenOffer(int offerId, int unitId = kNotSaved);
    /// Loads a unit of an offer whose header and list of units another document has open, without reading them
    /// again, as the print and the price detail of every unit do: its sections are read, calculated and priced
    /// once. The open command's own steps (recomposing the modules, pricing again) are left to the caller.
    bool LoadUnitOf(const COffer& open, int unitId);
    /// Makes another unit of the open offer the current one.
    bool OpenUnit(int unitId);
    /// The same after the save question and a confirmation that names the unit. False when it stays as it was.
    bool SwitchUnit(int unitId, const QString& unitName);
    /// Builds the sections of the unit whose row has been loaded, and calculates them.
    bool LoadRigaOfferta();
    /// Gives the current unit, which keeps its own row, the sections of a unit of the template database.
    bool LoadTemplateSections(int templateUnitId);
    /// Deletes the current unit from the archive, and starts a new unit, or a new offer after the last.
    bool DeleteUnit();
    bool DeleteOffer();
    /// Any stored offer. The open one stays as it is, unless it is that offer.
    bool DeleteOffer(int offerId);

    // ---- The chain of sections (unit_editor.cpp) ----

    /// The new section, or null after a message. A fan brings its plenum.
    CBaseSect* OnAddSection(SectionType type, const SectionPlacement& placement = {});
    /// A fan takes its plenum with it. False for a bad index.
    bool OnDeleteSection(int index);
    /// The user's deletion: the unit is then recomposed and recalculated.
    bool DeleteSection(int index);
    /// Moves a section to the place and the row of another. False when the layout forbids it.
    bool OnMoveSection(int destination, int source);
    /// Puts a section, a fan with its plenum, in the upper or the lower row.
    bool SetSectionOnTop(int index, bool onTop);

    /// The program's own insertions, which recalculate nothing.
    CBaseSect* InsertJunction(int index, bool onTop);
    CBaseSect* InsertPlenum(int index, bool onTop);
    CBaseSect* InsertInspection(int index, bool onTop);

    // ---- Calculation ----

    /// Sets the sections up again and measures the unit. `position` is that of the section that changed, if any.
    void RecalcUnit(int position = 0);
    /// Places inspection sections, plenums and junctions anew, and cuts the rows into transport modules. Does
    /// nothing until every section is calculated.
    void RicomponiModuli();
    /// Measures the unit and tells the views.
    void RecomputeDimensions();
    /// Recalculates everything for the size that the unit has just been given.
    void ApplySize(int machine);
    /// The outdoor or recirculated air of the unit's design has changed: the heaters, a second re-heater too, are
    /// rated again on the winter design air, and whatever follows them after them.
    void ApplyDesignConditions();
    /// The first section of a type that the series does not allow, or null.
    CBaseSect* FindSectionNotInSeries(int series) const;

    /// Whether adding a section recalculates the unit. Switching it on recalculates once.
    bool IsAutoRecalc() const { return m_bAutoRecalc; }
    void SetAutoRecalc(bool on);

private:
    /// Reads the sections of the unit whose row the offer has just read, calculates it and recomposes its modules.
    bool OpenLoadedUnit();
    COffer& Offer() const;
    void StartEmptyUnit(ResetScope scope);
    bool LoadSections(int unitId);
    void CalculateLoadedUnit();
    void UpdateLinesAfterLoad();
    /// The unit's price and weight.
    void CalculateTotals();
    /// For the manufacturer's own staff, a unit is priced once more with the inputs of its sections stored.
    void PriceOpenedUnit();
    CBaseSect* InsertAutomatic(SectionType type, int index, bool onTop);
    void RecalculateAfterAdding(CBaseSect& section);
    void AfterMove(CBaseSect& moved, int source);
    void SettleAfterEdit();
    void UpdateBothLines();

    CZELDoc& m_document;
    bool m_bAutoRecalc = true;
    bool m_measuring = false;
};

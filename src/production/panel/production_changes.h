#pragma once

#include "production/panel/panel_model.h"

class COffer;

namespace panel {

/// Keeps a unit's outside sizes while the panel tries others, and gives them back when it ends.
class ExternalSizesGuard {
public:
    explicit ExternalSizesGuard(COffer& offer) : m_offer(offer), m_sizes(ExternalSizes::Of(offer)) {}
    ~ExternalSizesGuard() { m_sizes.ApplyTo(m_offer); }
    ExternalSizesGuard(const ExternalSizesGuard&) = delete;
    ExternalSizesGuard& operator=(const ExternalSizesGuard&) = delete;

    const ExternalSizes& Original() const { return m_sizes; }

private:
    COffer& m_offer;
    ExternalSizes m_sizes;
};

/// Restricts the casing computation to one module and wall while it lives; pricing expects neither chosen.
class CasingSelection {
public:
    CasingSelection(COffer& offer, int module, int wall);
    ~CasingSelection();
    CasingSelection(const CasingSelection&) = delete;
    CasingSelection& operator=(const CasingSelection&) = delete;

private:
    COffer& m_offer;
    int m_module;
    int m_wall;
};

/// Stores the production office's changes of the current unit (the model's section sizes, every wall's omega
/// profiles and the unit's outside sizes) with the offer. Replaces what was stored; a statement that fails shows its
/// errors and undoes the whole save, and the model keeps its unsaved mark. False when nothing was stored.
bool SaveProductionChanges(COffer& offer, PanelModel& model);

/// Puts the stored changes back on the unit and into the model, and recomputes its panels. False, with a message,
/// when the unit has none.
bool LoadProductionChanges(COffer& offer, PanelModel& model);

/// Whether the unit has stored changes that entering the production views should offer to load.
bool HasProductionChanges(COffer& offer);

/// The answer to the load question that a print run keeps for its following units.
struct EntryAnswer {
    std::optional<bool> kept;
};

/// On entering the production views of a saved unit with stored changes: asks whether to load them (unless an
/// answer is kept) and loads them on yes. During a print run that prints the CAD sheet, the first answer may be
/// kept for the units that follow. True when the changes were loaded.
bool OfferProductionChanges(COffer& offer, PanelModel& model, EntryAnswer& answer, bool cadSheetPrintRun);

} // namespace panel

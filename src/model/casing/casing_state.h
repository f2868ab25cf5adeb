#pragma once

#include "model/casing/module.h"

#include <vector>

class LengthReuse;
namespace casing {
struct NameWatch;
class SheetPartsReuse;
} // namespace casing

/// As a module number, wall index or context index: none is chosen.
inline constexpr int kNoneSelected = -1;

/// How much smaller than its opening a panel is cut, mm.
struct PanelReductions {
    struct Pair {
        double x = 0;
        double y = 0;
    };
    Pair door;
    Pair general;
    Pair removable;
    Pair pressure;
};

/// The row of flaps that the production drawing shows on a roof, mm.
struct RoofFlaps {
    double pitch = 300;
    double secondPitch = 0; ///< across the row; 0 for the same
    double gap = 0;
    double edge = 200; ///< kept free, both ends together
    double alternateShift = 0;
    int size = 40;
};

/// The items that the per-item formula variables speak of, as indexes into the lists of `CasingState`.
struct FormulaContext {
    int m_ctxModulo = kNoneSelected;
    int m_ctxPannello = kNoneSelected;
    int m_ctxPannelloVista = kNoneSelected; ///< when set, takes the place of `m_ctxPannello`
    int m_ctxLamiera = kNoneSelected;
    int m_ctxBasamento = kNoneSelected;
    int m_ctxPareteTetto = kNoneSelected; ///< these two, in the current module, while its roof is being cut
    int m_ctxPannelloTetto = kNoneSelected;
    int m_ctxCopertura = kNoneSelected;

    /// The list that `m_ctxLamiera` counts in, while it is not the unit's own.
    const std::vector<CQuotaLamiera>* parts = nullptr;
    /// What the formulas read, while a section's parts are worked out.
    casing::NameWatch* watch = nullptr;
};

/// Everything that the casing computation finds out about the current unit. Pricing, the bills and the drawings read
/// it; none of it is stored with the offer.
struct CasingState {
    std::vector<infoPannelliSezione> m_moduli; ///< in order along the unit, technical compartments last
    CSortingPannelliArray m_pannelli;
    std::vector<PannelliDim> m_pannelliVista; ///< as the production panel shows them
    CSortingProfiliArray m_profili;
    std::vector<ProfiliDim> m_riepilogoCodici;
    std::vector<ProfiliDim> m_riepilogoModuli;
    CSortingBasamentoArray m_basamenti;
    std::vector<infoBasamento> m_riepilogoBasamenti;
    CSortingCoperturaArray m_coperture;
    std::vector<CQuotaLamiera> m_lamierati;
    std::vector<infoCompStrut> m_compStruttura; ///< the unit's components, see `component`
    PanelReductions m_riduzioniPannello;

    // What the next computation is restricted to.
    int m_moduloSel = kNoneSelected; ///< from 1
    int m_pareteSel = kNoneSelected; ///< from 0

    FormulaContext context;
    casing::SheetPartsReuse* partsReuse = nullptr; ///< while a unit is priced
    LengthReuse* lengthReuse = nullptr;            ///< while a unit is priced

    int compartmentModules = 0;
    std::vector<double> compartmentDoorWidths; ///< one for each compartment
    std::vector<double> compartmentDoorHeights;

    /// The display list copies `m_pannelli` instead of merging the walls, for panels made from the list rather than
    /// developed from the walls. No command makes them so yet; the casing clears it when it ends, as it develops them.
    bool displayFromPanelList = false;
    bool splitOversizePanels = true;
    bool nameEveryPanel = false;   ///< each panel gets a number of its own, not that of its row
    bool stopAtEmptyCount = false; ///< a counted part with no quantity ends its list
    RoofFlaps roofFlaps;
    double lastRoofThickness = -1; ///< mm; serves a roof type that gives none
    bool weightlessGaskets = false;
    int drawingObjects = 0;       ///< the last number given to a section's objects in the production drawing
    bool standardLengths = false; ///< the production office has gone back to the catalogue's section lengths

    // Left here by the pricing, for the formula variables.
    double productionHours = 0;
    int trayLength = -1; ///< of the drain tray being priced, mm
    int trayDepth = -1;

    /// The module at an index from 0, or null.
    infoPannelliSezione* Module(int index);
    const infoPannelliSezione* Module(int index) const;

    /// The developed panel at a place, or null.
    svilPann* Panel(const PanelPlace& place);
    const svilPann* Panel(const PanelPlace& place) const;

    /// The unit's `component`; an empty one while they are not loaded.
    const infoCompStrut& Component(int place) const;

    /// Kilograms per metre or piece of a `component`: the module's own value when it has one, else the unit's.
    double ComponentWeight(const infoPannelliSezione* module, int component) const;
};

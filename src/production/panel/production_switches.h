#pragma once

class COffer;
class ProductionDrawing;

/// The production panel's switches that belong to the offer: what the drawing shows beyond its plan and title block,
/// the casing options that the panel hands on, and the sheet metal of the 3-D model.
namespace panel {

struct ProductionSwitches {
    bool compartmentOnly = false;        ///< the drawing shows only the technical compartment
    bool estimateDimensions = false;     ///< the drawing shows the estimate's dimensions in place of the panels'
    bool hideRoofFloorDivisions = false; ///< the roof's and the floor's division profiles are not shown
    bool panelSizeCheck = true;          ///< the panels are checked against the largest sheet
    bool drawSheetMetal = false;         ///< the 3-D model draws the sheet metal
};

/// The offer's switches, made at their first use.
ProductionSwitches& SwitchesOf(COffer& offer);

/// The value of a production hint: the shown face in the low 16 bits, and plan + 1000 x title block + 10000 x
/// technical compartment only in the high ones.
int ViewFlagsValue(int face, bool plan, bool titleBlock, bool compartmentOnly);

/// Shows the technical compartment alone, or the whole unit again, when the unit has one: the compartment's
/// modules draw their data afresh. False, and nothing changes, when it has none.
bool ShowCompartmentOnly(COffer& offer, bool on);

/// The estimate's dimensions in place of the panels': the panels' dimension layer of the shown drawing is hidden.
void ShowEstimateDimensions(COffer& offer, ProductionDrawing& drawing, bool on);

/// On leaving the production views: the panels are checked again and the drawing's switches are off.
void ResetSwitchesOnLeave(COffer& offer);

} // namespace panel

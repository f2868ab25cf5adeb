#pragma once

#include "core/texts.h"
#include "model/catalogue/panels.h"
#include "model/choice_list.h"

class COffer;

/// The wizard's lists of series and casing choices, and the rules that keep each list valid when a choice above it
/// changes. Profile and panel reach the unit at once, because its wall thickness follows from them; most other choices
/// only with Store().
class CasingChoices {
public:
    /// Fills the lists and selects what the unit has.
    explicit CasingChoices(COffer& offer);

    struct SkinLists {
        ChoiceList material;
        ChoiceList thickness;
    };

    ChoiceList series;
    ChoiceList profile;
    ChoiceList panel;
    ChoiceList insulation;
    SkinLists inner;
    SkinLists outer;
    ChoiceList roof;
    ChoiceList compartment;
    ChoiceList carpentry;
    ChoiceList baseFrame;
    double baseFrameHeight = 0; ///< mm
    ChoiceList inspectionSide;
    ChoiceList connectionSide;
    ChoiceList trayMaterial;
    ChoiceList damperMaterial;
    ChoiceList execution;
    ChoiceList euroventType;

    /// The selected rows; blank ones when nothing is selected.
    const catalogue::Series& Series() const;
    const catalogue::Profile& Profile() const;
    const catalogue::Panel& Panel() const;
    /// Profile size and wall thickness, as panel codes have them: "5050".
    QString Code() const;
    /// The selected base frame's own height; 0 without one.
    int CatalogueBaseFrameHeight() const;

    /// Reloads what depends on the series and on the unit's size.
    void LoadForMachine();
    /// Reloads the panels of the selected profile, and all that follows from the panel.
    void LoadPanels();
    void LoadExecutionTypes();
    /// The sides are named differently for a unit whose two rows stand side by side.
    void LoadSidesForArrangement(bool sideBySide);

    void OnPanel();
    void OnInsulation();
    void OnInnerMaterial();
    void OnOuterMaterial();
    void OnOuterThickness();
    void OnBaseFrame();
    /// True when the execution type has forced other choices.
    bool OnExecution();

    /// Writes every choice into the unit. A unit copied from a template keeps its insulation.
    void Store(bool keepInsulation) const;

private:
    void LoadSeries();
    void LoadFixedLists();
    /// For a unit that has no casing yet.
    void ProposeUsualCasing();
    void LoadProfiles();
    void LoadPanelList();
    void LoadInsulations();
    void LoadBaseFrames();
    void LoadThicknesses(catalogue::Skin skin);
    void StoreProfileAndPanel();
    int InsulationKind() const;
    const catalogue::PanelCombination* FindCombination(int innerMaterial, int outerMaterial) const;
    bool IsCombinationMade() const;

    COffer& m_offer;
};

/// Selects the item of that id, else the first.
void SelectOrFirst(ChoiceList& list, int id);
/// Writes the selected id, if there is one.
void StoreChoice(const ChoiceList& list, int& value);

/// The record found, else a blank one.
template <typename Record>
const Record& OrBlank(const Record* record)
{
    static const Record blank;
    return record ? *record : blank;
}

/// The sheets of a panel's skin of that material, thinnest first, with the factory's usual one selected.
void FillSkinSheets(ChoiceList& list, int panel, int material, catalogue::Skin skin);

/// One entry a catalogue row, named by its text; selects the row of that id, else the first.
template <typename Record>
void FillChoices(ChoiceList& list, const std::vector<Record>& records, int selected)
{
    list.Clear();
    for (const Record& record : records)
        list.Add(record.id, UiText(record.nameText));
    SelectOrFirst(list, selected);
}

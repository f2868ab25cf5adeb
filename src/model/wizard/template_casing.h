#pragma once

#include "model/wizard/casing_choices.h"

struct UnitRow;

/// The casing that a unit copied from a template is given. The dialog does not show these lists: they take the casing
/// of the unit open before, within what the series and the size offer, else the catalogue's first choice.
class TemplateCasing {
public:
    explicit TemplateCasing(const UnitRow& unit);

    ChoiceList series;
    ChoiceList profile;
    ChoiceList panel;
    ChoiceList insulation;
    CasingChoices::SkinLists inner;
    CasingChoices::SkinLists outer;

    /// Blank rows when nothing is selected.
    const catalogue::Profile& Profile() const;
    const catalogue::Panel& Panel() const;

    /// What the two walls, the panels and the frame add to a size's inner height and width, mm.
    double AddedHeight() const;
    double AddedBase() const;

    /// Gives the unit these choices and what its casing calculation reads from their rows.
    void Store(COffer& offer) const;

private:
    void LoadSeries(const UnitRow& unit);
    void LoadPanels(const UnitRow& unit);
};

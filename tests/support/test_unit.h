#pragma once

#include "model/offer/document.h"
#include "model/sections/base_sect.h"

#include <initializer_list>
#include <stdexcept>
#include <vector>

/// A document with one unit of the sample series in the standard casing, for use within a SampleTest:
///
///     TestUnit unit(6, 8000, {SectionType::CellFilter, SectionType::Fan});
///     unit.SaveAndReopen();
///     EXPECT_EQ(unit.Find<CVentMandata>().portata, 8000);
class TestUnit {
public:
    /// `size` is the rank in the series, 1 to 16. A `flow` of 0 gives 2.5 m/s. The sections are added as by the user.
    explicit TestUnit(int size = 6, int flow = 0, std::initializer_list<SectionType> sections = {});

    CZELDoc document;
    COffer& offer = document.Offer();
    UnitEditor& editor = document.Editor();

    /// Gives the unit a size and the standard casing, and recalculates it. A return flow of 0 is the supply flow.
    void SetSize(int size, int flow = 0, int returnFlow = 0);
    /// Appends a section.
    CBaseSect& Add(SectionType type, bool onTop = false);
    /// Starts a further unit of the same offer.
    void NewUnit(int size, int flow = 0, std::initializer_list<SectionType> sections = {});

    CBaseSect& At(int index) const;
    /// The n-th section of a class, parts of multi-sections included.
    template <typename Section>
    Section& Find(int n = 0) const
    {
        for (CBaseSect* section : offer.Sections(true))
            if (auto* found = dynamic_cast<Section*>(section); found && n-- == 0)
                return *found;
        throw std::out_of_range("the unit has no such section");
    }
    std::vector<SectionType> Types() const;

    /// Saves to the default target, taking the proposed offer number. A failure fails the test.
    void Save();
    /// Saves, forgets everything and loads the unit again, as it was saved. References to its sections are then void.
    void SaveAndReopen();
};

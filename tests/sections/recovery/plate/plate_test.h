/*
 * Puts a plate exchanger of a fixed plate size into a small test unit. The constructor installs a
 * section maker that answers only for plate exchangers, and the destructor puts the earlier maker
 * back. Build adds the sections of one layout and settles the unit; the exchanger's own selection
 * fits the pack whenever the section reports a recalculation.
 */
#pragma once

#include "model/offer/section_factory.h"
#include "sections/recovery/plate/rated_plates.h"
#include "support/sample_test.h"

/// Plate exchangers whose pack has plates of `side` mm, between a return and a supply section.
class PlateTest : public SampleTest {
protected:
    enum class Layout { InLine, Vertical, TwoRows, SideBySide };

    PlateTest()
    {
        m_previous = SetSectionMaker([this](COffer& offer, SectionType type) -> std::unique_ptr<CBaseSect> {
            if (type != SectionType::PlateExchanger)
                return nullptr;
            auto plates = std::make_unique<CRecupStaticoSect>(offer);
            // `side` is passed as a reference to the fixture's member, so a test that changes it
            // gets the new size at the next recalculation.
            plates->SetSelection(std::make_unique<FixedPackSelection>(*plates, side));
            return plates;
        });
    }
    ~PlateTest() override { SetSectionMaker(m_previous); }

    static CRecupStaticoSect& Build(TestUnit& unit, Layout layout = Layout::InLine)
    {
        const bool twoRows = IsOneOf(layout, Layout::TwoRows, Layout::SideBySide);
        // Set before the sections are added, because FitPack reads it to choose height or base as
        // the pack's width.
        unit.offer.unit.FIANCO = layout == Layout::SideBySide;
        unit.Add(SectionType::BagFilter);
        if (twoRows)
            unit.Add(SectionType::BagFilter, true);
        auto& plates = static_cast<CRecupStaticoSect&>(unit.Add(SectionType::PlateExchanger));
        unit.Add(SectionType::BagFilter);
        if (layout == Layout::Vertical)
            Choose(plates, acc::PlateMounting, val::PlateVertical);
        Settle(unit);
        return plates;
    }

    static void Choose(CBaseSect& section, int accessory, int value) { section.Accessories().Choose(accessory, value); }

    static void Settle(TestUnit& unit)
    {
        unit.editor.RecalcUnit();
        unit.editor.RicomponiModuli();
    }

    int side = 1000;

private:
    SectionMaker m_previous;
};

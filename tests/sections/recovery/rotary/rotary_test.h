/*
 * Gives wheel tests short access to a unit's rotary section and its selection, and switches maker
 * as the dialog's handler would.
 */
#pragma once

#include "sections/recovery/rotary/rotary_selection.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

class RotaryTest : public SampleTest {
protected:
    using enum SectionType;

    static CRecupRotativoSect& WheelOf(const TestUnit& unit) { return unit.Find<CRecupRotativoSect>(); }
    static RotarySelection& SelectionOf(const TestUnit& unit)
    {
        /* Unchecked cast: the section's selection must really be a RotarySelection. */
        return static_cast<RotarySelection&>(WheelOf(unit).Selection());
    }
    static void Use(const TestUnit& unit, WheelMaker maker)
    {
        WheelOf(unit).m_marca = maker;
        SelectionOf(unit).OnSelchangeMarca();
    }
};

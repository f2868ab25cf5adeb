/*
 * Builds each unit by a run of Add() calls in the order of its sections, then sets its size,
 * recalculates it or lays it out. Settings, catalogue rows and the unit's own flags are set before
 * the first section, so that the sections already find them. A second argument of true puts a
 * section on the line on top.
 */
#include "support/sample_units.h"

#include "core/cached.h"
#include "core/config.h"
#include "core/database.h"
#include "model/casing/split_rules.h"
#include "model/offer/offer.h"
#include "model/offer/unit_editor.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_selection.h"
#include "sections/recovery/plate/plate_section.h"
#include "sections/recovery/rotary/rotary_accessories.h"
#include "sections/recovery/rotary/rotary_section.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"

#include <gtest/gtest.h>

#include <utility>

using enum SectionType;

void AddTwoDeckWheel(TestUnit& unit)
{
    unit.Add(Fan, true);
    unit.Add(RotaryExchanger);
    unit.Add(BagFilter);
    unit.Add(Fan);
    unit.SetSize(6, 5400);
}

CRecuperatoreSect& AddSideBySidePlate(TestUnit& unit)
{
    unit.offer.unit.FIANCO = true;
    unit.Add(EmptySection, true);
    unit.Add(CellFilter);
    auto& plate = dynamic_cast<CRecuperatoreSect&>(unit.Add(PlateExchanger));
    unit.Add(Fan);
    plate.Selection().OnCalcola();
    return plate;
}

void AddVerticalStandInUnit(TestUnit& unit)
{
    unit.offer.unit.Verticale = true;
    for (const auto& [type, length] :
         {std::pair{CellFilter, 600}, {Fan, 1100}, {ThreeWayMixingBox, 900}, {HotWaterCoil, 400}, {Fan, 1500}}) {
        // This cast is not checked at run time: the caller's StandInSections must be alive, as a
        // section of another class would be undefined behaviour here.
        auto& section = static_cast<StandInSection&>(unit.Add(type));
        section.length = length;
        section.endsModule = true;
    }
    // The lengths and module ends were set after Add(), so the modules are put together again
    // before the unit is weighed.
    unit.editor.RicomponiModuli();
    unit.offer.CalcolaPeso(true);
}

CRecuperatoreSect& AddTallLongPlateUnit(TestUnit& unit)
{
    SetConfigValue("TIPODIVISONEREC", static_cast<int>(Division::WhenTall));
    unit.offer.unit.Verticale = true;
    for (const SectionType type : {CellFilter, Fan, Junction})
        unit.Add(type);
    auto& plates = dynamic_cast<CRecuperatoreSect&>(unit.Add(PlateExchanger));
    for (const SectionType type : {Junction, BagFilter, Fan})
        unit.Add(type);
    plates.RecirculationDamper().SetValAccessorio(acc::Recirculation, val::WithRecirculation);
    unit.editor.RecalcUnit();
    return plates;
}

CRecupRotativoSect& AddLongUprightWheel(TestUnit& unit)
{
    // The wheel is 290 mm deep here, so the changed formula gives 290 + 2,400 = 2,690. The caches
    // are emptied so that the new row is read.
    EXPECT_TRUE(CDBMacchine().ExecuteSQL(
        "UPDATE [FORMULE LUNGHEZZE] SET FORMULA = '=@SPESSREC@+2400' WHERE IDSEZIONE = 23 AND [ORDER] = 2"));
    ResetCaches();
    unit.Add(CellFilter);
    auto& wheel = dynamic_cast<CRecupRotativoSect&>(unit.Add(RotaryExchanger));
    wheel.Selection().ChooseAccessory(acc::WheelArrangement, val::WheelInLine);
    unit.Add(CellFilter, true);
    unit.Add(BagFilter);
    unit.SetSize(14);
    return wheel;
}

#pragma once

#include <vector>

class CRecupRotativoSect;
class CRecuperatoreSect;
class TestUnit;

// Units that several tests are about, each built into a test's own unit as the user would add its sections.

/// Two decks around an upright wheel, 5,400 m³/h each way at size 6: the return fan on the line on top, then the
/// wheel, a bag filter and the supply fan.
void AddTwoDeckWheel(TestUnit& unit);

/// A plate exchanger between a unit's two lines, which stand side by side: an empty section opens the line on top,
/// then a cell filter, the exchanger (calculated) and a fan.
CRecuperatoreSect& AddSideBySidePlate(TestUnit& unit);

/// A vertical unit of stand-in sections, each a module of its own, laid out and weighed: a filter of 600 mm and a fan
/// of 1,100 before the return, a three-way box of 900 at it, then a coil of 400 and a fan of 1,500. The caller keeps
/// the stand-in sections in place (`StandInSections`).
void AddVerticalStandInUnit(TestUnit& unit);

/// A vertical unit of size 16 around a plate exchanger too tall to ship whole and too long for one module, in a
/// factory that divides an exchanger when it is tall (set here): a cell filter, a fan and a junction before it, a
/// junction, a bag filter and a fan after it, its recirculation damper fitted, and the unit recalculated. The
/// exchanger is shipped in two tiers, each in two lengths: the casing's parts 0 to 3.
CRecuperatoreSect& AddTallLongPlateUnit(TestUnit& unit);

/// A wide unit of size 14 whose catalogue (a row of the test's own copy) builds an upright wheel's section 2,400 mm
/// longer than the wheel is deep: 2,690 mm, longer than a module of a heat recovery may be. So wide a unit is loaded
/// across the lorry, in modules of at most 2,400 mm, and the section's walls run half its length. A cell filter ahead
/// of the wheel, a cell filter on the line on top after it, and a bag filter.
CRecupRotativoSect& AddLongUprightWheel(TestUnit& unit);

/// How that wheel's section is shipped, from its sizes by hand: the height up to which modules are shipped, and of each
/// part in the casing's order its length over the frame and its height. The walls run 2,690 / 2 = 1,345, so the front
/// parts are 1,345 + 2 x 50 = 1,445 long over the frame; a rear part is what remains past them, 2,690 - 1,345 - 2 x 50
/// = 1,245, or 1,345 over its frame. Taller than a module (4,570 > 2,600) the section ships in two tiers of 4,570 / 2 =
/// 2,285; when modules are shipped up to 5,000 high, in one.
struct LongUprightWheelShipping {
    int shippingHeight;
    std::vector<double> lengths;
    double height;
};
inline const LongUprightWheelShipping kLongUprightWheelShipping[] = {{2600, {1445, 1445, 1345, 1345}, 2285},
                                                                     {5000, {1445, 1345}, 4570}};

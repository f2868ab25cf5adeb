#pragma once

#include "core/database.h"
#include "model/sections/base_sect.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

/// A type for which the sample catalogue has nothing, so that a test can write its own rows.
inline constexpr auto kSpareType = static_cast<SectionType>(90);

/// A sized unit into which sections of the base class are put exactly as given: nothing adds junctions or plenums.
class BareUnitTest : public SampleTest {
protected:
    /// A `length` of -1 leaves it to the catalogue.
    template <class Section = CBaseSect>
    Section& Put(SectionType type = kSpareType, int length = -1)
    {
        auto& section = static_cast<Section&>(offer.InsertSection(std::make_unique<Section>(offer, type)));
        section.LENCUSTOM = length;
        offer.UpdateGiunzioniIspezioni();
        section.InitMachine(offer.unit.IDMacchina);
        section.GetLength();
        return section;
    }

    static void Catalogue(const QString& sql) { Edit(CDBMacchine(), sql); }

    TestUnit unit;
    COffer& offer = unit.offer;
};

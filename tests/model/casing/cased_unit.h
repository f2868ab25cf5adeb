#pragma once

#include "model/casing/casing_state.h"
#include "model/sections/section_layout.h"
#include "support/sample_test.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"

/// A unit of stand-in sections that build their walls by the sample catalogue, with 50 mm profiles and panels.
class CasedUnitTest : public SampleTest {
protected:
    using enum SectionType;
    static constexpr bool kDoor = true;

    StandInSection& Add(SectionType type, int length, bool door = false, bool onTop = false)
    {
        auto section =
            type == Fan ? std::make_unique<StandInFan>(offer) : std::make_unique<StandInSection>(offer, type);
        StandInSection& added = *section;
        added.length = length;
        added.hasDoor = door;
        added.SetOnTop(onTop);
        offer.InsertSection(std::move(section));
        offer.UpdateGiunzioniIspezioni();
        added.InitMachine(offer.unit.IDMacchina);
        return added;
    }

    /// Two modules, 2300 and 3300 mm long; the fan blows into the second one's silencer.
    void AddTypicalSections()
    {
        Add(BagFilter, 700, kDoor);
        Add(HotWaterCoil, 300);
        Add(Inspection, 600, kDoor);
        Add(ColdWaterCoil, 700);
        Add(Junction, 100);
        Add(Fan, 1200, kDoor);
        Add(Plenum, 0);
        Add(Silencer, 2100);
    }

    void Compute(bool split = true)
    {
        offer.CalcolaLunghezzaMacchina();
        offer.CalcolaAltezzaMacchina();
        offer.CalcolaPannelli(split);
    }

    infoPannelliSezione& Module(int index) { return offer.Casing().m_moduli.at(index); }

    int PanelCount() const
    {
        int count = 0;
        for (const PannelliDim& row : offer.Casing().m_pannelli)
            count += row.quantita;
        return count;
    }

    StandInSections standIns;
    TestUnit unit;
    COffer& offer = unit.offer;
    CasingState& State() { return offer.Casing(); }
};

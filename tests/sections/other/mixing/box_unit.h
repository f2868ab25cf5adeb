#pragma once

#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "sections/other/mixing/mixing_box.h"
#include "support/sample_test.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"

/// Real mixing boxes among plain neighbours.
class BoxTest : public SampleTest {
protected:
    using enum SectionType;

    /// Sets an accessory of one of the box's dampers, without the rules of the form, and sizes them again.
    static void Choose(CCamereMiscela& holder, int accessory, int value)
    {
        holder.SetValAccessorio(accessory, value);
        (holder.IsSubDamper() ? *holder.m_pCameraPrincipale : holder).Recalculate();
    }

    static void Type(CCamereMiscela& holder, double width, double height)
    {
        holder.DamperState().MANUALE = true;
        holder.Damper().SetSize(width, height);
    }

    static CCamereMiscela& MakeVertical(TestUnit& unit)
    {
        CCamereMiscela& box = unit.Find<CCamereMiscela>();
        box.SetVerticale(true);
        unit.offer.RenumSection();
        for (CCamereMiscela* holder : {&box, box.m_pCamera3.get()})
            Choose(*holder, acc::SecondDamperPosition, val::SecondDamperOnEnd);
        unit.editor.RecomputeDimensions();
        unit.editor.RicomponiModuli();
        return box;
    }

private:
    StandInSections m_neighbours{Silencer, HotWaterCoil};
};

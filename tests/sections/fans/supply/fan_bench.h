/*
 * Builds a unit with one fan section and puts questions straight to a maker's selection routine.
 * Want fixes maker, type and series; Ask then sets the pressure and returns the fans found. Want's
 * settings stay in force over later calls of Ask.
 */
#pragma once

#include "model/offer/section_factory.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_section.h"
#include "support/test_unit.h"

#include <gtest/gtest.h>

/// A unit with nothing but a fan section, whose makers are asked directly.
struct FanBench {
    FanBench(int size, int flow, FanMaker maker, int fanType) : unit(size, flow), fan(AddBareFan(unit))
    {
        Want(maker, fanType);
    }

    void Want(FanMaker maker, int fanType, int series = 0)
    {
        fan.request.marca = maker;
        fan.request.serie = series;
        fan.SetValAccessorio(acc::FanType, fanType);
        fan.tipoVentola = fanType == val::PlugFan ? FanKind::Plug : FanKind::Forward;
    }

    std::vector<RISVENT> Ask(double pressure)
    {
        fan.duty.designPressure = pressure;
        std::vector<RISVENT> found;
        EXPECT_TRUE(fan.IsMadeBy(FanMaker::Comefri) ? CalcolaComefri(fan, found) : CalcolaZiehlJson(fan, found));
        return found;
    }

    /// Without its selection, which would choose a fan and set accessories by itself.
    static CVentMandata& AddBareFan(TestUnit& unit)
    {
        // The section maker is shared state, so the previous one is put back as soon as the fan is
        // added.
        const SectionMaker previous = SetSectionMaker([](COffer& offer, SectionType type) {
            return type == SectionType::Fan ? std::make_unique<CVentMandata>(offer) : nullptr;
        });
        unit.Add(SectionType::Fan);
        SetSectionMaker(previous);
        return unit.Find<CVentMandata>();
    }

    // Must stay declared before fan, whose initialiser adds the section to this unit.
    TestUnit unit;
    CVentMandata& fan;
};

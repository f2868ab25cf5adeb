/*
 * Lets the fan tests choose a fan through the steps of the form and judge what comes out. A Range
 * holds a maker, a fan type, a series and a number of fans; FanUnit builds a filter and a fan
 * section and passes the Range through the section's request and the handlers of its selection.
 * The handlers read the request, so a value must be written before the handler that answers for it
 * runs. ExpectARealFan then judges the fan, motor, drive, dimensions and price left in the
 * section.
 */
#pragma once

#include "sections/fans/fan_section.h"
#include "sections/fans/selection/fan_selection.h"
#include "support/printers.h"
#include "support/test_unit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// A range that leaves out the last two values has series 0 and a single fan.
struct Range {
    const char* name;
    FanMaker maker;
    int type;
    int series = 0;
    int wall = 1;
};
inline constexpr Range kBackward{"backward", FanMaker::Comefri, val::BackwardFan};
inline constexpr Range kEcFan{"EC", FanMaker::ZiehlAbegg, val::PlugFan, fan_series::ZiehlEcBlue};
inline constexpr Range kEcWall{"wall", FanMaker::ZiehlAbegg, val::PlugFan, fan_series::ZiehlEcBlue, 4};
inline constexpr Range kRanges[] = {kBackward,
                                    {"forward", FanMaker::Comefri, val::ForwardFan},
                                    {"aerofoil", FanMaker::Comefri, val::AirfoilFan},
                                    {"plug", FanMaker::Comefri, val::PlugFan},
                                    {"ER", FanMaker::ZiehlAbegg, val::PlugFan},
                                    kEcFan,
                                    kEcWall,
                                    {"built-in", FanMaker::Ferrari, val::ForwardFan}};

/// A unit of a filter and a fan.
struct FanUnit : TestUnit {
    explicit FanUnit(int size = 8) : TestUnit(size, 0, {SectionType::CellFilter, SectionType::Fan}) {}

    CVentMandata& Fan() const { return Find<CVentMandata>(); }
    FanSelection& Selection() const { return static_cast<FanSelection&>(Fan().Selection()); }

    bool Select(const Range& range, double externalPressure = 400) { return Select(Fan(), range, externalPressure); }

    /// Selects any fan of a unit from a range, as the user does on its form.
    static bool Select(CVentMandata& fan, const Range& range, double externalPressure = 400)
    {
        FanRequest& request = fan.request;
        auto& selection = static_cast<FanSelection&>(fan.Selection());
        request.staUtile = externalPressure;
        request.marca = range.maker;
        selection.OnSelchangeMaker();
        selection.ChooseAccessory(acc::FanType, range.type);
        request.serie = range.series;
        selection.OnSelchangeSeries();
        request.nVentParete = range.wall;
        // No row is asked for, so which fan comes out is left to the selection.
        request.selPos = FanRequest::kNoRow;
        selection.OnSelchangeFanWall();
        // False means that the section holds no fan, so a test checks this before it reads the
        // fan's data.
        return fan.IsInitialized();
    }
    void ChoosePoles(int type)
    {
        Fan().request.motore = type;
        Selection().OnSelchangeMotorType();
    }
};

/// A fan that meets its duty by the fan laws, with a motor, dimensions, a drive and a price.
inline void ExpectARealFan(CVentMandata& fan)
{
    const RISVENT& chosen = fan.m_RisVent;
    SCOPED_TRACE(chosen.description.toStdString());
    // A failed ASSERT leaves this function alone; the calling test goes on.
    ASSERT_TRUE(fan.IsInitialized()) << fan.GetMessage().toStdString();
    EXPECT_NEAR(chosen.staticPressure, fan.duty.designPressure, 0.02 * fan.duty.designPressure);
    // Flow in m³/h and pressure in Pa give kW: 7200 m³/h at 500 Pa is 2 x 500 / 1000 = 1 kW. The
    // flow is the whole section's and the absorbed power one fan's, hence the factor nVentTot
    // below.
    const double airPower = fan.duty.portata / 3600 * chosen.totalPressure / 1000;
    EXPECT_THAT(airPower / (chosen.absorbedPower * fan.nVentTot), testing::AllOf(testing::Gt(0.3), testing::Lt(0.9)));
    // Nicotra gives the level at the inlet alone.
    const double level = fan.IsMadeBy(FanMaker::Nicotra) ? chosen.soundPowerInletA : chosen.soundPowerA;
    EXPECT_THAT(level, testing::AllOf(testing::Gt(60), testing::Lt(120)));
    EXPECT_GE(fan.infoMotore.kw, chosen.absorbedPower * (fan.IsECFan() ? 0.9 : 1)) << "an EC fan is rated at its shaft";
    EXPECT_GT(std::min({fan.dimensions.lHorz, fan.dimensions.altVent, fan.dimensions.lBocca}), 100);
    EXPECT_GT(fan.dimensions.pesoVent, 0);
    // Belts are counted exactly when the fan is not driven directly.
    EXPECT_EQ(fan.datiTrasmissione.nCinghie > 0, !fan.IsTrasmissioneDiretta());
    EXPECT_GT(fan.GetPrice(), Money());
}

#pragma once

#include "sections/fans/fan_section.h"
#include "sections/fans/selection/fan_selection.h"
#include "support/test_unit.h"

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

    bool Select(const Range& range, double externalPressure = 400)
    {
        FanRequest& request = Fan().request;
        request.staUtile = externalPressure;
        request.marca = range.maker;
        Selection().OnSelchangeMaker();
        Selection().ChooseAccessory(acc::FanType, range.type);
        request.serie = range.series;
        Selection().OnSelchangeSeries();
        request.nVentParete = range.wall;
        request.selPos = FanRequest::kNoRow;
        Selection().OnSelchangeFanWall();
        return Fan().IsInitialized();
    }
    void ChoosePoles(int type)
    {
        Fan().request.motore = type;
        Selection().OnSelchangeMotorType();
    }
};

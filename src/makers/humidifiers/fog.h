#pragma once

#include <string>
#include <vector>

/// The selection of a pressurised-water humidifier: a pump that feeds a frame of atomising nozzles in the air stream.
namespace fog {

/// One system. Sizes are those of its share of the chamber, in mm.
struct Request {
    double width = 0;
    double height = 0;
    double length = 0;
    double airFlow = 0;   ///< m³/h
    double waterFlow = 0; ///< kg/h that the air is to take up
    double temperature = 0;
    double outletHumidity = 0; ///< %
    double curveOverlap = 0;   ///< % by which neighbouring circuits cover the same flow; 0 for the usual one
    int circuits = 4;
    bool largeNozzles = true; ///< 4 kg/h each, else 2.8
    bool stainlessPump = false;
    bool pumpDamper = true;
};

enum class Status {
    NotCalculated = -1,
    Ok = 0,
    FlowTooLow = 2,
    FlowTooHigh = 3,
    NozzlesDoNotFit = 5,
    ChamberTooShort = 31,
    BadInput = 99,
    ChamberTooNarrow = 4000,
    ChamberTooLow = 4010,
};

struct Article {
    std::string code;
    double quantity = 1;
};

struct Result {
    Status status = Status::NotCalculated;
    double absorption = 0;   ///< the fraction of the sprayed water that evaporates
    double sprayedWater = 0; ///< kg/h
    int nozzles = 0;
    double pumpCapacity = 0; ///< kg/h
    std::string pumpModel;
    std::string frameCode;
    std::vector<Article> frame;       ///< the frame itself is the last
    std::vector<Article> pump;        ///< the pump itself is the first
    std::vector<Article> preassembly; ///< what it takes to ship the frame half assembled
};

Result Select(const Request& request);

} // namespace fog

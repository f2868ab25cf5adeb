#pragma once

#include <QString>

#include <utility>
#include <vector>

// The calling contract of Recuperator's calculation server for plate exchangers: its properties, grouped in records,
// and its one method. Sizes are in mm, pressures in Pa, temperatures in °C, humidities and efficiencies in %.
namespace plate_server {

enum class FlowUnit { CubicMetresPerHour = 0, KilogramsPerHour = 5 };
enum class Arrangement { Any = 0, Steel = 1, Aluminium = 2 };

/// The letters by which a model's name, after its fourth blank, tells the pitch type.
inline constexpr std::pair<char, int> kPitchLetters[] = {{'U', 9}, {'X', 8}, {'R', 4}, {'F', 5}, {'C', 1},
                                                         {'M', 2}, {'L', 3}, {'W', 6}, {'Y', 7}};

struct Stream {
    double flow = 0;
    double temperature = 0;
    double humidity = 0;
};

struct Condition {
    Stream outdoor;
    Stream exhaust;
};

struct Input {
    double pressure = 1013; ///< hPa
    FlowUnit flowUnit = FlowUnit::CubicMetresPerHour;
    Condition design; ///< The packs are selected for this one,
    Condition second; ///< and rated for this one too.
    double maxDrop = 0;
    double minEfficiency = 0;

    double side = 0; ///< Exactly that; negated, the most there is room for. The same for the width.
    double width = 0;
    int pitchType = 0; ///< 0 for any
    Arrangement arrangement = Arrangement::Any;
    bool twoInSeries = false;
    int coating = 1; ///< 2 is epoxy.
    bool sealed = false;
    bool reinforced = false;
    bool aluzinc = false;
    bool bypass = false;    ///< With its dampers.
    double bypassWidth = 0; ///< 0 leaves it to the server.
};

struct StreamResult {
    double temperature = 0;
    double humidity = 0;
    double velocity = 0;
    double drop = 0;
    double actualDrop = 0; ///< At the air's own density.
};

/// "Referred" is to the exhaust flow.
struct Performance {
    StreamResult outdoor;
    StreamResult exhaust;
    double power = 0; ///< kW
    double efficiency = 0;
    double referredEfficiency = 0;
    double dryEfficiency = 0;
    double referredDryEfficiency = 0;
};

struct Frost {
    static constexpr double kNone = -90;

    double onset = kNone;  ///< The outdoor temperature at which it begins, if the design case is colder.
    double bypassFlow = 0; ///< That keeps it away, m³/h.
    double supplyTemperature = 0;
};

struct Result {
    int code = 0;
    QString model;
    int count = 0; ///< 0: no result
    int side = 0;
    int width = 0;
    int freeWidth = 0;
    int bypassWidth = 0;
    int weight = 0;   ///< kg
    double price = 0; ///< Euros, of the whole exchanger.
    double maxDifferentialPressure = 0;
    double ecodesignEfficiency = 0;
    Performance design;
    Performance second;
    Frost frost;
};

struct Reply {
    int code = 0;                ///< 901 to 922 refuse the input, 1001 to 1012 tell why no pack will do.
    std::vector<Result> results; ///< At most four.
};

/// Makes Recuperator's servers, for plates and for wheels, known to the system. False when one is refused.
bool RegisterServers();

Reply Calculate(const Input& input);

} // namespace plate_server

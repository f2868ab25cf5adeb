#pragma once

#include "core/money.h"
#include "model/catalogue/series.h"

#include <optional>
#include <vector>

class CZELDoc;
class COffer;

/// One candidate of the table of standard units: a size of the series with a number of rows of each coil, as the
/// unit is calculated and priced with them.
struct StandardUnitRow {
    struct Coil {
        int rows = 0;
        double liquidPressureDrop = 0; ///< kPa
        double capacity = 0;           ///< kW
        double sensibleCapacity = 0;   ///< kW
        double outletTemperature = 0;  ///< °C
        double outletHumidity = 0;     ///< %
    };
    struct Heater {
        double power = 0; ///< kW
        double outletTemperature = 0;
        double outletHumidity = 0;
    };

    int machine = -1; ///< key of MACCHINE
    QString name;
    Money price;
    std::optional<Coil> cooling;
    std::optional<Coil> heating; ///< the post-heating coil; none shows "//"
    std::optional<Heater> electricHeater;
    // Of the supply fan, and the voltage that drives it.
    double fanPower = 0; ///< kW
    double fanVoltage = 0;
    double fanSoundPower = 0;    ///< dB(A)
    double fanSoundPressure = 0; ///< dB(A)
    // A coil or the heater of the candidate has a warning; its columns are shown in red.
    bool coolingMarked = false;
    bool heatingMarked = false;
    bool heaterMarked = false;

    bool IsMarked() const { return coolingMarked || heatingMarked || heaterMarked; }
};

/// What the table of standard units decides, for a unit of a standard series: every size of the series with every
/// row count of its coils, each applied to the unit, calculated and priced. The unit is changed while the table is
/// filled; OnOK() keeps the chosen candidate and OnCancel() puts back the size and rows that it had at the start.
class StandardUnitSelection {
public:
    explicit StandardUnitSelection(CZELDoc& document);

    /// Keeps what Cancel puts back, and fills the table.
    void OnInitDialog();
    void FillGrid();
    const std::vector<StandardUnitRow>& Rows() const { return m_rows; }

    bool HasElectricHeater() const;
    bool HasHotWaterCoil() const;

    /// Applies the candidate at that row of the table and recalculates the unit. False, after telling the user why,
    /// while the table should stay open: no row, no price, or a marked candidate that the user does not want.
    bool OnOK(int row);
    void OnCancel();

private:
    struct Saved {
        int coolingRows = 3;
        int heatingRows = 1;
        int machine = -1;
    };

    COffer& Offer() const;
    void ApplyMachine(const catalogue::Machine& machine);
    void Recalculate();
    /// The rows that the catalogue has of a coil of that type for the size; empty after a message.
    std::vector<int> CoilRows(int sectionType, int machine, const char* missing);
    void SetCoilRows(int sectionType, int rows, bool every);
    StandardUnitRow ReadResults(const catalogue::Machine& machine);

    CZELDoc& m_document;
    Saved m_saved;
    std::vector<StandardUnitRow> m_rows;
};

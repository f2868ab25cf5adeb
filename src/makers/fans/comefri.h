#pragma once

#include "makers/fans/fan_record.h"

#include <optional>
#include <vector>

struct ComefriRequest {
    double airFlow = 0;          ///< m³/h
    double pressure = 0;         ///< Static, Pa.
    double density = 0;          ///< Of the air at the fan, kg/m³.
    double referenceDensity = 0; ///< At 20 °C on the site.
    int outletArrangement = 0;   ///< 1 = ducted
    QString series;              ///< Three letters.
};

struct ComefriDataRequest {
    QString fanCode;
    QString orientation; ///< "LG" for a plug fan, else "RD0".
    QString unit = QStringLiteral("mm");
    QString priceList = QStringLiteral("PR2005");
    QString currency = QStringLiteral("EUR");
};

struct ComefriDimension {
    QString name; ///< The letter on the maker's drawing.
    double value = 0;
};
using ComefriDataReply = std::vector<ComefriDimension>;

struct ComefriPriceRequest {
    QString fanCode;
    QString priceList = QStringLiteral("PRBASE");
    QString currency = QStringLiteral("EUR");
};

struct ComefriErpRequest {
    double motorEfficiency = 0;    ///< %
    double driveEfficiency = 0.9;  ///< Of the belts, as a fraction.
    double inverterEfficiency = 0; ///< %; 0 = no inverter.
    int arrangement = 1;           ///< 1 in a scroll, 2 plug fan.
    double speed = 0;
    double motorPower = 0; ///< kW
};

struct ComefriErpReply {
    bool compliant = false;             ///< On the mains.
    bool compliantWithInverter = false; ///< With variable speed.
};

struct ComefriMotor {
    QString frame;
    double power = 0; ///< kW
    QString poles;
};

using ComefriCurveKind = FanCurveKind;
using ComefriCurve = FanCurve;

/// The calls of Comefri's selection library. For the user-interface thread.
class ComefriLibrary {
public:
    virtual ~ComefriLibrary() = default;

    /// 0 when the library's database opened.
    virtual int OpenDatabase(const QString& folder) = 0;
    /// Negative on failure.
    virtual int Initialise() = 0;

    /// The number of results, or a negative error number.
    virtual int Select(const ComefriRequest& request) = 0;
    /// A result of the last selection, from 0.
    virtual RISVENT Result(int index) = 0;

    /// Negative on failure.
    virtual int GetDimensions(const ComefriDataRequest& request, ComefriDataReply& reply) = 0;
    /// 0 on success. In euros.
    virtual int GetBasePrice(const ComefriPriceRequest& request, double& price) = 0;
    virtual ComefriErpReply CheckErp(const RISVENT& fan, const ComefriErpRequest& request) = 0;
    /// The motors that a plug fan is built with.
    virtual std::vector<ComefriMotor> GetMotors(const QString& fanCode) = 0;
    /// One family of lines of a selected fan's map; nothing on failure. The speed lines include the fan's own speed.
    virtual std::optional<std::vector<ComefriCurve>> GetCurves(ComefriCurveKind kind, const RISVENT& fan) = 0;
};

ComefriLibrary& Comefri();

/// The folder of the library's database.
QString ComefriFolder();

/// kg of a plug fan for a motor frame, from the weight file of its range; 0 when file or row is missing.
double ComefriPlugFanWeight(const QString& fanCode, int motorFrame);

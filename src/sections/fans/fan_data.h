#pragma once

// The records in which a fan section keeps its state. Lengths in mm, pressures in Pa, powers in kW, weights in kg.

#include "model/sections/damper.h"
#include "model/sections/section_kinds.h"
#include "sections/fans/fan_ids.h"

#include <QString>

#include <array>
#include <vector>

/// A section not yet calculated, whose drop the fan took from the catalogue.
struct EstimatedDrop {
    QString section;
    double drop = 0; ///< Pa
};

/// What the user asks for; stored with the offer.
struct FanRequest {
    static constexpr int kNoRow = -1;
    static constexpr double kDefaultPressure = 150;

    int selPos = kNoRow;                ///< The chosen row of the result list, from 1.
    double staUtile = kDefaultPressure; ///< External static pressure.
    int pressAgg = 0;                   ///< Additional pressure.
    double incrPotenza = 0;             ///< Motor power margin, %.
    FanMaker marca = FanMaker::Gebhardt;
    int serie = 0;       ///< Within the maker.
    int motore = 0;      ///< 0 to 3 for 2 to 8 poles; 4 to 6 for 2/4, 4/6 and 4/8.
    bool inv = false;    ///< Mounted the other way round.
    bool doppio = false; ///< Two fans side by side.
    double perc = 100;   ///< The share of the air flow that one of them moves.
    int nVentParete = 1; ///< Fans of a fan wall; 1 for none.
};

/// The air that the fan has to move.
struct FanDuty {
    static constexpr int kUnknown = -1;

    double portata = 0; ///< m³/h
    bool ripresa = false;
    double tempAria = 20;
    double altitude = 0;           ///< m
    int perditeInterne = kUnknown; ///< The pressure drop of the fan's line.
    double designPressure = 0;     ///< Internal, external and additional together.
    double deltaPLinee = 0;        ///< Between the two lines, across the heat recovery.
    double perditeFiltri1 = 0;     ///< Of the line's filters when clean, and when due for a change.
    double perditeFiltri2 = 0;
    std::vector<EstimatedDrop> estimatedDrops; ///< Counted in `perditeInterne` until those sections are calculated.
};

/// The construction dimensions of the chosen fan.
struct FanDimensions {
    int lHorz = 0;   ///< Along the air flow, without the outlet's neck `quotaF`.
    int altVent = 0; ///< With the feet `q1`.
    int lBocca = 0;  ///< Outlet width and height.
    int aBocca = 0;
    int larghezza = 0;
    int larghezzaTot = 0; ///< Over the shaft.
    int quotaF = 0;
    int q1 = 0;
    int q1Basamento = 0; ///< `q1` as the base frame sees it.
    int posAlberoX = 0;
    int posAlberoY = 0;
    int lowerShaftReference = 0;
    int upperShaftReference = 0;
    std::array<int, 4> diamAlbero{}; ///< Plain, and of the variants K, K1 and K2.
    int posAmmo = 0;
    int distAmmo = 0;
    int lBinato = 0; ///< Between the outlets of a twin fan.
    int lunghezzaProf = 0;
    int offsetPF = 0; ///< The room that a plug fan needs before its inlet.
    int extraBocca = 0;
    int rigaTabella = -1; ///< The row of the built-in table of inch sizes; -1 for none.
    double piastra = 0;
    double interasseForiX = 0;
    double interasseForiY = 0;
    double pesoVent = 0;
    bool pesoNegativo = false; ///< `pesoVent` includes the motor.
};

/// A motor with its slide.
struct DATIMOTORE {
    static constexpr int kNone = -1;
    static constexpr int kBuiltIn = 1111;

    int motorId = kNone;
    int makerId = kNone;
    int motorType = 0;
    QString code;      ///< Empty for a built-in motor.
    QString frameText; ///< "132M"
    QString poles;     ///< "//" for a built-in motor.
    QString priceCode;
    double kw = 0;
    double secondKw = 0; ///< At the lower of two speeds.
    int speed = 0;
    int secondSpeed = 0;
    double current = 0; ///< A
    double weight = 0;
    double shaftDiameter = 0;
    double shaftHeight = 0;
    int motorLength = 0;
    double efficiency = 0; ///< Each of the three from 0 to 1.
    double driveEfficiency = 0;
    double inverterEfficiency = 0;

    int slideId = kNone;
    QString codSlitta = QStringLiteral("-1");
    int plateLength = 0; ///< What the motor takes along the section.
    int slideHeight = 0;
    int positionX = 0;
    int lunSlitta = kNone;
    double slideWeight = -1;
};

/// The supply of the chosen motor.
struct FanElectrics {
    double absorbedPower = 0; ///< Three figures for the electric power; the second counts when there is one.
    double secondPower = 0;
    double thirdPower = 0;
    QString motorMaker;
    double operatingFrequency = 0; ///< Hz
    double maxFrequency = 0;
    bool inverterTrovato = false;
    QString modelloInverter;
    double potenzaInverter = 0;
};

struct FanPulley {
    int diameter = 0;
    int grooves = 0;
    QString code;
    QString bush; ///< The taper bush's model, followed by the bore.
    QString text;
    double weight = 0;
};

struct BeltDrive {
    FanPulley motor;
    FanPulley fan;
    QString codCinghia;
    int lunCinghia = 0;
    int nCinghie = 0;
};

/// The base frame: two levels of profiles with the mounts between them.
struct FanBaseFrame {
    double hProfilo = 0;
    double hProfilo1 = 0;
    double hAmm = 0;
    double lAmm = 0;
    double lProfilo = 0;
    int altBasamento = 0;
    int tipoBasamento = 0;
    int largProfilo = 0;
    std::array<int, 4> nAmm{2, 2, 0, 0};
    std::array<QString, 4> codAmm;
    std::array<double, 4> kvAmm{};
    bool ammDaLamierati = false; ///< The mounts are costed with the sheet-metal parts.
    bool senzaBasamento = false;
    bool centred = false; ///< An EC fan, which hangs in the middle of its wall.
};

/// The outlet, as the last building of the walls left it.
struct FanOutlet {
    int dispBocca = 0; ///< From the section's end to a top or bottom outlet.
    double posXBocca = 0;
    double posYBocca = 0;
    double offset = 50; ///< From the fan's reference edge.
    double plugSize = 0;
    bool divided = false; ///< The wall is divided in place of being framed.
    bool wallsBuilt = false;
    bool foroPannello = false; ///< The outlet is cut into a panel.
    infoSerranda serrBocca;    ///< The outlet damper.
    infoSerranda serrBocca2;   ///< The opening of a plug fan in the roof or a side.
    double damperDrop = 0;
    double secondDamperDrop = 0;
};

struct FanSound {
    OctaveBands behindCasing{};
    double lengthBefore = 0; ///< Of the sections on either side; set by the unit's noise calculation.
    double lengthAfter = 0;
};

/// A fan that the catalogue prescribes for the unit's model.
struct infoVentTabella {
    QString code;
    int count = 1;
    FanMaker maker = FanMaker::Comefri;
};

struct ImpellerRange {
    int smallest = 0;
    int largest = 0;
};

/// What the catalogue allows in the unit's size.
struct FanLimits {
    ImpellerRange single;
    ImpellerRange twin;
    ImpellerRange singlePlug;
    ImpellerRange twinPlug;
    int largestEbm = 0;
    int largest = 20000; ///< Of any fan; 0 or less for no limit.
    std::vector<infoVentTabella> ventTabella;
    bool catalogoDefault = false; ///< Maker and series were taken from the catalogue.
};

/// Where the fan's parts are among the section's own price lines; -1 for none.
struct FanPriceRows {
    int rigaVentilatore = -1;
    int rigaInverter = -1;
    int rigaSezionatore = -1;
};

struct FanWallGrid {
    int rows = 0;
    int columns = 0;

    bool Fits() const { return rows > 0 && columns > 0; }
};

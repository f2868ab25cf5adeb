#pragma once

#include "model/sections/section_kinds.h"

#include <variant>

class CBaseSect;

/// What the document tells the selections and the views when something about the unit has changed.
enum class Hint {
    SectionAdded = 1,
    AccessoriesChanged = 2,
    BeforeRecalculation = 3, ///< Pending input is committed.
    Recalculated = 4,        ///< With a `RefreshHint` or a `CVentHint`.
    UnitLoaded = 5,
    OptionsChanged = 6,
    SectionDeleted = 7,
    RecalculateFans = 8,
    BeforePrint = 9,
    PriceComputed = 13,
    StoreMixingData = 14,
    LowerLineMoved = 25,
    UpperLineMoved = 26,
    Reinitialise = 27,
    SectionPlaced = 28, ///< With a `SectionHint`.
    ReloadAccessories = 30,
    CheckSeries = 31,
    DimensionsChanged = 32, ///< With a `DimensionsHint` from the unit wizard.
    RefillSilencer = 34,    ///< With a `SectionHint`.
    StoreFilterInputs = 1035,
    AirDataChanged = 1044, ///< With a `CVentHint`.
    StoreInputs = 1045,
    DrawProduction = 1053,   ///< The production drawing is drawn, its CAD program started when needed.
    RedrawProduction = 1054, ///< The same, only once the CAD program runs.
    ShowSectionValues = 1056,
    ReadSectionValues = 1057,
    RefreshMixingData = 1058,
    SecondReheatPass = 1059,
    SizeChanged = 1060, ///< Also the first re-heat pass of the coils.
    RecoveryLabelsOn = 1061,
    RecoveryLabelsOff = 1062,
    RecalculateAll = 1065, ///< With a `RecalculateHint` in a test run.
    PairCalculated = 1068,
    CalculatePair = 1069,
    CoilCalculated = 1094,
    AccessoryChosen = 1095, ///< With an `AccessoryHint`, like the two below.
    PriceStarting = 1096,
    PressureDropUnknown = 1100,
    FanOutletChanged = 1106,
    PressuresChanged = 1123,
    CoilMakerChanged = 1124,
    PairSizeChanged = 1127, ///< With a `CBattRecHint`.
    DisableAccessory = 1129,
    EnableAccessory = 1130,
    CheckFilterHeight = 1131,
    CoilOptionsChanged = 1132,
    RecalculatePlateRecovery = 1133,
    ModulesBuilt = 1225,
    PairGeometryChanged = 1229, ///< With a `CBattRecHint`.
    SectionBuilt = 1230,        ///< With a `SectionHint`.
    SectionMoved = 1231,        ///< The user has moved a section to another place or row.

    // The production panel's choices for the title block and the 3-D model, each with a `ValueHint`.
    EstimateDimensionsSwitched = 1067, ///< the panel's view flags (`panel::ViewFlagsValue`)
    TitleScaleChosen = 1107,           ///< the N of 1:N
    SheetFormatChosen = 1108,          ///< the n of An
    ChooseTitleScale = 1110,           ///< the panel selects the scale N
    SolidEngineChosen = 1128,          ///< the modeller's index

    // What the production panel tells the other views on entering and leaving the production views.
    ProductionViewsLeft = 1109,
    ProductionPanelFilled = 1228, ///< the grids show the unit, with its stored changes when they were loaded
};

/// Why the unit was recalculated.
struct RefreshHint {
    enum class Cause { Unit, Size, Section };
    Cause cause = Cause::Unit;
    int position = 0; ///< Of the changed section, for `Cause::Section`.
};

/// The air line whose data changed.
struct CVentHint {
    AirLine line = AirLine::Supply;
    bool pressure = false; ///< Passed on to the sum of the internal pressure drops.
};

/// Which of the unit's external dimensions have changed.
struct DimensionsHint {
    bool height = false;
    bool base = false;
};

struct SectionHint {
    CBaseSect* section = nullptr;
};

struct AccessoryHint {
    int position = 0;
    int accessory = 0;
};

struct RecalculateHint {
    bool flowFromVelocity = false;
};

/// From one coil of a run-around pair to the other.
struct CBattRecHint {
    int position = 0;
    int geometry = 0;
    bool toPaired = false;
    bool fixedSize = false;
};

/// A hint that carries one number.
struct ValueHint {
    int value = 0;
};

/// A hint with its payload: `{Hint::AirDataChanged, CVentHint{AirLine::Return}}`, or just `Hint::UnitLoaded`.
struct HintMessage {
    using Payload = std::variant<std::monostate, RefreshHint, CVentHint, SectionHint, AccessoryHint, RecalculateHint,
                                 CBattRecHint, DimensionsHint, ValueHint>;

    HintMessage(Hint kind, Payload data = {}) : hint(kind), payload(data) {}

    /// The payload, or null when the hint carries none of that type.
    template <class T>
    const T* As() const
    {
        return std::get_if<T>(&payload);
    }

    Hint hint;
    Payload payload;
};

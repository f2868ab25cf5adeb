#pragma once

#include "model/choice_list.h"

struct UnitRow;

/// Values of the unit's TIPOBATTERIA, TIPOBATTMACFREDDA, TIPOMACTEMPLATE and MODULARE.
namespace plant {
inline constexpr int kTwoPipes = 20;
inline constexpr int kFourPipes = 40;
inline constexpr int kWaterCoil = 50;
inline constexpr int kExpansionCoil = 51;
inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;
inline constexpr int kOneBlock = 0;
inline constexpr int kModular = 1;
inline constexpr int kFanOnly = 2;
} // namespace plant

/// The four lists with which a unit of the ducted series is told what plant it serves. A choice reaches the unit at
/// once.
class PlantChoices {
public:
    explicit PlantChoices(UnitRow& unit);

    ChoiceList coilType;
    ChoiceList coldCoil;
    ChoiceList templateType;
    ChoiceList modular;

    bool HasCoil() const;
    bool CanChooseColdCoil() const;
    bool CanChooseTemplateType() const;

    void OnCoilType();
    void OnColdCoil();
    void OnTemplateType();
    void OnModular();

private:
    UnitRow& m_unit;
};

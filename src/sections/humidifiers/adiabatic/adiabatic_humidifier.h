#pragma once

#include "sections/humidifiers/humidifier.h"

/// What the pack and the spray humidifier share: both evaporate water into the air with no heat added, so the air
/// leaves cooler by as much as their saturation efficiency allows.
class AdiabaticHumidifier : public CUmidificatore {
public:
    void InitMachine(int machineId) override;
    bool IsInitialized() override;
    /// A number that names one of the section's accessories gives its value; any other is a text.
    QString GetReportLabel(ReportTag tag) override;

    /// Reads `Efficienza` from the curve, at the face velocity.
    void UpdateEfficiency();
    /// The water that the air takes up between inlet and outlet, l/h.
    double EvaporatedWater() const;

    /// The last calculation found no outlet air.
    bool m_outletFailed = false;

protected:
    using CUmidificatore::CUmidificatore;

    virtual bool HasResult() const { return !m_outletFailed; }
    /// A report field for the text of that number: a blank when it is 0.
    static QString FieldText(int text);
    /// The sentence on the separator followed by the one on the drain tray.
    QString SeparatorAndTrayText(int separatorText) const;
    /// Of the value chosen for a separator accessory, in the language of the interface.
    QString SeparatorName(int accessory) const;
};

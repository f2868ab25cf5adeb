#pragma once

class COffer;

/// What the wizard's page of design conditions decides. The air states and the water temperatures are edited in the
/// unit itself, and stay there when the wizard is cancelled.
class DesignConditions {
public:
    explicit DesignConditions(COffer& offer) : m_offer(offer) {}

    /// Shares the unit's air flow between outdoor and recirculated air, where a box or a heat recovery mixes them.
    void OnSetActive();
    /// Hands the room air on to the coils and warns of frost. False, with a message, when a section of the unit
    /// cannot stand one of the temperatures.
    bool OnKillActive();
    void OnCancel();

    bool HasOutdoorAir() const;
    bool CanEditRecirculatedAir() const;
    static bool IsAssembledOptionShown();

private:
    void WarnFrost() const;
    bool CheckTemperatureLimits() const;

    COffer& m_offer;
    bool m_visited = false;
    bool m_wasAssembled = false;
};

/// The lowest and the highest air temperature that all the unit's sections accept, °C.
std::pair<double, double> DesignTemperatureRange(const COffer& offer);

#pragma once

#include "model/offer/section_factory.h"
#include "model/offer/section_roles.h"
#include "model/sections/base_sect.h"
#include "model/sections/price_lines.h"

#include <initializer_list>
#include <optional>

/// A section of any type that is simply what the test says it is. It has the accessories of its type.
class StandInSection : public CBaseSect {
public:
    StandInSection(COffer& offer, SectionType type);

    int length = 500; ///< a junction is two profiles long, and a fan's plenum 0
    int height = 0;   ///< 0: that of its row
    double weight = 10;
    double pressureDrop = 0;
    int upperClearance = 0;
    bool hasDoor = false;
    bool endsModule = false;
    std::optional<double> requiredWidth;
    std::vector<priceInfo> ownLines; ///< the section's own price lines, as its class would give them

    int GetLength() override;
    int GetHeight() override { return height > 0 ? height : CBaseSect::GetHeight(); }
    double GetWeight() override { return weight; }
    double GetPressureDrop(AirLine) override { return pressureDrop; }
    int GetUpperClearance() override { return upperClearance; }
    bool HasInspectionDoor(bool) override { return hasDoor; }
    bool NeedsInspection() override { return m_nInspectionNeed != InspectionNeed::None; }
    /// It is never shipped in parts.
    void BuildWalls(infoPannelliSezione& module) override;
    bool CanEndModule(double, int) override { return endsModule; }
    std::optional<double> CheckRequiredWidth(bool) override { return requiredWidth; }
    void ComputePrice() override;
};

class StandInFan : public StandInSection, public FanRole {
public:
    explicit StandInFan(COffer& offer) : StandInSection(offer, SectionType::Fan) {}

    bool inverted = false;
    bool upwards = false;
    int kind = 0;
    int size = 400;
    int outlet = 500;

    int LayoutCode() const override { return kind; }
    int LayoutCode2() const override { return 0; }
    bool IsInverted() const override { return inverted; }
    bool BlowsUpwards() const override { return upwards; }
    bool HasLineMark() const override { return false; }
    int FanSize() const override { return size; }
    int OutletSize() const override { return outlet; }
};

/// For as long as it lives, the factory makes stand-ins of the named types, or of all.
class StandInSections {
public:
    StandInSections(std::initializer_list<SectionType> types = {});
    ~StandInSections() { SetSectionMaker(m_previous); }
    StandInSections(const StandInSections&) = delete;
    StandInSections& operator=(const StandInSections&) = delete;

private:
    SectionMaker m_previous;
};

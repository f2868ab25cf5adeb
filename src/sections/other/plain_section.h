#pragma once

#include "model/sections/base_sect.h"

/// What the sections without a calculated component share: they are priced by their sheet metal and their fittings.
class PlainSection : public CBaseSectGrid {
protected:
    PlainSection(COffer& offer, SectionType type, const QString& layout, int symbolWidth);

    /// The values of a section's accessory for the inside light.
    struct Lights {
        int accessory;
        int none;
        int wired;
        int withSwitch;
        int weatherproof;
    };
    /// With `orAnyOther`, a value that is none of these counts as a weatherproof light.
    QString LightText(const Lights& lights, bool orAnyOther) const;
    /// The text for a report field when the accessory has that value, else a blank.
    QString TextIf(int accessory, int value, TextId text) const;

    void PriceSheetMetal();
    /// The row with the panel area and the price of the sheet metal, where the brand shows it.
    void WriteCasingArea(OfferLines& lines, TextId caption);
    /// Lists the layout, unless the section has no length.
    bool SelectReportIfPresent();
    /// Whether there is a next section that no junction parts from this one.
    bool IsFollowedInModule() const;

    static constexpr TextId kPortholeText{12030};
    static constexpr TextId kDrainTrayText{12951};
};

/*
 * Declares a plain section built around its door. The inline overrides fix what does not depend on
 * the unit: there is a door whatever the argument says, it is not shifted, and the offer gets just
 * the common lines. The rest is worked out from the neighbours and the accessories.
 */
#pragma once

#include "sections/other/plain_section.h"

/// A section that is just long enough for a standard door, through which its neighbours are serviced.
class CIspezione : public PlainSection {
public:
    explicit CIspezione(COffer& offer);

    int GetLength() override;
    void DrawProduction(infoPannelliSezione& module) override;
    double GetFreeLength(bool counted) override;
    ModuleJoin GetModuleJoin(SectionEnd end) override;
    void BuildWalls(infoPannelliSezione& module) override;

    bool HasInspectionDoor(bool = true) override { return true; }
    bool HasDoorAccessory() override;
    double GetDoorShift() override { return 0; }
    double GetDoorOpeningWidth(const infoPannelliSezione& module) override;

    void WriteOfferLines(OfferLines& lines) override { WriteCommonOfferLines(lines); }
    QStringList GetDescriptionLines() override;
    QString GetReportField(int field) override;
    double DrawSymbol(const SymbolCell& cell) override;

private:
    bool NeedsProfileAtStart();
    void LoadSymbolPicture();
};

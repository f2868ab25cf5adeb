#pragma once

#include "sections/other/plain_section.h"

/// A droplet eliminator in a section of its own, priced by one article for each size of unit.
class CSezioneSeparatore : public PlainSection {
public:
    explicit CSezioneSeparatore(COffer& offer);

    void BuildWalls(infoPannelliSezione& module) override;
    bool NeedsInspection() override { return true; }
    double GetPressureDrop(AirLine line = AirLine::Supply) override;

    QString ResolvePriceCode(const QString& placeholder) override;
    void WriteOfferLines(OfferLines& lines) override { WriteCommonOfferLines(lines); }
    QStringList GetDescriptionLines() override;
    bool SelectReportTemplate() override { return SelectReportIfPresent(); }
    double DrawSymbol(const SymbolCell& cell) override;
};

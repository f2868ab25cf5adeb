/*
 * Declares a section that exists just to link modules. It answers Ring for either end, refuses to
 * end a module whatever the length or count, is priced as sheet metal, and has no report page or
 * fields of its own.
 */
#pragma once

#include "sections/other/plain_section.h"

/// The joint between two transport modules: their two end frames, bolted together.
class CGiunzioneSect : public PlainSection {
public:
    explicit CGiunzioneSect(COffer& offer);

    int GetLength() override;
    ModuleJoin GetModuleJoin(SectionEnd) override { return ModuleJoin::Ring; }
    bool CanEndModule(double, int) override { return false; }

    QString ResolvePriceCode(const QString& placeholder) override;
    void ComputePrice() override { PriceSheetMetal(); }
    void WriteOfferLines(OfferLines& lines) override;
    bool SelectReportTemplate() override { return false; }
    QString GetReportField(int) override { return {}; }
    double DrawSymbol(const SymbolCell& cell) override;

private:
    bool IsHiddenByRecovery() const;
    bool ShowsOneFrame() const;
};

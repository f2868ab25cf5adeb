#pragma once

#include "sections/filters/filter_section.h"

/// A roll of G3 medium that is wound on as it clogs. One unit, or two, span the whole face.
class CFiltriRotativi : public CFiltri {
public:
    explicit CFiltriRotativi(COffer& offer);

    /// Also says, in the section's message, when the unit is too low for the rolls.
    bool IsInitialized() override;
    bool HasInspectionDoor(bool forCasing = true) override { return forCasing; }

protected:
    QString SymbolPicture() const override { return QStringLiteral("rotativo.emf"); }
    int MainCurve() const override;
    QString OfferLineText() const override { return QStringLiteral("Filtro Rotativo G3"); }
    QString ReportBlock() const override { return QStringLiteral("FILTROROTATIVO"); }
    std::optional<QString> ClassReportField(int field) override;
    QString KindText() const override;
};

#pragma once

#include "sections/filters/filter_section.h"

/// Activated carbon: rigid cells in frames, which may have a pre-filter, or cartridges on their own plates.
class CFiltriCarboneAttivo : public CFiltri {
public:
    explicit CFiltriCarboneAttivo(COffer& offer);

    bool IsRigid() const;
    /// One of the classes whose cells are plates of cylindrical cartridges.
    bool HasCartridges() const;
    int CartridgeCount() const;

    double GetDoorOpeningWidth(const infoPannelliSezione&) override { return GetLength(); }
    bool NeedsInspection() override { return CBaseSect::NeedsInspection(); }
    QStringList GetDescriptionLines() override;

protected:
    void ApplyAccessories() override;
    QString PrefilterClassName() const override;
    bool ForceNoFrame() override { return !HasCartridges() && HasSideWithdrawal(); }
    QString SymbolPicture() const override;
    void ComputeDrops() override;
    QString TechnicalLayout() const override;
    QString ReportBlock() const override { return QStringLiteral("FILTROCARBONE"); }
    std::optional<QString> ClassReportField(int field) override;
    QString KindText() const override;
    QString PrintPicture() const override { return IsRigid() ? "carbon" : "catridge"; }

private:
    QString CellName(const GruppoCelle& cells, const QString& size = {}) const;
    QString Summary() const;
};

#pragma once

#include "sections/filters/filter_section.h"

/// A panel filter, 48 or 98 mm deep. The fine classes sit in frames and may have a pre-filter.
class CFiltriACella : public CFiltri {
public:
    static constexpr int kFromTheFront = 806; ///< The withdrawal through an inspection section.

    explicit CFiltriACella(COffer& offer);

    /// M5 to F9, as opposed to the coarse G classes.
    bool IsFineClass() const;
    /// The withdrawal that the brand proposes.
    static int UsualWithdrawal(bool fineClass);
    void OnAccessoryChanged(int accessory, int value) override;
    std::optional<int> GetAccessoryDefault(int accessory, const CAccessorioInfo& info) override;
    void ComputeInitialDrops() override;
    bool HasInspectionDoor(bool forCasing = true) override;
    double GetVariable(const QString& name) override;
    QString GetSymbolLabel() override { return QStringLiteral("SFS"); }
    QString ResolvePriceCode(const QString& placeholder) override;
    QStringList GetDescriptionLines() override;
    FilterClassText GetFilterClassText() const override;

    // The unit's connection flange in the production drawing
    bool m_noConnectionFlange = false; ///< left off this filter, even where it ends the unit

    // Set by a heat recovery for its own cells
    bool CelleOrizzontali = false;
    bool OnHorizontalWheel = false;

protected:
    void ApplyAccessories() override;
    QString PrefilterClassName() const override;
    bool ForceNoFrame() override { return IsFineClass() && HasSideWithdrawal(); }
    QString SymbolPicture() const override;
    int MainCurve() const override;
    void ComputeDrops() override;
    QString ReportBlock() const override { return QStringLiteral("FILTROCELLA"); }
    std::optional<QString> ClassReportField(int field) override;
    QString KindText() const override;
    QString PrintPicture() const override;

private:
    QString CellRow(int group) const;
};

/// The panel cells in front of a heat exchanger. The recovery section owns them, and sets their face and air flow
/// before it calls `CalcolaFiltri`.
class CFiltriACellaRec : public CFiltriACella {
public:
    explicit CFiltriACellaRec(COffer& offer);

    double GetDesignAirflow() override { return PortataRec; }
    double GetFilterFaceHeight() override;
    double GetFilterFaceWidth() override;
    double GetPressureDrop(AirLine line = AirLine::Supply) override;

    double AltFacciaRec = 0; ///< mm
    double BaseFacciaRec = 0;
    double AltFacciaOmegaRec = 0; ///< The face's height when the cells lie flat.
    double PortataRec = 0;        ///< m³/h
};

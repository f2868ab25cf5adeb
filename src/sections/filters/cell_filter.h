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

    // Where the recovery puts its cells in the drawing and the model (recovery_cells.cpp)

    /// Set by the recovery before the cells draw or export themselves. Millimetres in the module; -1 for none.
    struct DrawingPlace {
        double offsetX = 0;      ///< Along the section: beyond the frame profile, the cells stand on a flange.
        double offsetY = 0;      ///< Up, from where the bank would be centred.
        double lowerOffset = 0;  ///< The bank is centred above this much of the face.
        double sideOffset = 0;   ///< Across, of the cells and their rails.
        double margin = 0;       ///< Along the section, before the cells.
        bool hostPlaced = false; ///< In the opening of one of the recovery's dampers, at `blockX`.
        double blockX = -1;      ///< Of every cell, where the recovery places them.
        double blockY = -1;      ///< Where the rows of the elevation begin.
        double blockAcross = -1; ///< Where the columns of the plan begin.
        double frameStart = -1;  ///< The two ends of the rails in the elevation.
        double frameEnd = -1;
        double storedShift = 0; ///< Along the section: the recovery's, as the production office moved it.
    } ValoriDisegnoRec;

    double GetFaceRefHeight() override;
    double GetCellsPosX() override { return kCellsFromStart + GetCellsPosXExtra(); }
    double GetCellsPosXExtra() override { return ValoriDisegnoRec.margin; }
    bool DrawsCellsTurned() override { return CelleOrizzontali; }
    double GetCellsOffsetX() override { return ValoriDisegnoRec.offsetX; }
    double GetCellsOffsetY() override { return ValoriDisegnoRec.offsetY; }
    double GetStoredCellsShiftX() override { return ValoriDisegnoRec.storedShift; }
    double GetCellsShiftY() override { return ValoriDisegnoRec.lowerOffset; }
    double GetInfillWidth() override { return ValoriDisegnoRec.sideOffset; }
    double GetRecFilterValue1() override { return ValoriDisegnoRec.hostPlaced ? ValoriDisegnoRec.blockX : -1; }
    double GetRecFilterValue2() override { return ValoriDisegnoRec.blockY; }
    double GetRecFilterValue3() override { return ValoriDisegnoRec.blockAcross; }
    double GetRecFilterValue4() override { return ValoriDisegnoRec.frameStart; }
    double GetRecFilterValue5() override { return ValoriDisegnoRec.frameEnd; }

private:
    static constexpr double kCellsFromStart = 20;
};

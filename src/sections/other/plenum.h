#pragma once

#include "sections/other/plain_section.h"

class FanRole;

/// A length of casing with nothing in it, of one of two kinds.
///
/// The *empty section* is the user's: a spacer, the chamber before a fan, or the place where the air turns to the
/// upper deck. The *balancing section* follows every fan, to let its jet spread; it has no length, and does not show,
/// wherever the fan needs none.
class CPlenum : public PlainSection {
public:
    enum class Kind { Empty = 1, Balancing = 2 };

    /// Makes a balancing section.
    explicit CPlenum(COffer& offer);
    /// Makes it an empty section.
    void SetSezioneVuota();
    bool IsBalancing() const { return m_tipoPlenum == Kind::Balancing; }

    void InitMachine(int machineId) override;
    SectionType GetIdSezione() override { return SectionType::EmptySection; }
    void OnAccessoryChanged(int, int) override { m_modified = true; }
    double GetVariable(const QString& name) override;

    // plenum_length.cpp
    int GetLength() override;
    /// The length in which the jet of that fan spreads over the height of the unit.
    int CalcLenMod(const FanRole& fan);

    // plenum_casing.cpp
    int GetHeight() override;
    double GetSplitHeight() override;
    Monoblocco GetMonoblocco() override;
    double GetFreeLength(bool counted) override;
    double GetLenBac() override { return GetLength(); }
    bool CanEndModule(double moduleLength, int sectionCount) override;
    bool NeedsInspection() override;
    bool HasInspectionDoor(bool forCasing = true) override;
    bool HasAccessPanel() override;
    bool HasDoorAccessory() override;
    double GetDoorPosX(const infoPannelliSezione& module) override;
    void BuildWalls(infoPannelliSezione& module) override;
    void DrawProduction(infoPannelliSezione& module) override;

    QString ResolvePriceCode(const QString& placeholder) override;
    void ComputePrice() override;
    void WriteOfferLines(OfferLines& lines) override;
    QString GetReportField(int field) override;
    QStringList GetDescriptionLines() override;
    bool SelectReportTemplate() override { return SelectReportIfPresent(); }

    double DrawSymbol(const SymbolCell& cell) override;
    QString GetSymbolLabel() override;

private:
    /// Null for a section that is no fan.
    static const FanRole* AsFan(const CBaseSect* section);
    static bool IsPlugFan(const CBaseSect* section);

    int EmptyLength();
    int PlugFanChamberLength(const FanRole& fan);
    /// The fan that follows, when it blows back into this section.
    const FanRole* FanBlowingIn() const;
    /// False at the end of a row, and after a fan that blows freely into its own section.
    bool IsInsideRow() const;
    /// The fan whose jet it spreads inside a row; null where the fan blows the other way or what follows takes the jet.
    CBaseSect* BalancedFan() const;
    int BalancingLength(CBaseSect& fan);
    int RowEndLength();
    int WithDoorAndCustomLength(int length);
    void ChooseLength(int value);

    bool HasTwoLevels() const;
    bool CarriesNeighboursDoor();
    void BuildLevel(infoPannelliSezione& module, bool upper);

    bool IsFanPlenum() const;
    const CBaseSect* MeshFan() const;
    double MeshHeight();
    double MeshLength();
    double MeshDepth();
    double MeshSheetArea();

    QString EmptyPicture();
    QString BalancingPicture();

    Kind m_tipoPlenum = Kind::Balancing;
};

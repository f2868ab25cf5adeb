#pragma once

#include "model/sections/base_sect.h"
#include "sections/other/silencer/baffles.h"

namespace acc {
inline constexpr int SilencerLength = 83; ///< VAL1 the baffles' length, VAL3 the last digit of the silencer's code
inline constexpr int BaffleFrame = 84;
inline constexpr int BaffleFacing = 85;
inline constexpr int BaffleKind = 233; ///< VAL1 the baffles' thickness, VAL3 the other digits of the code
inline constexpr int BaffleNose = 241;
} // namespace acc

namespace val {
inline constexpr int FacingFleece = 255;
inline constexpr int FacingFilmAndMesh = 256;
inline constexpr int RoundedNose = 873;
} // namespace val

/// A section filled with sound-absorbing baffles. Their layout is computed from the unit's width, read from the
/// catalogue, or chosen by the user among candidates, as the setting SELEZIONESILENZIATORI says.
class CSilenziatore : public CBaseSectGrid {
public:
    explicit CSilenziatore(COffer& offer);

    static bool IsChosenByUser();
    /// 1 and 4 have a baffle against each side wall; 2 and 3 have all baffles free across the width.
    static int GetTipoSilenziatore();
    static bool HasLateralBaffles() { return IsOneOf(GetTipoSilenziatore(), 1, 4); }

    double GetLunghezzaSetti() const;
    /// Where the baffles start along the section, mm.
    double GetInizioXSetto();
    void Export3D(C3DIntegrator& exporter, int module, double offset) override; ///< silencer_export3d.cpp
    /// The key of the catalogue's attenuation and pressure drop; nothing when the built-in ones apply.
    std::optional<int> SilencerCode() const;

    /// Lays the baffles out by the settings. False when the catalogue has no layout, or none is possible.
    bool DimensionaSetti();
    /// One for each number of baffles that leaves a passage.
    std::vector<infoSilenziatore> CreaCandidati();
    void ApplicaCandidato(const infoSilenziatore& candidate);

    void InitMachine(int machineId) override;
    bool IsInitialized() override;
    bool Recalculate(bool quick = false) override;
    void OnAccessoryChanged(int, int) override {}
    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;
    bool CanEndModule(double moduleLength, int sectionCount) override;
    void BuildWalls(infoPannelliSezione& module) override;
    void CalcSoundAttenuation(double key, bool add = false) override;
    double GetPressureDrop(AirLine line = AirLine::Supply) override;

    void DrawProduction(infoPannelliSezione& module) override;

    // silencer_output.cpp
    double GetWeight() override;
    void ComputePrice() override;
    QString ResolvePriceCode(const QString& placeholder) override;
    double GetVariable(const QString& name) override;
    QString GetReportField(int field) override;
    void WriteOfferLines(OfferLines& lines) override;
    QStringList GetDescriptionLines() override;

    BaffleLayout m_layout;
    OctaveBands m_attenuazione{}; ///< dB
    int m_selPos = -1;            ///< the chosen candidate, from 1
    double m_dpCandidato = 0;

private:
    double Width() const;
    double AirFlow() const;
    BaffleLayout LayoutFromSettings() const;
    double BaffleThickness(double otherwise) const;
    void LimitVelocity(BaffleLayout& layout, double highest) const;
    bool ReadCatalogueLayout(BaffleLayout& layout) const;
    OctaveBands Bands() const;
    double PressureDropOf(const BaffleLayout& layout);
};

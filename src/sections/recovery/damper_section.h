#pragma once

#include "model/sections/base_sect.h"
#include "model/sections/damper_accessories.h"
#include "model/sections/damper_lines.h"

namespace acc {
inline constexpr int RecoveryDamperSeal = 290;
inline constexpr int RecirculationControl = 158;
inline constexpr int RecirculationServo = 224;
} // namespace acc

namespace val {
inline constexpr int NoRecoveryGrille = 243;
inline constexpr int NoRecoveryJoint = 245;
inline constexpr int NoRecoveryManual = 406;
inline constexpr int NoRecoveryMesh = 626;
inline constexpr int NoRecoveryServo = 632;
inline constexpr int NoRecoveryHood = 903;
inline constexpr int SealedRecoveryDamper = 2031;
inline constexpr int RecirculationManual = 407;
inline constexpr int NoRecirculationManual = 408;
} // namespace val

/// One of the three dampers of a heat recovery or a multizone. It has a section's accessories, sheet-metal parts and
/// price, but no place in the unit's list.
class CSerrandeSect : public CBaseSect {
public:
    // The values of the damper record's `heightReference`
    static constexpr int kOutdoorStream = 1;
    static constexpr int kExhaustStream = 4;
    static constexpr int kBetweenStreams = 5;

    /// `type` lists the accessories: those of an outer damper, or those of the recirculation damper.
    CSerrandeSect(CBaseSect& owner, SectionType type, TextId name);

    bool IsRecirculation() const;
    /// False when the user has chosen to have no damper here.
    bool Exists() const;
    /// The value of the accessory that says whether there is a damper, and whether it is an internal one.
    int KindValue() const;
    /// `val::RecoveryDamperOnEnd`, `...OnTop` or `...OnSide`.
    int PositionValue() const;
    bool Has(int accessory, int value) const { return GetValAccessorio(accessory) == value; }
    bool IsManual() const;
    ServoKind Servo() const;
    /// m/s, of `airFlow` m³/h through the whole row of dampers.
    double FaceVelocity(double airFlow) const;

    /// Marks the panels that it takes, or cuts its opening into the panel that holds it. On an end wall its deck
    /// begins at `level`.
    void MarkDamperPanels(infoPannelliSezione& module, int endWall, double level);
    /// Its rows in its owner's price detail.
    void WriteDamperLines(OfferLines& lines, TextId title, double airFlow, const DamperLines& priced);

    void InitMachine(int machineId) override;
    void OnAccessoryChanged(int accessory, int value) override;
    double GetVariable(const QString& name) override;
    QString ResolvePriceCode(const QString& placeholder) override;
    void AddBomItems(std::vector<elemdistbase>& unitLines) override;
    QString GetReportField(int field) override;
};

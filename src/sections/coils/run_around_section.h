#pragma once

#include "sections/coils/coil_section.h"

/// Values of `TipoRecupero`.
namespace pair_role {
inline constexpr int Supply = 0;  ///< Gives the recovered heat to its air.
inline constexpr int Exhaust = 1; ///< Takes it.
inline constexpr int NotSet = 2;
} // namespace pair_role

/// What is asked of either coil of a run-around section, wherever the section keeps it.
struct PairCoil {
    void CopyFrom(const PairCoil& other) const;

    double& flow;
    double& temperature;
    double& humidity;
    int& width;
    int& height;
    int& rows;
    int& circuits;
    int& geometry;
    double& pitch;
    int& tube; ///< From 1.
    int& fin;  ///< From 0.
    int& tubeId;
    int& finId;
    int& frame;
    int& manifold;
};

/// What a run-around section keeps of the other coil of its pair.
struct PairedCoilData {
    double PORTATA1 = 0;
    double TGIN1 = 0;
    double UMGIN1 = 0;
    int BASE1 = 0;
    int ALTEZZA1 = 0;
    int RANGHI1 = 0;
    int NCRIPRESA = 0;
    int TIPOBATT1 = coil_geometry::P60;
    double PASSOALETTE1 = 2.5;
    int TIPOTUBO1 = 1;
    int TIPOALETTA1 = 0;
    int SELTUBOREC = -1;
    int SELALETTAREC = -1;
    int telaioRec = 0;
    int DIMCOLLRIP = 0;
    QString APPSPEC1;

    // Its results
    QString code;
    double outletTemperature = 0;
    double outletHumidity = 0;
    double faceVelocity = 0;
    double airDrop = 0;    ///< Pa
    double liquidDrop = 0; ///< kPa
};

/// One pair that the maker offers.
struct PairCandidate {
    COILMULTIRESULT general;
    COILMULTIRESULT heating;
    COILMULTIRESULT cooling;
    QString heatingCode;
    QString coolingCode;
};

/// One coil of a run-around heat recovery: two coils, in the supply and in the exhaust air, with glycol pumped round
/// between them. The other coil is that of the unit's second such section, the partner, or else stands outside the
/// unit; either way the section keeps a copy of it, `paired`.
class CBatteriaRecuperoSect : public CBatteriaSect {
public:
    static constexpr double kDefaultLiquidDrop = 50; ///< kPa

    explicit CBatteriaRecuperoSect(COffer& offer);

    PairCoil Own();
    PairCoil Paired();
    CBatteriaRecuperoSect* FindPartner() const;
    /// Also makes it a heating or a cooling coil.
    void SetRole(int role);
    void DropPair();
    /// Drops a pair that takes either air outside the limits of the section's type.
    bool CheckOutletTemperatures();
    QString GetPartnerCoilCode() const { return paired.code; }
    /// Adds the advanced options to the maker's input for one coil; false when they do not apply.
    bool FillTpsTwinOptions(CoilExchangeInput& input) const;

    double GetRecoveryEfficiency() override { return 100 * efficiency; }
    double GetPairedCoilValue(AirLine line) override;
    bool IsRecupero() override { return TipoRecupero != pair_role::NotSet; }
    bool WorksInCooling() const override { return TipoRecupero == pair_role::Exhaust; }
    bool IsMarkedForTray() const override { return CONVASCA != 0; }
    void OnMovedToReturnSide() override;
    void SetOnTop(bool onTop) override;
    void InitMachine(int machineId) override;
    bool IsInitialized() override;
    double GetVariable(const QString& name) override;
    QStringList GetDescriptionLines() override;
    QString GetReportField(int field) override;

    // run_around_storage.cpp
    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;

    int TipoRecupero = pair_role::NotSet;
    int askedRows = 0; ///< `Ranghi` holds them only while the pair is calculated.
    int NCMANDATA = 0; ///< The circuits asked for.
    int DIMCOLLMAN = 0;
    QString APPSPEC;
    PairedCoilData paired;
    int SELAHU = -1;    ///< The size of the unit that holds the paired coil: its place in the series, from 1.
    double EFFMIN = 50; ///< %; with 0 the rows and circuits are given.
    int TOLLERANZA = 0;
    int CONVASCA = 1;
    int COLLDIMENSIONEOUT = 0;
    double COEFFFLUIDO = -1;

    bool calculated = false;
    double efficiency = 0; ///< Of the pair, as a fraction.
    std::vector<PairCandidate> pairCandidates;

private:
    void RefreshFlows();
    void TakePassage();
};

#pragma once

#include "makers/coils/tps.h"
#include "sections/coils/coil_lists.h"
#include "sections/coils/coil_verification.h"

#include <optional>

class CBatteriaSect;

/// The lists of the maker TPS, alike for every fluid. The frames' ids are values of `TELAIO`.
ChoiceList ListOfTpsGeometries();
ChoiceList ListOfTpsFrames();
ChoiceList ListOfTpsGlycols();
CoilConstruction TpsConstruction(int geometry);
inline constexpr int kDefaultTpsFrame = 9;
/// The construction with which a coil of this maker starts.
void SetTpsDefaults(CoilData& coil);
/// Replaces what the maker does not build by its default.
void KeepTpsConstruction(CoilData& coil);
/// A wide pitch needs a heavy fin.
void ApplyTpsFinRule(CoilConstruction& construction);

/// "DN25" or, for a refrigerant, "22x1.5"; the ids are the maker's connection codes.
ChoiceList ListOfTpsConnections(bool refrigerant);
/// Of a coil's `TipoLiq`.
int TpsRefrigerantCode(int fluid);

/// The maker's codes for what a coil is made of.
struct TpsMaterials {
    /// From the ids of the tube and the fin, and a value of `TELAIO`.
    static TpsMaterials Of(int tube, int fin, int frame);

    int finMaterial = 0;
    int finClass = 0;
    int tubeClass = 0;
    int frameMaterial = 0;
    int frameClass = 0;
};

/// Sets what follows from the rows, connections and frame sheet that the maker has answered.
void CompleteTpsCoil(CBatteriaSect& coil);
/// An input that says nothing but where the unit stands.
CoilExchangeInput TpsSiteInput(const CBatteriaSect& coil);
/// Whether a selection has answered with a number of candidates, and else with which error.
bool IsTpsCount(int count);
int TpsErrorOf(int count);
/// The user picks among the candidates, on a coil's advanced tab.
bool ShowsCoilAlternatives();
/// 1 right, 2 left.
int CoilHandOf(const CBatteriaSect& coil);
/// The text of a connection code; empty for an unknown one.
QString TpsConnectionText(double code, bool refrigerant);

/// Selects a section's coil with the maker TPS: all of the exchange but the side of a refrigerant or of steam, which
/// the caller adds to the input and reads from the answer. A split coil is calculated as one of its `NBatt` halves,
/// with its share of the air and of the capacity; flows, like the capacity that `Store` keeps, are to be multiplied by
/// `NBatt`.
class TpsCoil {
public:
    struct Answer {
        std::optional<COILMULTIRESULT> coil;
        int error = 0; ///< The maker's code, when there is none.
    };

    TpsCoil(CBatteriaSect& coil, tps::Duty duty) : m_coil(coil), m_duty(duty) {}

    /// The air, the construction, the size and the section's `target`, which is of that `coil_target`. Sets `NBatt`.
    CoilExchangeInput DesignInput(int targetKind);
    /// Keeps the candidates in the section, and fetches the one that the user or else the maker prefers.
    Answer Select(const CoilExchangeInput& input);
    /// Keeps the air side, the fluid's velocity and pressure drop, the construction, the size and the price.
    void Store(const COILMULTIRESULT& result, CoilConstruction& construction);

    /// Rates the chosen coil at its verification conditions: with hot water, or an evaporator as a condenser.
    static std::optional<VerifiedCoil> Verify(CBatteriaSect& coil);

private:
    CoilExchangeInput CommonInput() const;
    void PutSize(CoilExchangeInput& input);
    void StoreSize(const COILMULTIRESULT& result);
    bool HasLiquid() const { return m_duty == tps::Duty::WaterHeating || m_duty == tps::Duty::WaterCooling; }
    bool HasRefrigerant() const { return m_duty == tps::Duty::Condensing || m_duty == tps::Duty::Evaporating; }

    CBatteriaSect& m_coil;
    tps::Duty m_duty;
};

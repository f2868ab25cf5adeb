#pragma once

#include "sections/recovery/damper_section.h"

#include <array>

/// The three dampers of a heat recovery or a multizone, and the rules that tie their accessories to one another and
/// to the unit's layout. `CRecupSerrandeTab` shows them.
class DamperSet {
public:
    enum class Mode { Plate, Rotary, Multizone };

    DamperSet(CBaseSect& owner, Mode mode);

    std::array<CSerrandeSect*, 3> All() { return {&m_serranda1, &m_serrandaRicircolo, &m_serranda3}; }
    std::array<CSerrandeSect*, 2> Outer() { return {&m_serranda1, &m_serranda3}; }
    /// Whether the brand lets the user choose this damper, and under which title.
    bool IsOffered(const CSerrandeSect& damper) const;
    TextId Title(const CSerrandeSect& damper) const;
    /// Whether a hand lever is charged on the damper: once on the recirculation and on the third damper, whatever
    /// their pieces, and never on the first.
    bool ChargesLever(const CSerrandeSect& damper) const;
    /// The articles that drive the damper, sized by its face, as it is charged.
    ServoCodes ChargedDrives(const CSerrandeSect& damper) const;

    /// Sets the dampers up for a size: labour, position and sheet-metal parts.
    void InitMachine(int machineId);
    /// Their rows follow the owner's.
    bool Load(CDBCmdBase& db, int ownerId);
    bool Save(const SaveContext& owner);

    // The owner's selection passes these on.
    void OnInitialUpdate();
    void OnUpdate(const HintMessage& message);

    /// The user chose a value for one of the dampers.
    void OnAccessorioCambiato();
    /// Forces the positions that the layout leaves no choice about, and enables the rows that apply.
    void AggiornaGriglie();

    CSerrandeSect m_serranda1; ///< Outdoor air at a plate exchanger, exhaust air at a wheel.
    CSerrandeSect m_serrandaRicircolo;
    CSerrandeSect m_serranda3; ///< The other of the two.

private:
    void PutOuterDampersOnEnds();
    void ApplyMultizoneRules();
    void UpdateFirstDamper();
    void UpdateThirdDamper();
    bool HasFlatWheel() const;

    CBaseSect& m_owner;
    Mode m_modo;
    bool m_titlesSwapped; ///< The first damper is the exhaust damper.
    bool m_saltaAggiorna = false;
};

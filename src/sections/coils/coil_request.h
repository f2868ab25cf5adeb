/*
 * Keeps the user's request apart while coils from the catalogue are tried in the same CoilData.
 * Construct a CoilRequest before the first candidate is written there and call PutBack afterwards,
 * or the request is lost. IsMetBy tells whether a calculated coil reaches the kept target.
 */
#pragma once

#include "core/database.h"
#include "core/numbers.h"
#include "sections/coils/coil_section.h"

/// What the user asks for; the catalogue's coils pass through the same fields.
struct CoilRequest {
    explicit CoilRequest(const CoilData& coil)
        : kind(coil.TipoPotenza), target(coil.target), circuitMode(coil.TipoCircuiti), circuits(coil.CIRCUITIDPMAX)
    {
    }

    void PutBack(CoilData& coil) const
    {
        coil.TipoPotenza = kind;
        coil.target = target;
        coil.TipoCircuiti = circuitMode;
        coil.CIRCUITIDPMAX = circuits;
    }

    bool IsMetBy(const CBatteriaSect& coil) const
    {
        const double outlet = RoundDecimals(coil.Tgout, 2);
        // Evaporators and condenser coils number their kinds one higher, so kind 1 there and kind
        // 0 on a water coil come to the same case. A kind outside the three cases asks for nothing
        // and counts as met.
        switch (kind - coil.FirstTargetKind()) {
        case coil_target::Kcal: return RoundDecimals(coil.Potenza, 2) >= target;
        case coil_target::Kilowatt: return RoundDecimals(coil.Potenza / kKcalPerKw, 2) >= RoundDecimals(target, 2);
        case coil_target::OutletTemperature: return coil.IsCooling() ? outlet <= target : outlet >= target;
        default: return true;
        }
    }

    int kind;
    double target;
    int circuitMode;
    double circuits;
};

/// From a row of [SEZIONE BATTERIA]; an empty cell leaves the user's choice.
inline void TakeCatalogueConstruction(const Row& candidate, CoilData& coil)
{
    coil.TipoBatt = candidate.Int("GEOMETRIA", coil.TipoBatt);
    coil.TipoTubo = candidate.Int("MATTUBI", coil.TipoTubo);
    coil.TipoAletta = candidate.Int("MATALETTA", coil.TipoAletta);
    coil.PassoAlette = candidate.Double("PASSOALETTE", coil.PassoAlette);
    coil.ALT = candidate.Int("ALTEZZA", coil.ALT);
    coil.BASE = candidate.Int("BASE", coil.BASE);
}

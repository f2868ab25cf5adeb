#pragma once

#include "core/database.h"
#include "sections/coils/coil_section.h"

/// A coil in which a fluid evaporates or condenses. `TipoLiq` is that fluid, `Tlin` the temperature at which it changes
/// phase, and `PortataLiq` its flow in kg/h.
class RefrigerantCoilSect : public CBatteriaSect {
public:
    bool IsSteam() const { return TipoLiq == kSteam; }
    double GetDpLiqC() override { return DPLIQC; }

    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;

    QString fluidName;
    double Surrisc = 0;   ///< Superheat, K.
    double Sottoraff = 0; ///< Subcooling, K.
    double DPLIQC = 0;    ///< What the pressure drop takes off the saturation temperature, K.
    int NCGAS = 0;        ///< Separate refrigerant circuits; 0 leaves them to the maker.
    // The count that a maker rated with is not kept beside it: no form, page or part of the unit reads it.

    // Condensers and steam coils
    double TempCond = 0;
    int NCimp = 0;            ///< The circuits asked for; 0 leaves them to the maker.
    double requestedFlow = 0; ///< kg/h
    int COLLDIMENSIONEOUT = 0;
    bool pressureIsResult = false; ///< `Tlout` was not given, but follows from `Tlin`.

    // Evaporators
    double PresCond = 0; ///< bar, absolute
    double PresEvap = 0;
    double DiametroDistr = 0;
    double DPMAX = 20; ///< kPa

protected:
    RefrigerantCoilSect(COffer& offer, SectionType type);

    /// Such as "Condenser coil with 2 rows".
    QString RowsLine(TextId kindOfCoil) const;
    QString PrintedFluid() const;

private:
    virtual const char* Table() const = 0;
    virtual void ReadOwnColumns(const Row& row) = 0;
    virtual void WriteOwnColumns(SqlFields& row) const = 0;
};

/// The direct-expansion cooling coil. `Tlout` is the condensing temperature of its plant.
class CBatteriaEvapSect : public RefrigerantCoilSect {
public:
    explicit CBatteriaEvapSect(COffer& offer);

    double DrawSymbol(const SymbolCell& cell) override;
    QStringList GetDescriptionLines() override;
    QString GetReportField(int field) override;

private:
    const char* Table() const override { return "SEZIONE_BATTERIEEVAP"; }
    void ReadOwnColumns(const Row& row) override;
    void WriteOwnColumns(SqlFields& row) const override;
};

/// A condenser or a steam coil. `Tlout` is the fluid's absolute pressure, bar; unless it is 0, it decides `Tlin`.
class CBatteriaCondSect : public RefrigerantCoilSect {
public:
    explicit CBatteriaCondSect(COffer& offer);

    QStringList GetDescriptionLines() override;
    QString GetReportField(int field) override;

private:
    const char* Table() const override { return "SEZIONE_BATTERIECOND"; }
    void ReadOwnColumns(const Row& row) override;
    void WriteOwnColumns(SqlFields& row) const override;
};

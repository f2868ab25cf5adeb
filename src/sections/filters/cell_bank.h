#pragma once

#include <QString>

struct FilterCell;
struct FilterFrame;

/// The cells of one size in a filter bank. Sizes in mm, weights in kg, each of one cell.
struct GruppoCelle {
    GruppoCelle() = default;
    /// No cells yet. `frameId` is the catalogue's, or 0 where the section does without frames.
    GruppoCelle(const FilterCell& cell, int frameId);

    bool IsFramed() const { return IdTelaio > 0; }
    void SetFrame(const FilterFrame& frame);
    /// Lays the cells out in full rows and columns.
    void Arrange(int rows, int columns);
    /// The height of one row, with the rails that hold frameless cells.
    int RowPitch() const;
    /// Whether a side has the size of a half cell.
    bool IsHalfSize() const;
    double Capacity() const { return static_cast<double>(Limite) * NCelle; } ///< m³/h
    /// "592 x 287 x 48": width, height and depth. Empty for an empty group.
    QString Dimensioni() const;
    /// The frame's code without its prefix, which leaves its size.
    QString FrameSize() const;

    int IdFiltro = 0; ///< 0 for an empty group.
    int NCelle = 0;
    int Righe = 0;
    int Colonne = 0;
    int DimA = 0; ///< height
    int DimB = 0; ///< width
    int DimC = 0; ///< depth
    int Limite = 0;
    double PesoFiltro = 0;
    QString CodicePrezzo;
    QString NomeBlocco;
    double DpIniziale = 0;
    double PortataNom = 0;
    double AreaFiltrazione = 0;

    int IdTelaio = 0;
    int AltTel = 0; ///< Over the frame; the cell's own size without one.
    int BaseTel = 0;
    int LenTel = 0;
    double PesoTelaio = 0;
    QString CodiceTelaio;
};

/// One way to fill a face: a block of whole cells, with half cells in the strip above it or beside it. Half cells
/// turned by 90° may fill the other strip, or else a column of extra cells of a third size.
struct ResultFiltro {
    int Cells() const { return intere.NCelle + mezze.NCelle; }
    double Capacity() const { return intere.Capacity() + mezze.Capacity(); }
    /// Of the full rows and columns, mm.
    int BareWidth() const { return intere.DimB * intere.Colonne + mezze.DimB * mezze.Colonne; }
    int BareHeight() const { return intere.DimA * intere.Righe + mezze.DimA * mezze.Righe; }
    int OuterWidth() const { return intere.BaseTel * intere.Colonne + mezze.BaseTel * mezze.Colonne; }
    int OuterHeight() const { return intere.AltTel * intere.Righe + mezze.AltTel * mezze.Righe; }
    double BareArea() const { return BareWidth() / 1e3 * BareHeight() / 1e3; } ///< m²

    GruppoCelle intere;
    GruppoCelle mezze; ///< Counts either the rows above the whole cells or the columns beside them.
    GruppoCelle extra;
    int TampX = 0; ///< The infill that is left beside the cells and above them, mm.
    int TampY = 0;
    bool ColonnaMezzeRuotate = false;
    bool RigaMezzeRuotate = false;
};

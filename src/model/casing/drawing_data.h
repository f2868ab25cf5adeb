#pragma once

#include <QString>

#include <vector>

/// Values of `infoOggettiCad::vista` and `infoDwg::posizione`.
namespace cad_view {
inline constexpr int InletEnd = 0;
inline constexpr int Side = 1;
inline constexpr int OutletEnd = 2;
inline constexpr int FarSide = 3;
inline constexpr int Plan = 4;
} // namespace cad_view

/// Values of `infoOggettiCad::tipo`.
namespace cad_kind {
inline constexpr int Line = 1;
inline constexpr int Rectangle = 2;
inline constexpr int Circle = 3;
inline constexpr int Frame = 5;
inline constexpr int VerticalDimension = 6;
inline constexpr int HorizontalDimension = 7;
inline constexpr int PackOutline = 9;
// Of a heat recovery: a strip `valore` wide from (x1, y1) to (x2, y2), and a dimension along a slanting line.
inline constexpr int TurnedPackOutline = 8;
inline constexpr int ObliqueDimension = 12;
/// `testo2` at (x1, y1), `offset` high.
inline constexpr int Text = 14;
} // namespace cad_kind

/// A library block that the production drawing places for a section or a module.
struct infoDwg {
    static constexpr int kBlock = 4;

    QString nome;
    int tipo = kBlock;
    int posizione = -1; ///< a `cad_view`
    double x = -1;
    double y = -1;
    int direzione = 1;
    double spostamento = 0; ///< extra shift, as of every second roof flap
    double rotazione = 0;   ///< radians
    double dim1 = -1;
    double dim2 = -1;
    double valore1 = 0; ///< with `num1`: the block that this one is placed relative to
    int num1 = 0;
    QString testo1;
    QString testo2;
    QString strato;   ///< empty for the default layer
    int sezione = -1; ///< 0 or less for none
    int gruppo = -1;  ///< equal numbers make one drawing group; negative for none
};

/// A line, outline or dimension of the production drawing. Millimetres.
struct infoOggettiCad {
    int vista = -1;
    int tipo = cad_kind::Line;
    double x1 = 0;
    double x2 = 0; ///< the signed width for rectangles, frames and pack outlines
    double y1 = 0;
    double y2 = 0;
    double valore = 0;                      ///< line style
    double offset = -1;                     ///< distance of a dimension line
    QString testo1 = QStringLiteral("int"); ///< layer
    QString testo2;
    QString testo3;
    int numero = -1;
    int posizione = 0; ///< of the section
    bool marca = false;

    bool HasWidthInX2() const
    {
        return tipo == cad_kind::Rectangle || tipo == cad_kind::Frame || tipo == cad_kind::PackOutline;
    }
};

/// The CAD objects of a section or a module. The shapes take their view, layer and owner from `style`.
class CArrayCad : public std::vector<infoOggettiCad> {
public:
    void AddObject(const infoOggettiCad& object) { push_back(object); }
    void AddRect(double x, double width, double y1, double y2, const infoOggettiCad& style);
    void AddQuotaVerticale(double x, double y1, double y2, const infoOggettiCad& style);
    void AddQuotaOrizzontale(double y, double x1, double x2, const infoOggettiCad& style);
};

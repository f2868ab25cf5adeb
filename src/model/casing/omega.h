#pragma once

#include <array>
#include <vector>

/// Values of `infoOmega::tipoProfilo`. The catalogue may add others.
namespace profile_kind {
inline constexpr int Omega = 0;
/// Kinds above this one are real profiles even when they are marked `soloDivisione`.
inline constexpr int LastDivisionKind = 3;
inline constexpr int Corner = 12;
} // namespace profile_kind

/// One division profile of a wall: the omega profile that carries two panels, or only the line between them.
/// Positions and lengths are millimetres in the plane of the wall.
struct infoOmega {
    double posx = 0;
    double posy = 0;
    double posz = 0;
    double lunghezza = 0;
    bool orizzontale = false;   ///< runs along x; otherwise along y
    bool soloDivisione = false; ///< divides the panels without being a piece of the frame
    bool aggiungi = false;      ///< `CSortingArray::AddOmega` appends it without merging
    int tipoProfilo = profile_kind::Omega;
    double offset = 0;
    int sectionno = -1; ///< position of the section that the profile belongs to

    bool escludi = false; ///< ignored by the panel development
    int marcaEscludi = 0; ///< read with `escludi` by the production drawing

    // Set by the section that adds the profile.
    bool marca = false;  ///< on the floor of a three-damper box: measured from the module's far end
    double dimOmega = 0; ///< the profile's own width; 0 for the unit's
    int indiceSezione = -1;
    std::array<double, 3> valoriOmega{};
    std::array<double, 3> valoriOmega2{};

    // Working values of the panel development.
    int id = -1; ///< module index * 1000 + wall number * 100 + place on the wall, from 1
    int nPannelli = 0;
    int pannelloPrima = -1;
    int pannelloDopo = -1;

    static infoOmega Vertical(double x, double y, double length) { return {.posx = x, .posy = y, .lunghezza = length}; }
    static infoOmega Horizontal(double x, double y, double length)
    {
        return {.posx = x, .posy = y, .lunghezza = length, .orizzontale = true};
    }

    /// The same piece in the same place; marks and working values do not count.
    bool operator==(const infoOmega& other) const;
};

/// Negative when `a` comes before `b` on a wall, 0 when neither does. Not a strict weak order.
int CompareOmega(const infoOmega& a, const infoOmega& b);

/// The division profiles of one wall.
class CSortingArray : public std::vector<infoOmega> {
public:
    /// Adds a profile unless one on the wall already stands for it, and returns the index of that one. A profile
    /// that overlaps another from the same x gives it its length, even a shorter one.
    int AddOmega(const infoOmega& profile);

    /// Orders the profiles along the wall, as the panel development expects them.
    void Sort();
};

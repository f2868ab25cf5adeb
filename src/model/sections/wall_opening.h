#pragma once

#include "model/sections/damper.h"

class CBaseSect;
class COffer;
struct infoPannelliSezione;
struct infoPareteSezione;

/// Values of `infoSerranda::arrangement`: which of the lines around an opening are real profiles.
namespace arrangement {
inline constexpr int Plain = 1;
inline constexpr int RealFarEdge = 2;
inline constexpr int LinesAlong = 4;
inline constexpr int BothSides = 5;
inline constexpr int LinesAcross = 6;
inline constexpr int AllProfiles = 7;
} // namespace arrangement

/// An opening in one wall of a module: what every rule for dividing that wall starts from. Lengths in mm.
class WallOpening {
public:
    WallOpening(CBaseSect& section, infoPannelliSezione& module, int wallIndex, CBaseSect& holder, infoSerranda damper);

protected:
    /// `line`: only a division between two panels, not a piece of the frame.
    void AddAlongY(double x, double y, double length, bool line = false, bool append = false);
    void AddAlongX(double x, double y, double length, bool line = false, bool append = false);

    bool IsThreeWayBox() const;
    bool OwnsDamper() const { return &holder == &section; }
    /// A section follows that leaves room for a profile at their common boundary.
    bool HasUsableNext() const;
    /// Of a profile that is laid in two halves, on either side of a middle one.
    double Half(double length) const { return length / 2 - omega / 2; }
    double SecondOffsetX() const { return damper.posX.back(); }

    CBaseSect& section;
    infoPannelliSezione& module;
    CBaseSect& holder;
    const COffer& offer;
    const infoSerranda damper;
    const bool manual; ///< The user has placed the opening.
    const int omega;
    const int frame;
    const double start; ///< Of the section, in its module.
    const double length;
    const double faceWidth;
    const double faceHeight;
    double width;
    double height;

private:
    infoPareteSezione& m_wall;
    const bool m_endWall;
};

/// In the roof or the floor, `offset` from the section's start.
void DivideRoofWall(CBaseSect& section, infoPannelliSezione& module, int wallIndex, CBaseSect& holder,
                    const infoSerranda& damper, double offset);
/// In an end wall, `offset` and `extraHeight` above the floor.
void DivideEndWall(CBaseSect& section, infoPannelliSezione& module, int wallIndex, CBaseSect& holder,
                   const infoSerranda& damper, double offset, int extraHeight);

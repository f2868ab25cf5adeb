#pragma once

#include <QString>

#include <array>
#include <vector>

/// The face of the casing that carries an opening.
enum class DamperFace { None = -1, End = 2, Side = 3, Top = 4 };

/// The face that a damper-position accessory value stands for.
DamperFace FaceOfDamperPosition(int positionValue);

/// How a damper lies across its face. Any other number leaves it at its stored offset.
enum class DamperAcross { Centred = 4, Near = 5, Far = 6, Fixed = 7 };

/// How a damper lies up an end or side face, or along the top face. `Fixed` keeps both stored offsets.
enum class DamperAlong { Centred = 1, Far = 2, Near = 3, Fixed = 4 };

/// An opening in the casing with its row of equal dampers. Sizes in mm.
struct infoSerranda {
    infoSerranda() = default;
    /// From "2x900x510" (count, width, height) or "900x510".
    explicit infoSerranda(const QString& size);

    /// Also writes the two size texts.
    void SetSize(double newWidth, double newHeight);
    /// Of one damper, m².
    double Area() const { return width * height / 1e6; }

    double width = 0;
    double height = 0;
    int count = 0;
    double airFlow = 0;  ///< m³/h through the whole opening.
    double velocity = 0; ///< m/s for which it was sized.
    double weight = 0;   ///< kg
    int material = 0;

    QString sizeText;       ///< Width x height.
    QString transposedText; ///< Height x width.
    QString meshText;
    QString panelText; ///< The hole in the casing, height x width.

    // One entry per damper, never empty
    std::vector<double> posX{0.0}; ///< Offset across the face.
    std::vector<double> posY{0.0}; ///< Offset up or along it.
    std::vector<double> dimX{0.0}; ///< The stretch of face in which the damper is placed.
    std::vector<double> dimY{0.0};

    DamperAcross horizontal = DamperAcross::Centred;
    DamperAlong vertical = DamperAlong::Centred;
    int arrangement = 1;            ///< 5 sets a second damper against the far side; 4, 6 and 7 are profile variants.
    int heightReference = 1;        ///< In a vertical unit: 1 or 4, for the level whose height counts.
    int CONLAMIERA = 0;             ///< Sheet metal in place of the profiles: 1 along x, 2 along y, 3 both.
    std::array<double, 4> placed{}; ///< x from, x to, y from, y to.

    bool rotated = false;
    bool internal = false;
    bool openingOnly = false; ///< A hole without a damper.
    bool split = false;       ///< Crossed by a middle profile.
    bool twoApart = false;    ///< Of two dampers, the second stands at its own position.

    // Parts, for a damper that does not take them from accessories
    bool box = false;
    bool grille = false;
    bool hood = false;
    bool joint = false;
    bool flange = false;
};

struct DamperSize {
    double height = 0;
    double width = 0;

    bool IsComplete() const { return height > 0 && width > 0; }
};

/// The damper that a section holds, with what governs its sizing.
struct SectionDamper {
    infoSerranda damper;
    bool MANUALE = false; ///< The size is typed, or prescribed by the catalogue: it is not calculated.
    bool POSSERR = false; ///< The user has placed it.

    // The catalogue's sizes for the unit's size
    bool fixedSizeAvailable = false;
    DamperSize endFace;
    DamperSize sideFace;
    DamperSize topFace;
    DamperSize internalFace;
};

/// What an opening is to be sized for.
struct DamperRequest {
    int position = -1;  ///< Accessory value.
    int type = -1;      ///< Accessory value.
    int role = 0;       ///< 1 to 5; 3 and 5 stand between two air lines.
    double airFlow = 0; ///< m³/h; 0 takes the record's.
    bool placeOnly = false;
    bool grille = false;
};

/// A size that the sizing proposes.
struct DamperCandidate {
    int attempt = 1;
    bool internal = false;
    DamperFace face = DamperFace::None;
    int role = 0;
    int width = 0;
    int height = 0;
};

/// A damper's rectangle in the production drawing: x from `x1` over the signed width `x2` (or to `x2`, as the
/// operation says), y from `y1` to `y2`. mm.
struct DamperRect {
    double x1 = 0;
    double x2 = 0;
    double y1 = 0;
    double y2 = 0;
};

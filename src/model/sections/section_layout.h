#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

/// Where a section lies in the casing, and the lengths from which its own is made. All in mm.
struct SectionLayout {
    int catalogueLength = 0;     ///< The length that the catalogue gives for the unit's size; 0 for none.
    int extraLength = 0;         ///< Added to the catalogue's length.
    int m_nLunghezzaImposta = 0; ///< The length given to a plenum by the module recomposition.

    // Set by the module recomposition and the renumbering
    bool m_nPlaceFlags = true; ///< Still to be placed; cleared on loaded and automatically inserted sections.
    bool m_bPlaceFlag = false; ///< An automatically inserted plenum.
    bool m_bFanPlenum = false; ///< One put before a fan that blows backwards; the variable PLENUM_EQU.
    int arrangement = 0;       ///< `kOffReturnPosition`, or 0.
    bool upperRow = false;
    bool stackedUnit = false;
    static constexpr int kOffReturnPosition = -2; ///< A three-damper box that is not at the return position.

    // Set by the casing calculation
    bool placed = false;
    bool mirrored = false; ///< Profiles are measured from the far end when the flow is reversed too.
    double start = 0;      ///< Along its module.
    double startInUnit = 0;

    // The production office's changes, which hold while the unit's are in use
    double productionLength = 0;
    double productionHeight = 0;
    double DELTAXESECUTIVO = 0;
    double DELTAYESECUTIVO = 0;
    double manualShift = 0;
    std::array<std::optional<double>, 2> fixedClearance; ///< By `ClearanceSide`.

    // Set by the production drawing of the section or of the fan before it
    double lenAggiuntaProd = 0;      ///< Added in front of the section: a fan's box and joint at the unit's end.
    double offsetInizioProd = 0;     ///< Where the section's own drawing starts, past the parts that stand before it.
    bool flagUscitaAltaProd = false; ///< A fan's top outlet without damper or joint.

    // How far dampers, flanges and hoods stand out
    double inletProjection = 0;
    double outletProjection = 0;
    double topProjection = 0;

    // Drain tray
    int trayType = 0;
    int trayMaterial = 0;
    bool hasTray = false;
    double trayPosition = 0;        ///< From the section's start.
    std::vector<double> trayPieces; ///< Lengths into which a tray shared with the next sections is cut.
};

/// The inspection door, as the last building of the walls left it. Sizes in mm.
struct SectionDoor {
    bool automatic = true; ///< Placed by rule, not at `offset`.
    double offset = -1;    ///< From the module's start, less the frame profile.
    double width = 0;
    double height = 0;
    double wantedWidth = 0; ///< `width` before the frame was last fitted, and after
    double framedWidth = 0;
    int startPosition = -1; ///< Of the profiles on either side, from the section's start.
    int endPosition = -1;
    bool narrow = false; ///< Too narrow for hinges: a panel held by wing nuts.
    double pressureFrameOffset = 0;

    // As stored with the production panels
    bool stored = false;
    bool removable = false; ///< A removable panel in place of a hinged door.
    int inc = -1;           ///< Hinge side.
    int side = -1;
    /// Set in the production panel on a unit whose doors are door panels of their own (UnitRow::DOORPANELS).
    std::array<bool, 2> doorPanels{};

    // Hardware
    bool priceHandles = false;
    bool priceHinges = false;
    QString handleCode;
    QString hingeCode;
    int handleCount = 0;
    int hingeCount = 0;

    void PriceHardware(bool priced) { priceHandles = priceHinges = priced; }
};

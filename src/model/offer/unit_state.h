#pragma once

#include "core/money.h"

#include <QString>

#include <array>
#include <vector>

// What the offer knows of its current unit besides the stored row. None of it is saved, and a new unit starts afresh.

enum class ConstructionType { Modules = 0, Monoblock = 1 };

/// How the unit is built: what its casing choices amount to, and the factory's limits. Lengths are in mm.
struct UnitBuild {
    // From the catalogue, by COffer::LoadDatiPannello.
    int profileSize = 0;
    int omegaSize = 0;
    int TIPOST = 0; ///< the profile's series kind: 1 the panels cover the frame, 3 no frame
    int profileStep = 0;
    int thermalBreak = 0;
    int wallThickness = 0;
    int insulationKind = 0;
    double insulationThickness = 0;
    int panelCombination = -1;
    double maxDamperLength = 0;
    double packingTime = 0;              ///< minutes
    std::array<double, 8> attenuation{}; ///< of the casing, dB, 63 Hz to 8 kHz

    // From the settings of the same names, by COffer::InitUnita.
    ConstructionType construction = ConstructionType::Modules;
    int maxModuleLength = 0;
    int minModuleLength = 0;
    double ALTMONOBLOCCO = 0;
    double ALTMONOBLOCCO2 = 0;
    double ALTMONOBLOCCO3SERRANDE = 0;
    int TIPODIVISIONE3SERR = 0;
    int TIPODIVISIONEMONOBLOCCO = 0;
    bool MONOGIUNZIONE = false;
    int LENPORTA1 = 0;
    int LENPORTA2 = 0;
    int CASSASERRANDA = 160;
    double PANNMINIMO = 0;
    double maxPanelLength = 0;
    double maxPanelHeight = 0;
    int maxTrayLength = 2300;
    int maxTrayDepth = 1500;
    bool STAMPAMQCARPENTERIA = false;

    /// Clear widths that sections have asked for, where they are wider than the casing; see COffer::GetBaseMax.
    struct {
        double recovery = 0; ///< also a multizone section
        double supplyFan = 0;
        double returnFan = 0;
        double other = 0;
    } keptWidth;

    /// What pricing has added to the casing's inside for the sections that lacked room, mm, and the DIMNOSTD bits that
    /// it set; a size applied from the catalogue starts again without.
    struct {
        int width = 0;
        int height = 0;
        int nonStandardBits = 0;
    } grownForSections;

    /// The largest coil face of the unit, by COffer::VerificaUnita.
    int coilWidth = 0;
    int coilHeight = 0;

    /// What the wizard leaves around the air passage.
    int sideMargin = 0;
    int topMargin = 0;
    /// Infill around a prescribed bank of filter cells.
    int filterInfillX = 0;
    int filterInfillY = 0;
    bool SelFiltriAuto = true;
    bool atex = false;
};

/// Temperature, °C, and relative humidity, %.
struct AirCondition {
    double temperature = 0;
    double humidity = 0;
};

/// The air entering a coil and its liquid, °C.
struct CoilCondition {
    AirCondition air;
    double liquidIn = 0;
    double liquidOut = 0;
};

/// What a coil has to reach: the capacity, kW, or when that is 0 the outlet temperature.
struct TreatmentTarget {
    double temperature = 0;
    double capacity = 0;
};

/// A state of the air, for the psychrometric chart.
struct infoPuntoAria {
    double temperature = 0;
    double humidity = 0;
    bool winter = false;
    bool newSegment = false; ///< the process line starts again here
    QString label;
};

/// The air as the sections hand it on to one another.
struct UnitAir {
    AirCondition winterInlet; ///< ahead of the coils: after mixing and heat recovery
    AirCondition summerInlet;
    TreatmentTarget heating;
    TreatmentTarget secondHeating;
    TreatmentTarget cooling;
    AirCondition reheat;
    AirCondition secondReheat;
    AirCondition afterAntifrost; ///< after the electric heater that a standard unit has after its heat recovery
    AirCondition running;        ///< after the last humidifier calculated
    CoilCondition verification;
    struct {
        CoilCondition summer;
        CoilCondition winter;
    } CondizioniBatterie;
    std::vector<infoPuntoAria> chartPoints;

    double previousAltitude = 0;  ///< before the last change, or as loaded
    double requiredPressure = 50; ///< Pa
    double availablePressure = 0; ///< see COffer::VerificaLimitePressione
};

/// The unit's results.
struct UnitTotals {
    Money m_price; ///< 0 while not calculated, negative when it cannot be
    Money m_priceNet;
    Money m_listPrice;   ///< in the price list's currency, before the discount, as `m_priceNet` after it
    bool priced = false; ///< The last run found every price: 0 is a price after a full discount.
    double m_peso = 0;   ///< kg
    double area = 0;     ///< of the casing, m²
};

/// An option of a standard series' unit. Choosing one may add sections, which `applied` keeps track of.
struct AccessoryFlag {
    int value = 0;
    int applied = 0;
};
using AccessoryFlags = std::array<AccessoryFlag, 250>;

/// The part of the unit whose height the offer is working out; sections answer their clearances for it.
enum class ClearancePass { None = -1, Supply = 0, Return = 1 };

/// As the current section: new sections go before the first.
inline constexpr int kBeforeFirstSection = 99999;

/// How a unit of a template series stands to its template, as COffer::IsSerieTemplate finds it.
enum class TemplateMode {
    None,
    /// A unit of a series whose units are all copies of templates, until the wizard gives it a size: the template
    /// only gave it its start.
    StartedFromCopy,
};

/// What is going on with the current unit.
struct UnitModes {
    bool m_bLoading = false;
    bool m_bSectionsLoaded = false;
    bool m_bFreshUnit = true; ///< nothing has been loaded into it
    bool adding = false;      ///< a section is being added
    bool rebuilding = false;  ///< the modules are being recomposed
    int m_nSezCorrente = -1;  ///< index of the section after which new ones go; -1: at the end
    int m_nPaginaRisultati = 0;
    int m_nSpecialUnit = 0; ///< not 0: its empty sections are all the user's
    bool m_bAccessoryUpdate = false;
    ClearancePass clearancePass = ClearancePass::None;

    // Set by COffer::IsSerieTemplate.
    bool m_isTemplateUnit = false; ///< of a series whose units are copies of a template
    TemplateMode templateMode = TemplateMode::None;
    QString BMPSTAMPA;

    bool production = false;        ///< the production drawing is shown
    bool productionChanges = false; ///< the changes saved by the production office are in use
    bool m_keepCasing = false;      ///< pricing leaves the modules as edited
};

/// The values of the setting TEMPLATE, which is the offer's template kind while it reads or edits templates: the
/// archive holds the models of the standard series, or the user also keeps templates of his own with the template bar.
inline constexpr int kModelTemplates = 1;
inline constexpr int kOwnTemplates = 2;

/// How the offer is being worked on. Outlasts the units.
struct OfferModes {
    bool m_bTemplateEditing = false; ///< offers are read from and written to the template database
    int templateKind = 0;            ///< while templates are read or edited, the TEMPLATE setting of the configuration
    bool standardUnit = false;       ///< the unit came from the list of standard units
    int m_nSeriePreset = 0;          ///< above 0: the only series offered for new units
    int m_idOfferRighePrev = -1;     ///< the template that the unit was copied from
    bool termsFollowLanguage = true;

    bool quiet = false;        ///< calculations show no messages
    bool unattended = false;   ///< no dialogs either
    bool usersCommand = false; ///< a form's button or the gallery is at work: what it changes beyond asked is told
    bool regressionRun = false;
    bool selectingStandardUnit = false; ///< the standard-unit table is trying the series' sizes
    bool m_bNoRefresh = false;

    /// Sets the template database as the offer's archive, with the configuration's template kind, and clears both.
    void StartTemplates();
    void EndTemplates();
    /// A template of the user's own is edited with the template bar.
    bool EditsOwnTemplate() const { return m_bTemplateEditing && templateKind == kOwnTemplates; }
    /// A model of the standard series is read from the template database, as it was stored.
    bool ReadsModelTemplate() const { return m_bTemplateEditing && templateKind != kOwnTemplates; }
};

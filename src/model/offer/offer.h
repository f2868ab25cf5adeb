#pragma once

#include "core/section_type.h"
#include "model/offer/offer_header.h"
#include "model/offer/unit_layout.h"
#include "model/offer/unit_row.h"
#include "model/offer/unit_state.h"
#include "model/pricing/price_request.h"
#include "model/sections/hint.h"

#include <any>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class CBaseSect;
class QVariant;
class CDBCmdBase;
class CZELDoc;
class PriceListCurrencyOnce;
struct CasingState;
struct Currency;

/// The size that a side of the unit is given.
struct MachineData {
    bool supplySide = true;
    QString description;
    double faceVelocity = 0;
    int height = 0; ///< inside the panels, mm
    int base = 0;
    int machineNumber = -1; ///< key of the row in MACCHINE
    int passageHeight = 0;
    int passageBase = 0;
    int nonStandard = -1; ///< the unit's DIMNOSTD; -1 leaves it
};

enum class ResetScope { Unit, WholeOffer };
/// `UnitRevision` is a new offer that keeps the number of this one.
enum class SaveTarget { NewOffer, CurrentUnit, NewUnit, UnitRevision };
enum class Treatment { Humidifier = 1, RunAroundCoil = 7 };
enum class SideDatum { AirFlow = 2, Height = 4, IsReturn = 5 };

/// The open offer: its header, the list of its saved units, and one of them, the current unit, with its sections.
///
/// An *index* counts sections from 0, a *position* from 1; a position may also be `kWholeUnit` or `kReturnSide`.
/// Lengths are in mm and air flows in m³/h. The chain of sections is edited through UnitEditor.
class COffer {
public:
    /// Without a document, hints go nowhere.
    explicit COffer(CZELDoc* document = nullptr);
    ~COffer();
    COffer(const COffer&) = delete;
    COffer& operator=(const COffer&) = delete;

    OfferHeader header;
    std::vector<RigheOffertaS> units;
    OfferModes session;

    UnitRow unit;
    UnitLayout layout;
    UnitBuild build;
    UnitAir air;
    UnitTotals totals;
    UnitModes modes;
    AccessoryFlags m_accessori;
    std::vector<przextra> extraPrices;
    std::vector<przgloss> glossary;

    CasingState& Casing() { return *m_casing; }
    const CasingState& Casing() const { return *m_casing; }

    /// A record of another subsystem, such as the price details, made at its first use and dropped with the unit.
    template <typename T>
    T& UnitState()
    {
        return StateIn<T>(m_unitStates);
    }
    /// The same for a record that lasts as long as the offer, such as the print settings.
    template <typename T>
    T& OfferState()
    {
        return StateIn<T>(m_offerStates);
    }

    /// Drops the sections and gives the unit its defaults. `ResetScope::Unit` stays in the same offer.
    void InitUnita(ResetScope scope);

    // ---- The document ----

    CZELDoc* Document() const { return m_document; }
    void SendHint(const HintMessage& hint);
    /// Tells the fans of the line at that position that its air data have changed.
    void UpdateVentViews(int position);
    /// With `verifyUnit` the fans check the unit before they add up its pressure drops.
    void UpdateVentViewsPerLinea(AirLine line, bool verifyUnit = true);
    /// A section has changed its size: the unit is measured again and shown.
    void DimensionsChanged();
    /// The user has changed something: the offer needs saving and its price no longer holds.
    void MarkEdited();

    // ---- Sections (offer_sections.cpp) ----

    int GetSectionCount() const { return static_cast<int>(m_sections.size()); }
    /// -1 gives the last section and -2 the first; null when there is none.
    CBaseSect* GetSection(int index) const;
    /// All of them, in order; with `withParts`, a multi-section gives its parts in place of itself.
    std::vector<CBaseSect*> Sections(bool withParts = false) const;
    /// The section at `PosRipresa`, or null.
    CBaseSect* GetReturnSection() const;
    /// The first section of a type, parts of multi-sections included, or null.
    CBaseSect* FindSection(SectionType type) const;
    /// The n-th neighbour in the same row, or null. The return section counts as below, and cuts the upper row in two.
    CBaseSect* GetNextSection(int position, int n = 1) const;
    CBaseSect* GetPrevSection(int position, int n = 1) const;
    /// The nearest neighbour, or the one beyond it when that is a junction.
    CBaseSect* GetNextPastJunction(int position) const;
    CBaseSect* GetPrevPastJunction(int position) const;
    /// The fan before that position, with nothing but plenums and junctions between.
    CBaseSect* GetVentPrecedente(int position) const;

    /// Makes a section and puts it at an index (-1: last). Null for a type that cannot stand in a unit.
    CBaseSect* CreaSezione(SectionType type, int index = -1);
    CBaseSect& InsertSection(std::unique_ptr<CBaseSect> section, int index = -1);
    void RemoveSectionAt(int index);
    void RemoveAllSections();
    /// Takes the section at `from` out of the list and puts it back so that its index is `to`.
    void SetSectionAt(int to, int from);
    /// Keeps a junction or an inspection section out of the hands of the module recomposition.
    void SetUserPlaced(const CBaseSect& section);
    bool IsUserPlaced(const CBaseSect& section) const;

    /// Kinds of sections; all are false for null.
    static bool IsBatteria(const CBaseSect* section, bool electricToo = false);
    static bool IsBatteriaCalda(const CBaseSect* section, bool unlessCooling = false);
    static bool IsBatteriaFredda(const CBaseSect* section);
    static bool IsUmidificatore(const CBaseSect* section);
    /// Not the absolute filter.
    static bool IsFiltro(const CBaseSect* section);
    static bool IsSezioneUmida(const CBaseSect* section);
    /// The section stands in a drain tray.
    bool HasVasca(const CBaseSect* section) const;
    bool HasSectionType8() const { return FindSection(SectionType::ThreeWayMixingBox) != nullptr; }
    bool HasMiscelaORecupero() const;
    /// How many sections of the kind the unit has.
    int CheckTrattamento(Treatment kind) const;
    /// A three-way box stands beside the return section, which keeps the unit from being stacked.
    bool HasDisplacedMixingBox() const;
    CBaseSect* FindSectionNotInSeries(int series) const;
    /// Every section is calculated. One that the series does not allow loses its results.
    bool CheckSezioni() const;

    // ---- Rows and lines (offer_layout.cpp) ----

    /// Numbers the sections and works out `PosRipresa` and `layout`.
    void RenumSection();
    /// The same, and lists the junctions and inspection sections.
    void UpdateGiunzioniIspezioni();
    void ResetSezioniOnTop();
    /// Decides where an upward fan or a turning plenum lifts the rest of the unit.
    void CalcolaPosizioneSovrapposta();

    /// The unit has a return section or an upper row.
    bool HasReturnLine() const { return unit.PosRipresa != kNoSection || layout.onTop; }
    /// The upper row is an air line of its own, with no section joining it to the lower one.
    bool IsRipresaSeparata() const { return layout.onTop && unit.PosRipresa == kNoSection; }
    bool IsStacked() const { return unit.Verticale || layout.onTop; }
    bool IsMonoblock() const { return build.construction == ConstructionType::Monoblock; }
    /// Which air flows at that position. Streams cross in a plate exchanger, so this is not simply the row.
    AirLine LineAt(int position) const;
    /// The section is on top, or before the return section of a vertical unit.
    bool IsInUpperRow(int position) const;
    /// `PosRipresa`, or without a return section the index of the last section on top.
    int GetPosRipresa() const;
    /// Positions; -1 when there is no such section or no return section.
    int GetFirstTopPos() const;
    int GetLastTopPos() const;
    int GetFirstTopPosAfterRipresa() const;
    /// The position of the last section of the lower row, or -1.
    int GetLastBottomPos() const;

    // ---- Size and air flow (offer_size.cpp) ----

    void SetDatiMacchina(const MachineData& data);
    /// Sets every section up for the size. `kWholeUnit` as an argument keeps the present value.
    bool SetMacchina(int machine, int returnMachine = kWholeUnit, int returnIndex = kWholeUnit);
    /// Reads into `build` what the unit's profile, panel, insulation and damper material amount to.
    void LoadDatiPannello();
    void LoadPannelliComb();
    void LoadTempoImballo();
    /// Sets the longest transport module, which depends on the unit's width.
    void ChooseModuleLength();
    bool IsCompactRecoverySeries() const { return unit.SERIEMAC >= 10 && unit.SERIEMAC <= 12; }
    void SetAltitude(double metres);
    /// Whether the series' units are copies of a template; with `apply`, `modes` is set to match.
    bool IsSerieTemplate(int series, bool apply);

    void SetPortata(int flow, int position);
    int GetPortata(int position) const;
    double GetVelAria(int position) const;
    double GetDatoMandataRipresa(SideDatum datum, int position) const;
    int GetIdMacchina(int position) const;
    QString GetSigla(int position) const;

    int GetProf() const;
    double GetDimProfilo() const { return GetProf(); }
    /// The frame profile that the dampers' drawing places them from, mm.
    int GetProfiloTelaio() const { return GetProf(); }
    int GetOmega() const { return build.omegaSize; }
    int GetAlettaOmega() const { return 0; }
    /// Both walls together.
    int GetSpessPannPos() const { return 2 * build.wallThickness; }
    /// The play between a panel and an inner sheet.
    static constexpr int kSheetGap = 4;
    int GetPannLam() const { return build.wallThickness + kSheetGap; }

    /// Inside the panels.
    int GetBaseInt(int position) const;
    int GetAltInt(int position) const;
    int GetBase(int position) const { return GetBaseInt(position); }
    int GetAlt(int position) const { return GetAltInt(position); }
    /// Inside a one-block unit, whose rows share a floor.
    int GetAltIntMonoblocco(int position) const;
    /// The air passage.
    int GetBase1(int position) const;
    int GetAlt1(int position) const;
    /// Between the frame profiles.
    int GetBaseOmega(int position) const;
    int GetAltOmega(int position) const;
    /// Outside.
    double GetBaseEsterna(int position) const;
    double GetAltEsterna(int position) const;
    /// Across both rows of a side-by-side unit.
    int GetBaseEsternaTot() const;
    /// The widest of `build.keptWidth`, and the same over the frame.
    double GetLargestKeptWidth() const;
    int GetBaseMax() const;
    bool HasBasamento() const;
    int GetAltezzaBasamento() const;
    bool ExceedsPanelSize(double a, double b) const;
    int GetTipoDivisioneRec() const;
    bool IsDivisione3Serr() const;

    struct Face {
        int width = 0;
        int height = 0;
    };
    /// The room for coils and humidifier packs.
    Face GetDimBatterie() const;
    /// How much narrower and lower than the outside of the unit a coil must stay.
    int GetRiduzioneBaseBatteria(const CBaseSect* coil) const;
    int GetRiduzioneAltBatteria(const CBaseSect* coil) const;

    // ---- Measuring (offer_measure.cpp) ----

    /// The sum of a row's section lengths; -1 while one of them is not known.
    int CalcolaLunghezzaLinea(UnitRowLevel row) const;
    int CalcolaLunghezzaMacchina();
    int CalcolaAltezzaMacchina();
    /// The weight of the sections, kg, and with `withCasing` of frame, panels, roof and base frame too. Negative while
    /// the weight of a section is not known.
    double CalcolaPeso(bool withCasing);
    /// Lowers the return row to what its air flow and its sections need, if the unit asks for that.
    void OttimizzaHRipresa();
    /// Settles what follows from the sections as a whole. False, with a message, when the unit cannot be built.
    bool VerificaUnita();

    // ---- Formulas and casing (model/casing) ----

    static constexpr double kFormulaError = -999;
    /// Each @NAME@ is a variable of the section, or without one of the unit. `kFormulaError` after a message.
    double EvaluateFormula(const QString& formula, CBaseSect* section = nullptr);
    double GetFormulaVariable(const QString& name);
    QString ResolvePriceCode(const QString& code);
    int GetBaseVanoTecnico() const;
    int GetNumModuliVano() const;
    bool IsLatoVanoTecnico(int side) const;
    bool IsCoperturaConLamiera() const;
    bool CalcolaProfili();
    void CalcolaPannelli(bool split);

    // ---- Catalogue types of the casing (model/casing/casing_types.cpp) ----

    /// A value of the base-frame type of BASAMENTO: 0 sheet thickness, 1 material, 2 kind, 3 pricing unit, 4 height
    /// (mm), 5 flange, 6 price, 7 name text, 8 the code that begins its sheet-metal parts' codes, 9 description,
    /// 10 kg/m. -1, or an empty text, for an unknown type or kind.
    QVariant GetDatoBasamento(int baseFrame, int kind) const;
    /// A value of the roof type of COPERTURA: 0 its kind, 1 name text, 2 name (the code that begins its sheet-metal
    /// parts' codes), 3 the type itself, 4 sheet thickness (mm), 5 none (0), 6 -1. Invalid for an unknown type or kind.
    QVariant GetDatoTetto(int roofType, int kind);
    /// A value of the insulation of that kind for a panel type and thickness: 2 its price code (two components joined
    /// by "+"). -1 when not found.
    QVariant GetDatoIsolanteSpessore(int insulation, int panel, double thickness, int kind) const;

    // ---- Price ----

    /// Prices the unit, in its currency, and leaves the details in its `PriceRun`. 0 or less is no price.
    Money GetPrice(const PriceRequest& request = {});
    void ResetPrice();
    bool HasPrice() const { return totals.m_price > Money() || (totals.priced && totals.m_price.IsZero()); }
    /// The symbol of the currency that the price lists are in, and what one unit of it is worth in euros.
    QString GetSiglaValutaPrezzi() const;
    double GetCambioListino() const;
    int GetLivelloErp() const { return unit.ECODESIGN ? 2 : 0; }

    // ---- Storage (offer_load.cpp, offer_save.cpp) ----

    /// The database that the offer is read from and written to: offers, templates, or the one given to UseArchive.
    CDBCmdBase& Archive() const;
    /// Null goes back to the program's own.
    void UseArchive(CDBCmdBase* archive) { m_archive = archive; }
    bool IsSaved() const { return header.IDOffer != kNotSaved; }
    /// "2026-14"
    QString GetNumero() const;

    /// Reads the header, the list of units and one unit's row (`kNotSaved`: the first). UnitEditor reads the sections.
    /// A failure leaves the open offer as it was.
    bool LoadOfferta(int offerId, int unitId = kNotSaved);
    /// The same with a header and a list of units already read, as a print reads each unit of an open offer.
    bool LoadOfferta(const OfferHeader& storedHeader, const std::vector<RigheOffertaS>& storedUnits, int unitId);
    bool LoadTestataOfferta(int offerId);
    bool LoadRigheOfferta();
    bool LoadUnit(int unitId);
    /// Marks the junctions and inspection sections that the user had placed in that stored unit.
    bool LoadExtraGiunzioni(int unitId);

    SaveTarget DefaultSaveTarget() const;
    /// Writes the header and the current unit, all or nothing. A new offer first asks for its number.
    bool SaveOfferta(SaveTarget target);
    /// The same without asking for a number, as templates are saved.
    bool NuovaOfferta(SaveTarget target);
    bool SaveOfferHeader();
    /// Removes the current unit's rows, and the offer's with its last unit. The unit stays open, as not saved.
    bool DeleteUnit();

private:
    using States = std::map<std::type_index, std::any>;
    template <typename T>
    static T& StateIn(States& states)
    {
        std::any& state = states[typeid(T)];
        return state.has_value() ? *std::any_cast<T>(&state) : state.emplace<T>();
    }

    friend class PriceListCurrencyOnce;

    void NumberVisibleSections();
    bool UsesReturnSizes(int position) const;
    bool Save(SaveTarget target, bool askNumber);
    Currency PriceListCurrency() const;

    CZELDoc* m_document;
    CDBCmdBase* m_archive = nullptr;
    mutable PriceListCurrencyOnce* m_currencyOnce = nullptr;
    std::vector<const CBaseSect*> m_userPlaced;
    std::unique_ptr<CasingState> m_casing;
    States m_unitStates;
    States m_offerStates;
    std::vector<std::unique_ptr<CBaseSect>> m_sections;
};

/// For as long as it lives, the currency of the price lists is read from the offers archive at the offer's first ask
/// for its symbol or its rate, and the others are given that answer: pricing a unit asks for both, and changes neither
/// the currencies nor the setting that names the price lists' one.
class PriceListCurrencyOnce {
public:
    explicit PriceListCurrencyOnce(const COffer& offer);
    ~PriceListCurrencyOnce();
    PriceListCurrencyOnce(const PriceListCurrencyOnce&) = delete;
    PriceListCurrencyOnce& operator=(const PriceListCurrencyOnce&) = delete;

private:
    friend class COffer;

    const COffer& m_offer;
    PriceListCurrencyOnce* m_previous;
    std::unique_ptr<const Currency> m_currency; ///< once asked for
};

#pragma once

#include "model/offer/section_roles.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper_lines.h"
#include "sections/filters/cell_filter.h"
#include "sections/recovery/damper_set.h"
#include "sections/recovery/recovery_result.h"

#include <array>

class Row;

/// A standard exchanger of a catalogue size: a row of [RECUPERATORI STD].
struct RecupModelInfo {
    QString descrizione;
    QString codice;
    int tipoRec = 0;
    int passoAletta = 0;
    int altezza = 0;
    int lunghezza = 0;
    int ricircolo = 0;
    int bypass = 0;
    int opzione1 = 0;
    int opzione2 = 0;
    int opzione3 = 0;
    int qta = 1;
};

/// Which pressure drop of the exchanger: in service, or at the reference conditions of the fan power figures.
enum class RecoveryDrop { Outdoor, Exhaust, OutdoorReference, ExhaustReference };

/// What a plate exchanger and a wheel share: the two air streams, the chosen exchanger, the filter cells in front of
/// it and the three dampers. Prices, times, areas and bills are those of the section and these parts together.
class CRecuperatoreSect : public CBaseSect, public HeatSourceRole, public AirOutletRole {
public:
    /// Places in `Prices().own` after `ComputePrice`. The first is left empty for the exchanger class to fill.
    enum PriceLine { kExchangerLine, kFirstDamperLine, kRecirculationLine, kThirdDamperLine };

    static constexpr int kDamperCurve = 6;

    bool IsPlate() const { return Is(SectionType::PlateExchanger); }
    CSerrandeSect& FirstDamper() { return m_serrande.m_serranda1; }
    CSerrandeSect& RecirculationDamper() { return m_serrande.m_serrandaRicircolo; }
    CSerrandeSect& ThirdDamper() { return m_serrande.m_serranda3; }
    /// A single plate pack takes the outdoor air in at the first damper. Through a wheel, or through two packs in
    /// series that bring each air back to the row it came in on, the first lets the exhaust out instead.
    bool TakesOutdoorAirAtFirstDamper() const;
    CSerrandeSect& OutdoorDamper() { return TakesOutdoorAirAtFirstDamper() ? FirstDamper() : ThirdDamper(); }
    CSerrandeSect& ExhaustDamper() { return TakesOutdoorAirAtFirstDamper() ? ThirdDamper() : FirstDamper(); }
    /// The filter cells are inside the section.
    bool HasInnerFilter() const;
    /// The accessory that names their class.
    int FilterClassAccessory() const;
    CFiltriACellaRec* GetFiltroInterno() { return HasInnerFilter() ? &m_filtroRec : nullptr; }
    /// The three dampers, then the filter cells when they are inside.
    std::vector<CBaseSect*> SubSections() override;

    // Life cycle. An exchanger class calls these from its overrides.

    /// Runs the base set-up and reads the size's standard dampers. For a new size it also reads the standard models
    /// and sets the dampers and the filter cells up; the cells always take the chosen class.
    void InitMachine(int machineId) override;
    /// The accessories and the three dampers.
    bool Load(CDBCmdBase& db, int sectionId) override;
    bool Save(const SaveContext& context) override;
    /// Passes a change of the filter or its class on to the cells, and marks the section as modified.
    void OnAccessoryChanged(int accessory, int value) override;
    /// Sizes the dampers and the filter cells; true when the section is then complete.
    bool Recalculate(bool onlyTest = false) override;
    void LoadModelliStd();
    void LoadSerrandeStd(int machineId);
    /// Sizes the three dampers, or with `place` places them.
    void DimensionaSerrande(bool place);

    // Air

    /// The room's air that a mixing box after the exchanger takes back into the supply, m³/h: it crosses neither side.
    double RecirculatedAfter() const;
    /// The unit's flows that belong to the two streams, m³/h.
    double UnitOutdoorFlow() const;
    double UnitExhaustFlow() const;
    /// Takes the unit's winter temperatures and humidities; true when one of them changed.
    bool TakeWinterConditions();
    /// Takes the flows and states of the season for which the unit's air treatment is designed.
    void LoadCondizioniOfferta();
    /// Pa, of the exchanger alone.
    double GetPerditaCarico(RecoveryDrop kind) const;
    /// Pa, of a damper, or by another curve of what is fitted to it.
    double GetDamperDrop(const CSerrandeSect& damper, int curve = kDamperCurve);
    /// The thermal efficiency that Ecodesign judges, %.
    double GetEfficienza() const;
    /// The outdoor air as it leaves the exchanger; a season that was not calculated leaves it as it came.
    AirState GetRecoveryOutletConditions() const;
    std::optional<AirCondition> HeatedAir() const override;
    std::optional<AirCondition> OutletAir(bool summer) const override;
    void PropagateAirConditions() override;
    double GetRecirculationShare() override;
    /// With the dampers, the grilles and the filter cells.
    void CalcSoundAttenuation(double key, bool add = false) override;

    // What the exchanger class tells about itself

    /// A field that it answers ahead of the common ones.
    virtual std::optional<QString> GetRecoveryField(int /*field*/) { return {}; }
    virtual double GetInfillLength() { return 0; }
    virtual double GetTechSheetValue() { return 0; }
    virtual bool IsRuotaOrizzontale() const { return false; }
    /// The side of the plates, mm; 0 for a wheel.
    virtual double GetLatoPiastre(bool /*exact*/ = false) { return 0; }
    /// The section's length, mm, worked out also while the unit is being opened, when `GetLength` answers 0.
    virtual int GetOwnLength() { return CBaseSect::GetLength(); }

    // Production drawing (recovery_dampers_drawing.cpp)
    /// True where the walls of the part of kind `wallKind` leave the exchanger class to place the dampers.
    virtual bool SkipDamperLayout(int /*wallKind*/) { return false; }
    /// Draws the dampers that stand in the module part: in its end faces, its top wall or a side wall.
    void DisegnaSerrande(infoPannelliSezione& module);
    /// The dimensions of the panels beside the dampers are drawn, on side 0 or side 1.
    bool ShowPanelQuotes(int side);
    /// Where the recirculation damper stands up the section, from the value its drawing has just set, mm.
    virtual double GetPosYSerrandaRicircolo(double kept);
    /// The flange parts of a damper of an end or side face, as tall as the damper; none for a damper without a size.
    void AddCadFlangiaSerranda(infoPannelliSezione& module, CBaseSect& damper, const DamperRect& r, int face,
                               bool internal, int sectionPosition) override;
    /// The room that a damper of an end face takes ahead of it, and the height it stands at.
    void AddCadIngombroSerranda(infoPannelliSezione& module, CSerrandeSect& damper);
    /// With both dampers in the end face, one above the other, dimensions their heights together beside the section.
    void DrawStackedParts(const DamperRect& r, int kind, CBaseSect& damper, infoPannelliSezione& module,
                          bool split) override;

    // Casing

    double GetBaseOmega() override;
    double GetAltOmega(CBaseSect* damperHolder = nullptr) override;
    double GetMaxLenModulo() override { return 2400; }
    Monoblocco GetMonoblocco() override;
    double GetSplitHeight() override;
    double GetWallLength() override;
    bool HasDoorAccessory() override;
    void ResetManualLayout() override;
    void AddSheetMetalDims(std::vector<CQuotaLamiera>& parts) override;
    CBaseSect* GetRecoveryDamperData() override;
    CBaseSect* GetRecoverySection() override;
    /// Marks the panels that an outer damper takes, or cuts its opening into the panel that holds it.
    void SegnaPannelloSerranda(infoPannelliSezione& module, CSerrandeSect& damper);
    double GetVariable(const QString& name) override;

    // The 3-D model (recovery_export3d.cpp)

    /// Where each piece of an outer damper lies across its face, as the casing frames it.
    virtual std::vector<double> OffsetsOf(const CSerrandeSect& damper) const;
    /// Adds one of the dampers to the module's assembly, `x` along the module; `forceSide` puts it on the end face, or
    /// on the top of a vertical unit.
    /// The face (`damper_face`) on which the damper was exported, -1 for none.
    int Export3DSerranda(double x, int module, C3DIntegrator& exporter, CSerrandeSect& damper, bool forceSide);

    // Price and print

    Money GetPrice() override;
    void ComputePrice() override;
    QString ResolvePriceCode(const QString& placeholder) override;
    priceInfo GetListPrice(int material, bool addBomLines = true) override;
    void AddBomItems(std::vector<elemdistbase>& unitLines) override;
    double GetPanelArea() override;
    double ComputeProductionTime() override;
    void WriteOfferLines(OfferLines& lines) override;
    void WritePriceDetail(OfferLines& lines, bool brief) override;
    bool SelectReportTemplate() override;
    QString GetReportField(int field) override;

    // The design case: m³/h, °C, %
    double m_portEsterna = 0;
    double m_portEspulsa = 0;
    double m_tempEsterna = -5;
    double m_tempEspulsa = 22;
    double m_urEsterna = 80;
    double m_urEspulsa = 50;
    double m_stdDpFactor = 1; ///< On the calculated pressure drops.
    bool m_calcEstivo = false;
    bool m_stampaVerifica = false; ///< The summer verification is printed.

    // The selection
    std::vector<RecupModelInfo> m_modelliStd;
    SRecuResult m_risultato;
    SRecuResult m_risultatoEstivo;
    bool m_calcolato = false;
    bool m_daRicalcolare = true; ///< The inputs have changed since the last selection.
    bool m_fianco = false;       ///< The unit was side by side at the last set-up.
    bool m_calculationFailed = false;
    bool m_pressureCheckPassed = true;
    double m_maxDifferentialPressure = 0; ///< Pa

    // Kept by the exchanger class's GetPressureDrop: what dampers and filter add, Pa
    double m_dpEsterna = 0;
    double m_dpEspulsa = 0;
    double m_dpFiltro = 0;

    DamperSet m_serrande;
    CFiltriACellaRec m_filtroRec;
    bool m_filtroObliquo = false;      ///< The cells lean against a plate pack.
    double m_distMinFiltroObliquo = 0; ///< mm
    double m_offsetFiltroObliquo = 0;  ///< Of the leaning cells along the pack's face, mm.
    double m_areaFiltro = 0;           ///< The cells' share of the last `GetPanelArea`, m².

    std::array<QString, 3> m_reportTemplate; ///< Further pages; an empty name is not printed.

protected:
    CRecuperatoreSect(COffer& offer, SectionType type);

    /// Gives the filter cells the class that the section's accessories name.
    void ApplyFilterClass();
    /// Reads TEMPESTE, UMESTE, TEMPESTR, UMESTR and STAMPAVERIFICA of the section's stored row.
    void LoadSummerConditions(const Row& row);

private:
    /// A unit on one line, where every damper stands in the section's own faces.
    bool IsPlainDamperLayout();
    void DrawPlainDampers(infoPannelliSezione& module);
    void DrawStackedDampers(infoPannelliSezione& module);
    /// False where the recirculation damper's record ends the part's damper drawing.
    bool DrawStackedRecirculation(infoPannelliSezione& module);
    /// The outline of a start or end damper of the stacked layouts, and the place of its parts on the outlet end.
    /// False where the end damper's record ends the part's damper drawing.
    bool AddStackedOutline(infoPannelliSezione& module, CSerrandeSect& damper, bool isStart);
    void AddOutlineFromStart(infoPannelliSezione& module, CSerrandeSect& damper);
    void AddPlaceDimensions(infoPannelliSezione& module, double x, const infoSerranda& record);
    void SizeInnerFilter();
    void MatchDamperToFilter();

    // What `ComputePrice` found, for the price detail
    std::array<DamperLines, 3> m_damperLines;
    priceInfo m_casingLine;
};

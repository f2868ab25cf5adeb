/*
 * Fills the wizard's casing lists from the catalogue, selects what the unit has stored, and
 * repairs the selections that a new choice makes invalid. Series and machine decide the profiles,
 * the profile decides the panels and the panel decides the insulations. Panel, kind of insulation
 * and the two skin materials must then form a combination that the catalogue knows. The lists hold
 * the current choices and the unit the last stored ones, to which a rejected material returns
 * first. Profile and panel are written through at once, because the insulations are looked up from
 * the unit's fields; Store() writes the rest of the casing.
 */
#include "model/wizard/casing_choices.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"

using namespace catalogue;

namespace {

constexpr TextId kStandardExecution{26330};
constexpr TextId kHygienicExecution{26340};
constexpr TextId kRight{26380};
constexpr TextId kLeft{26390};
constexpr TextId kSideBySideRight{26381};
constexpr TextId kSideBySideLeft{26391};
constexpr TextId kStackedRight{26392};
constexpr TextId kStackedLeft{26393};
constexpr TextId kGalvanisedTray{20020};
constexpr TextId kStainlessTray{20040};
// The position in this array is the value kept in TIPOEURO, 0 to 3, so reordering it would change
// what stored units mean.
constexpr TextId kEuroventTypes[] = {TextId{905200}, TextId{905201}, TextId{905202}, TextId{905203}};

constexpr int kHygienic = 1;

// `selected` is a copy, so a caller may pass the list's own selection although the list is
// replaced before it is used. An id that is neither of the two selects the first entry.
void FillPair(ChoiceList& list, int firstId, TextId first, int secondId, TextId second, int selected)
{
    list = {{firstId, first}, {secondId, second}};
    SelectOrFirst(list, selected);
}

/// Leaves the selection alone when the list has no such sheet.
bool SelectThickness(ChoiceList& list, double thickness)
{
    // Matches by thickness and not by id, so that a choice can be carried over to the sheets of
    // another panel or material. The comparison is exact: 0.8 does not find a sheet of 0.79.
    const auto found = std::ranges::find_if(
        list, [=](const Choice& sheet) { return OrBlank(FindSkinSheet(sheet.id)).thickness == thickness; });
    return found != list.end() && list.SelectID(found->id);
}

} // namespace

void SelectOrFirst(ChoiceList& list, int id)
{
    if (!list.SelectID(id))
        list.SelectIndex(0);
}

void StoreChoice(const ChoiceList& list, int& value)
{
    // With nothing selected `value` stays as it was, so an empty list does not wipe out a field of
    // the unit.
    if (list.SelectedIndex() >= 0)
        value = list.GetSelectedID();
}

void FillSkinSheets(ChoiceList& list, int panel, int material, Skin skin)
{
    const std::vector<SkinSheet> sheets = SkinSheetsFor(panel, material, skin);
    list.Clear();
    for (const SkinSheet& sheet : sheets)
        list.Add(sheet.id, Format("%.2f", sheet.thickness));
    // Without a sheet marked as default, kAny is passed on and the first sheet, the thinnest, is
    // selected.
    const auto standard = std::ranges::find_if(sheets, &SkinSheet::isDefault);
    SelectOrFirst(list, standard == sheets.end() ? kAny : standard->id);
}

// The order matters. Profiles, base frames and panels are looked up with the series, so that comes
// first. The usual casing is proposed when its lists are filled, but before the panels, which
// depend on the profile. The insulations need the profile and panel that LoadPanelList() has just
// written into the unit. Materials are not checked here: a stored pair that the catalogue does not
// combine stays until a later choice runs the check.
CasingChoices::CasingChoices(COffer& offer) : m_offer(offer)
{
    const UnitRow& unit = offer.unit;
    LoadSeries();
    LoadFixedLists();
    LoadProfiles();
    FillChoices(baseFrame, BaseFramesFor(unit.IDMacchina, Series().id), unit.Basamento);
    if (!FindProfile(unit.Serie))
        ProposeUsualCasing();
    LoadPanelList();
    FillChoices(insulation, InsulationsFor(unit.Serie, unit.SpessorePannelli), unit.Isolante);
    LoadThicknesses(Skin::Inner);
    LoadThicknesses(Skin::Outer);
    LoadExecutionTypes();
    // A stored height above 0 wins, so one that differs from the catalogue's is kept when the
    // wizard opens.
    baseFrameHeight = unit.ALTBASAMENTO > 0 ? unit.ALTBASAMENTO : CatalogueBaseFrameHeight();
}

const catalogue::Series& CasingChoices::Series() const
{
    return OrBlank(FindSeries(series.GetSelectedID()));
}

const catalogue::Profile& CasingChoices::Profile() const
{
    return OrBlank(FindProfile(profile.GetSelectedID()));
}

const catalogue::Panel& CasingChoices::Panel() const
{
    return OrBlank(FindPanel(panel.GetSelectedID()));
}

// Both figures come from the offer and not from the lists, so a newly selected profile or panel
// has to pass through StoreProfileAndPanel() first.
QString CasingChoices::Code() const
{
    return Format("%d%d", m_offer.GetProf(), m_offer.build.wallThickness);
}

int CasingChoices::CatalogueBaseFrameHeight() const
{
    return WholePart(OrBlank(FindBaseFrame(baseFrame.GetSelectedID())).height);
}

int CasingChoices::InsulationKind() const
{
    return OrBlank(FindInsulation(insulation.GetSelectedID())).kind;
}

void CasingChoices::LoadSeries()
{
    const int preset = m_offer.session.m_nSeriePreset;
    // `Series` alone would name the method here, hence the qualified type. A positive preset
    // admits just the series of that id, even if the unit has another.
    for (const catalogue::Series& row : AllSeries())
        if (preset <= 0 || row.id == preset)
            series.Add(row.id, row.name);
    SelectOrFirst(series, m_offer.unit.SERIEMAC);
}

void CasingChoices::LoadFixedLists()
{
    const UnitRow& unit = m_offer.unit;
    FillChoices(inner.material, PanelMaterialsFor(Skin::Inner), unit.MatInterno);
    FillChoices(outer.material, PanelMaterialsFor(Skin::Outer), unit.MatEsterno);
    // The unit's value may exceed the list's ids by a multiple of kDoubleCompartment; the
    // remainder is the id to select.
    FillChoices(compartment, CompartmentsFor(unit.IDMacchina), unit.VanoTecnico % kDoubleCompartment);
    FillChoices(carpentry, Carpentries(), unit.Viteria);
    FillChoices(damperMaterial, DamperMaterials(), unit.MATSERRANDE);
    FillPair(inspectionSide, 1, kRight, 0, kLeft, unit.latoispezione);
    FillPair(connectionSide, 1, kRight, 0, kLeft, unit.latoattacchi);

    FillChoices(trayMaterial, TrayMaterials(), unit.matBacinella);
    if (trayMaterial.IsEmpty())
        FillPair(trayMaterial, kGalvanisedSteel, kGalvanisedTray, kStainlessSteel, kStainlessTray, unit.matBacinella);

    // These rows call their fields IDTETTO and IDDESCR, so FillChoices(), which reads `id` and
    // `nameText`, cannot take them.
    for (const Roof& row : RoofsFor(unit.IDMacchina))
        roof.Add(row.IDTETTO, row.IDDESCR);
    SelectOrFirst(roof, unit.Costruzione);

    for (const TextId name : kEuroventTypes)
        euroventType.Add(euroventType.Count(), name);
    SelectOrFirst(euroventType, unit.TIPOEURO);
}

void CasingChoices::ProposeUsualCasing()
{
    const std::pair<ChoiceList&, const char*> proposals[] = {{profile, "DEFAULT_PROFILE"},
                                                             {outer.material, "DEFAULT_OUTER_MATERIAL"},
                                                             {trayMaterial, "DEFAULT_TRAY_MATERIAL"},
                                                             {baseFrame, "DEFAULT_BASE_FRAME"}};
    // A setting whose id is not in the list is passed over, and the entry selected when the list
    // was filled stands.
    for (const auto& [list, setting] : proposals)
        if (const int id = GetConfigInt(setting); list.IndexOf(id) >= 0)
            list.SelectID(id);
}

// Profiles go before panels, which are looked up with the selected profile.
void CasingChoices::LoadForMachine()
{
    LoadProfiles();
    LoadPanels();
    LoadBaseFrames();
}

void CasingChoices::LoadProfiles()
{
    FillChoices(profile, ProfilesFor(m_offer.unit.IDMacchina, Series().id), m_offer.unit.Serie);
}

void CasingChoices::LoadPanelList()
{
    const UnitRow& unit = m_offer.unit;
    FillChoices(panel, PanelsFor(unit.IDMacchina, Series().id, profile.GetSelectedID()), unit.SpessorePannelli);
    StoreProfileAndPanel();
}

// The insulations come before the materials, because a combination is looked up with the selected
// insulation's kind. The inner material goes before the outer: if it has to be taken from a
// combination with another outer material, OnOuterMaterial() can still follow it.
void CasingChoices::LoadPanels()
{
    LoadPanelList();
    LoadInsulations();
    OnInnerMaterial();
    OnOuterMaterial();
}

// Every panel has rows of its own for the same insulations, in the same order: the place is kept, not the id.
void CasingChoices::LoadInsulations()
{
    // Read before the refill replaces the selection. Index 2 is selected again in a list of three
    // or more; in a list of two the refill's own selection stands.
    const int place = insulation.SelectedIndex();
    FillChoices(insulation, InsulationsFor(m_offer.unit.Serie, m_offer.unit.SpessorePannelli), kAny);
    if (place > 0 && place < insulation.Count())
        insulation.SelectIndex(place);
}

void CasingChoices::LoadBaseFrames()
{
    const int chosen = baseFrame.GetSelectedID();
    FillChoices(baseFrame, BaseFramesFor(m_offer.unit.IDMacchina, Series().id), chosen);
    // A frame that is still offered keeps the height set for it; one that has taken its place
    // brings its catalogue height.
    if (baseFrame.GetSelectedID() != chosen)
        OnBaseFrame();
}

void CasingChoices::LoadExecutionTypes()
{
    // The unit decides on the first call, while the list is empty; later the selection in the list
    // does.
    const int chosen = execution.IsEmpty() ? m_offer.unit.ESECUZIONE : execution.GetSelectedID();
    FillChoices(execution, ExecutionsFor(Series().id), chosen);
    if (execution.IsEmpty())
        FillPair(execution, 0, kStandardExecution, kHygienic, kHygienicExecution, chosen);
}

// The ids 1 and 0 stay the same under both sets of names, so the chosen side survives the change.
void CasingChoices::LoadSidesForArrangement(bool sideBySide)
{
    FillPair(connectionSide, 1, sideBySide ? kSideBySideRight : kStackedRight, 0,
             sideBySide ? kSideBySideLeft : kStackedLeft, connectionSide.GetSelectedID());
}

// Keeps the thickness chosen so far, at first the unit's, where the new list has it; else takes the list's default.
void CasingChoices::LoadThicknesses(Skin skin)
{
    // The binding refers to the member's own lists, so the refill below changes `inner` or `outer`
    // and not a copy.
    auto& [material, thickness] = skin == Skin::Inner ? inner : outer;
    int chosen = skin == Skin::Inner ? m_offer.unit.SpessViteriaInt : m_offer.unit.SpessViteria;
    StoreChoice(thickness, chosen);

    FillSkinSheets(thickness, panel.GetSelectedID(), material.GetSelectedID(), skin);
    // `chosen` is an id of the old list, so its thickness is what gets compared. If 0.8 was chosen
    // and the new sheets are 0.6, 0.8 and 1.0, the new 0.8 is selected even where 0.6 is the
    // default.
    SelectThickness(thickness, OrBlank(FindSkinSheet(chosen)).thickness);
}

// Both fields must be written before LoadDatiPannello() is called, and before the insulations are
// looked up.
void CasingChoices::StoreProfileAndPanel()
{
    StoreChoice(profile, m_offer.unit.Serie);
    StoreChoice(panel, m_offer.unit.SpessorePannelli);
    m_offer.LoadDatiPannello();
}

void CasingChoices::OnPanel()
{
    StoreProfileAndPanel();
    LoadInsulations();
    OnInsulation();
}

// A combination is made for one kind of insulation, so both materials are checked again.
void CasingChoices::OnInsulation()
{
    OnOuterMaterial();
    OnInnerMaterial();
}

const PanelCombination* CasingChoices::FindCombination(int innerMaterial, int outerMaterial) const
{
    return FindPanelCombination(innerMaterial, outerMaterial, panel.GetSelectedID(), InsulationKind());
}

bool CasingChoices::IsCombinationMade() const
{
    return FindCombination(inner.material.GetSelectedID(), outer.material.GetSelectedID()) != nullptr;
}

// Gives way in three stages while the pair of materials is not made: first to the material stored
// in the unit, then to one that goes with the selected outer material, last to that of any
// combination made with this panel and insulation. If there is none, the selection stands. The
// sheets are reloaded in every case, since they depend on panel and material.
void CasingChoices::OnInnerMaterial()
{
    if (!IsCombinationMade())
        SelectOrFirst(inner.material, m_offer.unit.MatInterno);
    if (!IsCombinationMade()) {
        const PanelCombination* made = FindCombination(kAny, outer.material.GetSelectedID());
        if (!made)
            made = FindCombination(kAny, kAny);
        if (made)
            SelectOrFirst(inner.material, made->innerMaterial);
    }
    LoadThicknesses(Skin::Inner);
}

void CasingChoices::OnOuterMaterial()
{
    if (!IsCombinationMade())
        SelectOrFirst(outer.material, m_offer.unit.MatEsterno);
    if (!IsCombinationMade()) {
        if (const PanelCombination* made = FindCombination(inner.material.GetSelectedID(), kAny))
            SelectOrFirst(outer.material, made->outerMaterial);
    }
    LoadThicknesses(Skin::Outer);
    // Has to follow the refill, which would otherwise put the list's default in place of the
    // prescribed sheet.
    OnOuterThickness();
}

// Wool does not stiffen a panel as injected foam does, so the factory may prescribe its outer sheet. Where the list has
// no such sheet, the user's own choice stands: nothing prescribed is there to go back to.
void CasingChoices::OnOuterThickness()
{
    if (InsulationKind() == Insulation::MineralWool)
        SelectThickness(outer.thickness, GetConfigValue("SPESSORELAMLANA"));
}

void CasingChoices::OnBaseFrame()
{
    baseFrameHeight = CatalogueBaseFrameHeight();
}

bool CasingChoices::OnExecution()
{
    UnitRow& unit = m_offer.unit;
    StoreChoice(execution, unit.ESECUZIONE);
    if (unit.ESECUZIONE != kHygienic)
        return false;
    // The unit gets the steel as well as the lists, because OnInnerMaterial() returns to
    // unit.MatInterno when a combination is not made. A list without stainless steel falls back on
    // its first entry.
    unit.Viteria = unit.MatInterno = unit.matBacinella = kStainlessSteel;
    for (ChoiceList* list : {&carpentry, &inner.material, &trayMaterial})
        SelectOrFirst(*list, kStainlessSteel);
    SelectOrFirst(profile, unit.Serie);
    return true;
}

void CasingChoices::Store(bool keepInsulation) const
{
    UnitRow& unit = m_offer.unit;
    const std::pair<const ChoiceList&, int&> choices[] = {
        {profile, unit.Serie},
        {panel, unit.SpessorePannelli},
        {inner.material, unit.MatInterno},
        {outer.material, unit.MatEsterno},
        {inner.thickness, unit.SpessViteriaInt},
        {outer.thickness, unit.SpessViteria},
        {roof, unit.Costruzione},
        {compartment, unit.VanoTecnico},
        {carpentry, unit.Viteria},
        {baseFrame, unit.Basamento},
        {inspectionSide, unit.latoispezione},
        {connectionSide, unit.latoattacchi},
        {trayMaterial, unit.matBacinella},
        {damperMaterial, unit.MATSERRANDE},
        {execution, unit.ESECUZIONE},
        {euroventType, unit.TIPOEURO},
    };
    for (const auto& [list, value] : choices)
        StoreChoice(list, value);
    if (!keepInsulation)
        StoreChoice(insulation, unit.Isolante);
    // Looks up the carpentry that the loop has just written; without a row SPESVITERIA keeps its
    // value.
    if (const Carpentry* sheet = FindCarpentry(unit.Viteria))
        unit.SPESVITERIA = sheet->thicknessCode;
    unit.ALTBASAMENTO = baseFrameHeight;
    m_offer.LoadDatiPannello();
    m_offer.LoadPannelliComb();
}

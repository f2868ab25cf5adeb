/*
 * Moves a unit's production edits between the model, the casing and three archive tables keyed by
 * the unit's row id. A save first puts the model's profile rows on the walls, then deletes and
 * rewrites the unit's rows in one transaction. A load works from the outside in: outside sizes,
 * section sizes, modules, profiles, and last the panels developed over them, because each step
 * builds on the one before. The section rows carry no section number, so their order in the
 * archive is what ties them to the sections.
 */
#include "production/panel/production_changes.h"

#include "production/panel/panel_texts.h"

#include "core/database.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "model/casing/casing_state.h"
#include "model/casing/outer_sizes.h"
#include "model/casing/structure_costs.h"
#include "model/offer/offer.h"
#include "production/panel/panel_model.h"

namespace panel {
namespace {

constexpr TextId kSaveOfferFirst{710000};
constexpr TextId kNothingSaved{710010};
constexpr TextId kSaveOfferBeforeLoad{710030};
constexpr TextId kLoadChanges{710120};
constexpr TextId kKeepAnswer{710121};

/// The archive keeps two decimals.
double Stored(double value)
{
    // Sizes, positions and shifts all pass through here on their way out, so 1234.567 comes back
    // from a load as 1234.57.
    return RoundDecimals(value, 2);
}

/// Stops at the first statement that fails; the transaction then undoes what came before.
bool WriteChanges(CDBCmdBase& archive, const COffer& offer, const PanelModel& model, int unitId)
{
    // Deleting first makes the save a replacement and keeps a second save from doubling the rows.
    // A table name cannot be a bound parameter, so it is put into the text from this fixed list;
    // the id is bound.
    for (const char* table : {"OFFERTE_ESECUTIVO", "[OFFERTE RIGHE - MODULI ESECUTIVO]", "[OFFERTE_ESECUTIVO - ZEL]"})
        if (!archive.ExecuteSQL(QString("DELETE FROM %1 WHERE IDOFFERRIGHE = ?").arg(table), {unitId}))
            return false;
    // Written in grid order, since the load reads them by ID and pairs them with the sections by
    // position.
    for (const SectionRow& row : model.sections)
        if (!archive.ExecuteSQL(
                "INSERT INTO OFFERTE_ESECUTIVO (IDOFFERRIGHE, LENGTH, HEIGHT, DELTAXESECUTIVO, "
                "DELTAYESECUTIVO) VALUES (?, ?, ?, ?, ?)",
                {unitId, Stored(row.length), Stored(row.height), Stored(row.deltaX), Stored(row.deltaY)}))
            return false;
    // The profiles come from the walls, not from the model's rows, so ApplyOmegas must have run
    // before this.
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    for (int module = 0; module < static_cast<int>(modules.size()); ++module)
        for (int face = 0; face < wall::Count; ++face)
            for (const infoOmega& profile : modules[module].pareti[face])
                if (!archive.ExecuteSQL(
                        "INSERT INTO [OFFERTE RIGHE - MODULI ESECUTIVO] (IDOFFERRIGHE, MODULO, FACCIA, POSXOMEGA, "
                        "POSYOMEGA, LUNGHEZZA, ORIZZONTALE, SOLODIVISIONE, TIPOPROFILO, ESCLUDI, SECTIONNO) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {unitId, module, face, Stored(profile.posx), Stored(profile.posy), Stored(profile.lunghezza),
                         profile.orizzontale ? 1 : 0, profile.soloDivisione ? 1 : 0, profile.tipoProfilo,
                         profile.escludi ? 1 : 0, profile.sectionno}))
                    return false;
    // Remembered sizes win over the unit's present ones, which may be sizes the panel is only
    // trying.
    const ExternalSizes sizes = model.rememberedSizes.value_or(ExternalSizes::Of(offer));
    return archive.ExecuteSQL(
        "INSERT INTO [OFFERTE_ESECUTIVO - ZEL] (IDOFFERRIGHE, BASE, ALTEZZA, BASERIP, "
        "ALTEZZARIP) VALUES (?, ?, ?, ?, ?)",
        {unitId, Stored(sizes.width), Stored(sizes.height), Stored(sizes.returnWidth), Stored(sizes.returnHeight)});
}

/// The stored profiles on the walls of the present modules; those of modules or walls that are gone are skipped.
void ReadProfiles(COffer& offer, int unitId)
{
    // Every wall is emptied before the query, so a unit without stored profiles ends up with bare
    // walls rather than the computed ones.
    std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    for (infoPannelliSezione& module : modules)
        for (int face = 0; face < wall::Count; ++face)
            module.pareti[face].clear();
    const Rows rows = offer.Archive().OpenQuery(
        "SELECT * FROM [OFFERTE RIGHE - MODULI ESECUTIVO] WHERE IDOFFERRIGHE = ? ORDER BY ID", {unitId});
    for (const Row& row : rows) {
        const int module = row.Int("MODULO", -1);
        const int face = row.Int("FACCIA", -1);
        if (module < 0 || module >= static_cast<int>(modules.size()) || face < 0 || face >= wall::Count)
            continue;
        infoOmega profile;
        profile.posx = row.Double("POSXOMEGA");
        profile.posy = row.Double("POSYOMEGA");
        profile.lunghezza = row.Double("LUNGHEZZA");
        profile.orizzontale = row.Int("ORIZZONTALE") != 0;
        profile.soloDivisione = row.Int("SOLODIVISIONE") != 0;
        profile.tipoProfilo = row.Int("TIPOPROFILO");
        profile.escludi = row.Int("ESCLUDI") != 0;
        const int section = row.Int("SECTIONNO", -1);
        // Any number below 1 becomes the single mark -1: a stored 0 gives -1, a stored 3 stays 3.
        profile.sectionno = section < 1 ? -1 : section;
        modules[module].pareti[face].AddOmega(profile);
    }
}

} // namespace

ExternalSizes ExternalSizes::Of(const COffer& offer)
{
    // Filled by position with four doubles, so the order must follow the struct's fields; the
    // compiler would not notice a swap.
    return {offer.GetBaseEsterna(kWholeUnit), offer.GetAltEsterna(kWholeUnit), offer.GetBaseEsterna(kReturnSide),
            offer.GetAltEsterna(kReturnSide)};
}

void ExternalSizes::ApplyTo(COffer& offer) const
{
    // The comparison is exact. When nothing differs no setter runs, so an ExternalSizesGuard that
    // ends without a change leaves the casing untouched.
    if (ExternalSizes::Of(offer) == *this)
        return;
    casing::SetBaseEsterna(offer, width);
    casing::SetAltEsterna(offer, height);
    casing::SetBaseEsternaRip(offer, returnWidth);
    casing::SetAltEsternaRip(offer, returnHeight);
}

// The initializers read the present selection before the body overwrites it. Nested selections
// must end in reverse order, each giving back what it found, and the offer must outlive them.
CasingSelection::CasingSelection(COffer& offer, int module, int wall)
    : m_offer(offer), m_module(offer.Casing().m_moduloSel), m_wall(offer.Casing().m_pareteSel)
{
    offer.Casing().m_moduloSel = module;
    offer.Casing().m_pareteSel = wall;
}

CasingSelection::~CasingSelection()
{
    m_offer.Casing().m_moduloSel = m_module;
    m_offer.Casing().m_pareteSel = m_wall;
}

bool SaveProductionChanges(COffer& offer, PanelModel& model)
{
    const int unitId = offer.unit.IDOfferRighe;
    // Without a saved row there is no id to file the changes under.
    if (unitId == kNotSaved) {
        ShowInformation(UiTextOr(kSaveOfferFirst, "Salvare l'offerta prima di salvare l'esecutivo."));
        ShowInformation(UiTextOr(kNothingSaved, "Nessuna informazione salvata.\nOperazione annullata"));
        return false;
    }
    // This changes the casing outside the transaction: when the save then fails, the archive is
    // rolled back but the profiles stay on the walls.
    model.ApplyOmegas(offer);

    CDBCmdBase& archive = offer.Archive();
    Transaction transaction(archive);
    // The tests run left to right, so nothing is written without an active transaction and nothing
    // is committed after a failed statement.
    if (!transaction.IsActive() || !WriteChanges(archive, offer, model, unitId) || !transaction.Commit())
        return false;
    model.unsaved = false;
    return true;
}

namespace {

/// The load's steps up to its first stop: false, after its message, when the unit has nothing stored.
bool LoadStoredChanges(COffer& offer, PanelModel& model)
{
    const int unitId = offer.unit.IDOfferRighe;
    if (unitId == kNotSaved) {
        ShowInformation(UiTextOr(kSaveOfferBeforeLoad, "Salvare l'offerta prima di caricare l'esecutivo.\n\nNessuna "
                                                       "informazione caricata.\nOperazione annullata"));
        return false;
    }
    CDBCmdBase& archive = offer.Archive();
    const Row stored = archive.QueryRow("SELECT * FROM [OFFERTE_ESECUTIVO - ZEL] WHERE IDOFFERRIGHE = ?", {unitId});
    if (!stored) {
        ShowInformation("Nessuna informazione salvata.\nOperazione annullata");
        return false;
    }
    // Only the first load remembers. With an own width of 1000 and a stored 1200, a second load
    // finds 1200 on the unit but still keeps 1000.
    if (!model.rememberedSizes)
        model.rememberedSizes = ExternalSizes::Of(offer);
    const ExternalSizes sizes{stored.Double("BASE"), stored.Double("ALTEZZA"), stored.Double("BASERIP"),
                              stored.Double("ALTEZZARIP")};
    // Measured against the remembered sizes, not the present ones, so a repeated load in that
    // example still checks and prices the unit.
    const bool sizesChanged = !(sizes == *model.rememberedSizes);
    sizes.ApplyTo(offer);

    const Rows rows = archive.OpenQuery("SELECT * FROM OFFERTE_ESECUTIVO WHERE IDOFFERRIGHE = ? ORDER BY ID", {unitId});
    if (rows.empty()) {
        ShowInformation(UiTextOr(kNothingSaved, "Nessuna informazione salvata.\nOperazione annullata"));
        return false;
    }
    // The unit's present rows are laid down first and overwritten from the front. With three
    // stored rows and two sections the third is ignored; with one stored row the second section
    // keeps its present values.
    model.FillSections(offer);
    size_t index = 0;
    for (const Row& row : rows) {
        if (index == model.sections.size())
            break;
        model.sections[index++] = {row.Double("LENGTH"), row.Double("HEIGHT"), row.Double("DELTAXESECUTIVO"),
                                   row.Double("DELTAYESECUTIVO")};
    }
    offer.modes.productionChanges = true;
    model.ApplySections(offer);
    // ReadProfiles skips profiles whose module does not exist, so an empty module list has to be
    // computed before it runs.
    if (offer.Casing().m_moduli.empty())
        offer.CalcolaProfili();

    // Comes after the sections are applied and the modules exist, because it replaces whatever
    // profiles the walls hold by then.
    ReadProfiles(offer, unitId);
    if (sizesChanged) {
        // The stored sizes are not the unit's own: check and price the unit for them, as the panel does for a
        // change of its sizes.
        offer.VerificaUnita();
        // Takes the rows from the sections again, so that the grid shows what they hold after the
        // check.
        model.FillSections(offer);
        offer.GetPrice();
        offer.CalcolaAltezzaMacchina();
    }
    // Developing the walls again builds the structure components and lays the roof sheets again over the loaded
    // profiles.
    offer.CalcolaPannelli(false);
    model.unsaved = false;
    return true;
}

} // namespace

bool LoadProductionChanges(COffer& offer, PanelModel& model)
{
    // The caller's setting is put back below on a stopped load too, since every stop comes back as
    // a plain false.
    const bool automatic = model.autoRecalculation;
    model.autoRecalculation = false;
    const bool loaded = LoadStoredChanges(offer, model);
    // Whether or not it stopped: what it set stays set, and the rows show it.
    casing::CalcolaPesoStrutturaModuli(offer);
    model.FillOmegas(offer);
    model.autoRecalculation = automatic;
    model.sectionsChanged = model.omegasChanged = false;
    return loaded;
}

bool HasProductionChanges(COffer& offer)
{
    const int unitId = offer.unit.IDOfferRighe;
    // The section table alone decides, and a load stops without its rows as well. An unsaved unit
    // is answered without a query.
    return unitId != kNotSaved && static_cast<bool>(offer.Archive().QueryRow(
                                      "SELECT * FROM OFFERTE_ESECUTIVO WHERE IDOFFERRIGHE = ?", {unitId}));
}

bool OfferProductionChanges(COffer& offer, PanelModel& model, EntryAnswer& answer, bool cadSheetPrintRun)
{
    if (!HasProductionChanges(offer))
        return false;
    // The kept answer has three states: empty asks, true loads silently, false skips silently.
    const bool asked = !answer.kept;
    const bool load =
        answer.kept.value_or(false) ||
        (asked && AskYesNo(UiTextOr(kLoadChanges, "Ci sono modifiche all'esecutivo salvate per questa macchina.\n"
                                                  "Caricare le modifiche?")));
    // Asked after a no as well as a yes, so either can be kept. After yes to both questions, kept
    // is true and the next unit loads without any question.
    if (cadSheetPrintRun && asked &&
        AskYesNo(UiTextOr(kKeepAnswer, "Non mostrare più il messaggio di richiesta?\nVerrà mantenuta la risposta data "
                                       "in precedenza.")))
        answer.kept = load;
    if (!load)
        return false;
    offer.modes.productionChanges = true;
    model.shownFace = wall::SideB;
    model.FillSections(offer);
    return LoadProductionChanges(offer, model);
}

} // namespace panel

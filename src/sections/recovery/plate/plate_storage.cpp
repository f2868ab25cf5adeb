// A plate exchanger's row of SEZIONE_RECUP_STATICO.

#include "sections/recovery/plate/plate_section.h"

#include "core/database.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/section_storage.h"

namespace {

constexpr TextId kMountingChanged{167675};

/// The program leaves these columns empty, but an imported offer may fill them.
SRecuResult StoredResult(const Row& row)
{
    SRecuResult result;
    result.resultCode = row.Int("CODICE");
    result.exhaustOutletTemp = row.Double("TUSCITAESPULSA");
    result.exhaustOutletRH = row.Int("URUSCITAESPULSA");
    result.supplyOutletTemp = row.Double("TUSCITAESTERNA");
    result.supplyOutletRH = row.Int("URUSCITAESTERNA");
    result.output13 = row.Double("VELESPULSA");
    result.exhaustPressureDrop = row.Int("DPESPULSA");
    result.output6 = row.Double("VELESTERNA");
    result.supplyPressureDrop = row.Int("DPESTERNA");
    result.packWeight = row.Int("PESO");
    result.packSide = row.Int("LARGHPACCO");
    result.packDepth = row.Int("LATOPIASTRE");
    result.freeHeight = row.Int("LARGHLIBERA");
    result.bypassWidth = row.Int("BYPASSPACCO");
    result.power = row.Double("POTENZA");
    result.unitPrice = row.Double("PREZZO");
    result.efficiencyRatio = row.Double("RENDRIFERITO");
    result.efficiency = row.Double("RENDIMENTO");
    return result;
}

} // namespace

// Loads the base section first, then this section's own row, and ends true in two cases: the row
// was read, or there is none and the section is not initialised. An initialised section without a
// row gives an error message and false.
bool CRecupStaticoSect::Load(CDBCmdBase& db, int sectionId)
{
    // Cleared before anything can return, so that a failed load or a missing row leaves no result
    // from an earlier calculation behind.
    m_risultato.Reset();
    if (!CRecuperatoreSect::Load(db, sectionId))
        return false;
    // Done before the row is read, so that a section without a row is matched to its unit as well.
    MatchMountingToUnit();

    const Row row = db.QueryRow("SELECT * FROM SEZIONE_RECUP_STATICO WHERE IDSEZOFFERTA = ?", {sectionId});
    if (!row) {
        // A unit that was saved before it had a size has no row.
        if (!m_initialised)
            return true;
        ShowError("Error loading static heat recovery offer data / Have You run Database maintenance?");
        return false;
    }

    // A unit that is copied from a template keeps its own design case.
    const OfferModes& session = Offer().session;
    // Only template editing with a user present skips the stored airflows, temperatures,
    // humidities and bypass width. An unattended session reads them even while a template is
    // edited.
    if (!session.m_bTemplateEditing || session.unattended) {
        m_portEsterna = row.Double("PORTESTERNA");
        m_portEspulsa = row.Double("PORTESPULSA");
        m_tempEsterna = row.Double("TEMPESTERNA");
        m_tempEspulsa = row.Double("TEMPESPULSA");
        m_urEsterna = row.Double("URELESTERNA");
        m_urEspulsa = row.Double("URELESPULSA");
        m_larghBypass = row.Int("LARGHBYPASS");
        LoadSummerConditions(row);
    } else {
        m_stampaVerifica = row.Int("STAMPAVERIFICA") != 0;
    }

    // The stored pack and its position go in together. StoredResult fills neither exchangerCount
    // nor outputs51to60, so both stay as a new SRecuResult has them.
    SetRisultato(StoredResult(row), row.Int("POS"));
    m_minRend = row.Double("MINREND");
    m_dpMax = row.Double("DPMAX");
    m_datiCatalogo.side = row.Int("lato");
    m_datiCatalogo.width = row.Int("alt");
    m_latoEff = row.Int("LATOEFF") == 1;
    m_altEff = row.Int("ALTEFF") == 1;
    // A null maker means that none was stored, and the section's default maker is taken. Zero is
    // not null and is converted like the other numbers.
    m_marca = row.IsNull("MARCA") ? m_marcaDefault : PlateMaker{row.Int("MARCA")};
    m_noEurovent = row.Int("NOEUROVENT") != 0;
    m_bypassDampers = row.Int("BYPASSDAMPERS") == 1;
    m_calcEstivo = row.Int("CALCESTIVO") == 1;
    // The factor counts only if it is above zero and the user is internal. A stored 1.15 is loaded
    // as 1.15 for an internal user and as 1 for others, and Save then writes that 1 back unless
    // the factor is changed in between.
    m_stdDpFactor = row.Double("STDDPFACTOR") > 0 && IsInternalUser() ? row.Double("STDDPFACTOR") : 1;
    return true;
}

// Brings the mounting accessory into line with the unit's direction. It does nothing where the
// section lacks that accessory.
void CRecupStaticoSect::MatchMountingToUnit()
{
    if (!HasAccessorio(acc::PlateMounting))
        return;
    AccessoryList& accessories = Accessories();
    const bool vertical = Offer().unit.Verticale;
    if (!accessories.IsAccessorioEnabled(acc::PlateMounting)) {
        // A disabled accessory is not turned to the unit's direction. It is only set to its
        // default, and only in a vertical unit whose default is not PlateVertical.
        if (const int usual = GetDefaultValAccessorio(acc::PlateMounting); vertical && usual != val::PlateVertical)
            accessories.SetAccessorioValue(acc::PlateMounting, usual);
    } else if (IsMountedVertically() != vertical) {
        // An enabled accessory must follow the unit: a horizontal mounting in a vertical unit
        // becomes PlateVertical, and the reverse. An unattended session makes the same change
        // without the warning.
        accessories.Choose(acc::PlateMounting, vertical ? val::PlateVertical : val::PlateHorizontal);
        if (!Offer().session.unattended)
            ShowWarning(UiText(kMountingChanged));
    }
}

// Writes the base section first, then inserts one row for this one. Its own code neither updates
// nor deletes an earlier row of the same section.
bool CRecupStaticoSect::Save(const SaveContext& context)
{
    if (!CRecuperatoreSect::Save(context))
        return false;
    // The counterpart of the missing row that Load accepts: a section without a size is saved
    // without a row, and that is a success. While a template is edited the row is written all the
    // same.
    if (!m_initialised && !Offer().session.m_bTemplateEditing)
        return true;

    const UnitRow& unit = Offer().unit;
    SqlFields values{{"IDOfferRighe", context.unitId},
                     {"IDSezOfferta", context.sectionId},
                     {"LARGHBYPASS", m_larghBypass},
                     {"POS", m_posizione},
                     {"lato", m_datiCatalogo.side},
                     {"alt", m_datiCatalogo.width},
                     {"SERIE", HasPacksInSeries()},
                     {"LATOEFF", m_latoEff},
                     {"ALTEFF", m_altEff},
                     {"MARCA", static_cast<int>(m_marca)},
                     {"STAMPAVERIFICA", m_stampaVerifica},
                     {"NOEUROVENT", m_noEurovent},
                     {"BYPASSDAMPERS", m_bypassDampers},
                     {"CALCESTIVO", m_calcEstivo}};
    // These measures are rounded to two decimals, so 21.456 is stored as 21.46 and comes back as
    // that. The outdoor and recirculated air conditions at the end come from the unit, not from
    // the section.
    const std::pair<const char*, double> measures[]{{"PORTESTERNA", m_portEsterna},
                                                    {"PORTESPULSA", m_portEspulsa},
                                                    {"TEMPESTERNA", m_tempEsterna},
                                                    {"TEMPESPULSA", m_tempEspulsa},
                                                    {"URELESTERNA", m_urEsterna},
                                                    {"URELESPULSA", m_urEspulsa},
                                                    {"MINREND", m_minRend},
                                                    {"DPMAX", m_dpMax},
                                                    {"TEMPESTE", unit.TEMPESTESTERNA},
                                                    {"UMESTE", unit.UMESTESTERNA},
                                                    {"TEMPESTR", unit.TEMPESTRICIR},
                                                    {"UMESTR", unit.UMESTRICIR},
                                                    {"STDDPFACTOR", m_stdDpFactor}};
    for (const auto& [column, value] : measures)
        values.push_back({column, RoundDecimals(value, 2)});
    return context.db.Insert("SEZIONE_RECUP_STATICO", values) > 0;
}

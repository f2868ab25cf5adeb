// A wheel's row of SEZIONE_RECUP_ROTATIVO.

#include "sections/recovery/rotary/rotary_section.h"

#include "core/database.h"
#include "core/maker_flags.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/section_storage.h"

namespace {

constexpr TextId kArrangementChanged{167675};
// In per cent. It is used while a template is being edited and wherever the stored MINREND is 0.
constexpr double kUsualMinEfficiency = 50;

// A value that fails its check leaves the field as it was, so the wheel keeps its earlier setting:
// a stored NSETTORIHB of 4 is taken, 5 is ignored.
void ReadMuntersWheel(MuntersWheel& wheel, const Row& row)
{
    // Type 0 is valid, so the fallback has to be negative to be told apart from it.
    if (const int type = row.Int("TIPORUOTAHB", -1); type >= 0)
        wheel.TIPORUOTAHB = type;
    if (const int sectors = row.Int("NSETTORIHB"); sectors >= 1 && sectors <= 4)
        wheel.NSETTORIHB = sectors;
    for (const auto& [column, value] : {std::pair{"SPESSRUOTAHB", &wheel.SPESSRUOTAHB},
                                        {"GIRIRUOTAHB", &wheel.speed},
                                        {"ANGOLOHB", &wheel.sectorAngle}})
        if (row.Double(column) > 0)
            *value = row.Double(column);
}

} // namespace

// Loads the base section first and stops if that fails. With no row for the section the inputs
// keep the values they had, and the result is then what the query reports.
bool CRecupRotativoSect::Load(CDBCmdBase& db, int sectionId)
{
    if (!CRecuperatoreSect::Load(db, sectionId))
        return false;
    MatchArrangementToUnit();
    COffer& offer = Offer();
    if (offer.modes.m_isTemplateUnit && !m_serrande.IsOffered(FirstDamper()))
        RecirculationDamper().Accessories().SetAccessorioValue(acc::Recirculation, val::NoRecirculation);

    // The query runs even while a template is being edited, because the return value depends on
    // it. The row itself is then passed over, unless this is a regression run.
    const Rows rows = db.OpenQuery("SELECT * FROM SEZIONE_RECUP_ROTATIVO WHERE IDSEZOFFERTA = ?", {sectionId});
    // A unit that is copied from a template starts from the usual design case.
    if (offer.session.m_bTemplateEditing && !offer.session.regressionRun)
        m_minRend = kUsualMinEfficiency;
    else if (!rows.empty())
        ReadInputs(*rows.begin());
    return rows.Ok();
}

// Copies the row into the fields and puts a default where the stored value cannot be used. What
// counts as unusable differs from column to column.
void CRecupRotativoSect::ReadInputs(const Row& row)
{
    m_portEsterna = row.Double("PORTESTERNA");
    m_portEspulsa = row.Double("PORTESPULSA");
    m_tempEsterna = row.Double("TEMPESTERNA");
    m_tempEspulsa = row.Double("TEMPESPULSA");
    m_urEsterna = row.Double("URESTERNA");
    m_urEspulsa = row.Double("URESPULSA");
    m_rendimento = row.Double("RENDIMENTO");
    m_posizione = row.Int("POSIZIONE", kNoCandidate);
    // Anything below 1 counts as not set: 0.5 becomes kUsualMaxDrop, while 1 is kept.
    m_dpImpostata = row.Double("DPIMPOSTATA") >= 1 ? row.Double("DPIMPOSTATA") : kUsualMaxDrop;
    m_minRend = row.Int("MINREND") != 0 ? row.Int("MINREND") : kUsualMinEfficiency;
    // Maker 0 is a valid choice, and only a negative number falls back to the default.
    m_marca = row.Int("MARCA", -1) >= 0 ? WheelMaker{row.Int("MARCA")} : m_marcaDefault;
    // This comes after the default is applied, so a default maker is switched by the same flag.
    // Save then writes the switched maker.
    if (m_marca == WheelMaker::Klingenburg && IsOneOf(MakerFlag(MakerColumn::Klingenburg), 3, 32))
        m_marca = WheelMaker::KlingenburgSecond;
    m_noEurovent = row.Int("NOEUROVENT") != 0;
    m_brina = row.Int("BRINA") != 0;
    // Here and for CALCESTIVO only 1 means set, whereas the two flags above take any number but 0.
    m_variatore = row.Int("VARIATORE") == 1;
    m_calcEstivo = row.Int("CALCESTIVO") == 1;
    LoadSummerConditions(row);
    // These values are held in the offer's unit state, not in the section.
    ReadMuntersWheel(Offer().UnitState<MuntersWheel>(), row);
}

// Makes the arrangement accessory agree with the unit. It does nothing where the accessory is
// absent or disabled, or already agrees, so the warning appears only after a real change.
void CRecupRotativoSect::MatchArrangementToUnit()
{
    const bool stacked = Offer().unit.Verticale;
    if (!HasAccessorio(acc::WheelArrangement) || !Accessories().IsAccessorioEnabled(acc::WheelArrangement) ||
        Has(acc::WheelArrangement, val::WheelStacked) == stacked)
        return;
    Accessories().SetAccessorioValue(acc::WheelArrangement, stacked ? val::WheelStacked : val::WheelInLine);
    if (!Offer().session.unattended)
        ShowWarning(UiText(kArrangementChanged));
}

// Writes the base section first, then one row for the wheel. An insert that reports no row counts
// as a failure.
bool CRecupRotativoSect::Save(const SaveContext& context)
{
    if (!CRecuperatoreSect::Save(context))
        return false;
    // A wheel that was never initialised has nothing to store, which is a success. A template
    // being edited is stored regardless.
    if (!m_initialised && !Offer().session.m_bTemplateEditing)
        return true;

    const UnitRow& unit = Offer().unit;
    const MuntersWheel& munters = Offer().UnitState<MuntersWheel>();
    // MINREND is kept as a whole number, which is how ReadInputs reads it: 72.6 is stored as 73.
    SqlFields values{{"IDOffer", context.unitId},
                     {"IDSezOfferta", context.sectionId},
                     {"MODELLO", QStringLiteral(" ")},
                     {"POSIZIONE", m_posizione},
                     {"TIPOROTORE", m_tipoRotore},
                     {"MINREND", WholePart(RoundDecimals(m_minRend, 0))},
                     {"STAMPAVERIFICA", int{m_stampaVerifica}},
                     {"MARCA", static_cast<int>(m_marca)},
                     {"NOEUROVENT", int{m_noEurovent}},
                     {"BRINA", int{m_brina}},
                     {"VARIATORE", int{m_variatore}},
                     {"CALCESTIVO", int{m_calcEstivo}},
                     {"TIPORUOTAHB", munters.TIPORUOTAHB},
                     {"NSETTORIHB", munters.NSETTORIHB},
                     {"SPESSRUOTAHB", RoundDecimals(munters.SPESSRUOTAHB, 0)}};
    // The last four are conditions of the unit, not of the section. The two wheel drops and the
    // power are results, which ReadInputs does not read back.
    const std::pair<const char*, double> measures[]{
        {"PORTESTERNA", m_portEsterna},  {"PORTESPULSA", m_portEspulsa},  {"TEMPESTERNA", m_tempEsterna},
        {"TEMPESPULSA", m_tempEspulsa},  {"URESTERNA", m_urEsterna},      {"URESPULSA", m_urEspulsa},
        {"DPESTERNA", m_dpRuotaEsterna}, {"DPESPULSA", m_dpRuotaEspulsa}, {"POTENZA", m_potenza},
        {"RENDIMENTO", m_rendimento},    {"DPIMPOSTATA", m_dpImpostata},  {"TEMPESTE", unit.TEMPESTESTERNA},
        {"UMESTE", unit.UMESTESTERNA},   {"TEMPESTR", unit.TEMPESTRICIR}, {"UMESTR", unit.UMESTRICIR}};
    for (const auto& [column, value] : measures)
        values.push_back({column, RoundDecimals(value, 2)});
    return context.db.Insert("SEZIONE_RECUP_ROTATIVO", values) > 0;
}

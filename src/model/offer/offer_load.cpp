/*
 * Brings a stored offer and one of its units from the archive into the open offer. Loading by key
 * reads the header row and the unit list, then hands both to the second LoadOfferta, which takes
 * them over only once LoadUnit has succeeded. LoadUnit runs its queries before it resets the open
 * unit, and then rebuilds what is derived from the stored values. Extra junctions and inspections
 * are marked separately, when the sections are already there.
 */
#include "model/offer/offer.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "model/offer/offer_archive.h"
#include "model/offer/offer_columns.h"
#include "model/pricing/structure_prices.h"
#include "model/sections/attenuation.h"
#include "model/sections/base_sect.h"
#include "sections/recovery/standard_unit_figures.h"

#include <algorithm>

namespace {

Row HeaderRow(CDBCmdBase& archive, int offerId)
{
    return archive.QueryRow("SELECT * FROM OFFERTE WHERE IDOFFER = ?", {offerId});
}

AccessoryFlags ReadAccessoryFlags(const QString& digits)
{
    AccessoryFlags flags;
    // A short text leaves the remaining flags at their defaults and surplus digits are ignored. A
    // character that is no digit gives -1, which counts as 0: "1x3" sets 1, 0 and 3.
    for (int n = 0; n < std::min<qsizetype>(digits.size(), flags.size()); ++n)
        flags[n].value = flags[n].applied = std::max(digits[n].digitValue(), 0);
    return flags;
}

} // namespace

CDBCmdBase& COffer::Archive() const
{
    // An archive given to this offer goes before the session's choice between templates and
    // offers.
    if (m_archive)
        return *m_archive;
    return session.m_bTemplateEditing ? CDBTemplate() : CDBOfferte();
}

void OfferModes::StartTemplates()
{
    m_bTemplateEditing = true;
    templateKind = GetConfigInt("TEMPLATE");
}

void OfferModes::EndTemplates()
{
    m_bTemplateEditing = false;
    templateKind = 0;
}

QString COffer::GetNumero() const
{
    return Format("%d-%d", header.ANNO, header.PROGR);
}

bool COffer::LoadOfferta(int offerId, int unitId)
{
    const Row row = HeaderRow(Archive(), offerId);
    const auto stored = ReadUnitList(Archive(), offerId);
    return row && stored && LoadOfferta(ReadHeader(row), *stored, unitId);
}

bool COffer::LoadOfferta(const OfferHeader& storedHeader, const std::vector<RigheOffertaS>& storedUnits, int unitId)
{
    if (storedUnits.empty())
        return false;
    // Without a given unit the first in the list is opened; the check above makes front() valid.
    if (unitId == kNotSaved)
        unitId = storedUnits.front().IDOFFERRIGHE;
    // The key must belong to this offer. LoadUnit comes last in the condition, so a foreign key is
    // turned down before the open unit is touched.
    if (std::ranges::find(storedUnits, unitId, &RigheOffertaS::IDOFFERRIGHE) == storedUnits.end() || !LoadUnit(unitId))
        return false;

    header = storedHeader;
    units = storedUnits;
    session.standardUnit = false;
    m_offerStates.clear();
    return true;
}

bool COffer::LoadTestataOfferta(int offerId)
{
    const Row row = HeaderRow(Archive(), offerId);
    if (row)
        header = ReadHeader(row);
    else if (!session.unattended)
        ShowError("Error loading unit...");
    return static_cast<bool>(row);
}

bool COffer::LoadRigheOfferta()
{
    const auto stored = ReadUnitList(Archive(), header.IDOffer);
    // A failed read keeps the old list, whereas an offer without units is a success with an empty
    // one. DeleteUnit depends on the difference.
    if (stored)
        units = *stored;
    return stored.has_value();
}

bool COffer::LoadUnit(int unitId)
{
    CDBCmdBase& archive = Archive();
    const Row row = archive.QueryRow("SELECT * FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?", {unitId});
    const Rows extras =
        archive.OpenQuery("SELECT * FROM EXTRA_PREZZI WHERE IDOFFERTA = ? ORDER BY POSIZIONE", {unitId});
    const Rows quotes =
        archive.OpenQuery("SELECT * FROM [OFFERTE GLOSSARIO] WHERE IDSEZOFFERTA = ? ORDER BY ID", {unitId});
    if (!row || !extras.Ok() || !quotes.Ok())
        return false;

    // From here on nothing returns false, so the open unit is reset only when all three queries
    // have worked.
    InitUnita(ResetScope::Unit);
    unit = ReadUnit(row);
    m_accessori = ReadAccessoryFlags(row.Text("ACCHRH"));
    ReadCoilWater(row, air);
    for (const Row& extra : extras)
        extraPrices.push_back({extra.Text("DESCRIZIONE"), extra.Currency("PREZZO"), extra.Double("QUANTITA")});
    for (const Row& quote : quotes)
        glossary.push_back({quote.Int("IDGLOSSARIO"), quote.Text("TITOLO"), quote.Text("TESTO"),
                            quote.Currency("PREZZO"), quote.Double("QUANTITA")});

    // A stored limit of zero or less is replaced by the default of a fresh row.
    if (unit.MAXVELAIR <= 0)
        unit.MAXVELAIR = UnitRow().MAXVELAIR;
    unit.DISTANZASOUND = std::max(unit.DISTANZASOUND, 1.0);
    if (IsCompactRecoverySeries())
        unit.FILTRIMEDI = 0;
    session.m_nSeriePreset = unit.SERIEMAC;
    SetAltitude(unit.ALTITUDINE);
    IsSerieTemplate(unit.SERIEMAC, true);
    LoadStandardUnitFigures(*this, unit.NumeroMacchina);
    LoadDatiPannello();
    pricing::LoadPrezziStruttura(*this);
    LoadPannelliComb();
    LoadTempoImballo();
    LoadAttenuazioni(*this);
    build.sideMargin = unit.Base + GetSpessPannPos() - unit.Base1;
    build.topMargin = unit.Altezza + GetSpessPannPos() - unit.Alt1;
    ChooseModuleLength();
    return true;
}

bool COffer::LoadExtraGiunzioni(int unitId)
{
    const Rows rows = Archive().OpenQuery("SELECT POSIZIONE FROM EXTRA_GIUNZIONI WHERE IDOFFERRIGHE = ? UNION "
                                          "SELECT POSIZIONE FROM EXTRA_ISPEZIONI WHERE IDOFFERRIGHE = ?",
                                          {unitId, unitId});
    // Stored positions start at 1 and GetSection's index at 0. Positions beyond the present
    // sections are skipped without making the result false.
    for (const Row& row : rows)
        if (const int position = row.Int("POSIZIONE"); position >= 1 && position <= GetSectionCount())
            SetUserPlaced(*GetSection(position - 1));
    return rows.Ok();
}

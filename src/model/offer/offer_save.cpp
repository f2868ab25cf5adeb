/*
 * Saves the open unit with its offer, and deletes stored units. Save settles the target and the
 * offer number, and a UnitWriter then writes header, unit row, sections and extra lines in one
 * transaction, on its own copies of the keys. A unit is inserted anew even when it is overwritten,
 * and its old rows go at the end. Only after the commit does the offer take over the writer's
 * header and unit.
 */
#include "model/offer/offer.h"

#include "core/config.h"
#include "core/messages.h"
#include "core/profile.h"
#include "core/progress.h"
#include "core/user.h"
#include "model/casing/unit_tables.h"
#include "model/offer/offer_archive.h"
#include "model/offer/offer_columns.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_storage.h"

#include <algorithm>

namespace {

constexpr TextId kSaving{902003};
constexpr TextId kSaveFailed{902004};
constexpr TextId kOfferGone{902005};
constexpr TextId kDeleteFailed{902006};
constexpr TextId kUnitChangedMeanwhile{931005};

/// Writes one unit. It works on copies of the header and the unit's row, so that a failure leaves the open offer with
/// the keys that the archive still has.
class UnitWriter {
public:
    UnitWriter(const COffer& offer, SaveTarget target)
        : header(offer.header), unit(offer.unit), m_offer(offer), m_archive(offer.Archive()), m_target(target)
    {
    }

    /// A proposed number is taken again once the archive is locked: another program may have given it meanwhile.
    void StartNewOffer(int year, int number, bool proposed = false)
    {
        header.ANNO = year;
        header.PROGR = number;
        m_proposedNumber = proposed;
        // The new offer does not inherit the lock of the one it was made from.
        header.LOCKED = OfferHeader().LOCKED;
        header.EXPORT = export_state::kNothingToShare;
        header.CODUTENTE = GetProfileInt("Options", "IDUTENTE", -1);
        header.CODAGENZIA = AgencyCode();
    }

    /// All or nothing; `error` says why not.
    bool Write()
    {
        // The archive stays silent while writing, so that Save can show one message with the
        // reason once the attempt is over.
        m_archive.SetShowErrors(false);
        Transaction transaction(m_archive);
        // The order follows the keys: the header's key goes into the unit's row, and the unit's
        // key into all rows after it. The old rows are replaced last, and the first step that
        // fails keeps the commit from being reached.
        const bool written = transaction.IsActive() && WriteHeader() && WriteUnitRow() && WriteSections() &&
                             WriteUserPlaced() && WriteExtraLines() && ReplaceOldRows() && transaction.Commit();
        if (!written && error.isEmpty())
            error = m_archive.LastError();
        m_archive.SetShowErrors(true);
        return written;
    }

    bool WriteHeader()
    {
        // Only a new offer has its number checked. A revision goes in under the year and number of
        // the offer it revises, which are in use already.
        if (m_target == SaveTarget::NewOffer && !TakeOfferNumber())
            return false;
        if (m_target == SaveTarget::NewOffer || m_target == SaveTarget::UnitRevision) {
            SqlFields fields = HeaderFields(header);
            fields.push_back({"OPER", UserName()});
            fields.push_back({"IDCLLTC", GetConfigInt("COMPANY")});
            header.IDOffer = Insert("OFFERTE", fields);
            return header.IDOffer != kNotSaved;
        }
        if (!m_archive.Update("OFFERTE", Fitted("OFFERTE", HeaderFields(header)), "IDOFFER = ?", {header.IDOffer}))
            return false;
        // An update that matches no row is no database error, so a deleted offer shows only in the
        // count.
        if (m_archive.RowsAffected() == 0)
            error = UiText(kOfferGone);
        return error.isEmpty();
    }

    OfferHeader header;
    UnitRow unit;
    QString error;
    /// Another program has saved or deleted the unit since it was read: writing over it would leave two.
    bool unitChanged = false;

private:
    SqlFields Fitted(const QString& table, SqlFields fields)
    {
        CutToColumnWidths(fields, m_archive.Columns(table));
        return fields;
    }

    int Insert(const QString& table, const SqlFields& fields) { return m_archive.Insert(table, Fitted(table, fields)); }

    bool TakeOfferNumber()
    {
        // A proposed 41 becomes 42 if 42 is the next number by now, and stays 41 otherwise. A
        // number that the user typed is not changed but refused.
        if (m_proposedNumber)
            header.PROGR = std::max(header.PROGR, NextOfferNumber(m_archive, header.ANNO));
        else if (IsOfferNumberRefused(m_archive, header.ANNO, header.PROGR))
            error = UiText(kOfferNumberTaken);
        return error.isEmpty();
    }

    bool WriteUnitRow()
    {
        // The header has been written by now, so for a new offer or a revision this is the list
        // under the new key. It is empty then, and the unit gets position 1.
        const auto stored = ReadUnitList(m_archive, header.IDOffer);
        if (!stored)
            return false;
        if (m_target != SaveTarget::CurrentUnit) {
            // A further unit goes behind the last one: after position 3 comes 4.
            unit.POSMACCHINA = stored->empty() ? 1 : stored->back().POSMACCHINA + 1;
        } else {
            // Each save gives the unit a new key, so the key read is gone once another program has saved it. Its
            // position is the stored one, which a deletion elsewhere may have moved up.
            const auto read = std::ranges::find(*stored, m_offer.unit.IDOfferRighe, &RigheOffertaS::IDOFFERRIGHE);
            if (read == stored->end()) {
                // No text is set here, because Save looks at this flag before it shows any error.
                unitChanged = true;
                return false;
            }
            unit.POSMACCHINA = read->POSMACCHINA;
        }
        // Without a price, the previous one in the row is kept.
        if (m_offer.HasPrice())
            unit.PREZZOPREC = m_offer.totals.m_price;

        QString options;
        // One digit for each flag, as ReadAccessoryFlags expects: a value of 12 is stored as 9,
        // since two digits would shift all flags behind it.
        for (const AccessoryFlag& flag : m_offer.m_accessori)
            options += QString::number(std::clamp(flag.value, 0, 9));
        SqlFields fields = UnitFields(unit);
        fields.push_back({"IDOffer", header.IDOffer});
        fields.push_back({"ACCHRH", options});
        std::ranges::copy(CoilWaterFields(m_offer.air), std::back_inserter(fields));
        // The copy has the new key from here on, while m_offer keeps the old one for
        // ReplaceOldRows.
        unit.IDOfferRighe = Insert("OFFERTE_RIGHE", fields);
        return unit.IDOfferRighe != kNotSaved;
    }

    bool WriteSections()
    {
        ProgressTask progress(UiText(kSaving), m_offer.GetSectionCount());
        return std::ranges::all_of(m_offer.Sections(), [&](CBaseSect* section) {
            progress.Step();
            return SaveSection(*section, m_archive, unit.IDOfferRighe);
        });
    }

    bool WriteUserPlaced()
    {
        return std::ranges::all_of(m_offer.Sections(), [&](const CBaseSect* section) {
            const char* table = section->Is(SectionType::Junction) ? "EXTRA_GIUNZIONI" : "EXTRA_ISPEZIONI";
            // A section that the user did not place counts as written. The position starts at 1,
            // which is how LoadExtraGiunzioni reads it.
            return !m_offer.IsUserPlaced(*section) ||
                   Insert(table, {{"IDOFFERRIGHE", unit.IDOfferRighe}, {"POSIZIONE", section->GetPosition()}}) != -1;
        });
    }

    bool WriteExtraLines()
    {
        int position = 0;
        const auto writeExtra = [&](const przextra& line) {
            // IDOFFERTA holds the unit's key here, not the offer's, and LoadUnit looks the lines
            // up by it. The positions 1, 2, 3 keep their order for the next load.
            return Insert("EXTRA_PREZZI", {{"IDOFFERTA", unit.IDOfferRighe},
                                           {"POSIZIONE", ++position},
                                           {"DESCRIZIONE", line.description},
                                           {"PREZZO", line.price},
                                           {"QUANTITA", line.quantity}}) != -1;
        };
        const auto writeQuote = [&](const przgloss& line) {
            return Insert("OFFERTE GLOSSARIO", {{"IDSEZOFFERTA", unit.IDOfferRighe},
                                                {"IDGLOSSARIO", line.id},
                                                {"TITOLO", line.title},
                                                {"TESTO", line.text},
                                                {"PREZZO", line.price},
                                                {"QUANTITA", line.quantity}}) != -1;
        };
        return std::ranges::all_of(m_offer.extraPrices, writeExtra) &&
               std::ranges::all_of(m_offer.glossary, writeQuote);
    }

    /// The production office's rows follow the unit to its new key; a copy of the unit gets a copy of them.
    bool ReplaceOldRows()
    {
        const int oldId = m_offer.unit.IDOfferRighe;
        // A unit that was not stored before has no rows to move, copy or delete.
        if (oldId == kNotSaved)
            return true;
        if (m_target != SaveTarget::CurrentUnit)
            return casing::CopiaDatiEsecutivo(m_archive, unit.IDOfferRighe, oldId);
        // The production rows get the new key before the unit's old rows are deleted.
        return casing::AggiornaIdEsecutivo(m_archive, unit.IDOfferRighe, oldId) && DeleteUnitRows(m_archive, oldId);
    }

    const COffer& m_offer;
    CDBCmdBase& m_archive;
    SaveTarget m_target;
    bool m_proposedNumber = false;
};

} // namespace

SaveTarget COffer::DefaultSaveTarget() const
{
    if (!IsSaved())
        return SaveTarget::NewOffer;
    return unit.IDOfferRighe == kNotSaved ? SaveTarget::NewUnit : SaveTarget::CurrentUnit;
}

bool COffer::SaveOfferta(SaveTarget target)
{
    return Save(target, !session.unattended);
}

bool COffer::NuovaOfferta(SaveTarget target)
{
    // Takes the next number without asking, even in an attended session.
    return Save(target, false);
}

bool COffer::Save(SaveTarget target, bool askNumber)
{
    // What has never been saved cannot be added to or overwritten.
    if (!IsSaved() || target == SaveTarget::CurrentUnit)
        target = DefaultSaveTarget();

    UnitWriter writer(*this, target);
    if (target == SaveTarget::NewOffer) {
        const int year = QDate::currentDate().year();
        const std::optional<int> number =
            askNumber ? AskOfferNumber(Archive(), year) : NextOfferNumber(Archive(), year);
        // Without a number nothing has been written yet, so giving up here leaves the archive as
        // it was.
        if (!number)
            return false;
        // Only a number that was not asked for may be moved on during the write.
        writer.StartNewOffer(year, *number, !askNumber);
    } else if (target == SaveTarget::UnitRevision) {
        writer.StartNewOffer(header.ANNO, header.PROGR);
    }
    if (!writer.Write()) {
        // Asked once the archive is free again: theirs stays, and ours becomes a further unit, or nothing is saved.
        if (writer.unitChanged)
            return AskOkCancel(UiText(kUnitChangedMeanwhile)) && Save(SaveTarget::NewUnit, askNumber);
        ShowError(UiText(kSaveFailed) + "\n\n" + writer.error);
        return false;
    }
    header = writer.header;
    unit = writer.unit;
    LoadRigheOfferta();
    return true;
}

bool COffer::SaveOfferHeader()
{
    // The target makes WriteHeader update the existing row; the unit's own rows are left alone.
    return IsSaved() && UnitWriter(*this, SaveTarget::CurrentUnit).WriteHeader();
}

bool COffer::DeleteUnit()
{
    if (unit.IDOfferRighe == kNotSaved)
        return true;
    if (!DeleteStoredUnit(Archive(), header.IDOffer, unit.IDOfferRighe)) {
        ShowError(UiText(kDeleteFailed));
        return false;
    }
    // The unit stays open without a key, so the next save does not look for the deleted row.
    unit.IDOfferRighe = kNotSaved;
    // The offer's key is dropped only when the list was really read and is empty. After a failed
    // read the old list says nothing about the archive.
    if (LoadRigheOfferta() && units.empty())
        header.IDOffer = kNotSaved;
    return true;
}

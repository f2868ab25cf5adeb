/*
 * Writes the computed base frame of one module to the table BASAMENTO ESECUTIVO and reads the
 * frames of all the unit's modules back. Columns and ReadPiece mirror each other, so a field added
 * to one needs its column in the other. The save replaces the rows of a single module inside a
 * transaction, while the load gathers the rows of the whole unit and touches the modules only once
 * every row has found its place.
 */
#include "model/casing/stored_casing.h"

#include "core/database.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/item_at.h"
#include "model/offer/offer.h"

namespace casing {
namespace {

SqlFields Columns(const infoBasamento& piece, int unitId, int module)
{
    // Rounds to six decimals: 12.34567891 is stored as 12.345679.
    const auto real = [](double value) { return RoundDecimals(value, 6); };
    return {{"IDOFFERRIGHE", unitId},
            {"IDSEZIONE", module},
            {"TIPO", piece.tipo},
            {"BTELAIO", real(piece.btelaio)},
            {"NTELAIO", piece.ntelaio},
            {"SPESS", real(piece.spess)},
            {"ATELAIO", real(piece.atelaio)},
            {"BRINFORZO", piece.brinforzo},
            {"SUBASE", piece.subase},
            {"XRINFORZO", real(piece.xrinforzo)},
            {"YRINFORZO", real(piece.yrinforzo)},
            {"MAT", piece.mat},
            {"POSLAMIERATO", piece.poslamierato},
            {"LATO", piece.lato}};
}

infoBasamento ReadPiece(const Row& row)
{
    infoBasamento piece;
    piece.tipo = row.Int("TIPO");
    piece.btelaio = row.Double("BTELAIO");
    piece.ntelaio = row.Int("NTELAIO");
    // The columns read with a second argument fall back to what a new infoBasamento holds, so
    // changing that struct's defaults changes what is loaded here.
    piece.spess = row.Double("SPESS", piece.spess);
    piece.atelaio = row.Double("ATELAIO");
    piece.brinforzo = row.Int("BRINFORZO") == 1;
    piece.subase = row.Int("SUBASE") == 1;
    piece.xrinforzo = row.Double("XRINFORZO", piece.xrinforzo);
    piece.yrinforzo = row.Double("YRINFORZO", piece.yrinforzo);
    piece.mat = row.Int("MAT", piece.mat);
    piece.poslamierato = row.Int("POSLAMIERATO", piece.poslamierato);
    piece.lato = row.Int("LATO", piece.lato);
    return piece;
}

} // namespace

bool SalvaBasamentoEsecutivo(COffer& offer, int module)
{
    const int unitId = offer.unit.IDOfferRighe;
    const infoPannelliSezione* record = offer.Casing().Module(module);
    if (unitId == kNotSaved || !record)
        return false;

    CDBCmdBase& archive = offer.Archive();
    Transaction transaction(archive);
    if (!transaction.IsActive() ||
        !archive.ExecuteSQL("DELETE FROM [BASAMENTO ESECUTIVO] WHERE IDOFFERRIGHE = ? AND IDSEZIONE = ?",
                            {unitId, module}))
        return false;
    // A module with an empty frame ends up without rows, its old ones being deleted above. A
    // failed insert returns before Commit, so the deletion is not committed either.
    for (const infoBasamento& piece : record->basamento)
        if (archive.Insert("BASAMENTO ESECUTIVO", Columns(piece, unitId, module)) < 0)
            return false;
    return transaction.Commit();
}

bool CaricaBasamentoEsecutivo(COffer& offer)
{
    const int unitId = offer.unit.IDOfferRighe;
    if (unitId == kNotSaved)
        return false;
    const Rows rows =
        offer.Archive().OpenQuery("SELECT * FROM [BASAMENTO ESECUTIVO] WHERE IDOFFERRIGHE = ? ORDER BY ID", {unitId});
    if (!rows.Ok())
        return false;

    std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    // Runs parallel to the modules. A module without rows keeps an empty list here and so loses
    // the frame it had.
    std::vector<std::vector<infoBasamento>> frames(modules.size());
    for (const Row& row : rows) {
        // A row that names a module the unit does not have fails the whole load, before any frame
        // is replaced.
        std::vector<infoBasamento>* frame = ItemAt(frames, row.Int("IDSEZIONE", -1));
        if (!frame)
            return false;
        frame->push_back(ReadPiece(row));
    }
    for (size_t index = 0; index < modules.size(); ++index)
        modules[index].basamento = std::move(frames[index]);
    return true;
}

} // namespace casing

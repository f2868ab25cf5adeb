/*
 * Orders the unit's roof and base-frame lists, and decides when two base-frame pieces or rows
 * count as equal. FromElement turns a piece into a row, which the row comparison and the sort then
 * work on.
 */
#include "model/casing/roof_and_base.h"

#include <algorithm>
#include <tuple>

void CSortingCoperturaArray::Sort()
{
    // Length decides and width breaks a tie, both falling; sheets equal in both keep their order.
    std::stable_sort(begin(), end(), [](const CoperturaInfo& a, const CoperturaInfo& b) {
        return std::tie(a.lunghezza, a.larghezza) > std::tie(b.lunghezza, b.larghezza);
    });
}

bool infoBasamento::operator==(const infoBasamento& other) const
{
    // The supports must match in order here: {100, 200} differs from {200, 100}, though two rows
    // with these would be equal.
    return btelaio == other.btelaio && atelaio == other.atelaio && spess == other.spess && mat == other.mat &&
           tipo == other.tipo && brinforzo == other.brinforzo && subase == other.subase &&
           lunghezza == other.lunghezza && larghezza == other.larghezza && posizioni == other.posizioni;
}

BasamentoInfo BasamentoInfo::FromElement(const infoBasamento& element)
{
    BasamentoInfo row;
    // The names shift: the piece's `btelaio` becomes the row's `lunghezza`, while its own
    // `lunghezza`, the flat sheet's, goes to `lunghezzaSvil`.
    row.lunghezza = element.btelaio;
    row.quantita = element.ntelaio;
    row.id = 1;
    row.atelaio = element.atelaio;
    row.mat = element.mat;
    row.spess = element.spess;
    row.brinforzo = element.brinforzo;
    row.subase = element.subase;
    row.lunghezzaSvil = element.lunghezza;
    row.larghezzaSvil = element.larghezza;
    row.poslamierato = element.poslamierato;
    row.xrinforzo = element.xrinforzo;
    row.yrinforzo = element.yrinforzo;
    row.lato = element.lato;
    row.posizioni = element.posizioni;
    row.codice = element.codice;
    row.testo1 = element.testo1;
    row.testo2 = element.testo2;
    row.testo3 = element.testo3;
    row.testo4 = element.testo4;
    return row;
}

// Quantity, side, codes and texts are left out, so rows that differ only in these are equal.
bool BasamentoInfo::operator==(const BasamentoInfo& other) const
{
    // Material and thickness count too: one row of the bill would name a single sheet for pieces cut from two.
    return lunghezza == other.lunghezza && id == other.id && atelaio == other.atelaio && mat == other.mat &&
           spess == other.spess && brinforzo == other.brinforzo && subase == other.subase &&
           std::ranges::is_permutation(rinforzi, other.rinforzi) &&
           std::ranges::is_permutation(posizioni, other.posizioni);
}

void CSortingBasamentoArray::Sort()
{
    std::stable_sort(begin(), end(), [](const BasamentoInfo& a, const BasamentoInfo& b) {
        // Of two unlike pieces, the first goes ahead when the second is the reinforcement.
        return a.brinforzo != b.brinforzo ? b.brinforzo : a.lunghezza > b.lunghezza;
    });
}

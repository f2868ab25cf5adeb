#pragma once

#include "model/offer/offer_header.h"

class COffer;

/// The room that the sketch of the unit leaves before its first section or after its last, in drawing units.
int GetMargineDisegno(const COffer& offer, bool atEnd);

/// Keeps the offer's header while other offers are loaded into it, and puts it back at the end of its life.
class SalvaTestataOfferta {
public:
    explicit SalvaTestataOfferta(COffer& offer);
    ~SalvaTestataOfferta();
    SalvaTestataOfferta(const SalvaTestataOfferta&) = delete;
    SalvaTestataOfferta& operator=(const SalvaTestataOfferta&) = delete;

private:
    COffer& m_offer;
    OfferHeader m_header;
};

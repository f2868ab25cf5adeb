#pragma once

// What a damper with its parts adds to the price of the section that owns it, and to that section's price detail.
// The `holder` is the section or sub-section with the damper's record and accessories.

#include "model/sections/damper_accessories.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"

/// The articles that drive a damper of a given size.
struct ServoCodes {
    QString modulating = kNoPriceCode;
    QString onOff = kNoPriceCode;
    QString lever = kNoPriceCode;
};

/// By the settings AREASERRSERVO1 to 6, for an area in m²; no articles when it exceeds them all.
ServoCodes StandardServoCodes(double area);
QString LeverCode(int sizeClass);
/// The article of the holder's actuator of any kind, sized by the same settings; empty when none is large enough.
QString ServoCodeOf(const CBaseSect& holder);

/// A part that is not fitted has a line without a price.
struct DamperLines {
    priceInfo damper;
    priceInfo lever;
    priceInfo servo; ///< On/off or modulating; the other kinds carry their code in the catalogue.
    priceInfo screen;
    priceInfo grille;

    std::array<priceInfo, 5> All() const { return {damper, lever, servo, screen, grille}; }
};

/// How many hand levers a damper of several pieces is charged: one on each piece's spindle, or one for the damper.
enum class LeverCount { EachPiece, One };

/// Prices what the holder's accessories fit, and puts it on the owner's bill, where equal articles share a line. Sets
/// the weight and the screen's text in the damper's record. The caller adds the lines to its own. A lever code of
/// `kNoPriceCode` charges no hand lever.
DamperLines PriceDamper(CBaseSect& owner, CBaseSect& holder, const ServoCodes& codes,
                        LeverCount levers = LeverCount::EachPiece);

/// The rows of the price detail for everything but the damper itself. The lever's and the actuator's rows show the
/// amount that `drives` asks for; the screen's and the grille's always show their line's total.
void WriteDamperOptionLines(OfferLines& lines, const CBaseSect& holder, const DamperLines& priced,
                            OfferLines::Amount drives = OfferLines::Amount::Total);

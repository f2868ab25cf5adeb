#pragma once

#include "model/offer/document.h"

#include <QString>

/// The offers that data/offers holds as transfer files, for a newcomer to import.
inline constexpr char kSupplyUnitOffer[] = "unita_di_mandata.txp";
inline constexpr char kReferenceUnitOffer[] = "unita_di_riferimento.txp";
inline constexpr char kWheelUnitsOffer[] = "unita_con_ruota.txp";

/// Where a sample offer is supplied.
QString SampleOfferPath(const QString& fileName);

/// Imports a sample offer into the open installation, as the user does, and opens its first unit through UnitEditor.
/// Answers the new offer's key, and throws when the offer is refused or does not open.
int ImportSampleOffer(CZELDoc& document, const QString& fileName);

/// Adds a section after the current one and calculates it, as the user does. A section that the new one leaves to be
/// calculated again, such as a re-heater that a humidifier after it makes the winter heater, is calculated first.
/// False when a calculation fails.
bool AddAndCalculate(CZELDoc& document, SectionType type);

/// The reference unit: two decks with plate exchanger, mixing box, filters, coils, steam humidifier, silencer and two
/// fans, open in its own document. Within a SampleTest, which gives it a fresh installation:
///
///     ReferenceUnit unit;
///     unit.editor.RecalcUnit();
///     EXPECT_GT(unit.offer.GetPrice(), Money());
class ReferenceUnit {
public:
    ReferenceUnit() : offerId(ImportSampleOffer(document, kReferenceUnitOffer)) {}

    CZELDoc document;
    COffer& offer = document.Offer();
    UnitEditor& editor = document.Editor();
    const int offerId;
};

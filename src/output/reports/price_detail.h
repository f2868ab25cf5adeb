#pragma once

#include "output/reports/detail_sheet.h"

class CBaseSect;
struct PriceRun;

/// The itemised costs of a unit, written while COffer::GetPrice runs. Every amount is one that the run has worked
/// with, so the lines lead to the price.
class PriceDetail {
public:
    /// `brief` leaves out the lists of parts.
    PriceDetail(COffer& offer, bool brief);

    /// Writes the header. False without the layout.
    bool Start();
    /// A section that has just been priced.
    void AddSection(CBaseSect& section);
    /// Everything after the sections, down to `price`, which is in the offer's currency.
    void AddCosts(Money price);
    void Save() const { m_sheet.Save(); }

private:
    // price_detail_casing.cpp
    void AddSheetPrices();
    void AddCompartment();
    void AddWeights();
    void AddFrame();
    void AddPanels();
    void AddBaseFrame();
    void AddRoof();

    // price_detail.cpp
    void AddTotals();
    void AddBoughtParts();
    void AddLabour();
    void AddMultipliers();
    void AddPrice(Money price);
    OfferLines& AddTotal(const QString& text, Money amount);

    COffer& m_offer;
    const PriceRun& m_run;
    bool m_brief;
    DetailSheet m_sheet;
    OfferLines& m_lines;
    Money m_sectionsInFull;
};

/*
 * Keeps a section whose data the user types, and stores it in a row of SEZIONE_CUSTOM next to the
 * base section's own data. The typed price already contains the unit's list multiplier, so
 * ComputePrice divides it out and the offer line multiplies it in again. Load and Save let the
 * base class go first and stop if it fails.
 */
#include "sections/other/custom_section.h"

#include "core/database.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/pricing/multipliers.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_storage.h"
#include "model/sections/section_symbol.h"

namespace {

constexpr TextId kOfferedAt{10706};
constexpr TextId kLengthText{25950};
constexpr TextId kPressureDropText{95866};

// The typed lines take the report fields 6 to 17, and the numbered cases of GetReportField lie on
// either side.
constexpr int kFirstLineField = 6;
constexpr int kOfferedCaptionColumn = 26;
constexpr int kOfferedAmountColumn = 32;

// Index 0 is column ACC1 and index 11 is ACC12. Load and Save both take the names from here, so
// they cannot drift apart.
QString LineColumn(int index)
{
    return Format("ACC%d", index + 1);
}

} // namespace

CCustomSect::CCustomSect(COffer& offer) : PlainSection(offer, SectionType::Custom, "Custom.ogl", 40) {}

void CCustomSect::InitMachine(int machineId)
{
    // The length belongs to the user, not to the machine, so it is put back after the base class
    // has run.
    const int typedLength = m_length;
    CBaseSect::InitMachine(machineId);
    m_length = typedLength;
}

bool CCustomSect::Load(CDBCmdBase& db, int sectionId)
{
    if (!CBaseSect::Load(db, sectionId))
        return false;
    const auto rows = db.OpenQuery("SELECT * FROM SEZIONE_CUSTOM WHERE IDSezOfferta = ?", {sectionId});
    for (const Row& row : rows) {
        m_prezzo = row.Double("PREZZO");
        m_peso = row.Double("PESO");
        m_length = LunghezzaIntera(row.Double("LUNGHEZZA"));
        m_name = row.Text("DESCR");
        m_dp = row.Double("DP");
        for (int i = 0; i < kLineCount; ++i)
            m_acc[i] = row.Text(LineColumn(i));
    }
    // A section without a row keeps its present values and still loads; only a failed query counts
    // as an error.
    return rows.Ok();
}

// What is typed is kept even while it has not been applied.
bool CCustomSect::Save(const SaveContext& context)
{
    // Nothing to store, which is not a failure: false would read as a failed save.
    if (!m_initialised)
        return true;
    SqlFields values{{"IDOffer", context.unitId},
                     {"IDSezOfferta", context.sectionId},
                     {"PREZZO", RoundDecimals(m_prezzo, 2)},
                     {"PESO", RoundDecimals(m_peso, 2)},
                     {"LUNGHEZZA", m_length},
                     {"DESCR", m_name},
                     {"DP", RoundDecimals(m_dp, 2)}};
    for (int i = 0; i < kLineCount; ++i)
        values.push_back({LineColumn(i), m_acc[i]});
    // The order matters: the row is inserted only after the base section has been saved.
    return CBaseSect::Save(context) && context.db.Insert("SEZIONE_CUSTOM", values) > 0;
}

bool CCustomSect::CanEndModule(double moduleLength, int sectionCount)
{
    // A module of exactly the minimum length does not pass here and is left to the base rule.
    return (IsFollowedInModule() && moduleLength > Offer().build.minModuleLength) ||
           CBaseSect::CanEndModule(moduleLength, sectionCount);
}

void CCustomSect::ComputePrice()
{
    // The line starts at -1 and keeps that price when no length has been typed. Otherwise a typed
    // price of 1500 with a multiplier of 1.5 is stored as 1000.
    priceInfo& line = Prices().own.emplace_back(Money::FromUnits(-1));
    line.description = GetSectionName();
    if (m_length <= 0)
        return;
    // The typed price is a selling price, and the unit's multiplier is still to come.
    line.price = Money::FromDouble(m_prezzo) / pricing::GetMoltiplicatore(Offer(), pricing::Multiplier::List);
    // The typed weight is already part of GetWeight, and would count twice if it were added here.
    Prices().extraWeight = 0;
}

void CCustomSect::WriteOfferLines(OfferLines& lines)
{
    WriteCommonOfferLines(lines);
    // Before the price has been computed there is no line, and the amount is zero.
    const Money price = Prices().own.empty() ? Money() : Prices().own.front().price;
    lines.Add(m_name.isEmpty() ? "Custom section" : m_name, price)
        .Set(kOfferedCaptionColumn, PrintText(kOfferedAt))
        .Set(kOfferedAmountColumn, price * pricing::GetMoltiplicatore(Offer(), pricing::Multiplier::List));
}

QString CCustomSect::GetReportField(int field)
{
    constexpr Lights kLights{acc::CustomLight, 963, 965, 968, 964};
    // Field 6 gives the first line and field 17 the last, so the array is never read outside its
    // range.
    if (field >= kFirstLineField && field < kFirstLineField + kLineCount)
        return m_acc[field - kFirstLineField];
    switch (field) {
    case 1: return m_name;
    case 2: return Format("%.0f", m_prezzo);
    case 3: return PrintText(kLengthText).replace("(V1)", QString::number(m_length));
    case 4: return Format("%.0f", m_peso);
    case 5: return PrintText(kPressureDropText).replace("(V1)", Format("%.0f", m_dp));
    case 18: return LightText(kLights, true);
    case 19: return TextIf(acc::CustomPorthole, val::CustomPorthole, kPortholeText);
    case 20: return TextIf(acc::CustomTray, val::CustomTray, kDrainTrayText);
    default: return CBaseSect::GetReportField(field);
    }
}

double CCustomSect::DrawSymbol(const SymbolCell& cell)
{
    // The picture must be in place before the base class draws the symbol.
    Symbol().picture.Load("custom.emf");
    return CBaseSect::DrawSymbol(cell);
}

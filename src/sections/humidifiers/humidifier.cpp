/*
 * Holds what the humidifier kinds share besides the air calculation: layout and report defaults,
 * the stored row, the module break rule and the common report texts. Save and Load handle the
 * inlet themselves and leave the other columns to the virtual pair SaveUmidVapore and
 * LoadUmidVapore, which have to agree on column names. For a report, SelectReportTemplate settles
 * the pages and CommonReportField supplies field texts by number, after GetPressureDrop has
 * refreshed the separator's share.
 */
#include "sections/humidifiers/humidifier.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_report.h"
#include "model/sections/section_storage.h"
#include "model/sections/section_symbol.h"
#include "output/printing/print_settings.h"
#include "output/printing/report_templates.h"

#include <QHash>

namespace {

namespace txt {
constexpr TextId PanelArea{26085};
constexpr TextId SeparatorDrop{95865};
constexpr TextId HumidifierDrop{95866};
constexpr TextId DrainTray{100910};
constexpr TextId SeparatorTitle{170001};
} // namespace txt

constexpr int kPrintOrder = 18;
constexpr int kSymbolWidth = 20;

// A section that is neither steam nor pack is taken as a spray humidifier.
int SeparatorAccessory(const CBaseSect& section)
{
    if (section.Is(SectionType::SteamHumidifier))
        return acc::SteamSeparator;
    return section.Is(SectionType::PackHumidifier) ? acc::PackSeparator : acc::SpraySeparator;
}

} // namespace

CUmidificatore::CUmidificatore(COffer& offer, SectionType type, const QString& layout) : CBaseSectGrid(offer, type)
{
    Layout().trayType = GetConfigInt("TIPOBACUMID");
    Symbol().widthPercent = kSymbolWidth;
    Report().technical = layout;
    Report().commercial = "ComUmidificazioni.ogl";
    Report().printOrder = kPrintOrder;
}

bool CUmidificatore::Save(const SaveContext& context)
{
    // Written also before the air has been worked out, so that the inlet that the user typed is opened again.
    SqlFields row = SaveUmidVapore();
    row.insert(row.end(), {{"IDOffer", context.unitId},
                           {"IDSezOfferta", context.sectionId},
                           {"UmRel", RoundDecimals(UmRel, 2)},
                           {"TempIn", RoundDecimals(TempIn, 2)}});
    // The base class saves first; if it fails, the humidifier's own row is not inserted. An insert
    // that returns -1 makes the whole save fail.
    return CBaseSect::Save(context) && context.db.Insert("SEZIONE_UMIDVAPORE", row) != -1;
}

bool CUmidificatore::Load(CDBCmdBase& db, int sectionId)
{
    if (!CBaseSect::Load(db, sectionId))
        return false;
    // Older offers have no row for a section that was saved without a result; it keeps its defaults.
    const Rows rows = db.OpenQuery("SELECT * FROM SEZIONE_UMIDVAPORE WHERE IDSEZOFFERTA = ?", {sectionId});
    if (const Row row = rows.First()) {
        UmRel = row.Double("UmRel");
        TempIn = row.Double("TempIn");
        LoadUmidVapore(row);
    }
    // Success depends on the query, not on finding a row.
    return rows.Ok();
}

// The adiabatic humidifiers keep their outlet air in columns that are named after the steam humidifier's inputs.
SqlFields CUmidificatore::SaveUmidVapore() const
{
    // The efficiency keeps four decimals because it is a fraction: 0.8512 comes back as 85.12 %,
    // where two decimals would leave 85 %. Each column here must be read into the same member by
    // LoadUmidVapore.
    return {{"deltax", RoundDecimals(TempOut, 2)},
            {"fattsic", RoundDecimals(UmOut, 2)},
            {"sovrCurve", RoundDecimals(Efficienza, 4)},
            {"UmInOut", RoundDecimals(UmRichiesta, 2)}};
}

void CUmidificatore::LoadUmidVapore(const Row& row)
{
    TempOut = row.Double("deltax");
    UmOut = row.Double("fattsic");
    Efficienza = row.Double("sovrCurve");
    UmRichiesta = row.Double("UmInOut");
}

bool CUmidificatore::CanEndModule(double moduleLength, int sectionCount)
{
    constexpr int kCrowdedModule = 6;
    // From seven sections on, a module longer than the minimum may end here if the next section
    // passes IsBatteriaCalda. IsLast is tested first, so Next is not asked for beyond the last
    // section. In other cases the base class decides.
    if (!IsLast() && sectionCount > kCrowdedModule && moduleLength > Offer().build.minModuleLength &&
        COffer::IsBatteriaCalda(Next()))
        return true;
    return CBaseSect::CanEndModule(moduleLength, sectionCount);
}

bool CUmidificatore::HasDoorAccessory()
{
    return GetValAccessorio(acc::PackPorthole) == val::PackPorthole ||
           GetValAccessorio(acc::SprayPorthole) == val::SprayPorthole ||
           GetValAccessorio(acc::SteamPorthole) == val::SteamPorthole;
}

bool CUmidificatore::SelectReportTemplate()
{
    if (!CBaseSect::SelectReportTemplate())
        return false;
    // The page is appended after the base class has made its choice, so it follows the pages
    // already listed. Commercial prints do not get it.
    const QString separatorPage = "SeparatoreRpt.ogl";
    // An installation without the separator's page still prints the humidifier's own.
    if (HasSeparator() && !Offer().OfferState<PrintSettings>().commercial &&
        !GetReportTemplate(Offer(), separatorPage, true).isEmpty())
        Report().pages << separatorPage;
    return true;
}

void CUmidificatore::WritePanelArea(OfferLines& lines, const priceInfo& sheetMetal)
{
    if (Offer().build.STAMPAMQCARPENTERIA)
        lines.Add(Format("%s mq. %.2f ", PrintText(txt::PanelArea), GetPanelArea()), sheetMetal);
}

QString CUmidificatore::TrayMaterialName() const
{
    static const QHash<int, int> names{{1, 98160}, {2, 98170}, {3, 98150}, {6, 98155}};
    // A material that is not in the table yields 0 and so an empty name; report field 3 then
    // simply loses its "(V1)" placeholder.
    const int text = names.value(Offer().unit.matBacinella);
    return text > 0 ? PrintText(TextId{text}) : QString();
}

std::optional<QString> CUmidificatore::CommonReportField(int field)
{
    const double total = GetPressureDrop(); // also brings the separator's up to date
    // The total must be fetched before PerditaSeparatore is read, or a stale separator drop would
    // be subtracted. With a total of 120 Pa and 35 Pa for the separator, the humidifier's own drop
    // is 85 Pa: field 1118 reads "85.00" and field 1222 shows "85".
    const double ownDrop = total - PerditaSeparatore;
    switch (field) {
    case 3: return PrintText(txt::DrainTray).replace("(V1)", TrayMaterialName());
    case 11: return Format("%.2f", RoundDecimals(Offer().GetVelAria(GetPosition()), 2));
    // An empty text is still an answer. The nullopt of the default case instead tells the caller
    // that the field is not among the common ones.
    case 12: return QString();
    case 187:
        return PerditaSeparatore > 0 ? PrintText(txt::SeparatorDrop).replace("(V1)", Format("%.1f", PerditaSeparatore))
                                     : QStringLiteral(" ");
    case 1113: return Format("%.2f", Efficienza * 100);
    case 1118: return Format("%.2f", ownDrop);
    case 1222: return PrintText(txt::HumidifierDrop).replace("(V1)", Format("%.0f", ownDrop));
    case 8889: return PrintText(txt::SeparatorTitle);
    case 8890: return GetAccessorioText({SeparatorAccessory(*this)});
    case 9001: return Offer().unit.NOMESERIEMAC;
    case 80000: return Format("%.1f", HasSeparator() ? ownDrop : total);
    default: return std::nullopt;
    }
}

QString CUmidificatore::TemperatureText(double value)
{
    // A negative count of decimals falls back to two here, whereas HumidityText raises it to zero.
    const int decimals = GetDecimals(-1, DecimalsOf::Temperature);
    return decimals < 0 ? Format("%.2f", value) : FormatNumber(value, decimals);
}

QString CUmidificatore::HumidityText(double value)
{
    return FormatNumber(value, std::max(0, GetDecimals(0, DecimalsOf::Humidity)));
}

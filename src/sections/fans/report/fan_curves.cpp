/*
 * Finds out whether the chosen fan has a map, and draws that map with the fan's working point into
 * the report. A chart takes one of two forms: the path of a finished picture, or lines sampled
 * from the maker's curves. For Gebhardt, Nicotra and Ziehl-Abegg without pictures, the curves
 * travel through fan.curveBuffers, so RefreshCurveData has to run before the buffers are read, and
 * BuildFanChart calls it itself. UpdateCurvePageFlag settles beforehand whether the report gets a
 * curve page, and DrawReportGraph builds the chart afresh for each drawing.
 */
#include "sections/fans/report/fan_curves.h"

#include "core/config.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/text_tools.h"
#include "makers/fans/comefri.h"
#include "makers/fans/ebmpapst.h"
#include "makers/fans/fanselect.h"
#include "makers/fans/punker.h"
#include "makers/fans/zrv.h"
#include "model/offer/offer.h"
#include "output/printing/print_settings.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_section.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

constexpr QRgb kWorkingPointColor = 0xd32f2f;
// Number of equal steps from a curve's lowest to its highest flow; a line drawn to its end
// therefore has 11 points.
constexpr int kSamples = 10;
constexpr double kLowestSpeedLinePressure = 100;

struct Family {
    ComefriCurveKind source;
    linea::Kind kind;
    QRgb color;
    linea::Label label;
};

// Speed has to stay first: AddPunkerCurve takes its style from index 0, and AddLines stops at the
// first family without curves, so a family placed before it could keep the speed lines off the
// map.
constexpr Family kComefriFamilies[] = {
    {ComefriCurveKind::Speed, linea::Kind::Working, 0x1f2933, linea::Label::BeforeFirst},
    {ComefriCurveKind::Efficiency, linea::Kind::Efficiency, 0x1e8e3e, linea::Label::AfterLast},
    {ComefriCurveKind::Power, linea::Kind::Power, 0xd32f2f, linea::Label::Centred},
    {ComefriCurveKind::Sound, linea::Kind::Sound, 0x1565d8, linea::Label::AfterLast},
};

bool IsZiehlRhv(CVentMandata& fan)
{
    return fan.IsMadeBy(FanMaker::ZiehlAbegg) && fan.request.serie == 2 && fan.GetParameter("TIPOFANRHV") == 1;
}

/// The map is that of one fan, however many share the air.
double FlowOfOneFan(const CVentMandata& fan)
{
    const double flow = fan.Offer().GetPortata(fan.GetPosition());
    // A wall of 4 fans moving 12000 gives 3000 for each; a twin fan with perc at 60 and a flow of
    // 10000 gives 6000. The lower bound of 1 keeps a wall with no count yet from dividing by zero.
    if (fan.IsFanWall())
        return flow / std::max(fan.nVentTot, 1);
    return fan.request.doppio ? flow * fan.request.perc / 100 : flow;
}

/// The path of the picture; empty when the library gives none.
QString CreateZiehlChartPicture(const CVentMandata& fan)
{
    const COffer& offer = fan.Offer();
    const double density = FanAirDensity(fan, fan.duty.tempAria);
    const QString reply = Fanselect().Request(fanselect::ChartRequest(
        fan.m_RisVent.fanCode, fan.m_RisVent.staticPressure, FlowOfOneFan(fan), density, fan.duty.tempAria));
    // Parsing starts at the beginning of the reply, and the first JSON object is the one that
    // names the chart file.
    int position = 0;
    const QString chartFile = GetJsonValue(GetNextJsonObject(reply, position), "CHART_FILE");
    if (chartFile.isEmpty())
        return {};

    const QString target = OutputPath(
        Folder::FanCurves, Format("%d-%d.%s", fan.GetPosition(), offer.header.IDOffer, QFileInfo(chartFile).suffix()));
    // QFile::copy refuses to overwrite, and the name is the same each time this fan of this offer
    // is drawn, so the old picture has to go first or the copy would fail and the path come back
    // empty.
    QFile::remove(target);
    return QFile::copy(chartFile, target) ? target : QString();
}

/// Without `toEnd` it stops a step short of the highest flow, where the pressure is gone.
linea Sampled(const ComefriCurve& curve, const Family& family, bool toEnd)
{
    linea line{{}, curve.label, curve.minFlow, curve.maxFlow, family.color, family.kind, family.label};
    for (int i = 0; i < kSamples + toEnd; ++i) {
        // With flows from 1000 to 6000 the step is 500: the last point lies at 5500, or at 6000
        // with `toEnd`, which counts as 1 in the loop's bound.
        const double flow = curve.minFlow + (curve.maxFlow - curve.minFlow) * i / kSamples;
        line.points << QPointF(flow, curve.PressureAt(flow));
    }
    return line;
}

void AddLines(CGXFanGraphControl& chart, const RISVENT& chosen,
              const std::function<std::optional<std::vector<FanCurve>>(FanCurveKind)>& curvesOf)
{
    for (const Family& family : kComefriFamilies) {
        const auto curves = curvesOf(family.source);
        // No value ends the whole map here, keeping the families already added; an empty list of
        // curves would just move on to the next family.
        if (!curves)
            return;
        for (const ComefriCurve& curve : *curves) {
            const bool isSpeed = family.source == ComefriCurveKind::Speed;
            // A speed curve is labelled with its speed, which may be fractional: 1449.6 still
            // matches a chosen speed of 1450.
            const bool isOwnSpeed = isSpeed && qRound(curve.label) == chosen.speed;
            const linea line = Sampled(curve, family, isOwnSpeed);
            // Slow speeds only crowd the map, but the fan's own speed is what the reader looks for.
            if (!isSpeed || isOwnSpeed || line.points.boundingRect().top() >= kLowestSpeedLinePressure)
                chart.AddLine(line);
        }
    }
}

/// Punker's catalogue gives the one curve of the fan at its speed.
void AddPunkerCurve(CGXFanGraphControl& chart, const CVentMandata& fan)
{
    const RISVENT& chosen = fan.m_RisVent;
    const std::vector<QPointF> curve =
        Punker().Curve(chosen.fanCode, chosen.speed, FanAirDensity(fan, fan.duty.tempAria));
    if (curve.empty())
        return;
    // The single curve borrows the look of the speed family. Its flow range comes from the first
    // and last points, so the points have to be in order of rising flow.
    const Family& speed = kComefriFamilies[0];
    chart.AddLine({.points = QPolygonF(QList(curve.begin(), curve.end())),
                   .labelValue = static_cast<double>(chosen.speed),
                   .minFlow = curve.front().x(),
                   .maxFlow = curve.back().x(),
                   .color = speed.color,
                   .kind = speed.kind,
                   .labelPlacement = speed.label});
}

} // namespace

bool RefreshCurveData(CVentMandata& fan)
{
    if (fan.IsMadeBy(FanMaker::Gebhardt))
        return RefreshGebhardtCurves(fan);
    if (fan.IsMadeBy(FanMaker::Nicotra))
        return RefreshNicotraCurves(fan);
    if (fan.IsMadeBy(FanMaker::ZiehlAbegg) && GetConfigInt("ZIEHL2014") == 0) {
        if (fan.m_RisVent.fanCode.startsWith("RE") || IsZiehlRhv(fan))
            return false;
        constexpr double kChartDensity = 1.203;
        // The curve lands in the same Speed buffer that BuildFanChart reads through AddLines.
        Zrv().Curve(fan.m_RisVent.fanCode.toLatin1(), {kChartDensity, 10, 10, double(fan.m_RisVent.speed)},
                    fan.curveBuffers[static_cast<size_t>(FanCurveKind::Speed)]);
        return true;
    }
    // Reached when ZIEHL2014 is not 0. The map is then a picture, which HasCurvePicture grants for
    // the value 1 alone.
    if (fan.IsMadeBy(FanMaker::ZiehlAbegg))
        return HasCurvePicture(fan) && !fan.m_RisVent.fanCode.startsWith("RE") && !IsZiehlRhv(fan);
    // Nothing is fetched for these makers: BuildFanChart gets their picture or curves itself.
    return IsOneOf(fan.request.marca, FanMaker::Comefri, FanMaker::EbmPapst, FanMaker::Punker);
}

bool HasCurvePicture(const CVentMandata& fan)
{
    return fan.IsMadeBy(FanMaker::EbmPapst) || (fan.IsMadeBy(FanMaker::ZiehlAbegg) && GetConfigInt("ZIEHL2014") == 1);
}

CGXFanGraphControl BuildFanChart(CVentMandata& fan)
{
    CGXFanGraphControl chart;
    // This test has to precede HasCurvePicture, which is true for ebm-papst as well and would send
    // its fans to the Ziehl-Abegg chart request.
    if (fan.IsMadeBy(FanMaker::EbmPapst)) {
        const QString picture = EbmPapstChartFolder() + CleanFileName(fan.m_RisVent.fanCode.trimmed()) + ".svg";
        chart.m_PicturePath = QFileInfo::exists(picture) ? picture : QString();
    } else if (HasCurvePicture(fan)) {
        chart.m_PicturePath = CreateZiehlChartPicture(fan);
    } else if (fan.IsMadeBy(FanMaker::Comefri)) {
        AddLines(chart, fan.m_RisVent, [&](FanCurveKind kind) { return Comefri().GetCurves(kind, fan.m_RisVent); });
    } else if (fan.IsMadeBy(FanMaker::Punker)) {
        AddPunkerCurve(chart, fan);
    } else if ((IsOneOf(fan.request.marca, FanMaker::Gebhardt, FanMaker::Nicotra) ||
                fan.IsMadeBy(FanMaker::ZiehlAbegg)) &&
               RefreshCurveData(fan)) {
        AddLines(chart, fan.m_RisVent, [&](FanCurveKind kind) {
            const std::vector<FanCurve>& curves = fan.curveBuffers[static_cast<size_t>(kind)];
            // An empty buffer becomes "no value", which ends AddLines, so a fan with just the
            // Speed buffer filled gets its speed lines and nothing more.
            return curves.empty() ? std::nullopt : std::optional(curves);
        });
    }

    if (!chart.Lines().empty()) {
        // The working point is a line of a single point, with its pressure cut to a whole number:
        // 812.7 is drawn at 812. Without curves it is left out, so the chart stays empty.
        chart.AddLine({.points = QList{QPointF(FlowOfOneFan(fan), std::trunc(fan.m_RisVent.totalPressure))},
                       .color = kWorkingPointColor,
                       .labelPlacement = linea::Label::None});
    }
    return chart;
}

void CVentMandata::DrawReportGraph(QPainter& painter, const QRectF& area, bool printed)
{
    CGXFanGraphControl chart = BuildFanChart(*this);
    chart.m_RightMargin = printed ? CGXFanGraphControl::kGridRightMargin : CGXFanGraphControl::kWindowRightMargin;
    chart.m_LogScale = curveRefresh ? curveLogScale : GetConfigInt("TIPOGRAFICOVENT") != 0;
    chart.Draw(painter, area);
}

void CVentMandata::UpdateCurvePageFlag()
{
    const bool isWanted =
        GetProfileInt("Options", "PRINTVENTGRAPH", 1) != 0 && Offer().OfferState<PrintSettings>().fanChart;
    const bool isUncharted = IsMadeBy(FanMaker::ZiehlAbegg) && request.serie == 4;
    // The refresh comes last because it may call the maker's library: when the page is unwanted,
    // skipped or uncharted, the && stops before it.
    paginaCurva = isWanted && !SkipCurvePage() && !isUncharted && RefreshCurveData(*this);
}

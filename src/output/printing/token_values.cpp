/*
 * Answers layout tokens with texts, values, picture paths and drawings. The offer's class takes
 * texts and values from the print fields; the section's class asks its section instead and hands
 * the drawing tokens it does not know to the offer's class. A drawing is returned as a callable
 * that paints into a box later, so it has to own what it needs. An empty callable means that the
 * letter stands for no drawing, while nullopt means that the drawing is switched off.
 */
#include "output/printing/token_values.h"

#include "core/config.h"
#include "core/data_faults.h"
#include "core/format.h"
#include "core/profile.h"
#include "formats/pictures/picture_image.h"
#include "model/offer/offer.h"
#include "model/offer/unit_drawing.h"
#include "model/ratings/ecodesign.h"
#include "model/ratings/energy_class.h"
#include "model/sections/base_sect.h"
#include "output/charts/mollier_chart.h"
#include "output/printing/print_fields.h"
#include "production/drawing/cad_sheet.h"
#include "production/drawing/drawing_files.h"

#include <QDir>
#include <QPainter>

namespace {

// The climate adds a letter to the class name: a class named "A" gives "AN.bmp" for Mild, "AH.bmp"
// for Unknown and "A.bmp" otherwise.
QString EnergyClassPicture(const EnergyRating& rating)
{
    const char* climate = rating.kind == ClimateKind::Mild ? "N" : rating.kind == ClimateKind::Unknown ? "H" : "";
    return rating.energyClass == EnergyClass::NoFan ? QString()
                                                    : EnergyClassName(rating.energyClass) + climate + ".bmp";
}

/// The picture that a layout's name stands for with this unit; empty for none.
QString PictureName(COffer& offer, const QString& name)
{
    // The tests look for a part of the name and the first hit decides, so their order matters for
    // a name that contains two of these parts.
    const UnitRow& unit = offer.unit;
    if (name.contains("LOGOSTAMPA1"))
        return GetConfigInt("CFGBRAND") == 1 ? "logobrand.bmp" : "logoPrn.bmp";
    // The logo claims the tier: a unit that meets none does not print it, whatever its Ecodesign flag.
    if (name.contains("LOGOERP"))
        return ErpTierMet(offer) != ErpTier::None ? "Erp_Ready.bmp" : "";
    if (name.contains("inst"))
        return unit.Basamento == 1 ? "unitabas.bmp" : "unita.bmp";
    if (name.contains("profilo"))
        return Format("PROF%.0f-%.0f.bmp", offer.GetSpessPannPos() / 2.0, offer.GetProf());
    if (name.contains("Energia"))
        return unit.EUROVENT ? EnergyClassPicture(CalcoloClasseEnergetica(offer)) : QString();
    if ((name.contains("logoPrnT1") && !unit.EUROVENT) ||
        (name.contains("madeinpor") && PrintLanguage().Name() != "Portugues"))
        return {};
    return name;
}

/// As large as fits, keeping its proportions, times `share`.
CellDrawing Centred(const CPictureImage& picture, double share = 1)
{
    // The picture is captured by value because the painting happens after this function has
    // returned. A picture of 200 by 100 in a box of 100 by 100 with share 0.5 is scaled into 50 by
    // 50, so it becomes 50 by 25 in the middle of the box.
    return [picture, share](QPainter& painter, const QRectF& box) {
        QRectF target({}, picture.Size().scaled(box.size() * share, Qt::KeepAspectRatio));
        target.moveCenter(box.center());
        if (!target.isEmpty())
            picture.Render(painter, target);
    };
}

} // namespace

QString OfferTokenValues::Label(int number, bool)
{
    return GetTestoStampa(m_context, number);
}

QString OfferTokenValues::Value(int field)
{
    return GetPrintFieldValue(m_context, field);
}

QString OfferTokenValues::PicturePath(const QString& name)
{
    // The ending "#N" is no part of the file name: it is cut off for the search and put back on
    // the path that is found.
    const bool ownSize = name.endsWith("#N");
    QString given = ownSize ? name.chopped(2) : name;
    // The sections' fields name their pictures as "/name".
    if (given.lastIndexOf(u'/') == 0)
        given.remove(0, 1);
    const QString file = QDir::isAbsolutePath(given) ? given : PictureName(*m_context.offer, given);
    // No picture is meant for this unit, which is no data fault, unlike a named picture that none
    // of the three folders holds.
    if (file.isEmpty())
        return {};
    for (const Folder folder : {Folder::PrintPictures, Folder::Pictures, Folder::Reports}) {
        if (const QString path = FindPicture(folder, file); !path.isEmpty())
            return ownSize ? path + "#N" : path;
    }
    ReportDataFault(DataFault::Picture, file);
    return {};
}

std::optional<CellDrawing> OfferTokenValues::Drawing(QChar token, const QSizeF&)
{
    // The chart control moves into the callable and so lives as long as the drawing does.
    if (token == 'M')
        return std::bind_front(&CGXMollierControl::Draw, CGXMollierControl(m_context.offer->air.chartPoints));
    if (token == 'Z') {
        // The unit's production drawing, which the print has written as its temporary drawing.
        return [path = drawing::TemporaryDrawingPath(*m_context.offer)](QPainter& painter, const QRectF& box) {
            drawing::DrawCadFile(painter, box, path);
        };
    }
    if (token != 'w' && token != 'x')
        return CellDrawing();
    if (!m_context.settings.drawing)
        return std::nullopt;

    COffer& offer = *m_context.offer;
    if (offer.modes.m_isTemplateUnit && !offer.modes.BMPSTAMPA.isEmpty()) {
        CPictureImage photograph;
        photograph.Load(PicturePath(offer.modes.BMPSTAMPA));
        return Centred(photograph);
    }
    // A zoom of 50 draws at half size; a value outside 1 to 100, such as 0, fills the box.
    const int percent = offer.unit.ZOOMDISEGNO;
    return Centred(m_context.drawings.Record(offer), percent >= 1 && percent <= 100 ? percent / 100.0 : 1);
}

QString SectionTokenValues::Label(int number, bool optional)
{
    return m_section.GetReportLabel({number, optional});
}

QString SectionTokenValues::Value(int field)
{
    return m_section.GetReportField(field);
}

std::optional<CellDrawing> SectionTokenValues::Drawing(QChar token, const QSizeF& size)
{
    if (token != 'G' && token != 'Y')
        return OfferTokenValues::Drawing(token, size);
    if (GetProfileInt("Options", "PRINTVENTGRAPH", 1) == 0)
        return std::nullopt;

    CPictureImage chart;
    // The section draws into a recording at once, so the returned drawing needs the recording but
    // not the section.
    chart.Record([&](QPainter& painter) {
        const QRectF box({}, size);
        painter.fillRect(box, Qt::white);
        m_section.DrawReportGraph(painter, box, true);
    });
    return Centred(chart);
}

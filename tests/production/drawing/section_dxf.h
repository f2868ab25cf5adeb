#pragma once

#include "drawing_fixture.h"
#include "formats/cad/drawing_painter.h"
#include "model/casing/casing_state.h"
#include "model/casing/drawing_objects.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "production/drawing/structure_drawing.h"
#include "production/drawing/structure_geometry.h"
#include "support/outside_dxf_reader.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <set>

#include <algorithm>
#include <cmath>

/// Draws a unit whole, writes it as DXF and reads it back with the outside reader; the entities are then looked up by
/// the section that they belong to.
class SectionDxfTest : public DrawingTest {
protected:
    /// The unit is priced first, which builds its casing, unless `priced` is false. The drawing is left painted as
    /// `picture`, when given, among the artifacts for people to look at.
    QJsonArray DrawAndRead(COffer& offer, const QString& picture = {}, bool priced = true)
    {
        if (priced) {
            EXPECT_GT(offer.GetPrice(), Money());
        }
        drawing.Current()->Clear();
        drawing::DrawUnitDrawing(drawing, offer);
        const QString path = folder.filePath("unit.dxf");
        EXPECT_TRUE(cad::WriteDxf(*drawing.Current(), path));
        if (!picture.isEmpty()) {
            QImage image(3200, 2400, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            cad::PaintDrawing(painter, *drawing.Current(),
                              cad::FitTransform(drawing.Current()->ExtentsOf(), QRectF(image.rect())));
            painter.end();
            image.save(ArtifactPath("section_drawing/" + picture + ".png"));
        }
        const QJsonObject read = ReadWithOutsideReader(path);
        EXPECT_TRUE(OpensClean(read));
        return read["entities"].toArray();
    }

    /// The module that holds the section, and where the drawing starts it along its line.
    static std::pair<const infoPannelliSezione*, double> ModuleOf(const COffer& offer, const CBaseSect& section)
    {
        const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
        for (int index = 0; index < std::ssize(modules); ++index)
            if (modules[index].Holds(&section))
                return {&modules[index], drawing::ModuleStartAlong(offer, index)};
        return {nullptr, 0};
    }

    /// The entities of a type that carry the section's number.
    static std::vector<QJsonObject> OfSection(const QJsonArray& entities, const QString& type, int position)
    {
        std::vector<QJsonObject> found;
        for (const QJsonObject& entity : EntitiesOfType(entities, type)) {
            const QJsonArray xdata = entity["xdata"].toArray();
            for (int i = 0; i + 1 < xdata.size(); ++i)
                if (xdata[i].toString().endsWith("IDSECTION") && xdata[i + 1].toString().toInt() == position)
                    found.push_back(entity);
        }
        return found;
    }

    /// The corners of a closed outline: the least x and y, the greatest x and y.
    static std::array<double, 4> Bounds(const QJsonObject& polyline)
    {
        std::array<double, 4> box{1e12, 1e12, -1e12, -1e12};
        for (const QJsonValue& point : polyline["points"].toArray()) {
            box[0] = std::min(box[0], point[0].toDouble());
            box[1] = std::min(box[1], point[1].toDouble());
            box[2] = std::max(box[2], point[0].toDouble());
            box[3] = std::max(box[3], point[1].toDouble());
        }
        return box;
    }

    static bool Near(double a, double b) { return std::abs(a - b) < 0.01; }

    using FrameBox = std::array<double, 4>; ///< the least x and y, the greatest x and y

    /// The frames as the corner blocks make them, four corners a frame, in the order drawn: first those of the side
    /// elevation, one a module in the casing's order, then those of the plan.
    static std::vector<FrameBox> CornerFrames(const QJsonArray& entities)
    {
        std::vector<FrameBox> frames;
        int corner = 0;
        for (const QJsonObject& insert : EntitiesOfType(entities, "INSERT")) {
            if (!insert["block"].toString().startsWith("ANG"))
                continue;
            if (corner++ % 4 == 0)
                frames.push_back({1e12, 1e12, -1e12, -1e12});
            FrameBox& frame = frames.back();
            const double x = insert["x"].toDouble(), y = insert["y"].toDouble();
            frame = {std::min(frame[0], x), std::min(frame[1], y), std::max(frame[2], x), std::max(frame[3], y)};
        }
        return frames;
    }

    /// A closed four-point polyline from corner (x1, y1) to the opposite corner (x2, y2), in either order.
    static bool IsRectangle(const QJsonObject& polyline, double x1, double y1, double x2, double y2)
    {
        const QJsonArray points = polyline["points"].toArray();
        if (points.size() != 4)
            return false;
        const double ax = points[0][0].toDouble(), ay = points[0][1].toDouble();
        const double bx = points[2][0].toDouble(), by = points[2][1].toDouble();
        return Near(std::min(ax, bx), std::min(x1, x2)) && Near(std::max(ax, bx), std::max(x1, x2)) &&
               Near(std::min(ay, by), std::min(y1, y2)) && Near(std::max(ay, by), std::max(y1, y2));
    }

    static int CountRectangles(const std::vector<QJsonObject>& polylines, double x1, double y1, double x2, double y2)
    {
        return static_cast<int>(std::ranges::count_if(
            polylines, [&](const QJsonObject& polyline) { return IsRectangle(polyline, x1, y1, x2, y2); }));
    }

    static int CountLines(const std::vector<QJsonObject>& lines, double x1, double y1, double x2, double y2)
    {
        return static_cast<int>(std::ranges::count_if(lines, [&](const QJsonObject& line) {
            const QJsonArray a = line["start"].toArray(), b = line["end"].toArray();
            const auto is = [&](const QJsonArray& p, double x, double y) {
                return Near(p[0].toDouble(), x) && Near(p[1].toDouble(), y);
            };
            return (is(a, x1, y1) && is(b, x2, y2)) || (is(a, x2, y2) && is(b, x1, y1));
        }));
    }

    /// Dimensions whose two measured points are these, in either order.
    static int CountDimensions(const QJsonArray& entities, double x1, double y1, double x2, double y2)
    {
        int found = 0;
        for (const QJsonObject& dimension : EntitiesOfType(entities, "DIMENSION")) {
            const QJsonArray a = dimension["p1"].toArray(), b = dimension["p2"].toArray();
            const auto is = [&](const QJsonArray& p, double x, double y) {
                return Near(p[0].toDouble(), x) && Near(p[1].toDouble(), y);
            };
            found += (is(a, x1, y1) && is(b, x2, y2)) || (is(a, x2, y2) && is(b, x1, y1)) ? 1 : 0;
        }
        return found;
    }

    QTemporaryDir folder;
};

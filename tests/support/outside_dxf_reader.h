#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <stdexcept>

/// What an outside reader (ezdxf) finds in a DXF file: its layers (name, on, color), its blocks (name, base, the
/// types of their entities) and its model-space entities (type, layer, and by type: an insertion's block, point,
/// scales and degrees; a circle's centre and radius; a polyline's points; a dimension's style, text, kind and measured
/// points; a text's text; a line's ends), each with its extended data as a list of values; its named groups (name,
/// entities); and what its audit found
/// wrong ("errors", a count) and mended on the way ("repairs", their messages). Throws when the file is not a valid
/// drawing to ezdxf.
inline QJsonObject ReadWithOutsideReader(const QString& path)
{
    static const char* const script = R"(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
def xdata(e):
    try:
        return [v for _, v in e.get_xdata('ZELNOR')]
    except Exception:
        return []
def entity(e):
    d = {'type': e.dxftype(), 'layer': e.dxf.layer, 'xdata': xdata(e)}
    t = e.dxftype()
    if t == 'INSERT':
        d.update(block=e.dxf.name, x=e.dxf.insert.x, y=e.dxf.insert.y, sx=e.dxf.xscale, sy=e.dxf.yscale,
                 angle=e.dxf.rotation)
    elif t == 'DIMENSION':
        d.update(style=e.dxf.dimstyle, text=e.dxf.text, kind=e.dimtype,
                 p1=[e.dxf.defpoint2.x, e.dxf.defpoint2.y], p2=[e.dxf.defpoint3.x, e.dxf.defpoint3.y])
    elif t in ('TEXT', 'MTEXT'):
        d.update(text=ezdxf.decode_dxf_unicode(e.plain_text()), x=e.dxf.insert.x, y=e.dxf.insert.y)
    elif t == 'LINE':
        d.update(start=[e.dxf.start.x, e.dxf.start.y], end=[e.dxf.end.x, e.dxf.end.y])
    elif t == 'CIRCLE':
        d.update(x=e.dxf.center.x, y=e.dxf.center.y, r=e.dxf.radius)
    elif t == 'POLYLINE':
        d.update(points=[[v.dxf.location.x, v.dxf.location.y] for v in e.vertices])
    elif t == 'LWPOLYLINE':
        d.update(points=[[p[0], p[1]] for p in e.get_points()])
    elif t == 'LEADER':
        d.update(vertices=[[v[0], v[1]] for v in e.vertices])
    return d
out = {
    'errors': len(auditor.errors),
    'repairs': [f.message for f in auditor.fixes],
    'layers': [{'name': l.dxf.name, 'on': l.is_on(), 'color': l.dxf.color} for l in doc.layers],
    'dimstyles': [s.dxf.name for s in doc.dimstyles],
    'blocks': [{'name': b.name, 'base': [b.block.dxf.base_point.x, b.block.dxf.base_point.y],
                'entities': [entity(e) for e in b]}
               for b in doc.blocks if not b.name.startswith('*')],
    'entities': [entity(e) for e in doc.modelspace()],
    'groups': [{'name': name, 'entities': [entity(e) for e in group]} for name, group in doc.groups],
}
print(json.dumps(out))
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        throw std::runtime_error("ezdxf cannot read " + path.toStdString() + ": " +
                                 python.readAllStandardError().toStdString());
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

/// A file for other programs opens with nothing for the reader to find wrong or to mend.
inline testing::AssertionResult OpensClean(const QJsonObject& read)
{
    const QJsonArray repairs = read[QStringLiteral("repairs")].toArray();
    if (read[QStringLiteral("errors")].toInt() == 0 && repairs.isEmpty())
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << read[QStringLiteral("errors")].toInt() << " errors, " << repairs.size() << " repairs";
    for (const auto& repair : repairs)
        failure << "\n  " << repair.toString().toStdString();
    return failure;
}

/// The entities of that DXF type, of the model space or of one block's list.
inline std::vector<QJsonObject> EntitiesOfType(const QJsonArray& entities, const QString& type)
{
    std::vector<QJsonObject> found;
    for (const auto& item : entities)
        if (item.toObject()[QStringLiteral("type")].toString() == type)
            found.push_back(item.toObject());
    return found;
}

#include "production/model3d/module_info.h"

#include "model/casing/casing_state.h"
#include "model/casing/component_costs.h"
#include "model/casing/modules.h"
#include "model/casing/profiles_3d.h"
#include "model/offer/offer.h"
#include "production/drawing/structure_geometry.h"
#include "production/model3d/model_records.h"

#include "formats/solids/working_file.h"

#include <QByteArray>
#include <QStringList>

#include <cmath>

namespace {

// series.tsv: size, wall, profile, omega, corner, panel, door1, door2, omega offset, frame offset, module. The corner
// piece's legs reach past the profile's size by the half of the casing's corner reduction that each end of a profile
// gives up, so that a profile between two corners is as long as the casing cuts it.
bool ReadSeries(const std::optional<QByteArray>& series, double size, int wall, double cornerReduction,
                infoProfili3D& parts)
{
    if (!series)
        return false;
    const QList<QByteArray> lines = series->split('\n');
    for (qsizetype line = 1; line < lines.size(); ++line) { // the first is the header
        const QStringList cells = QString::fromUtf8(lines[line]).trimmed().split('\t');
        if (cells.size() < 11 || cells[0].toDouble() != size || cells[1].toInt() != wall)
            continue;
        parts.profilo1 = cells[2];
        parts.profilo2 = cells[3];
        parts.angolo = cells[4];
        parts.pannello = cells[5];
        parts.porta1 = cells[6];
        parts.porta2 = cells[7];
        parts.valore2 = cells[8].toDouble();
        parts.valore1 = cells[9].toDouble();
        parts.testo = cells[10];
        parts.dimA1 = parts.dimA2 = parts.dimA3 = size + cornerReduction / 2;
        parts.dimB1 = parts.dimB2 = parts.dimB3 = size;
        parts.dimProfilo = size;
        parts.misura = size;
        return true;
    }
    return false;
}

double ProfileSizeOf(const COffer& offer, int module)
{
    const infoPannelliSezione* record = offer.Casing().Module(module);
    return record ? record->ProfileSize(offer.GetProf()) : offer.GetProf();
}

} // namespace

std::optional<QByteArray> ReadSeriesFile(const QString& libraryFolder)
{
    return ReadWorkingFile(libraryFolder + "/series.tsv", nullptr);
}

void GetProfili3D(const COffer& offer, infoProfili3D& parts, int module, const QString& libraryFolder)
{
    GetProfili3D(offer, parts, module, ReadSeriesFile(libraryFolder));
}

void GetProfili3D(const COffer& offer, infoProfili3D& parts, int module, const std::optional<QByteArray>& series)
{
    if (!ReadSeries(series, ProfileSizeOf(offer, module), offer.build.wallThickness,
                    casing::GetRiduzioneProfiloAngolo(offer), parts))
        casing::GetProfili3DStandard(offer, parts, module);
}

void GetModuleInfo3D(const COffer& offer, CModuleInfo& info, int module, const QString& libraryFolder)
{
    GetModuleInfo3D(offer, info, module, ReadSeriesFile(libraryFolder));
}

void GetModuleInfo3D(const COffer& offer, CModuleInfo& info, int module, const std::optional<QByteArray>& series)
{
    infoProfili3D parts;
    GetProfili3D(offer, parts, module, series);
    if (parts.profilo1.isEmpty())
        return;
    info.profilo = parts.profilo1;
    info.omega = parts.profilo2;
    info.angolo = parts.angolo;
    info.pannello = parts.pannello;
    info.porta1 = parts.porta1;
    info.porta2 = parts.porta2;
    if (!parts.testo.isEmpty())
        info.modulo = parts.testo;
    info.offsetOmega = parts.valore2;
    info.offsetTelaio = parts.valore1;
    info.serie = parts.misura;
    info.dimAngolo = {parts.dimA1, parts.dimA2, parts.dimA3};
    info.dimProfilo = {parts.dimB1, parts.dimB2, parts.dimB3, parts.dimProfilo};
}

void SetModuleVanoFlag(const COffer& offer, MyModule& record, int module)
{
    const infoPannelliSezione* source = offer.Casing().Module(module);
    record.vano = offer.GetNumModuliVano() > 0 && source && source->IsTechnicalCompartment();
}

// A vertical unit's upper line runs backwards from its far end, and the upper part of a section over both decks stands
// on its lower part, as the production drawing lays them out: the casing's own x would stand the return's module over
// the upper part of the exchanger before it.
// The casing's height of a side-by-side unit's module is its place across, and its side offset its place up. A
// module widened past the unit stands out on both sides of the others, its middle on theirs.
ModulePlace ModulePlaceInUnit(const COffer& offer, int module)
{
    const infoPannelliSezione& source = offer.Casing().m_moduli.at(module);
    ModulePlace place;
    place.along = offer.unit.Verticale && !source.IsTechnicalCompartment() ? drawing::VerticalModuleStart(offer, module)
                                                                           : source.posX;
    if (offer.unit.FIANCO) {
        const bool firstLine = std::lround(source.posY) == offer.GetAltInt(kWholeUnit);
        place.across = firstLine ? 0 : source.posY;
        place.up = source.offsetLato;
    } else {
        const double margin = casing::WideningMargin(offer, source);
        place.across = margin > 0 ? -margin : source.offsetLato;
        place.up = source.posY;
    }
    return place;
}

#include "core/format.h"
#include "core/messages.h"
#include "model/casing/casing_state.h"
#include "model/casing/structure_costs.h"
#include "model/offer/offer.h"
#include "model/pricing/structure_prices.h"
#include "model/sections/base_sect.h"
#include "production/drawing/structure_geometry.h"
#include "production/model3d/base_frame_parts.h"
#include "production/model3d/integrator.h"
#include "production/model3d/module_info.h"

#include <algorithm>

namespace {

constexpr int kExtraWalls = wall::Count; // walls from this index on are added inside the module

// Omega kinds that are real pieces even when the panel development skips them.
bool ExportsSkippedOmega(int kind)
{
    return kind == profile_kind::Corner || (kind >= 15 && kind <= 19);
}

// The profiles that the bill cuts, but one left out of the panel development, whose panels run across its place,
// unless its kind is a piece all the same.
bool IsModelledOmega(const infoOmega& profile)
{
    if (profile.lunghezza <= 0) // fitted to nothing on its wall: no length to make a part of
        return false;
    return profile.escludi ? ExportsSkippedOmega(profile.tipoProfilo) : casing::IsRealProfile(profile);
}

// The omega as the workshop fits it: cut as long as the profile bill says, between the two end pieces that take the
// rest of its run at its ends.
MyModule::Omega AsCut(const infoOmega& profile, const pricing::StructurePrices& prices)
{
    MyModule::Omega cut{profile};
    cut.lunghezza = casing::CutLength(profile, prices);
    const double endPiece = (profile.lunghezza - cut.lunghezza) / 2;
    (profile.orizzontale ? cut.posx : cut.posy) += endPiece;
    return cut;
}

} // namespace

void C3DIntegrator::FillModules(COffer& offer)
{
    CModuleInfo info; // the defaults, replaced by each module's series
    const std::optional<QByteArray> series = ReadSeriesFile(libraryFolder); // one table for all the modules
    const std::vector<infoPannelliSezione>& casing = offer.Casing().m_moduli;
    const pricing::StructurePrices& prices = offer.UnitState<pricing::StructurePrices>();
    for (int d = 0; d < static_cast<int>(casing.size()); ++d) {
        const infoPannelliSezione& source = casing[d];
        const double t = source.dimProfilo == -1.0 ? offer.GetProf() : source.ProfileSize(offer.GetProf());
        GetModuleInfo3D(offer, info, d, series);
        MyModule record;
        record.L = source.lunghezza + 2 * t;
        record.H = source.altezza;
        record.P = source.larghezza + 2 * t;
        const ModulePlace place = ModulePlaceInUnit(offer, d);
        record.x = place.along;
        record.y = place.across;
        record.z = place.up;
        record.profili = {info.dimProfilo[0], info.dimProfilo[1], info.dimProfilo[2]};
        record.info = info;
        record.pesoPannelli = source.pesoPannelli;
        record.pesoStruttura = source.pesoStruttura;
        SetModuleVanoFlag(offer, record, d);
        record.lamiere = ModuleBaseFrameParts(offer, d);

        for (int w = 0; w < static_cast<int>(source.pareti.size()); ++w) {
            const infoPareteSezione& wallRecord = source.pareti[w];
            for (const infoOmega& profile : wallRecord) {
                if (!IsModelledOmega(profile))
                    continue;
                for (const infoOmega& piece : casing::JointPieces(source, w, profile)) {
                    MyModule::Omega copy = AsCut(piece, prices);
                    if (copy.lunghezza <= 0)
                        continue;
                    copy.parete = w;
                    copy.altezza = info.offsetOmega;
                    copy.numero = static_cast<int>(record.omega.size()) + 1;
                    record.omega.push_back(copy);
                }
            }
            const bool hasPanels = w >= kExtraWalls || (w < wall::Count && source.pareteAttiva[w]);
            if (!hasPanels)
                continue;
            for (const svilPann& panel : wallRecord.pannelli) {
                if (panel.bEmpty)
                    continue;
                MyModule::Panel copy{panel};
                if (w >= kExtraWalls) {
                    copy.posx += wallRecord.origine.x;
                    copy.posz = wallRecord.origine.y;
                }
                copy.spessoreExport = offer.GetSpessPannPos() / 2;
                copy.parete = w;
                record.pannelli.push_back(copy);
            }
        }
        modules.push_back(record);
    }
}

int C3DIntegrator::Fail(const QString& format, int code)
{
    PrepareSession(false, false);
    ShowError(Format(format, code));
    return 0;
}

int C3DIntegrator::ExportUnit(COffer& offer)
{
    modules.clear();
    m_libraryFiles.clear(); // read again by each export
    m_libraryParts.clear();
    m_kept.clear();
    FillModules(offer);
    const int count = static_cast<int>(modules.size());
    const int first = moduleIndex >= 1 ? moduleIndex : 0;
    const int end = moduleIndex == -1 ? count : std::min(moduleIndex + 1, count);

    PrepareSession(true, false);
    if (const int code = CreateAssembly("Centrale", "Centrale1"))
        return Fail("Err %d", code);
    for (int k = first; k < end; ++k) {
        const MyModule& record = modules[k];
        if (const int code =
                BuildModule(record.x, record.y, record.z, record.L, record.H, record.P, k + 1, 1, record.info))
            return Fail("Err %d", code);
    }
    for (int k = first; k < end; ++k)
        if (modules[k].z <= 0)
            if (const int code = BuildBaseFrame(k, modules[k]))
                return Fail("Unit base Err %d", code);
    if (assemblaOmega)
        for (int k = first; k < end; ++k)
            if (const int code = BuildProfilePart(k + 1, modules[k], modules[k].info, modules[k].vano))
                return Fail("Err %d", code);
    if (assemblaPannelli)
        for (int k = first; k < end; ++k)
            if (const int code = BuildSheetPart(k + 1, modules[k], modules[k].info, modules[k].vano))
                return Fail("Err %d", code);
    if (assemblaComponenti || assemblaLamiere) {
        const std::vector<infoPannelliSezione>& casing = offer.Casing().m_moduli;
        for (int k = first; k < end && k < static_cast<int>(casing.size()); ++k) {
            double offset = 0;
            for (CBaseSect* section : casing[k].sezioni) {
                section->Export3D(*this, k, offset);
                offset += section->GetLength();
                if (section->Is(SectionType::Junction))
                    offset = 0;
            }
        }
    }
    // The air runs backwards through such a module: its walls, doors and contents stand as the production drawing
    // turns them over, in the order that the air meets them.
    for (int k = first; k < end; ++k)
        if (drawing::TurnsSectionsOver(offer, k))
            TurnOverAlong(k + 1);
    PrepareSession(false, false);
    return 0;
}

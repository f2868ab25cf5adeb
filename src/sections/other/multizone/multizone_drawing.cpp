// The multizone in the production drawing: the dampers of its two decks and its two coils.

#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "sections/other/multizone/multizone.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr int kFurtherPart = 1;

} // namespace

int CMultizonaSect::HotDamperPart()
{
    return IsInOneBlock() ? 0 : kFurtherPart;
}

double CMultizonaSect::HotDamperLevel()
{
    // With the cold deck in one block, the hot deck opens above the cold deck's row.
    return IsInOneBlock() ? Offer().GetAltOmega(kWholeUnit) + Offer().GetOmega() : 0;
}

void CMultizonaSect::AddCadDampers(infoPannelliSezione& module)
{
    const int k = module.tipoModulo;
    const double p = Offer().GetProf();
    // A damper of the outlet end ends where the section's frame does; one inside the unit starts with the section.
    const double end = IsLast() ? module.lunghezza + GetLength() + 3 * p : module.lunghezza;
    // The hot deck's damper is drawn in the pass in which the casing lays its opening: with the cold deck when the
    // section is one block, in the further part when it is not.
    const bool hotDamperTurn = k == HotDamperPart();

    if (k == 0) {
        m_drawingReach.inlet = 0;
        m_drawingReach.outlet = 0;
    }
    m_drawingReach.top = 0;
    for (CSerrandeSect* damper : m_serrande.Outer())
        damper->SetPosition(GetPosition());

    if (hotDamperTurn) {
        CSerrandeSect& D1 = HotDamper();
        infoSerranda& record = D1.Damper();
        record.placed[0] = 0;
        record.placed[1] = end;
        record.placed[2] = record.posY.front() + p + HotDamperLevel();
        if (D1.PositionValue() == val::RecoveryDamperOnEnd) {
            AddCadSerrandaFrontale(module, D1, record.placed[0], record.internal, -1);
        } else {
            record.placed[2] = 0;
            AddCadSerrandaOrizzontale(module, D1, record.placed[0] + p, record.internal, -1, -1);
        }
    }

    // The dimensions need no placing of the dampers along x here: that would fill only a copy of their rectangles.
    if (k != 0)
        return;
    CSerrandeSect& D3 = ColdDamper();
    infoSerranda& record = D3.Damper();
    record.placed[0] = 0;
    record.placed[1] = end;
    record.placed[2] = record.posY.front() + p;
    record.placed[3] = record.placed[2] + record.height;
    switch (D3.PositionValue()) {
    case val::RecoveryDamperOnEnd: AddCadSerrandaFrontale(module, D3, record.placed[0], record.internal, -1); break;
    case val::RecoveryDamperOnSide: {
        double x = record.placed[0] + p;
        if (record.internal && record.horizontal == DamperAcross::Far)
            x += GetLenFlangia();
        AddCadSerrande(module, D3, x, record.internal, 0);
        break;
    }
    default:
        record.placed[2] = 0;
        AddCadSerrandaOrizzontale(module, D3, record.placed[0] + p, record.internal, -1, -1);
        break;
    }
}

void CMultizonaSect::DrawProduction(infoPannelliSezione& module)
{
    const int k = module.tipoModulo;
    double kept = 0;
    if (k != 0) {
        kept = m_drawingReach.top;
    } else {
        m_drawingReach.inlet = 0;
        m_drawingReach.outlet = 0;
    }
    if (k == kFurtherPart) {
        m_drawingReach.top = 0;
        AddCadDampers(module);
        m_drawingReach.top = std::max(m_drawingReach.top, kept);
        return;
    }
    if (k != 0)
        return;
    AddCadDampers(module);
    m_drawingReach.top = std::max(m_drawingReach.top, kept);
    m_battRiscaldamento.DrawProduction(module);
    const QScopedValueRollback start(module.lunghezza, module.lunghezza + m_battRiscaldamento.ALTBATT);
    m_battRaffreddamento.DrawProduction(module);
}

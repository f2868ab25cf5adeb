#pragma once

#include "model/offer/offer.h"
#include "model/sections/base_sect.h"

#include <QScopedValueRollback>

/// The two rows of a side-by-side unit are each reached from their own outer side. For its lifetime, the guard makes
/// one of the unit's side values name that side of a section; in any other unit it changes nothing.
class OuterSideGuard {
public:
    OuterSideGuard(int& side, const CBaseSect& section)
        : m_rollback(side, section.Offer().unit.FIANCO ? int(!section.IsOnTop()) : side)
    {
    }

private:
    QScopedValueRollback<int> m_rollback;
};

#include "model/offer/catalogue_gaps.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/texts.h"
#include "model/offer/offer.h"

#include <QSet>

namespace {

constexpr TextId kPriceCodeMissing{931639};

/// What the open unit's calculations have told.
struct ToldGaps {
    QSet<QString> texts;
};

} // namespace

void TellCatalogueGapOnce(const COffer& offer, const QString& text)
{
    // No offer is made a constant object: only this record of what the user has been told changes.
    QSet<QString>& told = const_cast<COffer&>(offer).UnitState<ToldGaps>().texts;
    if (told.contains(text))
        return;
    told.insert(text);
    ShowWarning(text);
}

void TellMissingPriceCode(const COffer& offer, const QString& code)
{
    TellCatalogueGapOnce(offer, Format(UiText(kPriceCodeMissing), code));
}

bool CatalogueGapTold(const COffer& offer)
{
    return !const_cast<COffer&>(offer).UnitState<ToldGaps>().texts.isEmpty();
}

/*
 * Carries out the form's commands on the user-defined section. Editing, resetting and pasting all
 * end in OnEdited, which puts the section in error; only a successful OnApply lifts that.
 */
#include "sections/other/custom_selection.h"

#include "core/messages.h"
#include "model/offer/offer.h"
#include "sections/other/custom_section.h"

namespace {

constexpr TextId kTooLong{133550};
constexpr TextId kNotApplied{909000};

} // namespace

CustomSelection::CustomSelection(CCustomSect& section) : SectionSelection(section), m_custom(section) {}

void CustomSelection::OnEdited()
{
    // While the error stands, the section's IsInitialized answers false, so typed data does not
    // count yet.
    m_custom.SetError(true);
    m_custom.SetMessageId(kNotApplied);
    Offer().MarkEdited();
    m_custom.RequestUnitRefresh();
}

bool CustomSelection::OnApply()
{
    Offer().MarkEdited();
    // A length equal to the longest module still fits.
    const bool fits = m_custom.m_length <= Offer().build.maxModuleLength;
    if (fits) {
        m_custom.SetError(false);
        m_custom.SetMessageId({});
        Offer().UpdateVentViewsPerLinea(m_custom.GetAirLine());
    } else {
        ShowWarning(UiText(kTooLong));
        // The length is discarded, and an error set by an earlier edit remains.
        m_custom.m_length = 0;
    }
    m_custom.RequestUnitRefresh();
    NotifyChanged();
    return fits;
}

void CustomSelection::OnReset()
{
    m_custom.m_name.clear();
    m_custom.m_prezzo = m_custom.m_peso = m_custom.m_dp = 0;
    m_custom.m_length = 0;
    m_custom.m_acc = {};
    OnEdited();
}

QString CustomSelection::CopyLines() const
{
    return QStringList(m_custom.m_acc.begin(), m_custom.m_acc.end()).join('\n');
}

void CustomSelection::PasteLines(const QString& text)
{
    const QStringList lines = text.split('\n');
    // Every line is overwritten: missing ones become empty, and those beyond the twelfth are
    // dropped.
    for (int i = 0; i < CCustomSect::kLineCount; ++i)
        m_custom.m_acc[i] = lines.value(i).trimmed().left(CCustomSect::kLongestText);
    OnEdited();
}

QString CustomSelection::CurrencySymbol() const
{
    return Offer().GetSiglaValutaPrezzi();
}

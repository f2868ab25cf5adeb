/*
 * Lets internal users fix a section's length by hand. The check box and the number both write
 * through FixLength, which caps the value, resets the price and asks for a refresh of the unit.
 * LENCUSTOM holds the state for both: -1 means that the length is not fixed.
 */
#include "ui/controls/advanced_option_view.h"

#include "core/config.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "ui/controls/layouts.h"

namespace {

constexpr TextId kUseCustomLength{922530};
constexpr TextId kLength{922531};

void FixLength(CBaseSect& section, int length)
{
    const int longest = section.Offer().build.maxModuleLength;
    // With a limit of 2000, a length of 2500 is stored as 2000. A limit of 0 or less caps nothing,
    // and -1 passes through unchanged, so the length can be released.
    section.LENCUSTOM = longest > 0 ? std::min(length, longest) : length;
    section.Offer().ResetPrice();
    section.RequestUnitRefresh();
}

} // namespace

CAdvancedOptionView::CAdvancedOptionView(CBaseSect& section) : CAdvancedOptionView(section, NoContent{})
{
    SetContent(VBox({HBox({MakeLengthForm(), kStretch}), kStretch}));
}

CAdvancedOptionView::CAdvancedOptionView(CBaseSect& section, NoContent) : CBaseView(section)
{
    setObjectName("advancedOptions");
}

bool CAdvancedOptionView::IsOfferedFor(const CBaseSect& section)
{
    return IsInternalUser() && GetConfigInt("SHOWADVOPTION") == 1 && !section.Is(SectionType::Junction);
}

Form& CAdvancedOptionView::MakeLengthForm()
{
    constexpr double kLongest = 99999;
    CBaseSect& section = Section();
    const auto isFixed = [&section] { return section.LENCUSTOM != -1; };
    // Ticking the box freezes the length the section has at that moment, rounded to whole
    // millimetres.
    const Field<bool> fixed{isFixed,
                            [&section](bool on) { FixLength(section, on ? qRound(1.0 * section.GetLength()) : -1); }};
    const Field<double> length{
        [&section, isFixed] { return 1.0 * (isFixed() ? section.LENCUSTOM : section.GetLength()); },
        [&section](double mm) { FixLength(section, qRound(mm)); }};
    Form& form = *new Form(m_binder);
    form.Check("useCustomLength", kUseCustomLength, fixed);
    // The lower limit of 1 keeps a typed number from being taken for the -1 marker.
    form.Number("customLength", kLength, length, "mm").Range(1, kLongest).EnabledIf(isFixed);
    m_binder.Show(&form).VisibleIf(IsInternalUser);
    return form;
}

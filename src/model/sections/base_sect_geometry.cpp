// A section's length, height and clearances, and the sizes of its drain tray and droplet separator.

#include "model/sections/base_sect.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/length_reuse.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_tables.h"

#include <algorithm>

namespace {

// Works out a section's measures from its layout, its type's formulas and the unit. GetLength
// takes the production length, else the custom one, else the result of ComputeLength, and keeps
// the last two in m_length. GetEffectiveLength reads that field without computing, so GetLength
// has to run first. The tray, the panel area and the drain holes build on these values.
constexpr int kDefaultLengthStep = 10;
// Used when the configuration gives -1 for the diameter.
constexpr double kDefaultDrainDiameter = 33;
constexpr double kDrainHolePitch = 500;
constexpr double kTrayEdges = 95; // of the unit's width, without holes

} // namespace

int CBaseSect::GetCatalogueLength() const
{
    const int length = Layout().catalogueLength;
    // Both 0 and -1 in the layout mean that no length is set, and the type's own length applies.
    return length != 0 && length != -1 ? length : TypeInfo().LEN;
}

// Evaluates the length formulas of the given type, or of the section's own, always with this
// section's variables. A negative result is a length to be met exactly, which GetLength turns
// positive.
int CBaseSect::ComputeLength(std::optional<SectionType> type, std::optional<int> start)
{
    const SectionType formulasOf = type.value_or(m_type);
    const std::vector<LengthFormula>& rows = LengthFormulas(formulasOf);
    const int fallback = start.value_or(GetCatalogueLength());
    // Holds references to the local variables, so it may be run only until ComputeLength returns.
    const auto compute = [&] {
        for (const LengthFormula& row : rows) {
            // The first row that applies wins, so the order of the rows matters and a row without
            // condition hides those after it. A condition that fails to evaluate gives 0 and its
            // row is passed over.
            if (row.condition.isEmpty() || EvalFormula(row.condition) != 0)
                return LunghezzaIntera(EvalFormula(row.formula));
        }
        return fallback;
    };
    LengthReuse* reuse = m_offer.Casing().lengthReuse;
    // Without rows the result is just the fallback, which is not worth reusing.
    return reuse && !rows.empty() ? reuse->Evaluate(*this, formulasOf, fallback, compute) : compute();
}

int CBaseSect::RoundLengthUp(double length)
{
    // A step of 0 or less is replaced, which also keeps the division below from dividing by zero.
    const int setting = WholePart(GetParameter(QStringLiteral("STEPLEN")));
    const int step = setting > 0 ? setting : kDefaultLengthStep;
    // Integer division drops the remainder: with step 10, 1234 becomes 1243 / 10 * 10 = 1240, and
    // 1240 stays 1240.
    return (LunghezzaIntera(length) + step - 1) / step * step;
}

int CBaseSect::GetLength()
{
    if (!m_initialised)
        return -1;
    // Returned without touching m_length, which keeps the length from before the production
    // changes.
    if (m_offer.modes.productionChanges && Layout().productionLength > 0)
        return LunghezzaIntera(Layout().productionLength);

    // -1 means that no custom length is set. A custom length is taken as it stands, without extra
    // length or rounding.
    if (LENCUSTOM != -1) {
        m_length = LENCUSTOM;
    } else if (const int length = ComputeLength(); length < 0) {
        // With an extra length of 20, a result of -605 gives exactly 625. A result of 605 would go
        // through AdjustLength and, if unchanged there, be rounded up to 630 at step 10.
        m_length = -length + Layout().extraLength; // a length that must be met exactly
    } else {
        m_length = RoundLengthUp(AdjustLength(length + Layout().extraLength));
    }
    return m_length;
}

int CBaseSect::GetHeight()
{
    const bool edited = m_offer.modes.productionChanges && Layout().productionHeight > 0;
    m_height = WholePart(edited ? Layout().productionHeight : m_offer.GetAltEsterna(m_position));
    return m_height;
}

// With production changes on, this can be 0 where no production length is set, while GetLength
// falls back to the other lengths.
double CBaseSect::GetEffectiveLength() const
{
    return m_offer.modes.productionChanges ? Layout().productionLength : m_length;
}

int CBaseSect::GetLenPortinaStd() const
{
    // Each neighbour that is no junction adds one omega: 400 with an omega of 30 and two such
    // neighbours gives 460. A missing neighbour adds nothing.
    int length = m_offer.build.LENPORTA1;
    for (const CBaseSect* neighbour : {Prev(), Next()}) {
        if (neighbour && !neighbour->Is(SectionType::Junction))
            length += m_offer.GetOmega();
    }
    return length;
}

std::optional<double> CBaseSect::GetSideOffset(ClearanceSide side) const
{
    return Layout().fixedClearance[static_cast<size_t>(side)];
}

int CBaseSect::GetLowerClearance()
{
    return WholePart(GetSideOffset(ClearanceSide::Lower).value_or(0));
}

int CBaseSect::GetUpperClearance()
{
    return WholePart(GetSideOffset(ClearanceSide::Upper).value_or(0));
}

double CBaseSect::GetBaseOmega()
{
    return m_initialised ? m_offer.GetBaseOmega(kWholeUnit) : 0;
}

double CBaseSect::GetAltOmega(CBaseSect*)
{
    return m_offer.GetAltOmega(m_position);
}

double CBaseSect::GetDeltaXEsecutivo() const
{
    return m_offer.modes.productionChanges ? Layout().DELTAXESECUTIVO : 0;
}

double CBaseSect::GetDeltaYEsecutivo() const
{
    return m_offer.modes.productionChanges ? Layout().DELTAYESECUTIVO : 0;
}

void CBaseSect::ResetManualLayout()
{
    Door().automatic = true;
    Layout().manualShift = 0;
}

Monoblocco CBaseSect::GetMonoblocco()
{
    return m_offer.IsMonoblock() ? Monoblocco::WholeUnit : Monoblocco::OneBlock;
}

double CBaseSect::GetMaxLenModulo()
{
    return m_offer.build.maxModuleLength;
}

double CBaseSect::GetMaxProfMacchina()
{
    return GetConfigValue("MAXPROFMACCHINA");
}

bool CBaseSect::HasWallOnFace(int wall, const infoPannelliSezione& module)
{
    // The range is tested before the array is read. A number that names no wall counts as a wall
    // that is there.
    return wall < 0 || wall >= wall::Count || module.pareteAttiva[wall];
}

double CBaseSect::GetPanelGap()
{
    return COffer::kSheetGap;
}

double CBaseSect::GetPanelArea()
{
    // The dampers and filters inside a section have no casing of their own.
    if (m_owner && !GetMultiSection())
        return 0;
    const double girth = 2 * (m_offer.GetBaseEsterna(m_position) + GetHeight());
    // A base of 1000, a height of 800 and a length of 500 give 3600 * 500 / 1e6 = 1.8. The lower
    // limit of 0 catches the -1 of a section not yet initialised.
    return girth * std::max(GetLength(), 0) / 1e6;
}

double CBaseSect::GetAltBac()
{
    return GetConfigValue("ALTBACINELLA");
}

double CBaseSect::GetPosXBac()
{
    return Layout().trayPosition;
}

// Measured from the start of the section. Where a ring joins the modules the tray stops short of
// it: a full tray in a length of 600 with an omega of 30 and rings at both ends runs from 30 to
// 570.
Stretch CBaseSect::TrayStretch()
{
    const double from = GetPosXBac(), omega = m_offer.GetOmega();
    Stretch tray{from, from + (GetLenBac() > 0 ? GetLenBac() : GetLength())};
    if (GetModuleJoin(SectionEnd::Start) == ModuleJoin::Ring)
        tray.from = std::max(tray.from, omega);
    if (GetModuleJoin(SectionEnd::End) == ModuleJoin::Ring)
        tray.to = std::min(tray.to, GetLength() - omega);
    return tray;
}

double CBaseSect::GetDrainPosY()
{
    const double fixed = GetParameter("POSYSCARICOBACINELLA");
    // 0 is a valid position; only -1 or less selects the middle of the tray's height.
    return fixed > -1 ? fixed : GetAltBac() / 2;
}

double CBaseSect::GetDiametroScaricoStd()
{
    const double diameter = GetConfigValue("DIAMETROSCARICO");
    return diameter == -1 ? kDefaultDrainDiameter : diameter;
}

int CBaseSect::GetNForiVasca()
{
    // A base of 1595 gives (1595 - 95) / 500 = 3 holes. A narrow unit still gets one.
    return std::max(1, WholePart((GetVariable("BASE") - kTrayEdges) / kDrainHolePitch));
}

double CBaseSect::GetSepWidth()
{
    return m_offer.GetBase(m_position);
}

double CBaseSect::GetSepHeight()
{
    return m_offer.GetAlt(m_position);
}

double CBaseSect::GetSepOffsetX()
{
    // Half the difference centres the separator. With the width returned above the result is 0.
    return (m_offer.GetBase(m_position) - GetSepWidth()) / 2;
}

double CBaseSect::GetSepOffsetY()
{
    return (m_offer.GetAlt(m_position) - GetSepHeight()) / 2;
}

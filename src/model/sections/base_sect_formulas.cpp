// The formula variables of every section, and the evaluation of its formulas.

#include "model/sections/base_sect.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/casing/casing_state.h"
#include "model/casing/sheet_metal.h"
#include "model/casing/sheet_part.h"
#include "model/casing/sheet_parts_reuse.h"
#include "model/offer/offer.h"
#include "model/pricing/production_times.h"
#include "model/sections/accessory_list.h"
#include "model/sections/damper.h"
#include "model/sections/formula_parser.h"
#include "model/sections/length_reuse.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_layout.h"
#include "model/sections/variable_table.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Turns the names in a section's formulas into numbers and evaluates the result. GetVariable asks
// the variable table, then the accessory names, then the sheet-metal names, and last the unit.
// EvalFormula puts in prices first and names second, then hands the text to the parser. A name can
// lead back into other formulas, as LENSEZ does through GetLength. A formula that fails counts as
// 0 and marks the prices as incomplete.
constexpr TextId kFormulaNotValid{901000};
// Divides the damper's height into blades for NPALE_SERR_COMM: a height of 600 gives 6.
constexpr double kBladePitch = 100;

/// A size of the unit where the section stands.
template <auto Size>
double AtSection(CBaseSect& section)
{
    // The getter is a template argument, so each size becomes a plain function that the table can
    // hold. The section's position picks the value, since the sizes are asked for by position.
    return (section.Offer().*Size)(section.GetPosition());
}

/// The room for a sheet between the panels.
template <auto Size>
double SheetRoom(CBaseSect& section)
{
    // The gap is taken off twice, once for each side of the sheet.
    return AtSection<Size>(section) - 2 * COffer::kSheetGap;
}

double BendAllowance(CBaseSect& section)
{
    return casing::GetPGLamiera(section.Offer(), sheet_code::InnerParts, sheet_code::InnerParts);
}

// A missing neighbour gives -1, so that SEZPREC and SEZSUCC still have a value at the ends of the
// unit.
double TypeOf(const CBaseSect* section)
{
    return section ? Code(section->GetSectType()) : -1;
}

// Gives a name a value of its own in the table. Without such an entry GetVariable would go on
// searching and end by asking the unit.
double Zero(CBaseSect&)
{
    return 0;
}

// The entries hold no section: each reads from the one passed to Find, so one table serves them
// all. POSXSERR, POSYSERR, DIMXSERR and DIMYSERR take the first element of a damper list, which
// must not be empty when a formula names them.
const VariableTable<CBaseSect>& Variables()
{
    using S = CBaseSect;
    // Built once, at the first call, and then shared.
    static const VariableTable<S> table{
        // The section and its place
        {"IDSEZIONE", [](S& s) { return TypeOf(&s); }},
        {"SEZPREC", [](S& s) { return TypeOf(s.PrevSkippingJunction()); }},
        {"SEZSUCC", [](S& s) { return TypeOf(s.NextSkippingJunction()); }},
        {"POSIZIONE", &S::GetPosition},
        {"ACCTYPE", &S::IDACCHRH},
        {"ONTOP", &S::IsOnTop},
        {"ISRIPRESA", &S::m_returnLine},
        {"ISINMULTI", [](S& s) { return s.GetMultiSection() != nullptr; }},
        {"ISFIRST", &S::IsFirst},
        {"ISLAST", &S::IsLast},
        {"ISPRIMA", &S::IsPrima},
        {"ISULTIMA", &S::IsUltima},
        {"ISOMEGA", [](S& s) { return s.GetModuleJoin(SectionEnd::End) != ModuleJoin::None; }},
        {"MONOBLOCCO", [](S& s) { return static_cast<int>(s.GetMonoblocco()); }},
        {"IDPERDITE", &S::m_pressureDropId},

        // Sizes
        {"LENSEZ", &S::GetLength},
        {"LENCATALOGO", &S::GetCatalogueLength},
        {"ALTSEZ", &S::GetHeight},
        {"MQSEZ", &S::GetPanelArea},
        {"POSXSEZ", [](S& s) { return s.Layout().start; }},
        {"BASE", AtSection<&COffer::GetBase>},
        {"ALT", AtSection<&COffer::GetAlt>},
        {"BASEINT", AtSection<&COffer::GetBaseInt>},
        {"ALTINT", AtSection<&COffer::GetAltInt>},
        {"BASE1", AtSection<&COffer::GetBase1>},
        {"ALT1", AtSection<&COffer::GetAlt1>},
        {"BASEOMEGA", AtSection<&COffer::GetBaseOmega>},
        {"ALTOMEGA", AtSection<&COffer::GetAltOmega>},
        {"BASEE", AtSection<&COffer::GetBaseEsterna>},
        {"ALTE", AtSection<&COffer::GetAltEsterna>},
        {"BASELAMINT", SheetRoom<&COffer::GetBaseInt>},
        {"ALTLAMINT", SheetRoom<&COffer::GetAltInt>},
        {"PORTATA", AtSection<&COffer::GetPortata>},
        {"VELARIA", AtSection<&COffer::GetVelAria>},
        {"PIEGA", BendAllowance},

        // The unit's values that only sections ask for
        {"OMEGA", [](S& s) { return s.Offer().GetOmega(); }},
        {"ALETTAOMEGA", [](S& s) { return s.Offer().GetAlettaOmega(); }},
        {"MATCARP", [](S& s) { return s.Offer().unit.Viteria; }},
        {"UNIT", [](S& s) { return s.Offer().unit.SERIEMAC; }},
        {"IDMAC", [](S& s) { return s.Offer().unit.IDMacchina; }},
        {"IDRIGA", [](S& s) { return s.Offer().unit.IDOfferRighe; }},
        {"LATOISPEZIONE", [](S& s) { return s.Offer().unit.latoispezione; }},
        {"LENPORTA1", [](S& s) { return s.Offer().build.LENPORTA1; }},

        // Door
        {"ISPEZIONE", [](S& s) { return s.HasInspectionDoor(); }},
        {"ALTISPEZIONE", &S::GetAltezzaIspezione},
        {"LENPORTA", [](S& s) { return s.Door().width; }},
        {"ALTPORTA", [](S& s) { return s.Door().height; }},

        // Drain tray and droplet separator
        {"VASCA", [](S& s) { return s.Offer().HasVasca(&s); }},
        {"TIPOBAC", [](S& s) { return s.Layout().trayType; }},
        {"LENBAC", [](S& s) { return s.TrayStretch().to - s.TrayStretch().from; }},
        {"ALTBAC", &S::GetAltBac},
        {"POSXBAC", [](S& s) { return s.Layout().start + s.TrayStretch().from; }},
        {"NFORIVASCA", &S::GetNForiVasca},
        {"DIAMSCARICO", &S::GetDrainDiameter},
        {"POSXSCARICO", [](S& s) { return s.GetDrainPosX(s.GetVariable("LENBAC")); }},
        {"POSYSCARICO", &S::GetDrainPosY},
        {"BASESEP", &S::GetSepWidth},
        {"ALTSEP", &S::GetSepHeight},
        {"PROFSEP", &S::GetSepDepth},
        {"NELEMCV", &S::GetNElemCV},
        {"ALTELEMCV", &S::GetAltElemCV},

        // Damper
        {"LSERR", [](S& s) { return s.Damper().width; }},
        {"HSERR", [](S& s) { return s.Damper().height; }},
        {"POSXSERR", [](S& s) { return s.Damper().posX.front(); }},
        {"POSYSERR", [](S& s) { return s.Damper().posY.front(); }},
        {"DIMXSERR", [](S& s) { return s.Damper().dimX.front(); }},
        {"DIMYSERR", [](S& s) { return s.Damper().dimY.front(); }},

        // The damper as a bought part. The classes that hold several choose among them by the current part.
        {"NSERR_COMM", [](S& s) { return std::max(s.Damper().count, 1); }},
        {"LSERR_COMM", [](S& s) { return s.Damper().width; }},
        {"HSERR_COMM", [](S& s) { return s.Damper().height; }},
        {"NPALE_SERR_COMM", [](S& s) { return WholePart(s.Damper().height / kBladePitch); }},
        {"AREA_SERR_COMM", [](S& s) { return s.Damper().Area(); }},
        {"SERR_COMM_MANUALE", Zero},
        {"SERR_INTERNA_COMM", Zero},
        {"LGIUNTO_COMM", Zero},
        {"HGIUNTO_COMM", Zero},
        {"NGIUNTO_COMM", Zero},
        {"NGRIGLIA_COMM", Zero},
    };
    return table;
}

/// "ACC166" is the chosen value of accessory 166, "VAL1_166" to "VAL3_166" are that value's numbers.
std::optional<double> AccessoryVariable(const CBaseSect& section, const QString& name)
{
    // Group 1 is filled only by the VAL form, group 2 by both. Letters may stand between ACC and
    // the number, but a name without digits at its end does not match.
    static const QRegularExpression pattern(R"(^(?:ACC\D*|VAL([123])_)(\d+)$)",
                                            QRegularExpression::CaseInsensitiveOption);
    // Most names are no accessory's, and need not be matched.
    if (!name.startsWith(u"ACC", Qt::CaseInsensitive) && !name.startsWith(u"VAL", Qt::CaseInsensitive))
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;

    const int accessory = match.captured(2).toInt();
    const CValAccessorioInfo& chosen = section.Accessories().Chosen(accessory);
    // An empty group 1 converts to 0, which leads to the default. So "VAL2_166" gives VAL2 of
    // accessory 166, and "ACC166" gives the chosen value itself.
    switch (match.captured(1).toInt()) {
    case 1: return chosen.VAL1;
    case 2: return chosen.VAL2;
    case 3: return chosen.VAL3;
    default: return section.GetValAccessorio(accessory);
    }
}

/// "LAM(TAMPHORZB;H)" is a dimension of an active sheet-metal part: L, H, LLAM, HLAM or its number. 0 without one.
std::optional<double> SheetPartVariable(const CBaseSect& section, const QString& name)
{
    // The last semicolon divides part from dimension, because the dimension may hold only word
    // characters: "LAM(A;B;H)" asks for H of the part "A;B".
    static const QRegularExpression pattern(R"(^LAM\((.+);(\w+)\)$)", QRegularExpression::CaseInsensitiveOption);
    if (!name.startsWith(u"LAM(", Qt::CaseInsensitive))
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;

    // Noted before the search, so that a formula which finds no part is recorded as having read
    // them too.
    casing::NotePartsRead(section.Offer().Casing());
    const auto& parts = section.SheetParts();
    // Inactive parts are passed over even when their text matches. If several active parts share
    // the text, the first one counts.
    const auto part = std::ranges::find_if(
        parts, [&](const CQuotaLamiera& p) { return p.attivo && EqualsNoCase(p.testo, match.captured(1)); });
    // A well-formed LAM name ends the search here with 0. An empty optional would send the name on
    // to the unit instead.
    if (part == parts.end())
        return 0;

    const QString dimension = match.captured(2).toUpper();
    if (dimension == "LLAM")
        return part->llam;
    if (dimension == "HLAM")
        return part->hlam;
    if (dimension == "L")
        return part->Dimension(part_dim::Length);
    // Formulas number the dimensions from 1 and Dimension counts from 0, so "LAM(X;3)" asks for
    // index 2.
    return part->Dimension(dimension == "H" ? part_dim::Height : dimension.toInt() - 1);
}

} // namespace

double CBaseSect::GetVariable(const QString& name)
{
    // The tests look at whether a value was found, not at its size, so a variable that is 0 also
    // ends the search. A name in the table hides the same name in the later sources.
    if (const auto value = Variables().Find(*this, name))
        return *value;
    if (const auto value = AccessoryVariable(*this, name))
        return *value;
    if (const auto value = SheetPartVariable(*this, name))
        return *value;
    return m_offer.GetFormulaVariable(name);
}

double CBaseSect::GetParameter(const QString& name)
{
    return GetConfigValue(name);
}

// Names stand between '@' and article codes between '?'. With a section length of 600,
// "@LENSEZ@*2" becomes 600*2 and gives 1200.
double CBaseSect::EvalFormula(const QString& formula)
{
    // A blank formula is a plain 0: it gives no warning and leaves the prices as they are.
    if (formula.trimmed().isEmpty())
        return 0;
    casing::NoteFormulaWithin(Offer().Casing());
    // Null when lengths are not being reused; the names are then read directly.
    LengthReuse* lengths = Offer().Casing().lengthReuse;
    if (lengths)
        lengths->NoteFormula(*this, formula);

    // "?CODE?" stands for the price of an article; the code may be a placeholder such as "@PRICEGSMM@".
    const auto priceOf = [this](const QString& code) {
        const QString resolved = ResolvePriceCode(code);
        // A plain code that resolves to no price code is looked up as it was written. One that
        // contains '@' keeps the resolved code, since its own text is a placeholder and no
        // article.
        return LookUpPrice(resolved == kNoPriceCode && !code.contains(u'@') ? code : resolved).price.ToDouble();
    };
    // Prices must come before names, because a price code can itself contain '@'. In the other
    // order the placeholder in "?@PRICEGSMM@?" would be read as a variable before its price could
    // be looked up.
    std::optional<QString> text = CFormulaParser::Substitute(formula, u'?', priceOf);
    if (text)
        text = CFormulaParser::Substitute(*text, u'@', [this, lengths](const QString& name) {
            // With reuse on, the read goes through ReadName, which is handed the lookup as a
            // function to call.
            return lengths ? lengths->ReadName(*this, name, [&] { return GetVariable(name); }) : GetVariable(name);
        });
    // An empty text means that a substitution failed, and the parser is then not called at all.
    if (const std::optional<double> value =
            text ? CFormulaParser::Evaluate(pricing::ExpandTimeTable(m_offer, *text)) : std::nullopt)
        return *value;

    if (lengths)
        lengths->NoteFailure(*this);
    // The caller cannot tell the 0 returned below from a computed one, so this flag is what keeps
    // the failure visible. It is set for every kind of formula, a length condition included.
    Prices().incomplete = true;
    // The text is still set when only the evaluation failed, which chooses the first message. The
    // second is for a price or a name that could not be put in.
    ShowWarning(Format(text ? UiText(kFormulaNotValid) : "Error evaluating variable in formula %s", formula),
                GetSectionName());
    return 0;
}

double CBaseSect::EvalCell(const QString& text)
{
    // The '=' must be the very first character, as the text is trimmed only for the number. The
    // formula is passed on with its '='.
    return text.startsWith(u'=') ? EvalFormula(text) : WholePart(LeadingNumber(text.trimmed()));
}

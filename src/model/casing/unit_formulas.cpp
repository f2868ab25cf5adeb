/*
 * Turns a formula text into a number for the unit or for one of its sections. EvaluateFormula
 * replaces the marked names by values, expands the time table and leaves the arithmetic to the
 * parser. Without a section, plain names are looked up by GetFormulaVariable, which searches a
 * fixed sequence of tables. The tables hold getters and not values, so a formula sees what the
 * offer, its casing state and the settings contain at the moment of the call; tray sizes, hours
 * and totals have to be computed before a formula uses them.
 */
#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/item_at.h"
#include "model/casing/item_variables.h"
#include "model/casing/roof_price.h"
#include "model/casing/roof_sheets.h"
#include "model/casing/sheet_metal.h"
#include "model/casing/sheet_parts_reuse.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/pricing/production_times.h"
#include "model/sections/base_sect.h"
#include "model/sections/formula_parser.h"
#include "model/sections/variable_table.h"

#include <algorithm>

namespace {

using Variables = VariableTable<COffer>;

constexpr TextId kCannotCalculate{61000};
// Stands in for names that no table knows. A formula cannot tell it from a variable whose real
// value is -1.
constexpr double kUnknownVariable = -1;

// The getter keeps the pointer and not a copy of the text, so the name must live as long as the
// static tables, as a string literal does. The setting itself is read anew at each evaluation.
Variables::Getter Setting(const char* name)
{
    return [name](COffer&) { return GetConfigValue(name); };
}

Variables::Getter Thickness(int sheetCode)
{
    return [sheetCode](COffer& o) { return casing::ResolveThickness(o, sheetCode); };
}

// Taking a pointer to member lets one template serve columns of different types, as long as they
// convert to the getter's result.
template <class Value>
Variables::Getter Stored(Value UnitRow::*column)
{
    return [column](COffer& o) { return o.unit.*column; };
}

/// The tube rows of the unit's first or second coil on the supply line.
double CoilRows(COffer& offer, int ordinal)
{
    // The ordinal is tested last and so falls only at coils on the supply line: with 1, the first
    // such coil lowers it to 0 and the second one returns its rows. A negative row count is raised
    // to 0, which is also the result when there is no such coil.
    for (CBaseSect* section : offer.Sections(true))
        if (COffer::IsBatteria(section) && section->GetAirLine() == AirLine::Supply && ordinal-- == 0)
            return std::max(section->GetVariable("RANGHI"), 0.0);
    return 0;
}

bool IsMainCoilCooling(COffer& offer)
{
    const std::vector<CBaseSect*> sections = offer.Sections(true);
    // The first coil in the list decides, whatever its air line; a unit without coils gives false.
    const auto coil = std::ranges::find_if(sections, [](CBaseSect* s) { return COffer::IsBatteria(s); });
    return coil != sections.end() && COffer::IsBatteriaFredda(*coil);
}

/// A water coil has a flow and a return pipe: a "two-pipe" or a "four-pipe" unit.
int PipeCount(COffer& offer)
{
    const bool cold = offer.FindSection(SectionType::ColdWaterCoil);
    const bool hot = offer.FindSection(SectionType::HotWaterCoil);
    // Each kind counts once, however many coils of it there are: cold and hot together give 4, one
    // of them 2, neither 0.
    return 2 * (cold + hot);
}

const Variables& LayoutVariables()
{
    // Built at the first call and then shared by all offers, so a getter must work on the offer it
    // is given and never capture one.
    static const Variables variables{
        {"IDAHU", Stored(&UnitRow::IDMacchina)},
        {"SERIEMAC", Stored(&UnitRow::SERIEMAC)},
        {"VERTICALE", Stored(&UnitRow::Verticale)},
        {"ISVERTICALE", Stored(&UnitRow::Verticale)},
        {"ISFIANCO", Stored(&UnitRow::FIANCO)},
        {"ISSEZIONEONTOP", [](COffer& o) { return o.layout.onTop; }},
        {"ISSOVRAPPOSTA", &COffer::IsStacked},
        {"MONOBLOCCO", &COffer::IsMonoblock},
        {"MONOGIUNZIONE", [](COffer& o) { return o.build.MONOGIUNZIONE; }},
        {"LATOATTACCHI", Stored(&UnitRow::latoattacchi)},
        {"POSMOTORE", Stored(&UnitRow::latoispezione)},
        {"VANOTECNICO", Stored(&UnitRow::VanoTecnico)},
        {"EUROVENT", Stored(&UnitRow::EUROVENT)},
        {"ISEUROVENT", Stored(&UnitRow::EUROVENT)},
        {"ISATEX", [](COffer& o) { return o.build.atex; }},
        {"NTUBI", PipeCount},
        {"BATTPRINCFREDDA", IsMainCoilCooling},
        {"RANGHIPRINC", [](COffer& o) { return CoilRows(o, 0); }},
        {"RANGHISEC", [](COffer& o) { return CoilRows(o, 1); }},
        {"TOTORE", [](COffer& o) { return o.Casing().productionHours; }},
        {"MOLTSECTIONPRICE", Setting("MOLTSECTIONPRICE")},
        {"PREZZOSEPGOCCEBATT", Setting("PREZZOSEPGOCCEBATT")},
        {"VISTACAD", [](COffer& o) { return o.modes.production; }},
    };
    return variables;
}

const Variables& SizeVariables()
{
    // BASE and BASEINT are two names for one value, as are ALT and ALTINT; a change to one getter
    // has to be made to its twin as well.
    static const Variables variables{
        {"BASE", [](COffer& o) { return o.GetBaseInt(kWholeUnit); }},
        {"BASEINT", [](COffer& o) { return o.GetBaseInt(kWholeUnit); }},
        {"ALT", [](COffer& o) { return o.GetAltInt(kWholeUnit); }},
        {"ALTINT", [](COffer& o) { return o.GetAltInt(kWholeUnit); }},
        {"BASEE", [](COffer& o) { return o.GetBaseEsterna(kWholeUnit); }},
        {"ALTE", [](COffer& o) { return o.GetAltEsterna(kWholeUnit); }},
        {"BASEETOT", [](COffer& o) { return o.unit.FIANCO ? o.GetBaseEsternaTot() : o.GetBaseEsterna(kWholeUnit); }},
        {"BASETOT", [](COffer& o) { return o.GetBaseEsternaTot() - o.GetSpessPannPos(); }},
        {"BASEINTLAM", [](COffer& o) { return o.GetBaseEsterna(kWholeUnit) - 2 * o.GetPannLam(); }},
        {"ALTINTLAM", [](COffer& o) { return o.GetAltEsterna(kWholeUnit) - 2 * o.GetPannLam(); }},
        {"BASEOMEGA", [](COffer& o) { return o.GetBaseOmega(kWholeUnit); }},
        {"BASEOMEGAVANO", &COffer::GetBaseVanoTecnico},
        {"AHUHEIGHT", Stored(&UnitRow::AltezzaMacchina)},
        {"EXTRAY", Stored(&UnitRow::EXTRAYRIPRESA)},
        {"ALTMONOBLOCCO", [](COffer& o) { return o.build.ALTMONOBLOCCO; }},
        {"MAXALT3SERRANDE", [](COffer& o) { return o.build.ALTMONOBLOCCO3SERRANDE; }},
        {"LENPANNMAX", [](COffer& o) { return o.build.maxPanelLength; }},
        {"ALTPANNMAX", [](COffer& o) { return o.build.maxPanelHeight; }},
        {"MAXLENLAMIERA", Setting("MAXLENLAMIERA")},
        {"MAXALTLAMIERA", Setting("MAXALTLAMIERA")},
        {"CASSA", [](COffer& o) { return o.build.CASSASERRANDA; }},
    };
    return variables;
}

double RoofThickness(COffer& offer)
{
    // The roof is checked first, so that a unit without one gives 0 and no thickness is looked up
    // for it.
    return casing::HasRoof(offer) ? casing::GetSpessoreTetto(offer) : 0;
}

const Variables& ConstructionVariables()
{
    static const Variables variables{
        {"SERIEPROF", Stored(&UnitRow::Serie)},
        {"TIPOST", [](COffer& o) { return o.build.TIPOST; }},
        {"PROF", &COffer::GetProf},
        {"LENMOD", [](COffer& o) { return o.GetProf() == 40 ? 660 : 640; }},
        {"IDPANN", Stored(&UnitRow::SpessorePannelli)},
        {"PANN", [](COffer& o) { return o.build.wallThickness; }},
        {"PANNLAM", &COffer::GetPannLam},
        {"RITIROTOTPANN", [](COffer& o) { return o.Casing().m_riduzioniPannello.general.x; }},
        {"MATPANEST_OFFER", Stored(&UnitRow::MatEsterno)},
        {"MATPANINT_OFFER", Stored(&UnitRow::MatInterno)},
        {"MQPANN", [](COffer& o) { return o.totals.area; }},
        {"SPESLAMPACCO", Thickness(sheet_code::InnerParts)},
        {"TETTO", Stored(&UnitRow::Costruzione)},
        {"MATLAMTETTO", Stored(&UnitRow::Costruzione)},
        {"SPESSLAMTETTO", RoofThickness},
    };
    return variables;
}

/// Whole sheets fill a tray that is an exact multiple of the largest sheet: no spare piece is cut.
int PieceCount(int size, int largest)
{
    // A limit of 0 or less means no limit, hence one piece. With a limit of 2000, a size of 4000
    // takes 2 pieces and 4001 takes 3.
    return largest > 0 ? PiecesToCover(size, largest) : 1;
}

int TrayCount(COffer& offer)
{
    constexpr int kRim = 40;
    const CasingState& state = offer.Casing();
    // The pieces form a grid, so 2 in depth and 3 in length make 6.
    return PieceCount(state.trayDepth, offer.build.maxTrayDepth) *
           PieceCount(state.trayLength - kRim, offer.build.maxTrayLength);
}

const Variables& TrayVariables()
{
    // The size of one piece, by integer division: 5000 with a largest sheet of 2000 takes 3 pieces
    // of 1666, and the remainder is dropped. The getters capture this helper by value because the
    // static table outlives the call that builds it.
    const auto piece = [](int size, int largest) { return size / PieceCount(size, largest); };
    static const Variables variables{
        {"MATBAC", Stored(&UnitRow::matBacinella)},
        {"VASCAINOX", [](COffer& o) { return IsOneOf(o.unit.matBacinella, 3, 6); }},
        {"SPESSMATBAC", [](COffer& o) { return casing::GetSpessoreLamiera(o, sheet_code::DrainTray, false); }},
        {"ALTBAC", Setting("ALTBACINELLA")},
        {"ALTBACINELLA", Setting("ALTBACINELLA")},
        {"LENBAC", [piece](COffer& o) { return piece(o.Casing().trayLength, o.build.maxTrayLength); }},
        {"PROFBAC", [piece](COffer& o) { return piece(o.Casing().trayDepth, o.build.maxTrayDepth); }},
        {"NUMBAC", TrayCount},
    };
    return variables;
}

template <class Value>
Variables::Getter OfBaseFrame(Value catalogue::BaseFrame::*field)
{
    // The frame is looked up at each call, and a unit without one in the catalogue gives 0 for the
    // field. The explicit return type lets fields of different types share this lambda.
    return [field](COffer& o) -> double {
        const catalogue::BaseFrame* frame = catalogue::FindBaseFrame(o.unit.Basamento);
        return frame ? frame->*field : 0;
    };
}

/// The cross members lie between the flanges of the outer channels.
double CrossMemberHeight(COffer& offer)
{
    // A height of 120 with a thickness of 3 leaves 114. The lower bound keeps a very low frame
    // from giving a negative height.
    return std::max(offer.GetAltezzaBasamento() - 2 * OfBaseFrame(&catalogue::BaseFrame::thickness)(offer), 0.0);
}

const Variables& BaseFrameVariables()
{
    // A lifting hole at mid height of the web, and a column of bolt holes where two pieces meet.
    constexpr double kLiftingHole = 50;
    constexpr double kBoltMargin = 25;
    // At a height of 120 the lifting hole sits at 60 with its full 50, and the bolt holes run from
    // 25 over a span of 70 to 95. At 80 the hole shrinks to 40, since it may take no more than
    // half the height.
    const auto midHeight = [](COffer& o) { return o.GetAltezzaBasamento() / 2.0; };
    // At a height of 50 or less the span is 0, so the column of holes starts and ends at the same
    // margin.
    const auto boltSpan = [](COffer& o) { return std::max(o.GetAltezzaBasamento() - 2 * kBoltMargin, 0.0); };
    static const Variables variables{
        {"TIPOBAS", Stored(&UnitRow::Basamento)},
        {"TIPOBASAMENTOPROFLAM", OfBaseFrame(&catalogue::BaseFrame::kind)},
        {"ALTBAS", &COffer::GetAltezzaBasamento},
        {"LARGBAS", OfBaseFrame(&catalogue::BaseFrame::flange)},
        {"SPESLAMBAS", OfBaseFrame(&catalogue::BaseFrame::thickness)},
        {"SPESSBAS", OfBaseFrame(&catalogue::BaseFrame::thickness)},
        {"ALTRINFBAS", CrossMemberHeight},
        {"ALTPIASTRA", CrossMemberHeight},
        {"LENMAXBASAMENTO", casing::GetMaxLenLamiera},
        {"DIAMFOROGRANDE", [=](COffer& o) { return std::min(kLiftingHole, midHeight(o)); }},
        {"YFOROGRANDE", midHeight},
        {"YFOROGRANDEDWG", midHeight},
        {"YINIZIO", [](COffer&) { return kBoltMargin; }},
        {"PASSOY", boltSpan},
        {"YFINE", [=](COffer& o) { return kBoltMargin + boltSpan(o); }},
    };
    return variables;
}

/// HRHn is option n of a standard series, HRH0 the first. The panel height limit has its own name, ALTPANNMAX.
double NumberedVariable(const COffer& offer, int number)
{
    // An option that is not in the list gives 0, unlike an unknown name, which gives -1.
    const AccessoryFlag* option = ItemAt(offer.m_accessori, number);
    return option ? option->value : 0;
}

} // namespace

double COffer::GetFormulaVariable(const QString& name)
{
    // Names with this prefix, in upper or lower case, never reach the tables: HRH12 reads option
    // 12.
    if (name.startsWith(u"HRH", Qt::CaseInsensitive))
        return NumberedVariable(*this, WholePart(LeadingNumber(name.mid(3))));
    // The first table that knows the name wins, so a name added to an earlier table hides the same
    // name in a later one. The list holds functions, and a table is not asked for until those
    // before it have failed.
    for (const auto table : {SizeVariables, ConstructionVariables, casing::ItemVariables, LayoutVariables,
                             TrayVariables, BaseFrameVariables})
        if (const std::optional<double> value = table().Find(*this, name))
            return *value;
    return kUnknownVariable;
}

double COffer::EvaluateFormula(const QString& formula, CBaseSect* section)
{
    // A blank formula is a valid 0 and shows no message, unlike one that fails.
    if (formula.trimmed().isEmpty())
        return 0;

    // With a section, the fallback lookup asks that section; without one, it asks the unit's
    // tables.
    std::optional<QString> text = CFormulaParser::Substitute(formula, '@', [&](const QString& name) {
        return casing::ReadName(Casing(), section, name,
                                [&] { return section ? section->GetVariable(name) : GetFormulaVariable(name); });
    });
    // Works on the result of the first pass. Names marked with '?' are not looked up at all but
    // take the value -1.
    if (text)
        text = CFormulaParser::Substitute(*text, '?', [](const QString&) { return kUnknownVariable; });
    // Either pass may have failed. The message quotes the formula as it was passed in, not the
    // partly replaced text.
    if (!text) {
        ShowError(Format("Error evaluating variable in formula %s", formula));
        return kFormulaError;
    }

    // The time table is expanded after both passes, so it meets values where the marked names
    // stood.
    const std::optional<double> value = CFormulaParser::Evaluate(pricing::ExpandTimeTable(*this, *text));
    if (!value)
        ShowError(UiText(kCannotCalculate) + ": " + formula);
    return value.value_or(kFormulaError);
}

QString COffer::ResolvePriceCode(const QString&)
{
    // Only sections have price codes that depend on their state.
    return QStringLiteral("-1");
}

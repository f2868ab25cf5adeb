#include "model/casing/casing_state.h"
#include "model/casing/compartment.h"
#include "model/casing/modules.h"
#include "model/casing/side_guard.h"
#include "model/casing/split_rules.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_layout.h"

#include <algorithm>
#include <span>

namespace casing {
namespace {

constexpr int kPartsPerSection = 4;

/// The module that is being filled on one of the unit's two lines.
struct OpenModule {
    /// The module itself, then the further parts of a section that is shipped in parts.
    std::array<infoPannelliSezione, kPartsPerSection> records;
    double start = 0;
    double length = 0;
    double height = 0;
    double width = 0;
    double weight = 0;
    /// Of the junctions met on the line since the module opened, which ship with it: the one that closes it, and any
    /// that closed nothing, standing first on the line or right after a module that ended by itself.
    double junctions = 0;
    double sectionArea = 0;

    /// Begins the next module. It is never narrower than this one.
    void Restart() { *this = {.start = start, .width = width}; }
};

/// One run along the chain of sections, which lets them build their walls and cuts the chain into modules.
/// The sections of the two lines alternate in the chain, so each line has a module open at any time.
class ModuleSplit : SplitRules {
public:
    explicit ModuleSplit(COffer& unit);
    bool Run();

private:
    OpenModule& LineOf(const CBaseSect& section) { return section.IsOnTop() ? m_upper : m_lower; }
    int LastIndex() const { return int(m_modules.size()) - 1; }

    void Build(CBaseSect& section);
    bool HasBuiltParts(const CBaseSect& section);
    void NoteChamber();
    void Close(CBaseSect& last);
    void ClosePart(CBaseSect& last, int part);
    double StartOf(CBaseSect& last, int part);
    void AdjustVerticalReturn(CBaseSect& last, int part);
    void AdjustHorizontalReturn(CBaseSect& last, int part);
    void TakeChamber(infoPannelliSezione& record);
    double UpperLineOffset(const infoPannelliSezione& record) const;
    double MainLength(CBaseSect& last);
    void ChooseLine(CBaseSect& last, int part, double upperOffset);
    void ChooseLineOfPlates(CBaseSect& last, int part);
    void ChooseLineOfBox(CBaseSect& last, int part);
    void Append(infoPannelliSezione& record);
    bool NotesSecondPart(CBaseSect& split, const infoPannelliSezione& record) const;
    void Note(CBaseSect& split, int part);
    void Advance(CBaseSect& last);
    void CloseRest(OpenModule& line);
    void ShipLastJunctions(const OpenModule& line);

    std::vector<infoPannelliSezione>& m_modules;
    OpenModule m_lower;
    OpenModule m_upper;
    NotedModules m_noted;
    bool m_chamberWaits = false; ///< the upper line begins with a damper of no length, which the return section takes
};

ModuleSplit::ModuleSplit(COffer& unit) : SplitRules(unit), m_modules(unit.Casing().m_moduli)
{
    // A vertical unit is entered at the far end of its upper row, and counted backwards from there.
    if (vertical && returnSection)
        m_lower.start = frame + returnSection->GetLength() + offer.CalcolaLunghezzaLinea(UnitRowLevel::Upper);
}

bool ModuleSplit::Run()
{
    for (CBaseSect* section : offer.Sections()) {
        section->Layout().placed = true;
        if (section->GetLength() < 0)
            return false;
        if (IsJunction(section))
            LineOf(*section).junctions += section->GetWeight();
        else
            Build(*section);
        if (!EndsModule(*section, LineOf(*section).length) && !HasBuiltParts(*section))
            continue;
        if (LineOf(*section).length > 0)
            Close(*section);
        else
            NoteChamber();
    }
    CloseRest(m_lower);
    CloseRest(m_upper);
    ArrangeModules(*this, m_noted);
    return true;
}

void ModuleSplit::Build(CBaseSect& section)
{
    OpenModule& line = LineOf(section);
    const OuterSideGuard inspection(offer.unit.latoispezione, section);
    const OuterSideGuard connections(offer.unit.latoattacchi, section);
    for (int part = 0; part < kPartsPerSection; ++part) {
        infoPannelliSezione& record = line.records[part];
        record.lunghezza = line.length;
        record.tipoModulo = part;
        record.sezioni.push_back(&section);
        record.superiore = section.IsOnTop() || (vertical && IsBeforeReturn(section));
        record.conRipresa = record.conRipresa || &section == returnSection;
        section.BuildWalls(record);
        section.AddOmegaProfile(record);
        // The sections draw into their modules when the drawing objects are made, after the split, so that the
        // modules come out the same in the production views as for the price.
        section.OnModuleBuilt(record, part);
    }
    line.weight += section.GetWeight();
    line.sectionArea += section.GetPanelArea();
    line.length += section.GetLength();
    line.height = std::max<double>(line.height, section.GetHeight());
    line.width = std::max(line.width, section.GetBaseOmega());
}

/// The section has built further parts, which the next one would discard if the module went on.
bool ModuleSplit::HasBuiltParts(const CBaseSect& section)
{
    const auto parts = std::span(LineOf(section).records).subspan(1);
    return (&section == returnSection || IsTurningPlenum(section)) && !IsJunction(section.Next()) &&
           std::ranges::any_of(parts, &infoPannelliSezione::inUso);
}

void ModuleSplit::NoteChamber()
{
    const std::vector<CBaseSect*>& held = m_upper.records[0].sezioni;
    if (held.size() != 1)
        return;
    const CBaseSect& chamber = *held.front();
    const SectionGroup& row = offer.layout.topBefore;
    if (chamber.Is(SectionType::OneWayMixingBox) && chamber.GetValAccessorio(acc::DamperPosition) == val::DamperOnEnd &&
        chamber.GetPosition() - 1 == row.first && row.last - row.first <= 1)
        m_chamberWaits = true;
}

void ModuleSplit::Close(CBaseSect& last)
{
    OpenModule& line = LineOf(last);
    for (int part = 0; part < kPartsPerSection; ++part) {
        if (part == 0 || line.records[part].inUso)
            ClosePart(last, part);
        else if (part + 1 < kPartsPerSection && !line.records[part + 1].inUso)
            break;
    }
    Advance(last);
    line.Restart();
    if (sideBySide && !last.IsOnTop())
        line.width = 0;
}

void ModuleSplit::ClosePart(CBaseSect& last, int part)
{
    OpenModule& line = LineOf(last);
    infoPannelliSezione& record = line.records[part];
    record.posX = StartOf(last, part);
    const double upperOffset = UpperLineOffset(record);
    if (!record.conRipresa || record.posY == 0)
        record.posY = last.IsOnTop() ? upperOffset : 0;

    ModuleMeasures measures{.height = line.height, .width = line.width};
    if (part == 0) {
        record.pesoGiunzione += line.junctions;
        record.peso = line.weight + record.pesoGiunzione;
        measures.length = MainLength(last);
        measures.sectionArea = line.sectionArea;
    }
    ChiudiModulo(offer, record, measures);
    ChooseLine(last, part, upperOffset);
    if (record.inUso) {
        Append(record);
        Note(SplitSectionAt(last), part);
    }
}

double ModuleSplit::StartOf(CBaseSect& last, int part)
{
    OpenModule& line = LineOf(last);
    const infoPannelliSezione& record = line.records[part];
    if (record.conRipresa) {
        if (record.inUso && vertical)
            AdjustVerticalReturn(last, part);
        else if (record.inUso)
            AdjustHorizontalReturn(last, part);
        return line.start;
    }
    if ((vertical && IsBeforeReturn(last)) || (plenumTurn && IsPastSplit(last)))
        return line.start - line.length - frame;
    if (part == 1 && IsTurningPlenum(last))
        return line.start + line.length + frame - record.lunghezza;
    return line.start;
}

void ModuleSplit::AdjustVerticalReturn(CBaseSect& last, int part)
{
    OpenModule& line = LineOf(last);
    const double partLength = line.records[part].lunghezza;
    if (part == 0 && IsOneOf(last.GetPosition(), returnPosition, returnPosition + 1)) {
        line.start = std::max(0.0, line.start - line.length - frame);
    } else if (part == 1 && DividesReturnBox()) {
        line.length = partLength + (offer.IsDivisione3Serr() ? 0 : frame);
    } else if (part == 2) {
        line.start = line.length - partLength;
        line.length = partLength;
    }
}

void ModuleSplit::AdjustHorizontalReturn(CBaseSect& last, int part)
{
    OpenModule& line = LineOf(last);
    infoPannelliSezione& record = line.records[part];
    if (m_chamberWaits && part == (IsReturnOneBlock() ? 0 : 1))
        TakeChamber(record);

    const bool lowerSecondPart = part == 1 && !record.superiore;
    const bool standsBehind = part == 2 || (lowerSecondPart && recoveryDivision == Division::WhenTall);
    if (standsBehind && !ReturnIs(SectionType::ThreeWayMixingBox)) {
        line.start += returnSection->GetLength() - record.lunghezza;
        line.length -= (part == 2 ? returnSection->GetLength() : record.lunghezza) + frame;
    }

    const bool cutAcross = IsJunction(&last) || (last.Is(SectionType::ThreeWayMixingBox) && !hasUpperLine);
    if (lowerSecondPart && cutAcross && record.sezioni.size() == 1 &&
        record.sezioni.front()->GetSplitLengthFirst() > 0 && !m_modules.empty()) {
        // The cut costs the line one more pair of frame profiles, and takes the first part off what remains.
        line.start = m_modules.back().posX + m_modules.back().lunghezza + frame;
        line.length = record.lunghezza;
    }
}

void ModuleSplit::TakeChamber(infoPannelliSezione& record)
{
    const infoPannelliSezione& chamber = m_upper.records[0];
    record.sezioni.insert(record.sezioni.end(), chamber.sezioni.begin(), chamber.sezioni.end());
    for (const infoOmega& profile : chamber.pareti[wall::Inlet])
        record.pareti[wall::Inlet].AddOmega(profile);
    record.oggettiCad.insert(record.oggettiCad.end(), chamber.oggettiCad.begin(), chamber.oggettiCad.end());
    record.disegno.insert(record.disegno.end(), chamber.disegno.begin(), chamber.disegno.end());
    // The chamber ships in this module now, and its weight and its junctions' go with it.
    m_lower.weight += m_upper.weight;
    record.pesoGiunzione += m_upper.junctions;
    m_upper.Restart();
    m_chamberWaits = false;
}

double ModuleSplit::UpperLineOffset(const infoPannelliSezione& record) const
{
    const bool upperHalfOfPlates = vertical && record.superiore && record.conRipresa &&
                                   ReturnIs(SectionType::PlateExchanger) && !IsReturnOneBlock();
    if (upperHalfOfPlates && !m_modules.empty()) {
        const auto below = std::find_if(m_modules.rbegin(), m_modules.rend(),
                                        [](const infoPannelliSezione& module) { return !module.superiore; });
        return (below == m_modules.rend() ? m_modules.front() : *below).altezza;
    }
    return frame + (sideBySide ? offer.GetBaseOmega(kWholeUnit) : offer.GetAltOmega(kWholeUnit));
}

/// The length of the module proper; 0 when the section that ends it has written the length of its first part.
double ModuleSplit::MainLength(CBaseSect& last)
{
    const OpenModule& line = LineOf(last);
    const infoPannelliSezione& record = line.records[0];
    CBaseSect& closing = *record.sezioni.back();

    // A three-way box too long for a module has written the length of its front part, without the sections ahead.
    if (closing.Is(SectionType::ThreeWayMixingBox) && !vertical && !hasUpperLine && closing.GetLength() > maxLength &&
        line.records[1].inUso)
        return line.length - closing.GetLength() + record.lunghezza;

    const double ahead = line.length - last.GetLength();
    const bool cutBox = record.conRipresa && !vertical && last.Is(SectionType::ThreeWayMixingBox) && boxEndsModule;
    const double upToCut = cutBox && ahead > 0 ? record.lunghezza + ahead : 0;

    const bool whole = IsOneOf(record.lunghezza, line.length, 0, line.length - closing.GetLength()) ||
                       (vertical && closing.Is(SectionType::ThreeWayMixingBox)) ||
                       (IsTurningPlenum(closing) && !fanSplit && !IsJunction(closing.Prev()));
    const infoPannelliSezione& rear = line.records[2];
    const bool tooLong = closing.GetLength() > maxLength && record.lunghezza > 0 && rear.inUso && rear.lunghezza > 0;
    return whole && !tooLong ? line.length + upToCut : upToCut;
}

void ModuleSplit::ChooseLine(CBaseSect& last, int part, double upperOffset)
{
    OpenModule& line = LineOf(last);
    infoPannelliSezione& record = line.records[part];
    const int position = last.GetPosition();
    const auto raise = [&](bool backwardsToo) {
        if (record.posY == 0 && (record.superiore || (vertical && record.flagLinea && backwardsToo)))
            record.posY = upperOffset;
    };

    if (IsPastSplit(last))
        record.superiore = true;
    else if (plenumTurn && IsOneOf(position, splitPosition, splitPosition + 1))
        record.superiore = part > 0;
    raise(true);
    if (vertical && IsBeforeReturn(last))
        record.superiore = true;

    // A three-way box of a vertical unit that is not its return section has its two rows built as two modules, of
    // which the second, without a base, stands above: else both were listed on the lower line, which came out longer
    // than the unit.
    const CBaseSect* box = IsJunction(&last) ? last.Prev() : &last;
    if (vertical && part == 1 && box && box != returnSection && box->Is(SectionType::ThreeWayMixingBox) &&
        line.records[1].inUso && record.sezioni == std::vector<CBaseSect*>{const_cast<CBaseSect*>(box)}) {
        record.superiore = true;
        raise(true);
    }

    const CBaseSect& split = SplitSectionAt(last);
    if (split.Is(SectionType::PlateExchanger))
        ChooseLineOfPlates(last, part);
    if (split.Is(SectionType::ThreeWayMixingBox))
        ChooseLineOfBox(last, part);
    if (last.Is(SectionType::Multizone) && part == 1) {
        record.superiore = true;
        record.posX = line.length + frame;
    }
    raise(!last.Is(SectionType::ThreeWayMixingBox));
}

void ModuleSplit::ChooseLineOfPlates(CBaseSect& last, int part)
{
    infoPannelliSezione& record = LineOf(last).records[part];
    const bool followsNoted = m_noted.part >= 0 && m_noted.part == LastIndex();

    if (returnSection && part == 1 && followsNoted)
        record.superiore = true;
    if (returnSection && part == 2) {
        const bool overNoted = m_noted.part >= 0 && m_noted.part == LastIndex() - 2;
        const bool always = recoveryDivision == Division::Always;
        record.superiore = record.superiore || overNoted || always;
        if (always || (overNoted && !last.IsOnTop()))
            m_upper.start += frame + record.lunghezza;
    }
    if (!IsJunction(&last) && recoveryDivision == Division::WhenTall && part == 0)
        m_upper.start += frame + record.lunghezza;

    if (!vertical || part > 2 || (IsJunction(&last) && !followsNoted))
        return;
    if (recoveryDivision == Division::Always) {
        record.superiore = record.superiore || part != 1;
    } else if (DividesTallRecovery()) {
        record.superiore = part == 0 || IsJunction(&last);
        record.flagLinea = record.flagLinea || (part == 0 && !IsJunction(&last));
    } else if (recoveryDivision == Division::WhenTall) {
        record.superiore = record.superiore || part > 0;
    }
}

void ModuleSplit::ChooseLineOfBox(CBaseSect& last, int part)
{
    infoPannelliSezione& record = LineOf(last).records[part];
    const double heightLimit = offer.build.ALTMONOBLOCCO3SERRANDE;
    if (part == 1 && record.superiore) {
        const bool joinedLater = hasUpperLine && boxDivision == Division::WhenTall && returnSection &&
                                 returnSection->GetHeight() > heightLimit && offer.IsDivisione3Serr();
        m_upper.start += record.lunghezza + (joinedLater ? 0 : frame);
    }
    if (part == 0 && vertical && DividesBox(heightLimit))
        record.superiore = record.flagLinea = true;
}

void ModuleSplit::Append(infoPannelliSezione& record)
{
    // The upper part of the return section was built on the lower line, but has none of that line's sections.
    if (record.superiore && record.conRipresa && hasUpperLine)
        std::erase_if(record.sezioni,
                      [this](const CBaseSect* section) { return !section->IsOnTop() && section != returnSection; });
    SortWalls(record);
    m_modules.push_back(record);
}

bool ModuleSplit::NotesSecondPart(CBaseSect& split, const infoPannelliSezione& record) const
{
    if (IsTurningPlenum(split))
        return true;
    if (!vertical && !hasUpperLine && !(boxEndsModule && maxLength > 0))
        return false;
    if (split.Is(SectionType::ThreeWayMixingBox))
        return DividesBox(offer.build.ALTMONOBLOCCO);
    return record.conRipresa && split.Is(SectionType::PlateExchanger) && DividesTallRecovery();
}

void ModuleSplit::Note(CBaseSect& split, int part)
{
    infoPannelliSezione& module = m_modules.back();
    if (part == 1 && NotesSecondPart(split, module)) {
        m_noted.part = LastIndex();
        // The sections ahead of it are in the first part; a chamber taken over from the upper line stays.
        std::erase_if(module.sezioni, [&](const CBaseSect* section) {
            return section != &split && section->IsOnTop() == split.IsOnTop();
        });
    }
    if (vertical) {
        if (part == 1 && split.Is(SectionType::PlateExchanger))
            m_noted.part = LastIndex();
    } else if (IsHeatRecovery(split.GetSectType())) {
        if (part == 0)
            m_noted.part = LastIndex();
        if (part == 2)
            m_noted.secondPart = LastIndex();
    }
}

/// Moves the line's start to where its next module begins.
void ModuleSplit::Advance(CBaseSect& last)
{
    OpenModule& line = LineOf(last);
    const int position = last.GetPosition();
    if (IsTurningPlenum(last)) {
        const bool inParts = last.GetMonoblocco() == Monoblocco::Split;
        line.start += inParts ? line.length - last.GetLength() : -(line.length + frame);
        return;
    }
    if (vertical && !offer.IsDivisione3Serr() && DividesReturnBox() && &SplitSectionAt(last) == returnSection)
        line.length -= frame;
    if ((vertical && IsBeforeReturn(last)) || (plenumTurn && IsPastSplit(last)))
        line.start -= line.length + frame;
    else if (!(plenumTurn && position == splitPosition + 1))
        line.start += line.length + frame;
}

/// Closes a module that no rule has ended: a line that stops at a fan, or at sections of no length. It stands where
/// its line has come to and is as long as its own sections, as a module that a rule ends: the line's last module
/// follows the one before it.
void ModuleSplit::CloseRest(OpenModule& line)
{
    infoPannelliSezione& record = line.records[0];
    if (record.sezioni.empty()) {
        ShipLastJunctions(line);
        return;
    }
    if (line.length > 0) {
        Close(*record.sezioni.back());
        return;
    }

    record.posX = line.start;
    record.pesoGiunzione = line.junctions;
    record.peso = line.weight + record.pesoGiunzione;
    ChiudiModulo(offer, record, {.height = line.height, .width = line.width, .sectionArea = line.sectionArea});
    SortWalls(record);
    m_modules.push_back(record);
    int neighbour = std::max(LastIndex() - 1, 0);
    while (neighbour > 0 && m_modules[neighbour].superiore != record.superiore)
        --neighbour;
    UnisciModuli(offer, LastIndex(), neighbour, false);
}

/// Junctions that close nothing and open nothing, at the end of a line, ship with the line's last module.
void ModuleSplit::ShipLastJunctions(const OpenModule& line)
{
    if (line.junctions <= 0 || m_modules.empty())
        return;
    const bool onTop = &line == &m_upper;
    const auto onLine = [&](const infoPannelliSezione& module) {
        return std::ranges::any_of(module.sezioni,
                                   [&](const CBaseSect* section) { return section->IsOnTop() == onTop; });
    };
    const auto last = std::find_if(m_modules.rbegin(), m_modules.rend(), onLine);
    infoPannelliSezione& module = last != m_modules.rend() ? *last : m_modules.back();
    module.pesoGiunzione += line.junctions;
    module.peso += line.junctions;
}

/// In the production views the panel shows each section's profiles as the split built them, and then the drawing.
void TellModulesBuilt(COffer& offer)
{
    if (!offer.modes.production || offer.modes.m_bLoading)
        return;
    for (CBaseSect* section : offer.Sections())
        offer.SendHint({Hint::SectionBuilt, SectionHint{section}});
    offer.SendHint({Hint::ModulesBuilt});
}

} // namespace
} // namespace casing

bool COffer::CalcolaProfili()
{
    if (IsMonoblock()) {
        // A monoblock's casing worked out again in the production views leaves the omega grid as stale as any other.
        if (!casing::CalcolaProfiliMonoblocco(*this))
            return false;
        casing::TellModulesBuilt(*this);
        return true;
    }
    if (!casing::BeginSplit(*this) || !casing::ModuleSplit(*this).Run())
        return false;

    CalcolaLunghezzaMacchina();
    if (unit.VanoTecnico != 0 && casing::PreparaVanoTecnico(*this))
        casing::AddModuloVano(*this, casing::GetLunghezzaVano(*this), GetBaseVanoTecnico(), 0);
    CalcolaLunghezzaMacchina();
    casing::TellModulesBuilt(*this);
    return true;
}

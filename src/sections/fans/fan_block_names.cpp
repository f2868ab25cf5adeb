// The small answers of a fan section to its production drawing: the name of its block in the library, the layer of
// its dimensions, and where the fan and its motor stand along the section.

#include "sections/fans/fan_section.h"

#include "core/format.h"
#include "core/numbers.h"
#include "formats/cad/open_drawings.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "production/drawing/production_drawing.h"

#include <QRegularExpression>

#include <map>

namespace {

using enum FanMaker;

/// What the drawing counts as no outlet direction.
constexpr int kNoDirection = -999;
/// The joint that a plug fan drawn with `plugFanDisegno` has at its inlet.
constexpr double kPlugInletJoint = 140;
/// Between the casing and a plug fan that opens the unit.
constexpr double kPlugFanGap = 5;

/// The names of the blocks in the library of the unit's size; null when the library cannot be read.
const std::vector<QString>* LibraryBlockNames(const COffer& offer)
{
    static cad::OpenDrawings libraries;
    static std::map<const cad::Drawing*, std::vector<QString>> names;
    const QString path = ProductionDrawing::LibraryPath(Format("BlocchiEsecutivo%d.dxf", offer.unit.IDMacchina));
    const cad::Drawing* library = libraries.Open(path);
    if (!library)
        return nullptr;
    std::vector<QString>& list = names[library];
    // The list starts empty and is filled on first use; later it is rebuilt only when the number
    // of blocks differs. The returned pointer refers into the static map, so it outlives the call.
    if (list.size() != library->Blocks().size()) {
        list.clear();
        for (const auto& block : library->Blocks())
            list.push_back(block->name);
    }
    return &list;
}

/// The first name that matches `pattern`, in which '*' stands for any text, as the block list's criterion reads it.
const QString* FindLike(const std::vector<QString>& names, const QString& pattern)
{
    // The added star makes this a match on the beginning of the name, and case is ignored, so abc
    // finds ABC-2.
    const QRegularExpression like(QRegularExpression::wildcardToRegularExpression(pattern + u'*'),
                                  QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : names)
        if (like.match(name).hasMatch())
            return &name;
    return nullptr;
}

QString WithoutExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only a dot followed by exactly three characters counts as an extension: fan.dxf becomes fan,
    // while fan.b and a bare .dxf stay whole.
    return dot > 0 && name.size() - dot == 4 ? name.left(dot) : name;
}

/// Replaces every `from` by `to`, unless the first of them stands at the very start.
void ReplaceUnlessLeading(QString& text, const QString& from, const QString& to)
{
    if (text.indexOf(from) > 0)
        text.replace(from, to);
}

// A row holds for the sizes above the previous row's limit up to and including its own: 450 takes
// 8.4 and 451 takes 16.4. The limits 799 and 800 follow each other, so that 800 has a row to
// itself.
struct Step {
    int upTo;
    double offset;
};

/// The base point of a Ziehl-Abegg block by the block size: the first row whose size it does not pass.
constexpr Step kZiehlOffsets[] = {{400, 8.9},  {450, 8.4},   {630, 16.4},    {799, 21.4},
                                  {800, 20.9}, {1119, 25.9}, {1 << 30, 23.0}};

// Unlike a Step, this row holds for its exact size only.
struct SizeOffset {
    int size;
    double offset;
};

constexpr SizeOffset kSizeOffsets[] = {{288, 2.5}, {323, 1.5},  {363, 1.5},  {406, 2.5}, {455, 2.5},
                                       {510, 2.5}, {570, 2.5},  {640, 3.0},  {718, 2.0}, {808, 2.0},
                                       {905, 1.0}, {1000, 2.5}, {1011, 3.0}, {1112, 2.4}};

} // namespace

int CVentMandata::GetOutletDirection() const
{
    const int direction = GetValAccessorio(acc::FanOutlet);
    return direction == kNoAccessory ? kNoDirection : direction;
}

// Returns true only when the name itself is in the library, and then leaves the alternative alone.
// Otherwise the alternative is both input and output: it comes in as a second pattern and goes out
// as the name to use, so false does not mean that nothing was found.
bool CVentMandata::FindCadBlock(const QString& name, QString& alternative)
{
    const std::vector<QString>* names = name.isEmpty() ? nullptr : LibraryBlockNames(Offer());
    if (!names) {
        // Without a library nothing can be checked, so the name is handed back as it came.
        alternative = name;
        return false;
    }
    if (FindLike(*names, name))
        return true;
    if (alternative.isEmpty()) {
        alternative = name;
        return false;
    }
    const QString* found = FindLike(*names, alternative);
    alternative = found ? WithoutExtension(*found) : name;
    return false;
}

QString CVentMandata::GetCadBlockName()
{
    const int kind = static_cast<int>(tipoVentola);
    if (IsMadeBy(Gebhardt) && kind <= static_cast<int>(FanKind::Airfoil)) {
        QString name = m_RisVent.modelName.trimmed();
        // The replacements run on the same string one after the other; a name such as ABE6 ends as
        // ABK1.
        ReplaceUnlessLeading(name, "E0", "R");
        ReplaceUnlessLeading(name, "E2", "R");
        ReplaceUnlessLeading(name, "E4", "K");
        ReplaceUnlessLeading(name, "E6", "K1");
        return name;
    }
    if (IsMadeBy(Gebhardt) && IsPlugFan()) {
        const QString& article = m_RisVent.modelName;
        // Takes the four characters after the first hyphen: XY-1234-5 gives RLM_1234 followed by
        // the motor's frame text. Without a hyphen indexOf returns -1, so the first four
        // characters are taken.
        return "RLM_" + article.mid(article.indexOf(u'-') + 1, 4) + u'-' + infoMotore.frameText;
    }
    QString code = m_RisVent.fanCode.trimmed(), alternative;
    if (IsMadeBy(EbmPapst)) {
        // For a code ABCDEF-7 the pattern is *BCDEF with an auxiliary code, which leaves the first
        // character open, and ABCDEF without one.
        alternative = m_RisVent.auxCode > 0 ? u'*' + code.mid(1, 5) : code.left(6);
    } else if (IsMadeBy(ZiehlAbegg) && IsOneOf(request.serie, 1, 10, 3)) {
        if (request.serie == 3)
            code.replace("ER", "GR");
        alternative = QString(code).replace(".BD", ".BF");
    } else {
        return {};
    }
    return FindCadBlock(code, alternative) ? code : alternative;
}

// Returns true only where it has set the layer name; on false the object is unchanged. In the
// first section, a special fan on top with inv, or not on top without it, matches none of the
// three cases and goes on to the test for vertical units.
bool CVentMandata::GetProductionDimensionLayer(infoOggettiCad* object) const
{
    if (!object)
        return false;
    const bool special = IsPlugFan() || IsMadeBy(ZiehlAbegg);
    const auto production = [object] {
        object->testo1 = QStringLiteral("QUOTEPROD");
        return true;
    };
    if (IsFirst()) {
        if (request.inv && (!special || !IsOnTop()))
            return production();
        if (!request.inv && special && IsOnTop())
            return production();
        if (!request.inv && !special)
            return false;
    }
    if (special && Offer().unit.Verticale && GetPosition() == 1)
        return production();
    return false;
}

double CVentMandata::GetEndWallOffset() const
{
    if (!HasEndOutlet() || IsClosingPanelSide())
        return 0;
    // Reaches to the middle of the panel: a depth of 1000 with panels of 50 gives 975.
    return Offer().GetProf() - Offer().GetSpessPannPos() * 0.5;
}

double CVentMandata::GetFanStartX(const infoPannelliSezione&)
{
    const int direction = GetOutletDirection();
    const double length = GetLength();
    const double insertion = Layout().manualShift;
    double v = 0;
    if (direction == kNoDirection) {
        v = outlet.dispBocca;
    } else if (HasEndOutlet()) {
        // With an end outlet the start is counted back from the end of the section, by all that
        // stands between: motor plate, joint, scroll length and quotaF, or the single length for a
        // motor beside the fan.
        v = length - (IsMotorBeside()
                          ? GetSideMotorFanLength()
                          : infoMotore.plateLength + GetLenGiunto(true) + dimensions.lHorz + dimensions.quotaF);
        if (IsUltima())
            v += GetEndWallOffset();
    } else if (HasVerticalOutlet()) {
        v = length - (IsMotorBeside() ? GetSideMotorFanLength() : GetTopOutletFanLength());
    }
    v += insertion;
    if (!IsPlugFan() && !IsECFan())
        return v;

    // An EC fan drops the position worked out above and counts from the manual shift alone.
    if (IsECFan())
        v = insertion;
    const double joint = production.plugFanDisegno ? kPlugInletJoint : 0;
    // A plug fan or EC fan that opens the unit stands at a fixed gap and ignores the clearance:
    // without a shift and with the inlet joint it starts at 145.
    if (GetPosition() < 1 || (GetPosition() == 1 && !request.inv))
        return insertion + kPlugFanGap + joint;
    return v + joint + GetPlugFanClearance();
}

// For a motor that is not beside the fan this is the negated fan start. Otherwise the unit's depth
// is added to the place along the section: length 2000, x 0, dispBocca 100, altVent 800, depth
// 1200 and no shift give 2300.
double CVentMandata::GetMotorSideX(const infoPannelliSezione& module, double x)
{
    const double start = GetFanStartX(module);
    if (!IsMotorBeside())
        return -start;
    const double length = GetLength(), P = Offer().GetProf(), insertion = Layout().manualShift;
    if (GetOutletDirection() == kNoDirection || HasVerticalOutlet())
        return length + x - outlet.dispBocca - dimensions.altVent + P + insertion;
    return length + x - (GetLenGiunto(true) + production.offsetMotoreDis + dimensions.quotaF) - dimensions.lHorz + P +
           GetEndWallOffset() + insertion;
}

void CVentMandata::ComputeFanPositionX(const infoPannelliSezione&, double x)
{
    FanProductionValues& values = production;
    values.xVentDisegno = 0;
    const bool plugOrEc = IsPlugFan() || IsECFan();
    const double clearance = plugOrEc ? GetPlugFanClearance() : 0;
    const double length = GetLength();
    if (GetOutletDirection() == kNoDirection || HasVerticalOutlet())
        values.xVentDisegno = length + x;
    // A reversed fan is moved by its length, in opposite directions for the two groups. With
    // length 1500 and x 200 and a vertical outlet the position is 1700; a reversed scroll fan goes
    // back to 200, while a reversed plug fan with clearance 100 goes on to 3000.
    if (invertiVentilatore)
        values.xVentDisegno += plugOrEc || IsMadeBy(ZiehlAbegg) ? length - 2 * clearance : -length;
}

double CVentMandata::GetZiehlBlockOffset() const
{
    if (!IsMadeBy(ZiehlAbegg) || request.serie != 0 || frame.centred)
        return 0;
    // The rows are in rising order and the first that fits is taken, so a new size has to be put
    // in its place and not at the end.
    for (const Step& step : kZiehlOffsets)
        if (production.tagliaBlocco <= step.upTo)
            return step.offset;
    return 0;
}

double CVentMandata::GetSizeBlockOffset() const
{
    for (const SizeOffset& row : kSizeOffsets)
        if (row.size == diametro)
            return row.offset;
    return 0;
}

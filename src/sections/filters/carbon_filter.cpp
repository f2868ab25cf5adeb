/*
 * Models a carbon filter section, where the chosen class decides nearly everything else. IsRigid()
 * and HasCartridges() sort the classes, and most methods branch on them. ApplyAccessories()
 * settles the make, the inspection need and whether there is a pre-filter; ComputeDrops() and the
 * report texts then rely on that state. The number of cartridges is not stored but worked out from
 * the plate sizes in Gruppi.
 */
#include "sections/filters/carbon_filter.h"

#include "core/format.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_symbol.h"
#include "sections/filters/filter_fields.h"

#include <QScopedValueRollback>

using namespace cell_group;
using namespace filter_fields;

namespace {

// Tray and DeepTray are neither rigid nor made of cartridges, so a branch taken for "not rigid"
// covers them too. Check HasCartridges() where only plates are meant.
enum Class { Rigid = 44, Odours, Acids = 440, Tray = 580, DeepTray, Ammonia = 1012 };
enum Prefilter { NoPrefilter = 510, PreG4, PreG3 = 586, PreG2, PreG5, PreG2Inox, PreM6 = 908 };
enum Frame { Zinc = 46, Aluminium, Inox = 527, Inox316 = 531 };

constexpr TextId kRigidCell{100065};
constexpr char kCartridgeMake[] = "CAMFIL";

constexpr FilterAccessories kRoles{
    .supply = 16,
    .withoutCells = 42,
    .filterClass = acc::CarbonFilterClass,
    .medium = 281,
    .frameMaterial = 18,
    .prefilter = 192,
    .noPrefilter = NoPrefilter,
    .prefilterDepth = 211,
    .withdrawal = acc::CarbonWithdrawal,
    .ownDoor = val::CarbonOwnDoor,
    .farDoor = val::CarbonFarDoor,
    .gauge = {199, 539, 540, 541, 542, 538, 585, 619},
    .light = {200, 543, 545, 898},
    .microswitch = {201, 547},
    .porthole = {198, 537},
};

const TextNumbers kShortPrefilters{{PreG4, 130930}, {PreG3, 130932},     {PreG2, 130910},
                                   {PreG5, 130920}, {PreG2Inox, 130900}, {PreM6, 130933}};
const TextNumbers kLongPrefilters{{PreG4, 168020}, {PreG3, 168040},     {PreG2, 168010},
                                  {PreG5, 168030}, {PreG2Inox, 168000}, {PreM6, 168032}};
const TextNumbers kShortFrames{{Zinc, 98160}, {Aluminium, 98170}, {Inox, 98150}, {Inox316, 98155}};
const TextNumbers kLongFrames{{Zinc, 168060}, {Aluminium, 168070}, {Inox, 168050}, {Inox316, 168080}};

/// How many cartridges stand along a side of their plate.
int CartridgesAlong(int side)
{
    return LookUp<int>({{cell_size::HalfFramed, 2}, {cell_size::LargeFramed, 3}, {cell_size::WholeFramed, 4}}, side);
}

// A plate of a whole by a half side holds 4 × 2 = 8 cartridges, which PlateName() turns into "G8".
// A product of zero means that the cell is no such plate, and it then gets no name.
int CartridgesOfPlate(const GruppoCelle& cells)
{
    return CartridgesAlong(cells.DimA) * CartridgesAlong(cells.DimB);
}

QString PlateName(const GruppoCelle& cells)
{
    return CartridgesOfPlate(cells) > 0 ? Format("G%d", CartridgesOfPlate(cells)) : QString();
}

} // namespace

CFiltriCarboneAttivo::CFiltriCarboneAttivo(COffer& offer) : CFiltri(offer, SectionType::CarbonFilter, kRoles)
{
    Symbol().widthPercent = 50;
    TipoFiltro = filter_kind::Carbon;
    Efficienza = filter_grade::Carbon;
    TipoPrefiltro = filter_kind::Panel48;
    IdTesto1 = TextId{100060};
}

bool CFiltriCarboneAttivo::IsRigid() const
{
    return ClassValue() == Rigid;
}

bool CFiltriCarboneAttivo::HasCartridges() const
{
    return IsOneOf(ClassValue(), Odours, Acids, Ammonia);
}

// Three whole plates of 16 and two half plates of 8 make 48 + 16 = 64. The class is not checked
// here, so a caller has to ask IsRigid() first, as fields 1, 27 and 1012 do.
int CFiltriCarboneAttivo::CartridgeCount() const
{
    int count = 0;
    for (const Index group : {Whole, Half, Extra})
        count += Gruppi[group].NCelle * CartridgesOfPlate(Gruppi[group]);
    return count;
}

void CFiltriCarboneAttivo::ApplyAccessories()
{
    // The base class goes first so that the values set below have the last word.
    CFiltri::ApplyAccessories();
    Marca = IsRigid() ? "" : kCartridgeMake;
    // A missing withdrawal accessory is not taken as access from inside. A class that is not rigid
    // then needs no inspection space, while a rigid one still asks for it before the cells.
    const bool reachedFromInside = GetValAccessorio(kRoles.withdrawal) != kNoAccessory && !HasSideWithdrawal();
    if (IsRigid()) {
        m_nInspectionNeed = HasSideWithdrawal() ? InspectionNeed::None : InspectionNeed::Before;
    } else {
        m_nInspectionNeed = reachedFromInside ? InspectionNeed::After : InspectionNeed::None;
        // Only rigid cells can have a pre-filter. Clearing the flag keeps ComputeDrops() and
        // fields 887 and 1101 from using a pre-filter accessory that is still set.
        IsPrefiltro = false;
    }
}

QString CFiltriCarboneAttivo::PrefilterClassName() const
{
    return LookUp<QString>(
        {{PreG2Inox, "G2 Inox"}, {PreG2, "G2 Zincato"}, {PreG5, "G5"}, {PreG4, "G4"}, {PreG3, "G3"}, {PreM6, "M6"}},
        GetValAccessorio(kRoles.prefilter));
}

QString CFiltriCarboneAttivo::SymbolPicture() const
{
    // The two G2 pre-filters keep the plain picture: rigid cells with PreG5 give "rigidaPre.emf",
    // with PreG2 "rigida.emf".
    const bool synthetic = IsOneOf(GetValAccessorio(kRoles.prefilter), PreG4, PreG3, PreG5, PreM6);
    return Format("%s%s.emf", IsRigid() ? "rigida" : "carboni", synthetic ? "Pre" : "");
}

void CFiltriCarboneAttivo::ComputeDrops()
{
    // The base class must run first, because the final drop is copied from the initial drop it
    // leaves.
    CFiltri::ComputeDrops();
    DpFinaleFiltro = DpInizialeFiltro; // carbon is spent, not clogged
    // The pre-filter's curve is read at the unit's face velocity.
    const QScopedValueRollback bankVelocity(m_faceVelocity);
    // The guard above puts m_faceVelocity back when the function ends, so a change made while the
    // curve is read does not last. Without a curve id the pre-filter's drop stays as the base
    // class left it.
    if (IsPrefiltro && m_pressureDropId > 0)
        DpInizialePrefiltro = GetTablePressureDrop(m_pressureDropId);
}

QStringList CFiltriCarboneAttivo::GetDescriptionLines()
{
    if (SenzaFiltro)
        return {PrintText(TextId{102110})};
    return {TextOf({{Rigid, 102130}, {Odours, 102120}, {Acids, 102120}, {Ammonia, 102120}}, ClassValue())};
}

QString CFiltriCarboneAttivo::TechnicalLayout() const
{
    return HasCartridges() ? "Filtrocartucce.ogl" : CFiltri::TechnicalLayout();
}

QString CFiltriCarboneAttivo::KindText() const
{
    return TextOf({{Rigid, 168230}, {Odours, 168231}, {Acids, 168231}, {Ammonia, 168231}}, ClassValue());
}

QString CFiltriCarboneAttivo::CellName(const GruppoCelle& cells, const QString& size) const
{
    if (IsRigid())
        return PrintText(kRigidCell) + size;
    if (!HasCartridges())
        return Fill(TextId{ClassValue() == Tray ? 100066 : 100067}, {size});
    // The shorter side picks the name, so a plate of a half by a whole side takes 131310, just as
    // one with two half sides does.
    const int shorter = std::min(cells.DimA, cells.DimB);
    const int text = shorter <= cell_size::HalfFramed ? 131310 : shorter <= cell_size::LargeFramed ? 131320 : 131330;
    return Fill(TextId{text}, {size});
}

QString CFiltriCarboneAttivo::Summary() const
{
    if (SenzaFiltro)
        return PrintText(kWithoutCells);
    // Cartridges are summed up by their class alone. Rigid cells and trays are named after the
    // whole cell, and the frame material follows only if that cell is framed.
    if (HasCartridges())
        return Fill(TextId{105140}, {TextOf({{Odours, 105160}, {Acids, 105170}, {Ammonia, 105165}}, ClassValue())});
    const QString material = TextOf(kShortFrames, GetValAccessorio(kRoles.frameMaterial));
    return CellName(Gruppi[Whole]) + (Gruppi[Whole].IsFramed() ? ". " + FramesOf(kFrames, material) : QString());
}

std::optional<QString> CFiltriCarboneAttivo::ClassReportField(int field)
{
    const bool rigid = IsRigid();
    const int prefilter = GetValAccessorio(kRoles.prefilter);
    const int frame = GetValAccessorio(kRoles.frameMaterial);
    const int cartridges = CartridgeCount();
    const auto has = [this](int group) { return Gruppi[group].NCelle > 0; };
    // Builds the line of one group from its number of cells, name and size, and leaves it empty
    // for a group without cells. The format in count must take exactly one integer.
    const auto row = [&](const char* count, int group, bool withSize) {
        const GruppoCelle& cells = Gruppi[group];
        const QString size = withSize ? Format(" %s  mm", cells.Dimensioni()) : QString();
        return If(has(group), Format(count, cells.NCelle) + CellName(cells, size));
    };
    // Rigid cells have one fixed class. A plate is named by its cartridges instead, "G16" for a
    // whole one.
    const auto className = [&](int group) { return rigid ? "F7" : PlateName(Gruppi[group]); };

    switch (field) {
    case 1:
    case 2:
        if (rigid)
            return If(!SenzaFiltro, PrefilterRow(TextOf(kShortPrefilters, prefilter), Gruppi[PreWhole + field - 1]));
        // These fields hold the pre-filter of rigid cells, and for the other classes the
        // cartridges: a count of 64 puts "64 " before the text, and a count of zero leaves the
        // number out.
        return OrBlank((cartridges > 0 ? Format("%d ", cartridges) : QString()) +
                       TextOf({{Odours, 131300}, {Acids, 131290}, {Ammonia, 131395}}, ClassValue()));
    case 4:
    case 5: return SenzaFiltro ? If(field == 4, PrintText(kWithoutCells)) : row("N°%d ", field - 4, true);
    case 7: return If(HasDoorAccessory(), PrintText(TextId{100100}));
    case 10:
    case 11: return If(rigid, FrameRow(kFrames, TextOf(kShortFrames, frame), Gruppi[field - 10]));
    case 21:
    case 22:
    case 23: return kBlank;
    case 24:
    case 25:
    case 26: return CountOf(Gruppi[field - 24]);
    case 27: return rigid ? CountOf(Gruppi[Whole]) : If(cartridges > 0, Format("n°%d", cartridges));
    case 28:
    case 29: return If(rigid, CountOf(Gruppi[field - 27]));
    case 779: return LightText(*this);
    case 885:
        return rigid ? CertifiedClass(*this, PrintText(TextId{135063}),
                                      TextOf({{PreG5, 135060}, {PreM6, 135061}}, prefilter))
                     : QString();
    case 887: return If(IsPrefiltro, PrefilterName(TextOf(kShortPrefilters, prefilter)));
    case 888:
    // Only cartridges show number and size. The other classes take the name from the Whole group
    // in both fields, and the field's own group merely decides whether it appears.
    case 889: return HasCartridges() ? row("N° %d ", field - 888, true) : If(has(field - 888), CellName(Gruppi[Whole]));
    case 910:
        if (rigid)
            return If(has(Whole) && !HasSideWithdrawal(), Fill(kFrameMaterial, {TextOf(kShortFrames, frame)}));
        return If(has(Whole), CellName(Gruppi[Whole]));
    case 1004:
    case 1005: return has(field - 1004) ? className(field - 1004) : QString();
    case 1006:
    case 1007: return has(field - 1004) ? TextOf(kLongPrefilters, prefilter) : QString();
    // The field changes its meaning with the class: the frame size of rigid cells, or else the
    // number of cartridges.
    case 1012: return rigid ? FrameSizeOf(Gruppi[Whole]) : If(cartridges > 0, Format("%d ", cartridges));
    case 1013: return If(rigid, FrameSizeOf(Gruppi[Half]));
    case 1014:
    // The dash covers both a class that is not rigid and a rigid one whose group is empty.
    case 1015: return rigid && has(field - 1014) ? OrBlank(TextOf(kLongFrames, frame)) : "-";
    case 1016:
    case 1017: return If(rigid, CountOf(Gruppi[field - 1016]));
    case 1100: return OrBlank(className(Whole));
    case 1101: return If(IsPrefiltro && !SenzaFiltro, TextOf(kLongPrefilters, prefilter));
    case 102000: return Summary();
    default: return std::nullopt;
    }
}

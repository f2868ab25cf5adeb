/*
 * Sets up the shared bag filter for rigid bags and overrides the few points in which they differ.
 * The two tables at the top hold the accessory numbers and the texts, and the constructor hands
 * both to the base. After that the chosen filter class steers the section: it can fix the length,
 * it decides whether the filter counts as coarse, and it selects the price code. Whatever is not
 * special to rigid bags is passed on to CFiltri.
 */
#include "sections/filters/bag_filters.h"

#include "core/format.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "sections/filters/filter_fields.h"

namespace {

// These are the numbers of accessory values, so they must agree with the data. A name without a
// number takes the one after its neighbour: F7 is 27, G4 is 650, M5 is 651 and H14 is 1009. A
// class inserted in the middle would therefore shift those that follow it.
enum Class { M6 = 26, F7, F8, F9, H10 = 579, G3 = 649, G4, M5, H11 = 1007, H13, H14 };
// NoPrefilter is 20 and PreM5 is 434 by the same counting. The soft bag filter gives the same
// names other numbers, so a value of one section means nothing to the other.
enum Prefilter { PreG4 = 19, NoPrefilter, PreG2Inox = 433, PreM5, PreG2 = 439, PreG3 = 578, PreM6 = 907 };
enum Frame { Zinc = 23, Aluminium, Inox, Inox316 = 529 };

// Most entries are numbers of accessories, but noPrefilter is a value, the one that stands for
// having none. Designated initialisers must keep the order in which the struct declares its
// members.
constexpr FilterAccessories kRoles{
    .supply = 7,
    .withoutCells = 17,
    .filterClass = 11,
    .medium = 282,
    .frameMaterial = 10,
    .prefilter = 8,
    .noPrefilter = NoPrefilter,
    .prefilterDepth = 210,
    .withdrawal = acc::CellAndBagWithdrawal,
    .ownDoor = val::CellAndBagOwnDoor,
    .farDoor = val::CellAndBagFarDoor,
    .gauge = {134, 348, 349, 350, 429, 497, 582, 613},
    .light = {135, 351, 353, 819},
    .microswitch = {136, 355},
    .porthole = {109, 289},
};

// Built when the program starts, which works because ClassWithEfficiency keeps its own table
// inside the function and fills it on first use. The described texts begin with a space so that
// they can follow other words. For the two G2 prefilters, mid(2) cuts the class off "G2 - ISO
// Coarse 30%" and leaves " - ISO Coarse 30%", so the material can stand between them: " G2 Inox -
// ISO Coarse 30%".
const BagWordings kWordings{
    .cellsRow = TextId{100040},
    .summary = TextId{105050},
    .kind = TextId{168250},
    .described = TextId{102040},
    .describedWithoutCells = TextId{102060},
    .efficiencies = {{M6, ClassWithEfficiency("M6")},
                     {F7, ClassWithEfficiency("F7")},
                     {F8, ClassWithEfficiency("F8")},
                     {F9, ClassWithEfficiency("F9")},
                     {H10, ClassWithEfficiency("H10")},
                     {G3, ClassWithEfficiency("G3")},
                     {G4, ClassWithEfficiency("G4")},
                     {M5, ClassWithEfficiency("M5")},
                     {H11, ClassWithEfficiency("H11")},
                     {H13, ClassWithEfficiency("H13")},
                     {H14, ClassWithEfficiency("H14")}},
    .describedClasses = {{M6, " " + ClassWithEfficiency("M6")},
                         {F7, " " + ClassWithEfficiency("F7")},
                         {F8, " " + ClassWithEfficiency("F8")},
                         {F9, " " + ClassWithEfficiency("F9")},
                         {H10, " " + ClassWithEfficiency("H10")},
                         {H11, " " + ClassWithEfficiency("H11")},
                         {H13, " " + ClassWithEfficiency("H13")},
                         {H14, " " + ClassWithEfficiency("H14")},
                         {M5, " " + ClassWithEfficiency("M5")},
                         {G3, " " + ClassWithEfficiency("G3")},
                         {G4, " " + ClassWithEfficiency("G4")}},
    .summaryClasses = {{G4, 105092},
                       {M6, 105060},
                       {F7, 105070},
                       {F9, 105080},
                       {H10, 105081},
                       {G3, 105091},
                       {M5, 105100},
                       {H11, 105082},
                       {H13, 105083},
                       {H14, 105084}},
    .certifiedClasses = {{M6, 135062},
                         {F7, 135063},
                         {F8, 135064},
                         {F9, 135065},
                         {H10, 135066},
                         {M5, 135070},
                         {H11, 135067},
                         {H13, 135068},
                         {H14, 135069}},
    .prefilterNames = {{PreG2Inox, ClassWithEfficiency("G2")},
                       {PreG2, ClassWithEfficiency("G2")},
                       {PreM5, ClassWithEfficiency("M5")},
                       {PreG3, ClassWithEfficiency("G3")},
                       {PreG4, ClassWithEfficiency("G4")},
                       {PreM6, ClassWithEfficiency("M6")}},
    .describedPrefilters = {{PreG4, " " + ClassWithEfficiency("G4")},
                            {PreG2Inox, " G2 Inox" + ClassWithEfficiency("G2").mid(2)},
                            {PreM5, " " + ClassWithEfficiency("M5")},
                            {PreG2, " G2 Zincato" + ClassWithEfficiency("G2").mid(2)},
                            {PreG3, " " + ClassWithEfficiency("G3")},
                            {PreM6, " " + ClassWithEfficiency("M6")}},
    .shortPrefilters =
        {{PreG4, 130930}, {PreG2Inox, 130900}, {PreM5, 130931}, {PreG2, 130910}, {PreG3, 130932}, {PreM6, 130933}},
    .longPrefilters =
        {{PreG4, 168020}, {PreG2Inox, 168000}, {PreM5, 168030}, {PreG2, 168010}, {PreG3, 168040}, {PreM6, 168032}},
    .certifiedPrefilters = {{PreM5, 135060}, {PreM6, 135061}},
    .shortFrames = {{Zinc, 98160}, {Aluminium, 98170}, {Inox, 98150}, {Inox316, 98155}},
    .longFrames = {{Zinc, 168060}, {Aluminium, 168070}, {Inox, 168050}, {Inox316, 168080}},
};

} // namespace

CFiltriACellaTasca::CFiltriACellaTasca(COffer& offer)
    : BagFilter(offer, SectionType::CellAndBagFilter, kRoles, kWordings)
{
    TipoFiltro = filter_kind::RigidBag;
    IdTesto1 = filter_fields::kPrefilter;
}

int CFiltriACellaTasca::GetLength()
{
    const double ofClass = Accessories().Chosen(kRoles.filterClass).VAL2;
    // The length of the class counts only for an initialised section whose class states one. A
    // custom length, which is any LENCUSTOM other than -1, and production changes both take
    // precedence and leave the matter to the base.
    if (!m_initialised || ofClass <= 0 || LENCUSTOM != -1 || Offer().modes.productionChanges)
        return CFiltri::GetLength();
    m_length = RoundLengthUp(ofClass);
    return m_length;
}

double CFiltriACellaTasca::GetPressureDrop(AirLine line)
{
    // The base is asked even when there is no air, because the call also brings the drop members
    // up to date. The -1 then says that there is no drop to give; the filter view shows it as 0.
    const double drop = CFiltri::GetPressureDrop(line);
    return Offer().GetPortata(GetPosition()) < 1 ? -1 : drop;
}

void CFiltriACellaTasca::ComputeDrops()
{
    // The base must run first, as its results are what the next step compares. With an initial
    // drop of 300 and a final one of 250, the final one becomes 300, so a filter is never changed
    // at less than its clean drop.
    CFiltri::ComputeDrops();
    // The absolute classes start near the drop at which the others are changed.
    DpFinaleFiltro = std::max(DpFinaleFiltro, DpInizialeFiltro);
}

double CFiltriACellaTasca::GetVariable(const QString& name)
{
    // The truth value is returned as a number: 1 for G3 and G4, 0 for the other classes.
    return EqualsNoCase(name, "ISEFFICIENZAG") ? IsOneOf(ClassValue(), G3, G4) : CFiltri::GetVariable(name);
}

QString CFiltriACellaTasca::ResolvePriceCode(const QString& placeholder)
{
    // Price codes name M5 and M6 as F5 and F6. The absolute classes have no entry, so the lookup
    // gives them an empty prefix.
    static const Wordings cellCodes{{M6, "F6FILTERS"}, {F7, "F7FILTERS"}, {F8, "F8FILTERS"}, {F9, "F9FILTERS"},
                                    {G3, "G3FILTERS"}, {G4, "G4FILTERS"}, {M5, "F5FILTERS"}};
    // Not static, unlike the table above, because one entry depends on the class chosen at the
    // moment of the call.
    const std::map<QString, QString> prefixes{{"@PRICEGSMM@", "FILTROTASCA"},
                                              {"@PRICEGSMM_F@", "FILTROTASCA_F"},
                                              {"@PRICEFILTER@", LookUp(cellCodes, ClassValue())},
                                              {"@PRICENOFILTER@", "PREDISP_TRFILTERS"}};
    const auto prefix = prefixes.find(placeholder.toUpper());
    if (prefix == prefixes.end())
        return CFiltri::ResolvePriceCode(placeholder);
    // The machine's number completes the code: class F7 on machine 12 turns @PRICEFILTER@ into
    // F7FILTERS12. An empty prefix gives an empty code rather than a bare number.
    return prefix->second.isEmpty() ? QString() : Format("%s%d", prefix->second, Offer().unit.IDMacchina);
}

/*
 * Sets up the shared bag filter for soft bags, with accessory numbers and texts that the
 * constructor hands to the base. Two things differ from the common behaviour: a standard unit with
 * coefficients skips the calculation of the initial drops, and the line in the offer has its own
 * wording.
 */
#include "sections/filters/bag_filters.h"

#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "sections/filters/standard_unit_filters.h"

namespace {

// Numbers of accessory values, where a name without a number follows its neighbour: F7 is 15, F9
// is 16 and G4 is 977. The order is that of the numbers and not of the classes, so comparing two
// of them says nothing about which filter is finer.
enum Class { M5 = 14, F7, F9, M6 = 522, F8 = 648, G3 = 976, G4 };
// NoPrefilter is 7, PreG5 is 436 and PreM6 is 906. They are unrelated to the numbers that the
// rigid bag filter has under the same names.
enum Prefilter { PreG4 = 6, NoPrefilter, PreG2Inox = 435, PreG5, PreG2 = 438, PreG3 = 609, PreM5 = 905, PreM6 };
enum Frame { Zinc = 10, Aluminium, Inox, Inox316 = 528 };

constexpr TextId kWithoutBags{11030};

// The entry noPrefilter is a value of the prefilter accessory, while the numbers around it in the
// first group are accessories.
constexpr FilterAccessories kRoles{
    .supply = 2,
    .withoutCells = 4,
    .filterClass = acc::BagFilterClass,
    .medium = 271,
    .frameMaterial = 5,
    .prefilter = 3,
    .noPrefilter = NoPrefilter,
    .prefilterDepth = 216,
    .withdrawal = acc::BagWithdrawal,
    .ownDoor = val::BagOwnDoor,
    .farDoor = val::BagFarDoor,
    .gauge = {131, 340, 341, 342, 428, 496, 0, 612},
    .light = {132, 343, 345, 817},
    .microswitch = {133, 347},
    .porthole = {106, 283},
};

// Keyed by the enums above, so a new class or prefilter needs an entry in each table that is to
// show it. Here prefilterNames gives the bare class, such as "G4", and describedPrefilters adds
// the efficiency: " G4 - ISO Coarse 65%". The leading space lets the text follow other words.
const BagWordings kWordings{
    .cellsRow = TextId{100030},
    .summary = TextId{105090},
    .kind = TextId{168260},
    .described = TextId{102080},
    .describedWithoutCells = TextId{102070},
    .efficiencies = {{M5, ClassWithEfficiency("M5")},
                     {F7, ClassWithEfficiency("F7")},
                     {F9, ClassWithEfficiency("F9")},
                     {M6, ClassWithEfficiency("M6")},
                     {F8, ClassWithEfficiency("F8")},
                     {G3, ClassWithEfficiency("G3")},
                     {G4, ClassWithEfficiency("G4")}},
    .describedClasses = {{M5, " " + ClassWithEfficiency("M5")},
                         {M6, " " + ClassWithEfficiency("M6")},
                         {F7, " " + ClassWithEfficiency("F7")},
                         {F8, " " + ClassWithEfficiency("F8")},
                         {F9, " " + ClassWithEfficiency("F9")}},
    .summaryClasses = {{M5, 105100}, {F7, 105070}, {F9, 105080}, {M6, 105060}, {F8, 105075}},
    .certifiedClasses = {{M5, 135070}, {F7, 135063}, {F9, 135065}, {M6, 135062}, {F8, 135064}},
    .prefilterNames = {{PreG2Inox, "G2 Inox"},
                       {PreG2, "G2 Zincato"},
                       {PreG5, "G5"},
                       {PreG4, "G4"},
                       {PreG3, "G3"},
                       {PreM5, "M5"},
                       {PreM6, "M6"}},
    .describedPrefilters = {{PreG4, " " + ClassWithEfficiency("G4")},
                            {PreG2Inox, " G2 Inox" + ClassWithEfficiency("G2").mid(2)},
                            {PreG5, " " + ClassWithEfficiency("G5")},
                            {PreG2, " G2 Zincato" + ClassWithEfficiency("G2").mid(2)},
                            {PreG3, " " + ClassWithEfficiency("G3")},
                            {PreM5, " " + ClassWithEfficiency("M5")},
                            {PreM6, " " + ClassWithEfficiency("M6")}},
    .shortPrefilters = {{PreG4, 130930},
                        {PreG2Inox, 130900},
                        {PreG5, 130920},
                        {PreG2, 130910},
                        {PreG3, 130932},
                        {PreM5, 130931},
                        {PreM6, 130933}},
    .longPrefilters = {{PreG4, 168020},
                       {PreG2Inox, 168000},
                       {PreG5, 168030},
                       {PreG2, 168010},
                       {PreG3, 168040},
                       {PreM5, 168031},
                       {PreM6, 168032}},
    .certifiedPrefilters = {{PreG5, 135060}, {PreM6, 135061}},
    .shortFrames = {{Zinc, 98160}, {Aluminium, 98170}, {Inox, 98150}, {Inox316, 98155}},
    .longFrames = {{Zinc, 168060}, {Aluminium, 168070}, {Inox, 168050}, {Inox316, 168080}},
};

} // namespace

CFiltriATasca::CFiltriATasca(COffer& offer) : BagFilter(offer, SectionType::BagFilter, kRoles, kWordings)
{
    TipoFiltro = filter_kind::Bag;
}

// UnitCoefficients gives null unless the unit comes from a template and its nominal flow is above
// 0; only then does the base calculate. Otherwise this method writes nothing, and the drop members
// stay as they were.
void CFiltriATasca::ComputeInitialDrops()
{
    // A standard unit's coefficients give the drop of all its filters to the panel filter.
    if (!UnitCoefficients(Offer()))
        CFiltri::ComputeInitialDrops();
}

QString CFiltriATasca::OfferLineText() const
{
    // Without bags there is no class to print, so this case has to leave before the class is read.
    if (SenzaFiltro)
        return PrintText(kWithoutBags);
    // M6 is printed as "F6" in this line; the other classes keep their usual text.
    return PrintText(kWordings.described) + " " + (ClassValue() == M6 ? "F6" : GetFilterClassText().text);
}

/*
 * Checks which profiles, panels, insulations and base frames the catalogue offers for a unit.
 * Choices narrow step by step, from size and series to profile, panel and insulation, with the ids
 * found before passed on. Several tests first edit bounds or marks in the sample database and then
 * compare the ids returned.
 */
#include "core/database.h"
#include "model/catalogue/construction.h"
#include "model/catalogue/panels.h"
#include "support/sample_test.h"

#include <gmock/gmock.h>

using namespace catalogue;
using testing::ElementsAre;

namespace {

using UnitCatalogue = SampleTest;

// Keeps the order of the records, so ElementsAre also checks the order in which the catalogue
// returns them.
template <typename Record>
std::vector<int> Ids(const std::vector<Record>& records)
{
    std::vector<int> ids;
    for (const Record& record : records)
        ids.push_back(record.id);
    return ids;
}

TEST_F(UnitCatalogue, EverySizeCanBeBuiltWithEveryCasingOfferedForIt)
{
    const auto machines = MachinesOfSeries(kModularSeries);
    // A short or empty list would let the loops below pass with little or no check.
    ASSERT_GE(machines.size(), 12u);
    for (const Machine& machine : machines) {
        const int rank = machine.NumeroMacchina;
        ASSERT_FALSE(ProfilesFor(rank, kModularSeries).empty()) << rank;
        for (const Profile& profile : ProfilesFor(rank, kModularSeries)) {
            const auto panels = PanelsFor(rank, kModularSeries, profile.id);
            ASSERT_FALSE(panels.empty()) << profile.id;
            for (const Panel& panel : panels) {
                ASSERT_FALSE(InsulationsFor(profile.id, panel.id).empty()) << panel.id;
                for (const Insulation& insulation : InsulationsFor(profile.id, panel.id))
                    EXPECT_TRUE(FindPanelCombination(kAny, kAny, panel.id, insulation.kind)) << insulation.id;
            }
        }
    }
    for (const SkinSheet& sheet : AllSkinSheets())
        EXPECT_TRUE(FindSheetMetal(sheet.material, sheet.thickness)) << sheet.id;
    // Steel weighs 7.85 kg/m² for each millimetre, and 0.8 * 7.85 = 6.28.
    EXPECT_DOUBLE_EQ(FindSheetMetal(kGalvanisedSteel, 0.8)->weight, 6.28);
}

TEST_F(UnitCatalogue, ProfilesAreBoundedBySize)
{
    // Both bounds lie outside the range: with 4 and 15, ranks 4 and 15 do not get profile 3, while
    // 5 and 13 do.
    Edit(CDBMacchine(), "UPDATE PROFILI SET IDMACCHINA = 15, IDMACCHINA2 = 4 WHERE IDPROFILO = 3");
    EXPECT_THAT(Ids(ProfilesFor(4, kModularSeries)), ElementsAre(1, 2));
    EXPECT_THAT(Ids(ProfilesFor(5, kModularSeries)), ElementsAre(1, 2, 3));
    EXPECT_THAT(Ids(ProfilesFor(13, kModularSeries)), ElementsAre(2, 3));
    EXPECT_THAT(Ids(ProfilesFor(15, kModularSeries)), ElementsAre(2));
}

TEST_F(UnitCatalogue, RowsOfASeriesReplaceTheCommonOnes)
{
    // Panels are marked for series 2 by -200, base frames by 2. A marked row no longer serves
    // series 1, and series 2 no longer gets the common rows.
    Edit(CDBMacchine(), "UPDATE PANNELLI SET IDSERIE = -200 WHERE IDPANNELLO = 4");
    Edit(CDBMacchine(), "UPDATE BASAMENTO SET IDSERIE = 2 WHERE IDBASAMENTO = 3");
    EXPECT_THAT(Ids(PanelsFor(1, 2, 1)), ElementsAre(4));
    EXPECT_THAT(Ids(PanelsFor(1, 1, 1)), ElementsAre(1));
    EXPECT_THAT(Ids(BaseFramesFor(1, 2)), ElementsAre(3));
    EXPECT_THAT(Ids(BaseFramesFor(1, 1)), ElementsAre(1, 2, kNoBaseFrame));
}

// Panel 1 is marked for certified units, panel 4 for the others, and PU 25 for the others; unmarked rows serve all.
TEST_F(UnitCatalogue, RowsMarkedForCertifiedUnitsOrTheOthersServeOnlyThose)
{
    Edit(CDBMacchine(), "UPDATE PANNELLI SET EUROVENT = 1 WHERE IDPANNELLO = 1");
    Edit(CDBMacchine(), "UPDATE PANNELLI SET EUROVENT = 0 WHERE IDPANNELLO = 4");
    Edit(CDBMacchine(), "UPDATE ISOLANTE SET EUROVENT = 0 WHERE IDISOLANTE = 1");
    // An empty optional makes no distinction and gets all rows. The insulations are those of panel
    // 1 in each case, even in the last, where that panel is not offered itself.
    for (const auto& [eurovent, panels, insulations] :
         {std::tuple(std::optional<bool>(), std::vector{1, 4}, std::vector{1, 2}),
          std::tuple(std::optional(true), std::vector{1}, std::vector{2}),
          std::tuple(std::optional(false), std::vector{4}, std::vector{1, 2})}) {
        EXPECT_EQ(Ids(PanelsFor(1, kModularSeries, 1, eurovent)), panels);
        EXPECT_EQ(Ids(InsulationsFor(1, 1, eurovent)), insulations);
    }
}

TEST_F(UnitCatalogue, ADoubleCompartmentIsFoundByItsType)
{
    // A type above kDoubleCompartment finds the compartment numbered by the difference, here 2;
    // the bare constant finds a row of its own.
    EXPECT_EQ(FindCompartment(kDoubleCompartment + 2)->id, 2);
    EXPECT_EQ(FindCompartment(kDoubleCompartment)->id, kDoubleCompartment);
}

} // namespace

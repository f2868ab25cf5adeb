#include "model/casing/cased_unit.h"
#include "production/panel/structure_edit.h"

namespace {

/// A section that would be shipped in two parts, 300 mm in the first module and 900 mm in the next.
class TwoPartSection : public StandInSection {
public:
    explicit TwoPartSection(COffer& offer) : StandInSection(offer, SectionType::ThreeWayMixingBox) { length = 1200; }
    double GetSplitLengthFirst() override { return 300; }
    double GetSplitLengthSecond() override { return 900; }
};

class ModuleLengthCheck : public CasedUnitTest {
protected:
    ModuleLengthCheck()
    {
        AddTypicalSections();
        Compute();
        auto made = std::make_unique<TwoPartSection>(offer);
        box = made.get();
        offer.InsertSection(std::move(made));
        box->InitMachine(offer.unit.IDMacchina);
        Module(0).sezioni.push_back(box);
    }

    double Sections(int index)
    {
        double sum = 0;
        for (CBaseSect* section : Module(index).sezioni)
            if (section != box)
                sum += section->GetLength();
        return sum;
    }

    /// The warning when the longest module is 1 mm shorter than `counted`.
    std::optional<QString> WarningBelow(double counted)
    {
        offer.build.maxModuleLength = static_cast<int>(counted) - 1;
        return panel::ModuleLengthWarning(offer);
    }

    TwoPartSection* box = nullptr;
};

TEST_F(ModuleLengthCheck, ASectionCountsWholeInItsModuleAndOnlyItsPartWhenTheNextModuleHoldsTheRest)
{
    const double profiles = 2.0 * offer.GetProf();
    // In one module only: all of its 1200 mm.
    offer.build.maxModuleLength = static_cast<int>(Sections(0) + 1200);
    EXPECT_FALSE(panel::ModuleLengthWarning(offer));
    const std::optional<QString> whole = WarningBelow(Sections(0) + 1200);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole->contains(QString::asprintf("[Module: 1, Len %.0f mm", Sections(0) + 1200 + profiles)))
        << whole->toStdString();

    // Its second part opens the next module: 300 mm here, 900 mm there.
    Module(1).sezioni.insert(Module(1).sezioni.begin(), box);
    Module(1).tipoModulo = 1;
    offer.build.maxModuleLength = static_cast<int>(std::max(Sections(0) + 300, Sections(1) + 900));
    EXPECT_FALSE(panel::ModuleLengthWarning(offer));
    const std::optional<QString> second = WarningBelow(Sections(1) + 900);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->contains(QString::asprintf("[Module: 2, Len %.0f mm", Sections(1) + 900 + profiles)))
        << second->toStdString();
}

TEST_F(ModuleLengthCheck, APlainSectionIsNotSplit)
{
    double length = -1;
    EXPECT_FALSE(offer.GetSection(0)->GetModuleSplit(length, false));
    EXPECT_EQ(length, -1);
    EXPECT_TRUE(box->GetModuleSplit(length, true));
    EXPECT_EQ(length, 900);
}

} // namespace

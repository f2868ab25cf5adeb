#include "model/offer/automatic_sections.h"

#include "core/config.h"
#include "model/offer/offer.h"
#include "model/offer/unit_editor.h"
#include "model/sections/base_sect.h"

#include <algorithm>

namespace recomposition {
namespace {

using enum SectionType;

/// With each pass the sections get readier to end a module; from this one on they are no longer asked.
constexpr int kForcedPass = 20;

/// A transport module as its row is measured.
struct infoMod {
    double length = 0;                ///< over the frame
    int count = 0;                    ///< sections that have a length
    std::vector<CBaseSect*> sections; ///< without the junctions at its ends
};

/// A long three-way box of a horizontal unit is cut in two, and its second part opens the next module.
bool IsCutInTwo(const COffer& offer, CBaseSect& section)
{
    return &section == offer.GetReturnSection() && section.Is(ThreeWayMixingBox) && !offer.unit.Verticale &&
           (section.GetLength() > offer.build.maxModuleLength || GetConfigInt("TIPO3SERRORIZ") == 1);
}

void MeasureRow(const COffer& offer, bool onTop, std::vector<infoMod>& modules)
{
    infoMod module;
    const auto add = [&](double length) {
        module.length += std::max(length, 0.0);
        module.count += length > 0 ? 1 : 0;
    };
    const auto close = [&] { modules.push_back(std::exchange(module, {})); };

    for (CBaseSect* section : offer.Sections()) {
        if (onTop && section == offer.GetReturnSection()) {
            close();
        } else if (section->IsOnTop() != onTop) {
            continue;
        } else if (section->Is(Junction)) {
            // It is as long as the two frame profiles of a module.
            module.length += section->GetLength();
            close();
        } else if (IsCutInTwo(offer, *section)) {
            module.sections.push_back(section);
            add(section->GetSplitLengthSecond());
            close();
            add(section->GetSplitLengthFirst());
        } else {
            module.sections.push_back(section);
            add(section->GetLength());
        }
    }
    module.length += 2 * offer.GetProf();
    close();
}

std::vector<infoMod> OverlongModules(const COffer& offer)
{
    std::vector<infoMod> modules;
    MeasureRow(offer, false, modules);
    if (offer.layout.onTop)
        MeasureRow(offer, true, modules);
    std::erase_if(modules, [&](const infoMod& module) {
        return module.length <= offer.build.maxModuleLength || module.count < 2 || module.sections.size() < 2;
    });
    return modules;
}

/// Whether a cut before that section leaves something on both sides.
bool CanCutBefore(const infoMod& module, int n)
{
    const auto hasLength = [](CBaseSect* section) { return section->GetLength() > 0; };
    const auto cut = module.sections.begin() + n;
    return std::any_of(module.sections.begin(), cut, hasLength) && std::any_of(cut, module.sections.end(), hasLength);
}

/// The section after the first one that agrees to end the module, or null.
const CBaseSect* AgreedCut(const infoMod& module, int pass)
{
    for (int n = 1; n < std::ssize(module.sections); ++n)
        if (CanCutBefore(module, n) && module.sections[n - 1]->CanEndModule(module.length, pass))
            return module.sections[n];
    return nullptr;
}

/// The section that leaves the longest first part that can be shipped, or failing that the shortest.
const CBaseSect* ForcedCut(const infoMod& module, int maxLength)
{
    const CBaseSect* cut = nullptr;
    double firstPart = module.length;
    for (int n = static_cast<int>(module.sections.size()) - 1; n >= 1 && (!cut || firstPart > maxLength); --n) {
        CBaseSect* section = module.sections[n];
        const int length = section->GetLength();
        firstPart -= length;
        // Nothing opens a module without a length: an empty plenum stays with its fan.
        cut = length > 0 && CanCutBefore(module, n) ? section : cut;
    }
    return cut;
}

} // namespace

void SplitIntoModules(UnitEditor& editor, COffer& offer)
{
    for (int pass = 1; offer.CheckSezioni(); ++pass) {
        const std::vector<infoMod> modules = OverlongModules(offer);
        const CBaseSect* cut = nullptr;
        for (auto module = modules.begin(); !cut && module != modules.end(); ++module) {
            cut = AgreedCut(*module, pass);
            if (!cut && pass >= kForcedPass)
                cut = ForcedCut(*module, offer.build.maxModuleLength);
        }
        const bool done = cut ? !editor.InsertJunction(cut->GetPosition() - 1, cut->IsOnTop())
                              : modules.empty() || pass >= kForcedPass;
        if (done)
            return;
    }
}

} // namespace recomposition

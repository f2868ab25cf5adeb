// What the writer leaves to chance in a file, settled by the model. It records each part's colour as a presentation
// of its own, after everything else, in the order of a map that it keys by the shapes' places in memory, which differ
// from run to run; and it numbers the assembly occurrences with a count that runs on through the program's life, so
// that a second file written differed from the first.

#include "formats/solids/kernel/step_layout.h"

#include <Interface_EntityIterator.hxx>
#include <Interface_GTool.hxx>
#include <Interface_GeneralModule.hxx>
#include <StepData_StepModel.hxx>
#include <StepRepr_NextAssemblyUsageOccurrence.hxx>
#include <StepVisual_MechanicalDesignGeometricPresentationRepresentation.hxx>
#include <TCollection_HAsciiString.hxx>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace {

using Entity = Handle(Standard_Transient);

// What the entity refers to, in the order that the writer follows.
std::vector<Entity> Referenced(const Handle(StepData_StepModel) & model, const Entity& entity)
{
    Handle(Interface_GeneralModule) module;
    Standard_Integer kind = 0;
    Interface_EntityIterator shared;
    if (model->GTool()->Select(entity, module, kind))
        module->FillShared(model, kind, entity, shared);
    std::vector<Entity> referenced;
    for (shared.Start(); shared.More(); shared.Next())
        referenced.push_back(shared.Value());
    return referenced;
}

// The writer makes these of their own types, not of types derived from them: comparing the type is all a hundred
// thousand entities need.
template <typename Kind>
bool Is(const Entity& entity)
{
    return entity->DynamicType() == STANDARD_TYPE(Kind);
}

struct Presentation {
    Entity root;
    std::vector<int> coloured; ///< the numbers of what it refers to before the presentations: the part it colours
};

// The presentations in the order of the parts that they colour, which the rest of the file fixes.
void OrderPresentationsByPart(const Handle(StepData_StepModel) & model)
{
    const int count = model->NbEntities();
    int first = 1;
    while (first <= count && !Is<StepVisual_MechanicalDesignGeometricPresentationRepresentation>(model->Value(first)))
        ++first;
    if (first > count)
        return;
    const auto inTail = [&](const Entity& entity) { return model->Number(entity) >= first; };

    // Each presentation, with what it colours.
    std::vector<Presentation> presentations;
    for (int number = first; number <= count; ++number) {
        const Entity& entity = model->Value(number);
        if (!Is<StepVisual_MechanicalDesignGeometricPresentationRepresentation>(entity))
            continue;
        Presentation presentation{entity, {}};
        std::vector<Entity> open{entity};
        std::vector<bool> seen(count - first + 1, false);
        while (!open.empty()) {
            const Entity next = open.back();
            open.pop_back();
            for (const Entity& referenced : Referenced(model, next)) {
                if (!inTail(referenced))
                    presentation.coloured.push_back(model->Number(referenced));
                else if (!seen[model->Number(referenced) - first]) {
                    seen[model->Number(referenced) - first] = true;
                    open.push_back(referenced);
                }
            }
        }
        presentations.push_back(std::move(presentation));
    }
    std::ranges::stable_sort(presentations, {}, &Presentation::coloured);

    // The presentations in that order, each followed by what it refers to that no presentation before it did.
    std::vector<Entity> order;
    std::vector<bool> placed(count - first + 1, false);
    const std::function<void(const Entity&)> place = [&](const Entity& entity) {
        if (!inTail(entity) || placed[model->Number(entity) - first])
            return;
        placed[model->Number(entity) - first] = true;
        order.push_back(entity);
        for (const Entity& referenced : Referenced(model, entity))
            place(referenced);
    };
    for (const Presentation& presentation : presentations)
        place(presentation.root);
    for (int number = first; number <= count; ++number) // anything of the tail that no presentation refers to
        place(model->Value(number));

    // A model holds each entity once: the tail is cleared with stand-ins before it is filled again.
    for (int number = first; number <= count; ++number)
        model->ReplaceEntity(number, new Standard_Transient);
    for (int number = first; number <= count; ++number)
        model->ReplaceEntity(number, order[number - first]);
}

// The occurrences numbered from 1 in the order in which the writer made them, as in the first file that a program
// writes: the writer's count runs on from one file to the next.
void NumberOccurrencesFromOne(const Handle(StepData_StepModel) & model)
{
    std::vector<Handle(StepRepr_NextAssemblyUsageOccurrence)> occurrences;
    int first = std::numeric_limits<int>::max();
    for (int number = 1; number <= model->NbEntities(); ++number) {
        const Entity& entity = model->Value(number);
        if (!Is<StepRepr_NextAssemblyUsageOccurrence>(entity))
            continue;
        occurrences.push_back(Handle(StepRepr_NextAssemblyUsageOccurrence)::DownCast(entity));
        const Handle(TCollection_HAsciiString) id = occurrences.back()->Id();
        if (id.IsNull() || !id->IsIntegerValue())
            return; // not the writer's count
        first = std::min(first, id->IntegerValue());
    }
    for (const auto& occurrence : occurrences)
        occurrence->SetId(new TCollection_HAsciiString(occurrence->Id()->IntegerValue() - first + 1));
}

} // namespace

void SettleLayout(const Handle(StepData_StepModel) & model)
{
    NumberOccurrencesFromOne(model);
    OrderPresentationsByPart(model);
}

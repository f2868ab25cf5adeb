/*
 * Sends a selection to the wheel or the plate side by the family in place 0 and keeps the answer
 * in one shared variable, which the two result calls read until the next selection replaces it.
 */
#include "makers/recovery/sirelib.h"

#include "makers/recovery/plate_library.h"
#include "makers/recovery/wheel_library.h"

#include <algorithm>

namespace sirelib {
namespace {

Selection g_last;

/// After a selection of one model, 0 names it too.
const Selection::Model* Find(int candidate)
{
    const size_t index = std::max(candidate, 1) - 1;
    return index < g_last.models.size() ? &g_last.models[index] : nullptr;
}

} // namespace

int SelectRec(const Vector& input)
{
    g_last = wheel::IsFamily(input[0]) ? wheel::Select(input) : plate_library::Select(input);
    return g_last.models.empty() ? -g_last.error : static_cast<int>(g_last.models.size());
}

void GetRecResults(int candidate, Vector& output)
{
    const Selection::Model* model = Find(candidate);
    // A candidate out of range leaves all hundred values zero.
    output = model ? model->values : Vector{};
}

QString RecModelInfo(int candidate)
{
    const Selection::Model* model = Find(candidate);
    return model ? model->name : QString();
}

} // namespace sirelib

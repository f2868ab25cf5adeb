#include "ui/controls/look/look_part.h"

namespace {

class InputsLook : public LookPart {};

} // namespace

std::unique_ptr<LookPart> MakeInputsLook()
{
    return std::make_unique<InputsLook>();
}

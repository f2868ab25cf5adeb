#include "ui/controls/look/look_part.h"

namespace {

class ButtonsLook : public LookPart {};

} // namespace

std::unique_ptr<LookPart> MakeButtonsLook()
{
    return std::make_unique<ButtonsLook>();
}

#include "ui/controls/look/look_part.h"

namespace {

class PanesLook : public LookPart {};

} // namespace

std::unique_ptr<LookPart> MakePanesLook()
{
    return std::make_unique<PanesLook>();
}

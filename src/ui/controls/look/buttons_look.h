#pragma once

namespace look {

/// A group box's property that colours its title (a QColor) in place of the accent.
inline constexpr const char* kTitleColourProperty = "titleColour";

} // namespace look

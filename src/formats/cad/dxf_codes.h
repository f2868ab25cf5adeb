#pragma once

// What the DXF reader and writer agree on besides the DXF standard. Private to them.

namespace cad::dxf {

/// The application under whose name our extended data is written.
inline constexpr char kApplication[] = "ZELNOR";

// Extended data is a list of tagged items: a 1000 text tag, then its values.
inline constexpr char kPropertyTag[] = "p:";  ///< + name; then one value of its type
inline constexpr char kAttributeTag[] = "a:"; ///< + name; then a text
inline constexpr char kVertexTag[] = "v";     ///< then x, y, z, flags
inline constexpr char kKindTag[] = "kind";    ///< then a text, where the entity does not tell the graphic's kind
inline constexpr char kStyleTag[] = "style";  ///< then a text

// Kinds that a DXF entity does not tell by itself.
inline constexpr char kDoubleLine[] = "double line";
inline constexpr char kPartOfDoubleLine[] = "double line, second";
inline constexpr char kLeaderText[] = "leader text";

// Group codes of extended data.
inline constexpr int kText = 1000;
inline constexpr int kApplicationName = 1001;
inline constexpr int kReal = 1040;
inline constexpr int kShort = 1070;
inline constexpr int kLong = 1071;

/// The DXF colour number that leaves an entity the colour of its layer.
inline constexpr int kColourByLayer = 256;
/// The lineweight that does the same.
inline constexpr int kWidthByLayer = -1;

/// RGB of the first DXF colour numbers; any other is taken as black.
inline constexpr int kStandardColours[] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                           0x0000FF, 0xFF00FF, 0x000000, 0x808080, 0xC0C0C0};

} // namespace cad::dxf

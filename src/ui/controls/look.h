#pragma once

#include <QColor>
#include <QIcon>

/// The colours and distances that make the windows look like one program.
namespace look {

inline constexpr QColor kAccent{0x17, 0x69, 0xaa};
inline constexpr QColor kAccentPale{0xdc, 0xeb, 0xf7};
inline constexpr QColor kWindow{0xf3, 0xf5, 0xf8};
inline constexpr QColor kText{0x1f, 0x29, 0x33};
inline constexpr QColor kMutedText{0x5f, 0x6b, 0x7a};
inline constexpr QColor kDisabledText{0x9a, 0xa3, 0xae};
inline constexpr QColor kBorder{0xd3, 0xd9, 0xe0};

// Colours that carry a meaning.
inline constexpr QColor kMessage{0, 0, 128};
inline constexpr QColor kAlert{128, 0, 0};
inline constexpr QColor kChangedValue{0, 64, 128};

inline constexpr int kMargin = 10;
inline constexpr int kSpacing = 8;
inline constexpr int kRowSpacing = 4;

inline constexpr const char* kMainButtonProperty = "main";

} // namespace look

/// Gives the application its style, palette and icon. Called once, before the first window.
void ApplyLook();

/// An icon of the program's set by name, such as "offer-save"; they are the files of data/pictures/icons.
QIcon Icon(const QString& name);
/// Its file, or an empty text when there is no such icon.
QString IconFile(const QString& name);

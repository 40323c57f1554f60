#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

/// The one look of the program. No other file names a colour or a font for the screen.
namespace kelpo::theme {

inline constexpr QColor accent{255, 128, 0};
inline constexpr QColor accentDark{176, 80, 0};
inline constexpr QColor accentLight{255, 231, 204};
inline constexpr QColor ink{40, 38, 36};
inline constexpr QColor muted{112, 106, 100};
inline constexpr QColor line{214, 209, 202};
inline constexpr QColor paper{255, 255, 255};
inline constexpr QColor surface{250, 249, 247};
inline constexpr QColor desk{233, 230, 225};

// For rows and texts whose colour carries a meaning; all are readable on paper and on a selected row.
inline constexpr QColor red{190, 30, 30};
inline constexpr QColor green{20, 115, 55};
inline constexpr QColor blue{28, 84, 178};
inline constexpr QColor fuchsia{176, 24, 150};
/// Only for banners, which give it a dark ground.
inline constexpr QColor yellow{255, 221, 51};

void apply();
/// For what is read from across a counter: scanned numbers and banners.
QFont largeFont();
/// By its name in the Breeze theme.
QIcon icon(const QString& name);

/// Settings store a colour as a blue-green-red integer.
QColor storedColour(int value);
int colourValue(const QColor& colour);

}  // namespace kelpo::theme

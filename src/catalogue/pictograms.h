#pragma once

#include <QImage>
#include <array>

#include "platform/database/value.h"

/// The small pictures of a spine label.
namespace kelpo {

/// The columns that hold their paths, from the foot of the spine upwards.
inline constexpr std::array pictogramColumns{"p_teixell", "p_teixell2", "p_teixell3"};

/// The paths that the library's rules give for the card's signature, at most three: later matches replace the third.
QStringList automaticPictograms(const db::Record& card);

/// Whether a quarter turn would leave it the same, judging by samples of its diagonals and middle lines.
bool isSymmetric(const QImage& picture);

/// As it is printed. The label is stuck along the spine, so a bitmap is given a quarter turn clockwise. Takes a path
/// under the application folder; a null image when it cannot be read.
QImage pictogramForLabel(const QString& path);

}  // namespace kelpo

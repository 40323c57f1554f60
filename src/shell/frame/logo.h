#pragma once

#include "platform/forms/layout.h"

namespace kelpo {

/// Books on a shelf, in a square of that many pixels.
QImage logoImage(int size);

/// The logo with the product's name and tagline, as the login, the cover and the about box show it.
Item brand();

}  // namespace kelpo

#pragma once

#include <string_view>

namespace kelpo {

/// Like `upperMatches`, for the text in the case that it has.
bool exactMatches(std::string_view text, std::u32string_view pattern);

}  // namespace kelpo

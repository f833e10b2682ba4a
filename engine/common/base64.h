// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tochkomer {

// The bytes in base64 (RFC 4648, with padding, no line breaks), as XML files embed pictures.
std::string base64(std::string_view bytes);

} // namespace tochkomer

#pragma once
// The SHA-256 of bytes, as the sha256sum tool writes it: 64 lower-case hex digits. Records, their
// journals and the files beside them are hashed with it, and the report checks them with it.

#include <string>
#include <string_view>

namespace velmar::core {

std::string Sha256Hex(std::string_view bytes);

}  // namespace velmar::core

// File names between the file system's bytes and wide text. A byte that is no part of UTF-8
// stands in the text as U+DC00 plus the byte (a lone surrogate, which no decoded text holds), so
// that every name read names the same file when it is given back.
#pragma once

#include <string>
#include <string_view>

namespace os
{
std::wstring PathToWide(std::string_view native);
// The bytes of a name: UTF-8, each stand-in for a byte given back as that byte.
std::string WideToPath(std::wstring_view path);
} // namespace os

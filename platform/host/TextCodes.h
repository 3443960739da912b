// The host's control codes in text as a reader sees them: "%%c" the diameter sign, "%%d" the
// degree sign, "%%p" plus-minus, "%%%" a percent sign (either letter case); any other "%%"
// stays as written.
#pragma once

#include <string>
#include <string_view>

namespace host
{
std::wstring ShownText(std::wstring_view text);
}

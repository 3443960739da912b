// The host's control codes in text as a reader sees them: "%%c" the diameter sign, "%%d" the
// degree sign, "%%p" plus-minus, "%%%" a percent sign (either letter case); any other "%%"
// stays as written.
#pragma once

#include <string>
#include <string_view>

class AcDbDatabase;

namespace host
{
std::wstring ShownText(std::wstring_view text);

// A text's height is the height of its capitals: its font's em is the height over this.
constexpr double kCapHeight = 0.72;
// The face texts are shown in: that of the drawing's text style "Standard" (its typeface, else
// its font file's name), Arial without a drawing or that style.
std::wstring TextFace(AcDbDatabase* db);
// The width of the text as shown (control codes as a reader sees them) at the height, in the
// face of the drawing: where aligned texts start so that they end at their alignment point.
double ShownTextWidth(AcDbDatabase* db, std::wstring_view text, double height);
} // namespace host

// A whole state written as text and compared with its record committed beside the tests: a
// dialog worked control by control, a drawing's primitives, a label's texts. A fault anywhere in
// what the state shows makes a difference; the record is read by a person when it is made.
#pragma once

#include <string>
#include <string_view>

namespace uzorak
{
// Whether the texts are the same line by line. Numbers compare within a millionth of their size;
// a number written right after '~' within 2 % or 10 (pixel counts, which compilers round apart).
// On a difference `razlika` tells the first differing line of each and how many lines differ.
bool Isti(std::string_view ocekivano, std::string_view dobijeno, std::string* razlika = nullptr);

// Checks the text against the record at `putanja`, relative to the source tree. With the
// environment's STV_SNIMI_UZORKE=1 the record is written instead (never in CI): a person then
// reads it and commits it.
void Proveri(const std::string& putanja, const std::string& tekst);

// UTF-8 of a wide text.
std::string Utf8(std::wstring_view tekst);

// The text with every number below 1e-9 in size written as 0: the rounding left over from a
// turn or a transformation, which compilers leave apart.
std::string BezSitnih(std::string_view tekst);
} // namespace uzorak

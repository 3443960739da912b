// Finds the texts that a source file passes to the translator: the literal first argument of
// every call of Do or DoAutomatic made through "." or "->", one string literal or several
// adjacent ones. Texts built at run time cannot be found; texts beginning with "$$" are never
// looked up and are left out.
#pragma once

#include <string>
#include <vector>

// Appends the texts of the source (UTF-8) in the order they occur.
void gfnGatherTexts(const std::string& source, std::vector<std::wstring>& texts);

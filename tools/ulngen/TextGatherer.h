// Finds the texts that a source file passes to the translator: the literal first argument of
// every call of Do or DoAutomatic made through "." or "->"; the literal argument of the marker
// ZA_PREVOD, which marks a text that reaches the translator later (from a table, a variable or a
// dialog); the literal prompt and keyword list (the first two arguments) of the command-line
// prompts GetPoint3d, GetOption, GetInt, GetDouble, GetText, SelectEntity and GetPovrsina3d and
// of a command line constructed as "CAcadCommandLine name(...)", which translate them; and the
// literal assigned to a field of the command, menu and toolbar records (m_strName,
// m_strDescription, m_strMenu, m_strItem, m_strToolbar, m_strButton, m_strExtra), which the
// command registry translates. A literal is one string literal or several adjacent ones; an
// argument "condition ? literal : literal" gives both. Texts built at run time cannot be found;
// texts beginning with "$$" are never looked up and are left out.
#pragma once

#include <string>
#include <vector>

// Appends the texts of the source (UTF-8) in the order they occur.
void gfnGatherTexts(const std::string& source, std::vector<std::wstring>& texts);

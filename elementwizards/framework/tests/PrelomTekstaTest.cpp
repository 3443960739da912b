// Caption word lines: every word a line, a long word cut once, blanks dropped; the list form
// empties its list first, the appending form counts what the list held (a blank text gives 0).
#include "elementwizards/framework/PrelomTeksta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PrelomTekstaTests
{
namespace
{
std::vector<std::wstring> Redovi(const OCArray<CString>& lines)
{
    std::vector<std::wstring> r;
    for (int i = 0; i < lines.GetSize(); ++i)
        r.emplace_back((const wchar_t*)lines[i]);
    return r;
}
} // namespace

TEST(PrelomTeksta, WordsBecomeLinesAndLongWordsAreCutOnce)
{
    const struct
    {
        const wchar_t* tekst;
        std::vector<std::wstring> redovi;
    } slucajevi[] = {
        {L"", {}},
        {L"   \t ", {}},
        {L"Stub", {L"Stub"}},
        {L"Horizontalna armatura", {L"Horizontalna", L"armatura"}},
        // 20 characters: the first 15 and the last 5.
        {L"abcdefghijklmnopqrst", {L"abcdefghijklmno", L"pqrst"}},
        // Exactly 15 stays whole, 16 is cut.
        {L"abcdefghijklmno", {L"abcdefghijklmno"}},
        {L"abcdefghijklmnop", {L"abcdefghijklmno", L"p"}},
        // Words of 15 and 7 that fill a line of 15 each are never joined.
        {L"Poprecni presek stuba", {L"Poprecni", L"presek", L"stuba"}},
        {L"   Glavna    armatura  ", {L"Glavna", L"armatura"}},
        {L"\tPoprecna armatura (uzengije)", {L"Poprecna", L"armatura", L"(uzengije)"}},
        // Longer than twice the width: the rest is one line.
        {L"abcdefghijklmnopqrstuvwxyzabcdefgh", {L"abcdefghijklmno", L"pqrstuvwxyzabcdefgh"}},
        {L"abcdefghijklmnopqrstuvwxyzabcdefghi", {L"abcdefghijklmno", L"pqrstuvwxyzabcdefghi"}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(std::wstring(L"\"") + s.tekst + L"\"");
        OCArray<CString> lines;
        lines.Add(L"old");
        EXPECT_EQ((int)s.redovi.size(), PodeliTekstNaRedove(s.tekst, lines, 15));
        EXPECT_EQ(s.redovi, Redovi(lines));

        OCArray<CString> dodati;
        dodati.Add(L"old");
        EXPECT_EQ(s.redovi.empty() ? 0 : (int)s.redovi.size() + 1, WrapTextToLines(s.tekst, dodati, 15));
        std::vector<std::wstring> ocekivano{L"old"};
        ocekivano.insert(ocekivano.end(), s.redovi.begin(), s.redovi.end());
        EXPECT_EQ(ocekivano, Redovi(dodati));
    }
}
} // namespace PrelomTekstaTests

// The legacy bar label texts: every label style's letters, prefixes, lengths and spacings, the
// two-sided and spiral forms, the form with the position number, and the longest parts.
#include "s3convert/DbSys/KotaSipkeString.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace KotaSipkeStringTests
{
namespace
{
struct SLabel
{
    int tip = 0;
    int pozicija = 1;
    int broj = 0;
    int celik = 0;
    const wchar_t* fi = L"12";
    bool uzengija = false;
    bool obostrano = false;
    double t = -1;        // set when not negative
    double duzina = -1;   // set when not negative
    double prosecna = -1; // set when not negative
    std::vector<double> razmaci = {};
    const wchar_t* dodatak = nullptr;
};

ClKotaSipkeString Fill(const SLabel& l)
{
    ClKotaSipkeString s;
    s.SetPozicija(l.pozicija);
    s.SetBroj(l.broj);
    s.SetCelik(l.celik);
    s.SetFi(ClFi(l.fi, 1.2, 0.888));
    s.SetUzengija(l.uzengija);
    s.SetObostrano(l.obostrano);
    if (l.t >= 0) s.SetT(l.t);
    if (l.duzina >= 0) s.SetDuzina(l.duzina);
    if (l.prosecna >= 0) s.SetProsecnaDuzina(l.prosecna);
    for (double r : l.razmaci)
        s.AddRazmak(r);
    if (l.dodatak) s.SetDodatak(l.dodatak);
    s.SetTip(l.tip);
    return s;
}

TEST(ClKotaSipkeStringTest, BothFormsByStyle)
{
    const struct
    {
        const char* slucaj;
        SLabel l;
        const wchar_t* format;
        const wchar_t* saPozicijom;
    } redovi[] = {
        {"two-sided count",
         {.pozicija = 3, .broj = 10, .fi = L"10", .obostrano = true},
         L"%%p10%%c10",
         L"[3]\u00B110%%c10"},
        {"spiral pitch rounds up",
         {.broj = 5, .obostrano = true, .t = 7.5},
         L"%%c12(t = 8)",
         L"[1]%%c12(t = 8)"},
        {"spiral pitch just below a half", {.broj = 5, .t = 7.49}, L"%%c12(t = 7)", L"[1]%%c12(t = 7)"},
        {"no count", {.broj = 0}, L"%%c12", L"[1]%%c12"},
        {"style 0 steel and stirrup", {.broj = 2, .celik = 1, .uzengija = true}, L"2RU%%c12", L"[1]2RU%%c12"},
        {"style 0 smooth stirrup", {.broj = 2, .uzengija = true}, L"2U%%c12", L"[1]2U%%c12"},
        {"style 0 ribbed bar", {.broj = 2, .celik = 2}, L"2R%%c12", L"[1]2R%%c12"},
        {"style 5 stirrup, spacing in mm",
         {.tip = 5, .broj = 4, .fi = L"8", .uzengija = true, .razmaci = {15}},
         L"4X%%c8/150",
         L"[1]4X%%c8/150"},
        {"style 5 bar", {.tip = 5, .broj = 4, .celik = 1, .razmaci = {7.5}}, L"4%%c12/75", L"[1]4%%c12/75"},
        {"style 8 stirrup",
         {.tip = 8, .broj = 4, .fi = L"8", .uzengija = true, .razmaci = {15, 20}},
         L"4E%%c8c/15c/20",
         L"[1]4E%%c8c/15c/20"},
        {"style 7 stirrup", {.tip = 7, .broj = 3, .uzengija = true}, L"3Bg%%c12", L"[1]3Bg%%c12"},
        {"style 7 bar", {.tip = 7, .broj = 3, .celik = 1}, L"3%%c12", L"[1]3%%c12"},
        {"other style: no letters",
         {.tip = 3, .broj = 3, .celik = 1, .uzengija = true, .razmaci = {15}},
         L"3%%c12/15",
         L"[1]3%%c12/15"},
        {"style 6 length and pitch",
         {.tip = 6, .broj = 12, .duzina = 350, .razmaci = {15, 20}},
         L"12%%c12x350/t=15/20",
         L"[1]12%%c12/t=15/20"},
        {"style 6 steel 1", {.tip = 6, .broj = 2, .celik = 1, .prosecna = 245.5}, L"2d12x245.5*", L"[1]2d12"},
        {"style 6 steel 2", {.tip = 6, .broj = 2, .celik = 2}, L"2N12", L"[1]2N12"},
        {"style 6 steel beyond 2", {.tip = 6, .broj = 2, .celik = 3}, L"2%%c12", L"[1]2%%c12"},
        {"length printed only in style 6", {.broj = 2, .duzina = 350}, L"2%%c12", L"[1]2%%c12"},
        {"appended text last",
         {.broj = 2, .razmaci = {15}, .dodatak = L" (A)"},
         L"2%%c12/15 (A)",
         L"[1]2%%c12/15 (A)"},
        {"format codes in the name stay text", {.broj = 2, .fi = L"1%s%d"}, L"2%%c1%s%d", L"[1]2%%c1%s%d"},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(r.slucaj);
        ClKotaSipkeString s = Fill(r.l);
        s.Format();
        EXPECT_EQ(std::wstring(r.format), s.GetText());
        s.FormatSaPozicijom();
        EXPECT_EQ(std::wstring(r.saPozicijom), s.GetText());
    }
}

TEST(ClKotaSipkeStringTest, LaterSettersReplaceEarlierOnes)
{
    ClKotaSipkeString s;
    s.SetBroj(2);
    s.SetTip(6);
    s.SetDuzina(100);
    s.SetProsecnaDuzina(90);
    s.AddRazmak(10);
    s.AddRazmak(20);
    s.SetRazmak(30);
    s.SetPrefix(L"x");
    s.SetDodatak(L"-");
    s.Format();
    EXPECT_EQ(std::wstring(L"2%%cx90*/t=30-"), s.GetText());
    s.SetDuzina(80);
    s.Format();
    EXPECT_EQ(std::wstring(L"2%%cx80/t=30-"), s.GetText());
    s.SetTip(0);
    EXPECT_EQ(std::wstring(), s.GetText());
}

// The longest parts of every field are all kept, in order.
TEST(ClKotaSipkeStringTest, LongestPartsAreKeptWhole)
{
    const std::wstring ime = L"1234567890123456";
    const std::wstring dodatak(63, L'd');
    SLabel l{.tip = 6,
             .pozicija = INT_MIN,
             .broj = INT_MIN,
             .fi = ime.c_str(),
             .obostrano = true,
             .duzina = 123456.789,
             .dodatak = dodatak.c_str()};
    std::wstring razmaci;
    for (int i = 0; i < 40; ++i)
    {
        l.razmaci.push_back(1234.5 + i);
        razmaci += (i == 0 ? L"/t=" : L"/") + std::to_wstring(12345 + 10 * i).insert(4, L".");
    }
    ClKotaSipkeString s = Fill(l);
    s.Format();
    EXPECT_EQ(L"%%p-2147483648%%c" + ime + L"x123457" + razmaci + dodatak, s.GetText());
    s.FormatSaPozicijom();
    EXPECT_EQ(L"[-2147483648]\u00B1-2147483648%%c" + ime + razmaci + dodatak, s.GetText());
}
} // namespace
} // namespace KotaSipkeStringTests

#include "testkit/StanjeDijaloga.h"

#include "testkit/SnimakProzora.h"
#include "testkit/Uzorak.h"
#include "os/MessageBox.h"
#include "ui/Controls.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace stanje
{
namespace
{
std::vector<HWND> Deca(HWND dijalog)
{
    std::vector<HWND> deca;
    EnumChildWindows(
        dijalog,
        [](HWND w, LPARAM p) -> BOOL
        {
            reinterpret_cast<std::vector<HWND>*>(p)->push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&deca));
    return deca;
}

std::wstring Klasa(HWND w)
{
    wchar_t ime[128] = {};
    GetClassNameW(w, ime, 127);
    return ime;
}

std::wstring Tekst(HWND w)
{
    const int n = (int)SendMessageW(w, WM_GETTEXTLENGTH, 0, 0);
    std::wstring t(n + 1, L'\0');
    SendMessageW(w, WM_GETTEXT, (WPARAM)(n + 1), (LPARAM)t.data());
    t.resize(wcslen(t.c_str()));
    return t;
}

std::string Navodnici(const std::wstring& t)
{
    std::string r = "\"";
    for (char c : uzorak::Utf8(t))
        r += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return r + "\"";
}

bool Jednaka(const std::wstring& a, const wchar_t* b)
{
    return wcscasecmp(a.c_str(), b) == 0;
}

std::string Stavke(HWND w, bool kombo)
{
    const UINT broj = kombo ? CB_GETCOUNT : LB_GETCOUNT;
    const UINT duzina = kombo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
    const UINT tekst = kombo ? CB_GETLBTEXT : LB_GETTEXT;
    const UINT izabran = kombo ? CB_GETCURSEL : LB_GETCURSEL;
    const int n = (int)SendMessageW(w, broj, 0, 0);
    std::string r =
        " sel=" + std::to_string((int)SendMessageW(w, izabran, 0, 0)) + " n=" + std::to_string(n) + " [";
    for (int i = 0; i < n && i < 40; ++i)
    {
        const int d = (int)SendMessageW(w, duzina, (WPARAM)i, 0);
        std::wstring s(std::max(d, 0) + 1, L'\0');
        if (d >= 0) SendMessageW(w, tekst, (WPARAM)i, (LPARAM)s.data());
        s.resize(wcslen(s.c_str()));
        r += (i ? "|" : "") + uzorak::Utf8(s);
    }
    return r + (n > 40 ? "|...]" : "]");
}

std::string Ime(HWND w, int redni)
{
    const int id = GetDlgCtrlID(w);
    return id > 0 && id != 0xFFFF ? std::to_string(id) : "#" + std::to_string(redni);
}

std::string Slika(HWND w)
{
    // Painted now: a preview may otherwise wait for its own timer.
    ui::test::Paint(w);
    RECT r{};
    GetWindowRect(w, &r);
    const SnimakProzora s(w);
    std::map<COLORREF, int> boje;
    for (int y = 0; y < r.bottom - r.top; ++y)
        for (int x = 0; x < r.right - r.left; ++x)
            ++boje[s(x, y)];
    std::vector<std::pair<int, COLORREF>> po;
    for (auto [c, n] : boje)
        po.push_back({n, c});
    std::sort(po.begin(), po.end(),
              [](auto a, auto b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    std::string t;
    for (size_t i = 0; i < po.size() && i < 6; ++i)
    {
        char b[40];
        std::snprintf(b, sizeof b, " %06lx~%d", (unsigned long)po[i].second, po[i].first);
        t += b;
    }
    // Where the ink lies: the pixels other than the background in each cell of a 5 x 5 grid (an
    // odd count, so that a drawing's axes through the middle lie inside a cell, not on an edge).
    // A text or shape moved across a cell shows where the colour counts stay the same.
    const int sirina = r.right - r.left, visina = r.bottom - r.top;
    if (po.empty() || sirina <= 0 || visina <= 0) return t;
    const COLORREF pozadina = po[0].second;
    int celije[5][5] = {};
    for (int y = 0; y < visina; ++y)
        for (int x = 0; x < sirina; ++x)
            if (s(x, y) != pozadina) ++celije[y * 5 / visina][x * 5 / sirina];
    t += " ink";
    for (const auto& red : celije)
        for (int n : red)
            t += "~" + std::to_string(n);
    return t;
}

// The classes of the standard controls, whose state their lines show.
bool Standardna(const std::wstring& k)
{
    for (const wchar_t* s :
         {L"Button", L"Edit", L"ComboBox", L"ComboBoxEx32", L"ListBox", L"Static", L"ScrollBar"})
        if (Jednaka(k, s)) return true;
    return k.rfind(L"msctls_", 0) == 0 || k.rfind(L"Sys", 0) == 0 || k.rfind(L"Rich", 0) == 0;
}

bool Sadrzi(const std::vector<int>& v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}
} // namespace

std::vector<std::string> Stanje(HWND dijalog, const SOpcije& opcije)
{
    std::vector<std::string> redovi;
    // Previews drawn on threads of their own finish first.
    ui::test::SettleForPicture();
    ui::test::Pump();
    const HWND fokus = GetFocus();
    int redni = 0;
    for (HWND w : Deca(dijalog))
    {
        const std::wstring k = Klasa(w);
        std::string red = Ime(w, redni++) + " " + uzorak::Utf8(k) + " " + (IsWindowVisible(w) ? "v" : "-") +
                          (IsWindowEnabled(w) ? "e" : "-") + (w == fokus ? "f" : "") + " " +
                          Navodnici(Tekst(w));
        const LONG stil = GetWindowLongW(w, GWL_STYLE);
        if (Jednaka(k, L"Button"))
        {
            const int vrsta = stil & BS_TYPEMASK;
            if (vrsta != BS_PUSHBUTTON && vrsta != BS_DEFPUSHBUTTON && vrsta != BS_GROUPBOX &&
                vrsta != BS_OWNERDRAW)
                red += " chk=" + std::to_string((int)SendMessageW(w, BM_GETCHECK, 0, 0));
        }
        else if (Jednaka(k, L"ComboBox"))
            red += Stavke(w, true);
        else if (Jednaka(k, L"ListBox"))
            red += Stavke(w, false);
        else if (Jednaka(k, L"Edit") && w == fokus)
        {
            DWORD a = 0, b = 0;
            SendMessageW(w, EM_GETSEL, (WPARAM)&a, (LPARAM)&b);
            red += " selection=" + std::to_string(a) + "," + std::to_string(b);
        }
        RECT r{};
        GetWindowRect(w, &r);
        POINT p[2] = {{r.left, r.top}, {r.right, r.bottom}};
        MapWindowPoints(nullptr, dijalog, p, 2);
        red += " at " + std::to_string(p[0].x) + "," + std::to_string(p[0].y) + " " +
               std::to_string(p[1].x - p[0].x) + "x" + std::to_string(p[1].y - p[0].y);
        redovi.push_back(red);
        if (Sadrzi(opcije.slike, GetDlgCtrlID(w)) || (opcije.slikeOstalih && !Standardna(k)))
            redovi.push_back(Ime(w, redni - 1) + " picture" + Slika(w));
    }
    if (opcije.dodatno)
    {
        std::istringstream s(opcije.dodatno());
        for (std::string red; std::getline(s, red);)
            redovi.push_back(red);
    }
    return redovi;
}

std::string Promene(const std::vector<std::string>& pre, const std::vector<std::string>& posle)
{
    std::string r;
    const size_t n = std::max(pre.size(), posle.size());
    for (size_t i = 0; i < n; ++i)
    {
        // A picture's count that moves by a few pixels (a caret's blink) is no change.
        if (i < pre.size() && i < posle.size() && uzorak::Isti(pre[i], posle[i])) continue;
        if (i < posle.size())
            r += "  " + posle[i] + "\n";
        else
            r += "  gone: " + pre[i] + "\n";
    }
    return r;
}

Koraci::Koraci(HWND dijalog, const SOpcije& opcije)
    : m_dijalog(dijalog), m_opcije(opcije), m_stanje(Stanje(dijalog, opcije))
{
}

void Koraci::operator()(const std::string& opis)
{
    ui::test::Pump();
    std::vector<std::string> novo = Stanje(m_dijalog, m_opcije);
    m_zapis += "== " + opis + "\n" + Promene(m_stanje, novo);
    m_stanje = std::move(novo);
}

std::string Isprobaj(HWND dijalog, const SOpcije& opcije)
{
    std::vector<std::string> stanje = Stanje(dijalog, opcije);
    std::string zapis;
    for (auto const& red : stanje)
        zapis += red + "\n";
    int redni = 0;
    const auto korak = [&](const std::string& opis)
    {
        ui::test::Pump();
        auto novo = Stanje(dijalog, opcije);
        zapis += "== " + opis + "\n" + Promene(stanje, novo);
        stanje = std::move(novo);
    };
    const std::vector<HWND> deca = Deca(dijalog);
    for (size_t i = 0; i < deca.size(); ++i)
    {
        const HWND w = deca[i];
        const int id = GetDlgCtrlID(w);
        const std::string ime = Ime(w, redni++);
        if (!IsWindow(w) || !IsWindowVisible(w) || !IsWindowEnabled(w)) continue;
        if (id == IDOK || id == IDCANCEL || Sadrzi(opcije.preskoci, id)) continue;
        const std::wstring k = Klasa(w);
        const LONG stil = GetWindowLongW(w, GWL_STYLE);
        if (Jednaka(k, L"Button"))
        {
            const int vrsta = stil & BS_TYPEMASK;
            if (vrsta == BS_GROUPBOX) continue;
            const bool dugme = vrsta == BS_PUSHBUTTON || vrsta == BS_DEFPUSHBUTTON || vrsta == BS_OWNERDRAW;
            if (dugme && !Sadrzi(opcije.dugmad, id)) continue;
            const int puta = vrsta == BS_CHECKBOX || vrsta == BS_AUTOCHECKBOX || vrsta == BS_3STATE ||
                                     vrsta == BS_AUTO3STATE
                                 ? 2
                                 : 1;
            for (int p = 0; p < puta; ++p)
            {
                if (opcije.klikPorukom)
                    SendMessageW(w, BM_CLICK, 0, 0);
                else
                    ui::test::Click(w);
                korak("click " + ime);
            }
        }
        else if (Jednaka(k, L"ComboBox") || Jednaka(k, L"ListBox"))
        {
            const bool kombo = Jednaka(k, L"ComboBox");
            const int n = (int)SendMessageW(w, kombo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
            const int m = std::min(n, std::max(opcije.stavki, 1));
            for (int j = 0; j < m; ++j)
            {
                const int stavka = m == 1 ? n - 1 : (int)((long long)j * (n - 1) / (m - 1));
                ui::test::SelectItem(w, stavka);
                korak("pick " + ime + " item " + std::to_string(stavka));
                if (!IsWindow(w) || !IsWindowVisible(w) || !IsWindowEnabled(w)) break;
            }
        }
        else if (Jednaka(k, L"Edit") && !(stil & ES_READONLY))
        {
            // The focus moves on to the next control that takes it, as a Tab would.
            for (auto const& unos : opcije.unosi)
            {
                ui::test::ReplaceText(w, unos);
                HWND dalje = nullptr;
                for (size_t j = i + 1; j < deca.size() && !dalje; ++j)
                    if (IsWindowVisible(deca[j]) && IsWindowEnabled(deca[j]) &&
                        GetParent(deca[j]) == GetParent(w))
                        dalje = deca[j];
                ui::test::Focus(dalje ? dalje : dijalog);
                korak("type " + ime + " " + Navodnici(unos));
                if (!IsWindow(w) || !IsWindowVisible(w) || !IsWindowEnabled(w)) break;
            }
        }
    }
    return zapis;
}
} // namespace stanje

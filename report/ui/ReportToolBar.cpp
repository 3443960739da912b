#include "report/ui/ReportToolBar.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"

#include <cstdlib>
#include <vector>

IMPLEMENT_DYNCREATE(CReportToolBar, CToolBar)
IMPLEMENT_DYNCREATE(CReportMainToolBar, CReportToolBar)
IMPLEMENT_DYNCREATE(CReportSideToolBar, CReportToolBar)

namespace
{
constexpr int kSirina = 16;
constexpr int kVisina = 15;

const UINT kGlavnaDugmad[] = {32783, 32784, 0, 32771, 32772};
const UINT kBocnaDugmad[] = {32773, 32774, 32775, 32776, 32777, 0, 32778,
                             32780, 32785, 32781, 32786, 32797, 0, 32782};

// Simple strokes on a strip of 16 by 15 images.
class CSlike
{
public:
    explicit CSlike(int broj) : m_p(broj * kSirina, kVisina, CToolBar::kImageBackground) {}
    void Slika(int i) { m_x = i * kSirina; }
    void Tacka(int x, int y, COLORREF c)
    {
        if (x >= 0 && x < kSirina && y >= 0 && y < kVisina) m_p.Dot(m_x + x, y, c);
    }
    void Linija(int x1, int y1, int x2, int y2, COLORREF c)
    {
        const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        for (int k = 0; k <= n; ++k)
            Tacka(x1 + (n ? (x2 - x1) * k / n : 0), y1 + (n ? (y2 - y1) * k / n : 0), c);
    }
    void Okvir(int x1, int y1, int x2, int y2, COLORREF c)
    {
        Linija(x1, y1, x2, y1, c), Linija(x1, y2, x2, y2, c), Linija(x1, y1, x1, y2, c),
            Linija(x2, y1, x2, y2, c);
    }
    void Puno(int x1, int y1, int x2, int y2, COLORREF c)
    {
        for (int y = y1; y <= y2; ++y)
            Linija(x1, y, x2, y, c);
    }
    // A sheet with lines of text.
    void List(int x1, int y1, int x2, int y2)
    {
        Puno(x1, y1, x2, y2, RGB(255, 255, 255));
        Okvir(x1, y1, x2, y2, RGB(0, 0, 0));
        for (int y = y1 + 2; y < y2 - 1; y += 2)
            Linija(x1 + 2, y, x2 - 2, y, RGB(0, 0, 128));
    }
    // A magnifier over its glass.
    void Lupa()
    {
        Okvir(2, 2, 9, 9, RGB(0, 0, 0));
        Puno(3, 3, 8, 8, RGB(200, 230, 255));
        Linija(9, 9, 14, 14, RGB(128, 64, 0)), Linija(10, 9, 14, 13, RGB(128, 64, 0));
    }
    // Letters of 3 by 5 pixels: B, D, F, L, M, R, S, T, V, X.
    void Slovo(wchar_t s, int x, int y, COLORREF c)
    {
        static const struct
        {
            wchar_t s;
            const char* redovi[5];
        } slova[] = {
            {L'B', {"##.", "#.#", "##.", "#.#", "##."}}, {L'D', {"##.", "#.#", "#.#", "#.#", "##."}},
            {L'F', {"###", "#..", "##.", "#..", "#.."}}, {L'L', {"#..", "#..", "#..", "#..", "###"}},
            {L'M', {"#.#", "###", "#.#", "#.#", "#.#"}}, {L'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
            {L'S', {".##", "#..", ".#.", "..#", "##."}}, {L'T', {"###", ".#.", ".#.", ".#.", ".#."}},
            {L'V', {"#.#", "#.#", "#.#", "#.#", ".#."}}, {L'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}}};
        for (const auto& slovo : slova)
            if (slovo.s == s)
                for (int j = 0; j < 5; ++j)
                    for (int i = 0; i < 3; ++i)
                        if (slovo.redovi[j][i] == '#') Tacka(x + i, y + j, c);
    }
    void Rec(const wchar_t* rec, int y, COLORREF c)
    {
        const int n = (int)wcslen(rec);
        for (int k = 0; k < n; ++k)
            Slovo(rec[k], (kSirina - 4 * n + 1) / 2 + 4 * k, y, c);
    }
    const std::vector<BYTE>& Bits() const { return m_p.Bits(); }

private:
    ui::RgbPixels m_p;
    int m_x = 0;
};

const COLORREF kCrna = RGB(0, 0, 0), kPlava = RGB(0, 0, 160), kCrvena = RGB(192, 0, 0),
               kZelena = RGB(0, 128, 0);

std::vector<BYTE> GlavneSlike(UINT)
{
    CSlike s(4);
    // Page up and page down: a sheet with an arrow.
    for (int i = 0; i < 2; ++i)
    {
        s.Slika(i);
        s.List(1, 1, 9, 13);
        const int vrh = i == 0 ? 3 : 11, smer = i == 0 ? 1 : -1;
        s.Linija(12, 2, 12, 12, kPlava);
        for (int k = 0; k < 4; ++k)
            s.Linija(12 - k, vrh + smer * k, 12 + k, vrh + smer * k, kPlava);
    }
    s.Slika(2);
    s.List(4, 1, 12, 13);
    s.Slika(3);
    s.List(1, 1, 7, 13);
    s.List(8, 1, 14, 13);
    return s.Bits();
}

std::vector<BYTE> BocneSlike(UINT)
{
    CSlike s(12);
    // Zoom all, window, previous, dynamic; pan.
    s.Slika(0);
    s.Lupa();
    s.Okvir(0, 0, 11, 11, kCrvena);
    s.Slika(1);
    s.Lupa();
    s.Okvir(4, 4, 7, 7, kCrvena);
    s.Slika(2);
    s.Lupa();
    s.Linija(4, 5, 7, 5, kCrvena), s.Linija(4, 5, 5, 4, kCrvena), s.Linija(4, 5, 5, 6, kCrvena);
    s.Slika(3);
    s.Lupa();
    s.Linija(4, 5, 7, 5, kCrna), s.Linija(5, 4, 5, 7, kCrna), s.Linija(6, 4, 6, 7, kCrna);
    s.Slika(4);
    s.Linija(7, 1, 7, 13, kCrna), s.Linija(1, 7, 13, 7, kCrna);
    for (int k = 1; k < 3; ++k)
    {
        s.Linija(7 - k, 1 + k, 7 + k, 1 + k, kCrna), s.Linija(7 - k, 13 - k, 7 + k, 13 - k, kCrna);
        s.Linija(1 + k, 7 - k, 1 + k, 7 + k, kCrna), s.Linija(13 - k, 7 - k, 13 - k, 7 + k, kCrna);
    }
    // Format: a sheet with a ruler.
    s.Slika(5);
    s.List(3, 1, 12, 13);
    s.Puno(0, 11, 15, 13, RGB(230, 200, 60)), s.Okvir(0, 11, 15, 13, kCrna);
    for (int x = 2; x < 15; x += 3)
        s.Tacka(x, 12, kCrna);
    // Print: a printer with its sheet.
    s.Slika(6);
    s.List(4, 0, 11, 6);
    s.Puno(1, 6, 14, 11, RGB(160, 160, 160)), s.Okvir(1, 6, 14, 11, kCrna);
    s.Tacka(12, 8, kZelena);
    s.List(3, 10, 12, 14);
    // Into the drawing: a sheet going onto a drawing's axes.
    s.Slika(7);
    s.List(1, 1, 8, 9);
    s.Linija(4, 13, 14, 13, kCrvena), s.Linija(14, 3, 14, 13, kCrvena), s.Linija(9, 6, 12, 9, kPlava);
    s.Linija(12, 9, 12, 7, kPlava), s.Linija(12, 9, 10, 9, kPlava);
    // RTF, XML and BVBS files: a sheet named by its letters.
    const struct
    {
        int slika;
        const wchar_t* rec;
        COLORREF boja;
    } fajlovi[] = {{8, L"RTF", kPlava}, {9, L"XML", kZelena}, {10, L"BV", kCrvena}};
    for (const auto& f : fajlovi)
    {
        s.Slika(f.slika);
        s.Puno(2, 0, 13, 14, RGB(255, 255, 255)), s.Okvir(2, 0, 13, 14, kCrna);
        s.Rec(f.rec, 5, f.boja);
    }
    // Return: a bent arrow back.
    s.Slika(11);
    s.Linija(4, 4, 12, 4, kZelena), s.Linija(4, 5, 12, 5, kZelena);
    s.Linija(12, 4, 12, 12, kZelena), s.Linija(11, 4, 11, 12, kZelena);
    s.Linija(11, 12, 4, 12, kZelena);
    for (int k = 0; k < 4; ++k)
        s.Linija(4 + k, 4 - k, 4 + k, 5 + k, kZelena);
    return s.Bits();
}
} // namespace

void CReportToolBar::RegistrujResurse(HINSTANCE module)
{
    const ui::SBitmapDrawer slike[] = {{25000, 4 * kSirina, kVisina, 24, &GlavneSlike},
                                       {25002, 12 * kSirina, kVisina, 24, &BocneSlike}};
    ui::RegisterBitmapDrawers(module, slike, 2);
    const ui::SToolBarResource trake[] = {
        {25000, kSirina, kVisina, kGlavnaDugmad, (int)std::size(kGlavnaDugmad)},
        {25002, kSirina, kVisina, kBocnaDugmad, (int)std::size(kBocnaDugmad)}};
    ui::RegisterToolBarResources(module, trake, 2);
}

BOOL CReportToolBar::Create(CWnd* parent)
{
    if (!CreateEx(parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | GetAlignmentAndBorder(),
                  CRect(0, 0, 0, 0), GetControlId()))
        return FALSE;
    SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
    if (!LoadToolBar(GetToolBarResourceId())) return FALSE;
    // Shown also while the frame is not active.
    if (!m_tooltip.Create(this, TTS_ALWAYSTIP)) return FALSE;
    SetToolTips(&m_tooltip);
    AddToolTips();
    return TRUE;
}

void CReportToolBar::DodajSavete(const SSavet* tips, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const SSavet& s = tips[i];
        if (s.index < 0 || s.index >= GetCount()) continue;
        SetButtonStyle(s.index, s.style);
        CRect rect;
        GetItemRect(s.index, &rect);
        m_tooltip.AddTool(this, gPyLang.Do(s.text), &rect, s.command);
    }
}

void CReportMainToolBar::AddToolTips()
{
    static const SSavet savete[] = {
        {0, 32783, ZA_PREVOD(L"Strana gore (PgUp)"), TBBS_BUTTON},
        {1, 32784, ZA_PREVOD(L"Strana dole (PgDn)"), TBBS_BUTTON},
        {3, 32771, ZA_PREVOD(L"Jedna strana"), TBBS_BUTTON},
        {4, 32772, ZA_PREVOD(L"Vise strana"), TBBS_DROPDOWN},
    };
    DodajSavete(savete, (int)std::size(savete));
}

void CReportSideToolBar::AddToolTips()
{
    static const SSavet savete[] = {
        {0, 32773, ZA_PREVOD(L"Zum sve"), TBBS_BUTTON},
        {1, 32774, ZA_PREVOD(L"Zum prozor"), TBBS_BUTTON},
        {2, 32775, ZA_PREVOD(L"Zum prethodni"), TBBS_BUTTON},
        {3, 32776, ZA_PREVOD(L"Zum dinamicki"), TBBS_BUTTON},
        {4, 32777, ZA_PREVOD(L"Zum pomeri"), TBBS_BUTTON},
        {6, 32778, ZA_PREVOD(L"Formatiranje izvestaja"), TBBS_BUTTON},
        {7, 32780, ZA_PREVOD(L"Stampa"), TBBS_BUTTON},
        {8, 32785, ZA_PREVOD(L"Eksport na crtez"), TBBS_BUTTON},
        {9, 32781, ZA_PREVOD(L"Eksport u RTF"), TBBS_BUTTON},
        {10, 32786, ZA_PREVOD(L"Eksport u XML"), TBBS_HIDDEN},
        {11, 32797, ZA_PREVOD(L"Izvoz u BVBS"), TBBS_BUTTON},
        {13, 32782, ZA_PREVOD(L"Povratak"), TBBS_BUTTON},
    };
    DodajSavete(savete, (int)std::size(savete));
}

/*
 * Measures table cell text in device units and draws it at world positions. A sample string
 * supplies the average character width and the line height. WrapCellText appends lines that
 * DrawCellTextLines can stack around an anchor, while DrawMarkedCellText sets pieces side by side
 * on one line. No function here selects a font itself, so wrapping and drawing must run with the
 * same font already selected.
 */
#include "report/tables/CrtezTabele.h"
#include "report/KontekstMera.h"
#include "coresvc/HostText.h"
#include "coresvc/Translator.h"
#include "gfx/CDC.h"
#include "settings/OznaceniTekst.h"

#include <vector>

namespace
{
// Ten characters: the count passed in VelicinaUzorka and the factor 0.1 in WrapCellText both
// depend on this length.
const wchar_t* const kUzorak = L"abcDEF pqr";

SIZE Velicina(CDC* pDC, const wchar_t* tekst, int duzina)
{
    SIZE s{0, 0};
    if (pDC && duzina > 0) ::GetTextExtentPoint32W(pDC->m_hAttribDC, tekst, duzina, &s);
    return s;
}

SIZE Velicina(CDC* pDC, const CString& tekst)
{
    return Velicina(pDC, tekst.GetString(), tekst.GetLength());
}

// The sample's extent in the selected font, in device units.
SIZE VelicinaUzorka(CGfxContext& gc)
{
    kontekst::CPozajmljenDC dc(&gc);
    return Velicina(dc.DC(), kUzorak, 10);
}

void Dodaj(OCArray<COznaceniTekst>& linije, const CString& tekst)
{
    linije.Add(COznaceniTekst(tekst, false));
}

} // namespace

void WrapCellText(CGfxContext& gc, const CTacka2d& levo, const CTacka2d& desno, const CString& tekst,
                  OCArray<COznaceniTekst>& linije)
{
    CString ostatak = tekst;
    const long A = kontekst::UUredjaj(gc, desno.GetX() - levo.GetX(), 1);
    // Keeps one and a half average characters free: a sample 80 wide gives 80 * 1.5 * 0.1 = 12, so
    // with A = 100 a prefix 88 wide already breaks.
    const double margina = VelicinaUzorka(gc).cx * 1.5 * 0.1;
    // Each pass takes at least one character off, so the loop ends.
    for (;;)
    {
        const int N = ostatak.GetLength();
        int i = 1;
        int blanko = -1;
        {
            kontekst::CPozajmljenDC dc(&gc);
            for (; i < N; ++i)
            {
                if (ostatak.GetAt(i) == L' ') blanko = i;
                const long w = Velicina(dc.DC(), ostatak.GetString(), i).cx;
                if (A <= w + margina) break;
            }
        }
        // No measured prefix was too wide, or at most one character is left; an empty text
        // therefore still yields one empty line.
        if (i >= N)
        {
            Dodaj(linije, ostatak);
            return;
        }
        // The scan starts at 1, so a leading space doesn't count and the word is cut at i. With a
        // space, "AB CD EF" stopped at i = 4 gives "AB" and leaves "CD EF".
        if (blanko <= 0)
        {
            Dodaj(linije, ostatak.Left(i));
            ostatak = ostatak.Mid(i);
        }
        else
        {
            Dodaj(linije, ostatak.Left(blanko));
            ostatak = ostatak.Mid(blanko + 1);
        }
    }
}

void DrawCellTextLines(CGfxContext& gc, const OCArray<COznaceniTekst>& linije, const CTacka2d& sidro,
                       int poravnanje)
{
    const int n = linije.GetSize();
    if (n == 0) return;
    const double h = kontekst::USvet(gc, VelicinaUzorka(gc).cy, 0);
    // Centres the block on the anchor: three lines lie at Y + h, Y and Y - h, the first one on
    // top.
    double y = sidro.GetY() + h * n * 0.5 - h * 0.5;
    for (int i = 0; i < n; ++i)
    {
        DrawCellText(gc, linije[i].m_sTekst, CTacka2d(sidro.GetX(), y), poravnanje);
        y -= h;
    }
}

void DrawMarkedCellText(CGfxContext& gc, OCArray<COznaceniTekst>& delovi, const CTacka2d& sidro,
                        const CTacka2d& levo, const CTacka2d& desno, int poravnanje)
{
    const long A = kontekst::UUredjaj(gc, desno.GetX() - levo.GetX(), 1);
    const int n = delovi.GetSize();
    int kraj = n; // pieces drawn
    std::vector<long> sirine;
    CString spojeno;
    {
        kontekst::CPozajmljenDC dc(&gc);
        const int skup = dc.DC() ? ::GetTextCharset(dc.DC()->m_hAttribDC) : 0;
        const int strana = ClTranslator::ConvertCharsetToCodePage(skup);
        for (int i = 0; i < n && kraj == n; ++i)
        {
            COznaceniTekst& d = delovi[i];
            // Changes the caller's array: converted text, or the dots below, stays in the piece
            // after the call.
            d.m_sTekst =
                ConvertAcadEscSeq(ConvertAcadUnicodeToANSI(d.m_sTekst, strana), (unsigned char)skup, true);
            // Tests the joined text, and an exact fit passes. Widths 40, 50 and 30 in A = 100 make
            // 120, so the third piece becomes "..." and kraj = 3; sirine then holds exactly kraj
            // entries.
            if (A < Velicina(dc.DC(), spojeno + d.m_sTekst).cx)
            {
                d.m_sTekst = L"...";
                kraj = i + 1;
            }
            sirine.push_back(Velicina(dc.DC(), d.m_sTekst).cx);
            spojeno += d.m_sTekst;
        }
    }
    long ukupno = 0;
    for (long s : sirine)
        ukupno += s;
    const double W = kontekst::USvet(gc, ukupno, 1);
    double x = sidro.GetX();
    if (poravnanje == 1)
        x -= W / 2;
    else if (poravnanje == 2)
        x -= W;
    for (int i = 0; i < kraj; ++i)
    {
        kontekst::Tekst(gc, delovi[i].m_sTekst, CTacka2d(x, sidro.GetY()), 0);
        x += kontekst::USvet(gc, sirine[i], 1);
    }
}

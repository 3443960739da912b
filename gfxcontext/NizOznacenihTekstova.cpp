/*
 * Measures and draws a row of plain and marked text pieces, each kind in its own font, and
 * outlines the marked ones. Both fonts are measured first, and their geometry goes into a
 * CGeometrijaOznacenihTekstova, which supplies the text direction, gaps and offsets. Duzina and
 * Crtaj then walk the pieces with the same rule for gaps, so Crtaj can centre the row by the
 * length Duzina returns. The context's selected font is shared state that these passes leave
 * changed. A simulated pass skips the layout and estimates the length from character counts.
 */
#include "gfxcontext/NizOznacenihTekstova.h"
#include "gfxcontext/GfxContext.h"
#include "coresvc/HostText.h"
#include "coresvc/MixedFont.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/dimensions/GeometrijaOznacenihTekstova.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
using ETip = STipSimbolaTekstaKote::ETipSimbola;

// Font metrics in device units. The defaults of 1 keep the quotient in KorakZnaka defined when
// nothing could be measured.
struct SMetrike
{
    long sirina = 1, ascent = 1, leading = 1, descent = 1;
};

// The current font's metrics; all 1 for a font of height 0. cifre: the widest digit.
SMetrike Izmeri(CDC* pDC, bool cifre)
{
    SMetrike m;
    TEXTMETRICW tm{};
    if (!pDC->GetTextMetrics(&tm) || tm.tmHeight == 0) return m;
    m.sirina = tm.tmAveCharWidth;
    m.ascent = tm.tmAscent;
    m.leading = tm.tmInternalLeading;
    m.descent = tm.tmDescent;
    if (cifre)
    {
        // Starts from 0 so that the average width cannot win over the digits; if no digit width
        // can be read it stays 0, which Crtaj checks before dividing by it.
        m.sirina = 0;
        for (UINT c = '0'; c <= '9'; ++c)
        {
            int w = 0;
            if (GetCharWidth32W(pDC->GetSafeHdc(), c, c, &w)) m.sirina = std::max<long>(m.sirina, w);
        }
    }
    return m;
}

void Selektuj(CGfxContext* gc, pgTekstSaImenomFonta const& font, double ugao)
{
    gc->SelectFont(font, font.m_strImeFonta, ugao, font.m_dFaktorSirine);
}

CGeometrijaFonta GeometrijaFonta(CGfxContext* gc, pgTekstSaImenomFonta const& font, double ugao, bool cifre)
{
    // The font must be selected before the device is measured, because GetTextMetrics reports on
    // the selected font.
    Selektuj(gc, font, ugao);
    const SMetrike m = Izmeri(gc->GetSafeDC(), cifre);
    gc->ReleaseSafeDC();
    CGeometrijaFonta g;
    g.m_dSirina = gc->ToWorld(m.sirina, 0);
    g.m_dAscent = gc->ToWorld(m.ascent, 0);
    g.m_dInternalLeading = gc->ToWorld(m.leading, 0);
    g.m_dDescent = gc->ToWorld(m.descent, 0);
    return g;
}

// Both fonts measured along the direction: the marked one by its widest digit.
void GeometrijeFontova(CGfxContext* gc, CVektor2d const& pravac, pgTekstSaImenomFonta const& normalni,
                       pgTekstSaImenomFonta const& oznaceni, CGeometrijaFonta& gNormalni,
                       CGeometrijaFonta& gOznaceni)
{
    double alfa = 0;
    // The context takes degrees, so pi/2 becomes 90; a direction without an angle counts as
    // horizontal.
    const double ugao = pravac.GetAlfa(alfa, CToler::gDefltTol) ? alfa * 180.0 / std::numbers::pi : 0.0;
    gOznaceni = GeometrijaFonta(gc, oznaceni, ugao, true);
    gNormalni = GeometrijaFonta(gc, normalni, ugao, false);
}

// The advance of one character of the font without selecting it: the device's current font
// under the font's face.
double KorakZnaka(CGfxContext* gc, pgTekstSaImenomFonta const& font)
{
    // Without a usable current font the metrics stay 1, and the step becomes a third of the font's
    // height.
    SMetrike m;
    CDC* pDC = gc->GetSafeDC();
    LOGFONTW lf{};
    CFont* pTekuci = pDC->GetCurrentFont();
    if (pTekuci && pTekuci->GetLogFont(&lf))
    {
        // Only the face is replaced. The size stays that of the current font, which is enough
        // because only the ratio of width to height is used below.
        wcsncpy(lf.lfFaceName, font.m_strImeFonta.GetString(), LF_FACESIZE - 1);
        // wcsncpy writes no terminator when the name fills the whole count.
        lf.lfFaceName[LF_FACESIZE - 1] = 0;
        CFont probni;
        if (probni.CreateFontIndirect(&lf))
        {
            CFont* pStari = pDC->SelectObject(&probni);
            m = Izmeri(pDC, false);
            // The trial font has to leave the device before its destructor runs, since GDI does
            // not delete a font that is still selected.
            pDC->SelectObject(pStari);
        }
    }
    gc->ReleaseSafeDC();
    return gc->MilimetersToMeters(font.m_dVisina) * m.sirina / double(m.ascent + m.descent + m.leading);
}

CSize Pomeraj(CGfxContext* gc, CVektor2d const& v)
{
    // Device y grows downwards, so the vertical part changes sign.
    const CSize s = gc->ToDevice(v);
    return CSize(s.cx, -s.cy);
}

void Pomeri(CPoint& p, CSize const& s, int znak = 1)
{
    p.x += znak * s.cx;
    p.y += znak * s.cy;
}

CString Konvertovan(CDC* pDC, CString const& tekst)
{
    // The character set is that of the font selected at this moment, so the piece's font has to be
    // selected before this call.
    return ConvertAcadEscSeq(tekst, (unsigned char)GetTextCharset(pDC->GetSafeHdc()), true);
}

pgTekstSaImenomFonta const& FontKomada(COznaceniTekst const& komad, pgTekstSaImenomFonta const& normalni,
                                       pgTekstSaImenomFonta const& oznaceni)
{
    return komad.m_bOznacen ? oznaceni : normalni;
}
} // namespace

// For a circle mark, a plain "2" followed by a marked "12" gives "2(12)". Neighbouring marked
// pieces each get their own brackets.
CString CNizOznacenihTekstova::TekstualniOpis(STipSimbolaTekstaKote::ETipSimbola tip) const
{
    const wchar_t* otvorena = L"";
    const wchar_t* zatvorena = L"";
    switch (tip)
    {
    case ETip::etsKrug:
    case ETip::etsPrecrtanKrug:
        otvorena = L"(", zatvorena = L")";
        break;
    case ETip::etsPravougaonik:
    case ETip::etsPrecrtanPravougaonik:
        otvorena = L"[", zatvorena = L"]";
        break;
    case ETip::etsRomb:
    case ETip::etsPrecrtanRomb:
        otvorena = L"<", zatvorena = L">";
        break;
    case ETip::etsOsmougao:
    case ETip::etsPrecrtanOsmougao:
        otvorena = L"{", zatvorena = L"}";
        break;
    default:
        break;
    }
    CString opis;
    for (int i = 0; i < GetSize(); ++i)
    {
        COznaceniTekst const& komad = GetAt(i);
        if (komad.m_bOznacen)
            opis += CString(otvorena) + komad.m_sTekst + zatvorena;
        else
            opis += komad.m_sTekst;
    }
    return opis;
}

// Only fonts that some piece uses count, so an empty row has height 0.
double CNizOznacenihTekstova::DajVisinuPisanija(CGfxContext* gc, pgTekstSaImenomFonta const& normalni,
                                                pgTekstSaImenomFonta const& oznaceni) const
{
    double visina = 0;
    for (int i = 0; i < GetSize(); ++i)
        visina = std::max(visina, gc->MilimetersToMeters(FontKomada(GetAt(i), normalni, oznaceni).m_dVisina));
    return visina;
}

double CNizOznacenihTekstova::VertikalniGabarit(CGfxContext* gc, CVektor2d const& pravac, ERavnanje ravnanje,
                                                pgTekstSaImenomFonta const& normalni,
                                                pgTekstSaImenomFonta const& oznaceni, double faktor) const
{
    // This comes before the test for an empty row: a simulated pass gets the larger of the two
    // font heights even with no pieces.
    if (gc->IsSimulateDraw())
        return std::max(gc->MilimetersToMeters(normalni.m_dVisina),
                        gc->MilimetersToMeters(oznaceni.m_dVisina));
    if (GetSize() == 0) return 0;
    CGeometrijaFonta gNormalni, gOznaceni;
    GeometrijeFontova(gc, pravac, normalni, oznaceni, gNormalni, gOznaceni);
    return CGeometrijaOznacenihTekstova(gNormalni, gOznaceni, pravac, ravnanje == eIznad, faktor, 1)
        .VertikalniGabarit();
}

// Characters times the step of their font, without gaps: one plain character at step 1 and two
// marked ones at step 1.5 give 4.
double CNizOznacenihTekstova::_DuzinaSimulirano(CGfxContext* gc, pgTekstSaImenomFonta const& normalni,
                                                pgTekstSaImenomFonta const& oznaceni) const
{
    if (GetSize() == 0) return 0;
    const double korakNormalni = KorakZnaka(gc, normalni);
    const double korakOznaceni = KorakZnaka(gc, oznaceni);
    double duzina = 0;
    for (int i = 0; i < GetSize(); ++i)
        duzina += GetAt(i).m_sTekst.GetLength() * (GetAt(i).m_bOznacen ? korakOznaceni : korakNormalni);
    return duzina;
}

// Sums whole device units and converts once at the end. With a plain width of 10, a marked width
// of 20, a gap of 4 and e = 0.5, the row is 10 + 4 + 20 + 2 = 36 units; with f set and d = 0.5 it
// is 10 + 10 = 20.
double CNizOznacenihTekstova::Duzina(CGfxContext* gc, CVektor2d const& pravac, ERavnanje ravnanje,
                                     pgTekstSaImenomFonta const& normalni,
                                     pgTekstSaImenomFonta const& oznaceni, double d, double e, int f,
                                     double g) const
{
    if (gc->IsSimulateDraw()) return _DuzinaSimulirano(gc, normalni, oznaceni);
    if (GetSize() == 0) return 0;
    CGeometrijaFonta gNormalni, gOznaceni;
    GeometrijeFontova(gc, pravac, normalni, oznaceni, gNormalni, gOznaceni);
    const CGeometrijaOznacenihTekstova raspored(gNormalni, gOznaceni, pravac, ravnanje == eIznad,
                                                f ? d * g : d, 1);
    const long razmak = gc->ToDevice(raspored.RazmakHorz(), 0);

    long ukupno = 0;
    for (int i = 0; i < GetSize(); ++i)
    {
        COznaceniTekst const& komad = GetAt(i);
        // A font is selected only where the kind of piece changes; the first piece always selects,
        // because the measuring above has left the plain font in the context.
        if (i == 0 || komad.m_bOznacen != GetAt(i - 1).m_bOznacen)
            Selektuj(gc, FontKomada(komad, normalni, oznaceni), raspored.UgaoStepeni());
        if (komad.m_bOznacen && !f) ukupno += razmak;
        CDC* pDC = gc->GetSafeDC();
        const long sirina = CMixedFont::GetTextExtent2(pDC, Konvertovan(pDC, komad.m_sTekst)).cx;
        gc->ReleaseSafeDC();
        // Small marked pieces are written at d times the marked height: each scaled once.
        ukupno += (f && komad.m_bOznacen) ? long(sirina * d) : sirina;
        if (komad.m_bOznacen && !f) ukupno += long(razmak * e);
    }
    return gc->ToWorld(ukupno, 0);
}

void CNizOznacenihTekstova::Crtaj(CGfxContext* gc, CTacka2d const& polozaj, CVektor2d const& pravac,
                                  double sirina, ERavnanje ravnanje, pgTekstSaImenomFonta const& normalni,
                                  pgTekstSaImenomFonta const& oznaceni, pgLinija const& olovka,
                                  STipSimbolaTekstaKote::ETipSimbola tip, double d, double e, int f,
                                  double g) const
{
    if (gc->IsSimulateDraw())
    {
        // The extents take in both ends of the estimated text, starting at the position itself and
        // without centring.
        const double duzina = _DuzinaSimulirano(gc, normalni, oznaceni);
        gc->UpdateZoomAllGabarit(polozaj);
        gc->UpdateZoomAllGabarit(polozaj + pravac * duzina);
        return;
    }
    if (GetSize() == 0) return;

    const bool iznad = ravnanje == eIznad;
    CGeometrijaFonta gNormalni, gOznaceni;
    GeometrijeFontova(gc, pravac, normalni, oznaceni, gNormalni, gOznaceni);
    // Small marked pieces are laid out by their ascent alone. This must happen before the layout
    // is built from these values.
    if (f) gOznaceni.m_dInternalLeading = gOznaceni.m_dDescent = 0;
    const CGeometrijaOznacenihTekstova raspored(gNormalni, gOznaceni, pravac, iznad, f ? d * g : d, 1);
    const CVektor2d& T = raspored.CitljiviPravac();
    const CVektor2d& N = raspored.VertOrt();
    const CSize pomerajNormalni = Pomeraj(gc, N * raspored.RazmakVertNormal());
    const CSize pomerajOznaceni = Pomeraj(gc, N * raspored.RazmakVertOznacen());
    const CSize razmak = Pomeraj(gc, T * raspored.RazmakHorz());
    const CSize razmakPosle(long(razmak.cx * e), long(razmak.cy * e));
    // Small marks: half the small marked ascent across the line.
    const CSize pomerajMali = Pomeraj(gc, N * (gOznaceni.m_dAscent * 0.5 * d));

    // S is the running pen position in device units; each piece starts from where the previous one
    // left it.
    CPoint S = gc->ToDevice(polozaj);
    // For d strictly between 0 and 1 the row starts at the position itself and sirina is not used.
    // Otherwise a width of 10 and a length of 6 shift the start by 2, or by 2 - 10 = -8 with right
    // alignment, where the row fills the middle of the width on the other side of the position.
    if (!(0 < d && d < 1))
    {
        const double duzina = Duzina(gc, pravac, ravnanje, normalni, oznaceni, d, e, f, g);
        double pomak = (sirina - duzina) / 2;
        if (raspored.DesnoRavnanje()) pomak -= sirina;
        Pomeri(S, Pomeraj(gc, T * pomak));
    }

    CArray<CPoliLinija2d, CPoliLinija2d const&> oznake;
    for (int i = 0; i < GetSize(); ++i)
    {
        COznaceniTekst const& komad = GetAt(i);
        const bool oznacen = komad.m_bOznacen;
        if (i == 0 || oznacen != GetAt(i - 1).m_bOznacen)
        {
            // A copy, so that scaling the height leaves the caller's font as it was.
            pgTekstSaImenomFonta font = FontKomada(komad, normalni, oznaceni);
            if (oznacen && f) font.m_dVisina *= d;
            Selektuj(gc, font, raspored.UgaoStepeni());
        }
        // With f set, plain pieces get the small offset too, so the whole row shares one line.
        const CSize pomeraj =
            f ? CSize(-pomerajMali.cx, -pomerajMali.cy) : (oznacen ? pomerajOznaceni : pomerajNormalni);
        Pomeri(S, pomeraj);
        if (oznacen && !f) Pomeri(S, razmak);

        const CPoint P1 = S;
        CDC* pDC = gc->GetSafeDC();
        const CString tekst = Konvertovan(pDC, komad.m_sTekst);
        // The last argument moves S to the end of the written text, which is how P2 and the next
        // piece get their place.
        CMixedFont::TextOut2(pDC, S, tekst, CMixedFont::eHorzStart,
                             iznad ? CMixedFont::eVertBottom : CMixedFont::eVertTop, &S);
        const long sirinaTeksta = CMixedFont::GetTextExtent2(pDC, tekst).cx;
        gc->ReleaseSafeDC();
        const CPoint P2 = S;

        if (oznacen && !f) Pomeri(S, razmakPosle);
        // The offset across the line holds for this piece alone.
        Pomeri(S, pomeraj, -1);

        // S is already complete for the next piece here, so skipping the mark does not disturb the
        // row.
        if (!oznacen || tip == ETip::etsBezSimbola) continue;
        CTacka2d P1w = gc->ToWorldFromMemDC(P1);
        CTacka2d P2w = gc->ToWorldFromMemDC(P2);
        if (f)
        {
            // Together with pomerajMali this puts the mark's ends half the full marked ascent from
            // the line, whatever d is: for an ascent of 2 and d = 0.5, 0.5 + 0.5 = 1.
            const CVektor2d spust = N * (gOznaceni.m_dAscent * 0.5 * (1 - d));
            P1w -= spust;
            P2w -= spust;
        }
        // A piece without width has nothing to put a mark around.
        if (P1w == P2w) continue;
        // The mark is sized by a count of digits. Text with letters is converted to that measure:
        // a width of 30 against a widest digit of 8 counts as 3.75.
        double n = komad.m_sTekst.GetLength();
        if (komad.SadrziSlova() && gOznaceni.m_dSirina > 0)
            n = gc->ToWorld(sirinaTeksta, 0) / gOznaceni.m_dSirina;
        // The array is reused from piece to piece; left filled, it could draw earlier marks again.
        oznake.RemoveAll();
        if (!raspored.PoliLinijaOznake(tip, n, P1w, P2w, oznake)) continue;
        gc->SelectPen(olovka);
        for (int k = 0; k < oznake.GetSize(); ++k)
            gc->Polyline(oznake[k], CGfxContext::Plain);
    }
}

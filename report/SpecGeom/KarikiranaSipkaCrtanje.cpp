// Drawing a laid-out bar sketch into a rectangle of a device context.
#include "coresvc/Assert.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "gfx/CPen.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGeCircArc3d.h"
#include "report/SpecGeom/GePoly3d.h"
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/SegmentBase.h"
#include "report/SpecGeom/SketchMapping.h"
#include "report/SpecGeom/SketchText.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace
{
constexpr int kBrojTekstova = 10;
constexpr double kMaliTekst = 0.55;

int Celi(double x)
{
    if (std::isnan(x)) return 0;
    return (int)std::clamp(x, -1073741824.0, 1073741824.0);
}

// text at (x, y) in the base font at that escapement and height, the width factor applied; the
// font selected before is selected again.
void WriteText(CDC* pDC, const LOGFONTW& osnova, int visina, int ugao, double faktor, int x, int y,
               const wchar_t* text, int duzina)
{
    LOGFONTW lf = osnova;
    lf.lfHeight = visina;
    lf.lfEscapement = lf.lfOrientation = ugao;
    lf.lfWeight = 500;
    lf.lfQuality = 2;
    CFont font;
    CFont* prethodni = ClKarikiranaSipka::SelectScaledFont(pDC, lf, font, faktor);
    pDC->TextOut(x, y, text, std::min(duzina, kLabelTextSize - 1));
    pDC->SelectObject(prethodni);
    font.DeleteObject();
}

int Duzina(const wchar_t* text)
{
    return (int)wcsnlen(text, kLabelTextSize - 1);
}

LOGFONTW FontKonteksta(CDC* pDC, const LOGFONTW* osnova)
{
    if (osnova) return *osnova;
    LOGFONTW lf{};
    CFont* currentFont = pDC->GetCurrentFont();
    S4_ASSERT(currentFont);
    currentFont->GetLogFont(&lf);
    return lf;
}

void LinesToDC(CDC* pDC, const AcGePoint3dArray& tacke, const CSketchMapping& mapa)
{
    for (int i = 0; i + 1 < tacke.length(); i += 2)
    {
        AcGePoint3d a = tacke[i], b = tacke[i + 1];
        pDC->MoveTo(mapa.ToDevice(a));
        pDC->LineTo(mapa.ToDevice(b));
    }
}

void ArcsToDC(CDC* pDC, const AcGePoint3dArray& tacke, const CSketchMapping& mapa)
{
    for (int i = 0; i + 2 < tacke.length(); i += 3)
        DrawArcToDC(pDC->GetSafeHdc(), AcGeCircArc3d(tacke[i], tacke[i + 1], tacke[i + 2]), mapa);
}
} // namespace

CSketchMapping ClKarikiranaSipka::DeviceMapping(const CRect& rect, int saAspektom) const
{
    CSketchMapping mapa(rect, m_Okvir);
    if (saAspektom && m_PoliLinija.GetType() != ClGePolyline3d::typePoliLinija)
    {
        const double aspekt = m_Raster.m_aspect;
        if (aspekt < 0.9999)
            mapa.SetStretchX(aspekt);
        else if (aspekt > 1.0001)
            mapa.SetStretchY(1 / aspekt);
    }
    return mapa;
}

void ClKarikiranaSipka::DrawInRect(CDC* pDC, const CRect& rect, COLORREF bojaSipke, COLORREF bojaKote,
                                   COLORREF bojaTeksta, int debljinaSipke, int debljinaKote) const
{
    if (!m_bUcitana || !m_bRasporedjena || !pDC) return;
    // A collapsed column has no room and no font height to scale to.
    if (rect.right - rect.left <= 0 || !(m_dSirina > 0)) return;
    gLabelGapRatio.store(0.1, std::memory_order_relaxed);

    LOGFONTW lf = FontKonteksta(pDC, nullptr);
    lf.lfHeight = Celi((rect.right - rect.left) / m_dSirina * m_dVisinaTeksta);
    const COLORREF bojaPre = pDC->GetTextColor();
    const int pozadinaPre = pDC->GetBkMode();
    const UINT poravnanjePre = pDC->GetTextAlign();

    CFont font;
    CFont* prethodni = SelectScaledFont(pDC, lf, font, m_dFaktorSirine);
    pDC->SetBkMode(TRANSPARENT);

    DrawSegments(pDC, CRect(rect), bojaSipke, debljinaSipke);
    DrawLabels(pDC, CRect(rect), nullptr, bojaKote, bojaTeksta, debljinaKote);
    DrawNotes(pDC, CRect(rect), nullptr, bojaKote, bojaTeksta, debljinaKote);
    DrawMarks(pDC, CRect(rect), bojaKote, debljinaKote);

    pDC->SelectObject(prethodni);
    font.DeleteObject();
    pDC->SetTextColor(bojaPre);
    pDC->SetBkMode(pozadinaPre);
    pDC->SetTextAlign(poravnanjePre);
}

void ClKarikiranaSipka::DrawSegments(CDC* pDC, const CRect& rect, COLORREF boja, int debljina) const
{
    if (!m_bUcitana || !m_bRasporedjena) return;
    pDC->SetPixel(rect.left, rect.bottom, boja);
    pDC->SetPixel(rect.right, rect.top, boja);
    const CSketchMapping mapa = DeviceMapping(rect, 1);

    ClGePolyline3d ravna;
    const ClGePolyline3d poli = BuildLayoutPolyline(ravna, nullptr);
    const int tip = m_PoliLinija.GetType();
    const bool zaobli =
        tip == ClGePolyline3d::typePoliLinija && !m_b3D &&
        (m_bUzengija || m_bZaobljenost || m_bPosebnoOblikovanje || m_nObelezavanjeRadijusaPovijanja);
    if (zaobli)
    {
        ClGePolyline3d zaobljena;
        poli.RoundCorners(zaobljena, 0.5 * m_dVisinaReda, 0);
        zaobljena.DrawWithPen(pDC->GetSafeHdc(), mapa, boja, debljina);
    }
    else
        poli.DrawWithPen(pDC->GetSafeHdc(), mapa, boja, debljina);
    if (tip == ClGePolyline3d::typeSpirala) ravna.DrawWithPen(pDC->GetSafeHdc(), mapa, boja, debljina);
}

CString ClKarikiranaSipka::SummaryLine() const
{
    CString tekst = m_strNapomeneCrteza;
    if (CToler::Veci(std::fabs(m_dPopravkaDuzine), 0.01, CToler::gDefltTol) && m_Raster.m_metersPerUnit > 0)
    {
        CString dL;
        dL.Format(L"dL=%s",
                  m_Raster.FormatLength(m_dPopravkaDuzine / m_Raster.m_metersPerUnit, -100).GetString());
        tekst = tekst.IsEmpty() ? dL : dL + L", " + tekst;
    }
    return tekst;
}

void ClKarikiranaSipka::DrawLabels(CDC* pDC, const CRect& rect, const LOGFONTW* osnovniFont,
                                   COLORREF bojaLinija, COLORREF bojaTeksta, int debljina) const
{
    if (!m_bUcitana || !m_bRasporedjena) return;
    const CSketchMapping mapa = DeviceMapping(rect, 1);
    CPen olovka(PS_SOLID, debljina, bojaLinija);
    CPen* prethodna = pDC->SelectObject(&olovka);
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    pDC->SetTextColor(bojaTeksta);
    const LOGFONTW lf = FontKonteksta(pDC, osnovniFont);
    const int maliTekst = Celi(lf.lfHeight * kMaliTekst);

    TLabelText tekstovi[kBrojTekstova];
    int xs[kBrojTekstova], ys[kBrojTekstova], uglovi[kBrojTekstova];
    const auto pocisti = [&]
    {
        for (int k = 0; k < kBrojTekstova; ++k)
        {
            tekstovi[k][0] = 0;
            xs[k] = ys[k] = uglovi[k] = 0;
        }
    };

    AcGePoint3dArray tacke;
    for (int i = 0; i < m_nBrojSegmenata; ++i)
    {
        CSegmentBase* s = m_ppSegmenti[i];
        if (!s) continue;
        s->GetExtraLines(tacke);
        LinesToDC(pDC, tacke, mapa);
        s->GetExtraArcs(tacke);
        ArcsToDC(pDC, tacke, mapa);
    }
    for (int i = 0; i < m_nBrojSegmenata; ++i)
    {
        const CSegmentBase* s = m_ppSegmenti[i];
        if (!s) continue;
        pocisti();
        s->GetLabels(tekstovi, xs, ys, uglovi, mapa);
        const int n = std::min(s->GetLabelCount(), kBrojTekstova);
        for (int k = 0; k < n; ++k)
        {
            tekstovi[k][kLabelTextSize - 1] = 0;
            MarkUpsideDownNumber(tekstovi[k]);
            WriteText(pDC, lf, lf.lfHeight, uglovi[k], m_dFaktorSirine, xs[k], ys[k], tekstovi[k],
                      Duzina(tekstovi[k]));
        }
    }

    GetEndSymbolLines(tacke, 1);
    LinesToDC(pDC, tacke, mapa);

    for (int i = 0; i < m_aObelezavanja.GetSize(); ++i)
    {
        pocisti();
        m_aObelezavanja[i].GetDevicePlacement(tekstovi, xs, ys, uglovi, mapa, 1);
        tekstovi[0][kLabelTextSize - 1] = 0;
        WriteText(pDC, lf, maliTekst, uglovi[0], m_dFaktorSirine, xs[0], ys[0], tekstovi[0],
                  Duzina(tekstovi[0]));
    }

    for (int i = 0; i < m_nBrojSegmenata; ++i)
    {
        const CSegmentBase* s = m_ppSegmenti[i];
        if (!s) continue;
        pocisti();
        const int n =
            std::min(s->GetSmallLabels(tekstovi, xs, ys, uglovi, mapa, kMaliTekst, 1), kBrojTekstova);
        for (int k = 0; k < n; ++k)
        {
            tekstovi[k][kLabelTextSize - 1] = 0;
            MarkUpsideDownNumber(tekstovi[k]);
            WriteText(pDC, lf, maliTekst, uglovi[k], m_dFaktorSirine, xs[k], ys[k], tekstovi[k],
                      Duzina(tekstovi[k]));
        }
    }

    const CString rezime = SummaryLine();
    if (!rezime.IsEmpty())
    {
        AcGePoint3d p(m_TackaTekstova[0], m_Okvir.endPoint().y, 0);
        const CPoint d = mapa.ToDevice(p);
        pDC->SetTextAlign(TA_LEFT | TA_TOP);
        pDC->TextOut(d.x, d.y, rezime.GetString(), std::min(rezime.GetLength(), kLabelTextSize - 1));
    }

    pDC->SelectObject(prethodna);
    olovka.DeleteObject();
}

void ClKarikiranaSipka::DrawNotes(CDC* pDC, const CRect& rect, const LOGFONTW* osnovniFont,
                                  COLORREF bojaLinija, COLORREF bojaTeksta, int debljina) const
{
    if (!m_bUcitana || !m_bRasporedjena || m_aTekstovi.GetSize() == 0) return;
    const CSketchMapping mapa = DeviceMapping(rect, 1);
    CPen olovka(PS_SOLID, debljina, bojaLinija);
    CPen* prethodna = pDC->SelectObject(&olovka);
    pDC->SetTextAlign(TA_LEFT | TA_BOTTOM);
    pDC->SetTextColor(bojaTeksta);
    LOGFONTW lf = FontKonteksta(pDC, osnovniFont);
    lf.lfEscapement = lf.lfOrientation = 0;
    lf.lfWeight = 500;
    lf.lfQuality = 2;
    CFont font;
    CFont* prethodni = SelectScaledFont(pDC, lf, font, m_dFaktorSirine);

    CRect mera(0, 0, 0, 0);
    pDC->DrawText(L"88.8", 4, &mera, DT_CALCRECT);
    const double w = mapa.DeviceWidthToWorld(mera.right - mera.left);
    const double korak = m_dVisinaReda * (1 + 3 * gLabelGapRatio.load(std::memory_order_relaxed));
    AcGePoint3d P(m_TackaTekstova[0], m_TackaTekstova[1], m_TackaTekstova[2]);

    const auto pisi = [&](const AcGePoint3d& gde, const wchar_t* text, int duzina)
    {
        AcGePoint3d t = gde;
        const CPoint d = mapa.ToDevice(t);
        pDC->TextOut(d.x, d.y, text, std::min(duzina, kLabelTextSize - 1));
    };
    for (int i = 0; i < m_aTekstovi.GetSize(); ++i)
    {
        const CString& L = m_aTekstovi[i];
        const wchar_t* t = L.GetString();
        const int n = L.GetLength();
        if (n > 0 && t[0] == L'!')
        {
            P.y -= 0.2 * korak;
            continue;
        }
        const AcGePoint3d uvuceno(P.x + w, P.y, P.z);
        if (n > 0 && t[0] == L'#')
            pisi(uvuceno, t + 1, n - 1);
        else if (n > 0 && t[0] == L'$')
        {
            CString broj;
            const int j = SplitGroupMarker(t, n, broj);
            pisi(P, broj.GetString(), broj.GetLength());
            pisi(uvuceno, t + j, n - j);
        }
        else
            pisi(P, t, n);
        P.y -= korak;
    }

    pDC->SelectObject(prethodni);
    font.DeleteObject();
    pDC->SelectObject(prethodna);
    olovka.DeleteObject();
}

void ClKarikiranaSipka::DrawMarks(CDC* pDC, const CRect& rect, COLORREF boja, int debljina) const
{
    if (!m_bUcitana || !m_bRasporedjena) return;
    const CSketchMapping mapa = DeviceMapping(rect, 0);
    CPen olovka(PS_SOLID, debljina, boja);
    CPen* prethodna = pDC->SelectObject(&olovka);
    AcGePoint3dArray tacke;
    for (int i = 0; i < m_aObelezavanja.GetSize(); ++i)
    {
        m_aObelezavanja[i].MakeArcPoints(tacke);
        ArcsToDC(pDC, tacke, mapa);
    }
    pDC->SelectObject(prethodna);
    olovka.DeleteObject();
}

#include "report/KarikiranaMreza.h"
#include "report/SpecGeom/GePoly3d.h"
#include "report/SpecGeom/SketchText.h"
#include "classlib/CRect.h"
#include "coresvc/Assert.h"
#include "entitystore/Dokument.h"
#include "entitystore/PlanSecenjaOplate.h"
#include "entitystore/TablaIsecenaNaParcad.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "gfx/CPen.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/MappingWorldDevice.h"
#include "host/AcCmColor.h"
#include "host/AcDbMText.h"
#include "host/AcGiTextStyle.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/Arx.h"
#include "settings/AcadLineStyle.h"
#include "settings/AcadTextStyle.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityDrawSettings.h"
#include "settings/FormatKompleksneJedinice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// GDI values the platform does not define yet.
#ifndef FW_MEDIUM
#define FW_MEDIUM 500
#endif
#ifndef PROOF_QUALITY
#define PROOF_QUALITY 2
#endif

namespace
{
// The text whose height is the height of a label line.
constexpr wchar_t kUzorakReda[] = L"CLXXXIV-99 888 x 888";
// Width of a layout on a device context.
constexpr double kSirinaNaUredjaju = 2000;

bool Pozitivan(double x)
{
    return std::isfinite(x) && x > 0;
}

// x truncated to an int; values out of reach of a device coordinate stop at +-2^30.
int Celi(double x)
{
    if (std::isnan(x)) return 0;
    return (int)std::clamp(x, -1073741824.0, 1073741824.0);
}

// The description of the font selected in the context; a context without one ends the program.
LOGFONTW FontKonteksta(CDC* pDC)
{
    CFont* currentFont = pDC->GetCurrentFont();
    S4_ASSERT(currentFont);
    LOGFONTW lf{};
    currentFont->GetLogFont(&lf);
    return lf;
}

// A piece point in layout units: a quarter turn clockwise and the scale k.
CTacka2d Okreni(const CTacka2d& p, double k)
{
    return CTacka2d(p.GetY() * k, -p.GetX() * k);
}

// The extended line through two corners of the extents, from its first to its last crossing
// with the outline; the corners themselves when it crosses the outline less than twice.
CDuz2d Dijagonala(const CPoliLinija2d& kontura, const CTacka2d& a, const CTacka2d& b)
{
    const CVektor2d v(b.GetX() - a.GetX(), b.GetY() - a.GetY());
    CPoliLinija2d linija(CDuz2d(CTacka2d(a.GetX() - v.GetX(), a.GetY() - v.GetY()),
                                CTacka2d(b.GetX() + v.GetX(), b.GetY() + v.GetY())),
                         CToler::gDefltTol);
    linija.UsitniSa(kontura, CToler::gDefltTol);
    const int n = linija.BrojCvorova();
    if (n < 4) return CDuz2d(a, b);
    return CDuz2d(linija.GetCvor(1), linija.GetCvor(n - 2));
}

// The direction angle of a to b folded into (-pi/2, pi/2], so that a text along it reads upright.
double UgaoTeksta(const CTacka2d& a, const CTacka2d& b)
{
    double ugao = std::atan2(b.GetY() - a.GetY(), b.GetX() - a.GetX());
    if (ugao > std::numbers::pi / 2) ugao -= std::numbers::pi;
    if (ugao <= -std::numbers::pi / 2) ugao += std::numbers::pi;
    return ugao;
}
} // namespace

std::pair<double, double> MeasureSketchText(CDC* pDC, const wchar_t* text, AcGiTextStyle* stil)
{
    if (pDC)
    {
        const CSize s = pDC->GetTextExtent(text, text ? (int)std::wcslen(text) : 0);
        return {std::max<double>(s.cx, 1), std::max<double>(s.cy, 1)};
    }
    const AcGiTextStyle podrazumevani;
    const AcGePoint2d e = (stil ? *stil : podrazumevani).extents(text, true, -1, false, nullptr);
    return {std::max(e.x, 0.001), std::max(e.y, 0.001)};
}

void GetPieceDiagonal(const CPoliLinija2d& kontura, CDuz2d& prvi, CDuz2d& drugi)
{
    const CGabarit2d g = kontura.GetGabarit();
    const CTacka2d& min = g.GetMinTeme();
    const CTacka2d& max = g.GetMaxTeme();
    prvi = Dijagonala(kontura, min, max);
    drugi = Dijagonala(kontura, CTacka2d(max.GetX(), min.GetY()), CTacka2d(min.GetX(), max.GetY()));
}

void CKarikiranaMreza::CitajOpcijeDokumenta()
{
    CBaseManager mgr;
    CId id;
    CDokument::exists(mgr, id);
    TOtvoreno<const CDokument> d{mgr, id};
    m_bBoljiPlan = d ? d->DajBoljiAliSporAlgZaPlanSec() : 0;
    m_bSavijanjeMreza = d ? d->DajSavijanjeMrezUPreseku() : 0;
}

void CKarikiranaMreza::SetFromCutSheet(const SPlanSecenjaMreze& plan, const CTablaIsecenaNaParcad& tabla)
{
    if (!Pozitivan(plan.dB) || !Pozitivan(plan.dL) || !Pozitivan(plan.dMetaraPoJedinici))
    {
        acutPrintf(L"\nPlan secenja mreze %s je ostecen: tabla %g x %g, %g m po jedinici.\n",
                   plan.strNaziv.GetString(), plan.dB, plan.dL, plan.dMetaraPoJedinici);
        return;
    }
    m_bUcitan = true;
    m_nBrojTabli = tabla.GetBrojTabli();
    m_dSirinaTable = plan.dB;
    m_dDuzinaTable = plan.dL;
    m_dMetaraPoJedinici = plan.dMetaraPoJedinici;
    m_dOdnos = m_dDuzinaTable / m_dSirinaTable;
    CitajOpcijeDokumenta();

    const OCArray<CPovrsina2dSDuzimaSavijanja>& parcad = tabla.DajNizIsecenihParcadi();
    const std::vector<int>& idovi = tabla.DajNizIdovaIsecenihParcadi();
    const epgFormatPozicije& format = gEntDrawSett.getR().m_Mreza.m_TekstKote.m_FormatPozicije;
    const int n = parcad.GetSize();
    const int stavki = (int)plan.aParcad.size();
    int preskoceno = 0;
    for (int i = 0; i < n; ++i)
    {
        const int id = i < (int)idovi.size() ? idovi[(size_t)i] : -1;
        // A piece without an entry, or whose entry's sizes are no numbers, is left out.
        if (id < 0 || id >= stavki || !std::isfinite(plan.aParcad[(size_t)id].dDimenzija1) ||
            !std::isfinite(plan.aParcad[(size_t)id].dDimenzija2))
        {
            ++preskoceno;
            continue;
        }
        const SParceMreze& stavka = plan.aParcad[(size_t)id];
        CPovrsinaIDvaStringa p;
        p.m_Povrsina = parcad[i];
        p.m_strOznaka = format.Formatiraj(stavka.nBrojPozicije, stavka.nPodbroj, stavka.strOznaka);
        p.m_dDimenzija1 = stavka.dDimenzija1;
        p.m_dDimenzija2 = stavka.dDimenzija2;
        p.m_nPodbroj = stavka.nPodbroj;
        m_aParcad.Add(p);
    }
    if (preskoceno > 0)
        acutPrintf(
            L"\nPlan secenja mreze %s je ostecen: %d od %d parcadi bez ispravne stavke su izostavljena.\n",
            plan.strNaziv.GetString(), preskoceno, n);
}

void CKarikiranaMreza::SetSample()
{
    m_bUcitan = true;
    m_nBrojTabli = 1;
    {
        CBaseManager mgr;
        CId id;
        CDokument::exists(mgr, id);
        TOtvoreno<const CDokument> d{mgr, id};
        m_dMetaraPoJedinici = d ? d->GetKolikoJeMetaraACADUnit() : 0;
    }
    // The sample's pieces are drawn in centimetres.
    if (!Pozitivan(m_dMetaraPoJedinici)) m_dMetaraPoJedinici = 0.01;
    m_dDuzinaTable = 6.05;
    m_dSirinaTable = 2.15;
    m_dOdnos = 605.0 / 215.0;
    CitajOpcijeDokumenta();

    const auto parce = [this](const wchar_t* oznaka, double y0, double y1)
    {
        const CTacka2d t[] = {CTacka2d(0, y0), CTacka2d(215, y0), CTacka2d(215, y1), CTacka2d(0, y1)};
        CPoliLinija2d kontura;
        for (int i = 0; i < 4; ++i)
            kontura.DodajSegment(CDuz2d(t[i], t[(i + 1) % 4]), CToler::gDefltTol, false);
        int greska = 0;
        CPovrsinaIDvaStringa p;
        p.m_Povrsina.PostaviPovrsinu2d(CPovrsina2d(kontura, greska));
        p.m_strOznaka = oznaka;
        p.m_dDimenzija1 = 2.15;
        p.m_dDimenzija2 = 6.05;
        m_aParcad.Add(p);
    };
    parce(L"I-1", 0, 350);
    parce(L"I-2", 400, 605);
}

int CKarikiranaMreza::Layout(CDC* pDC, double sirina, double, AcGiTextStyle* stil, int jedinica,
                             int brojDecimala)
{
    m_bRasporedjen = true;
    m_nJedinica = jedinica;
    m_nBrojDecimala = brojDecimala;
    m_dRazmera = 1.0;
    m_dSirina = m_dVisina = 0;
    m_Gabarit.SetEmpty();
    // An unloaded sketch, or a width that is none, lays out as nothing.
    if (!m_bUcitan || !Pozitivan(sirina)) return 1;
    CitajOpcijeDokumenta();

    double c = sirina;
    if (pDC)
    {
        m_dRazmera = kSirinaNaUredjaju / sirina;
        c = kSirinaNaUredjaju;
    }
    m_dSirina = c;

    AcGiTextStyle podrazumevani;
    CFont font;
    CFont* prethodni = nullptr;
    if (pDC)
    {
        const int gornja = std::max(1, (int)(c / 26));
        const int donja = std::max(1, (int)(c / 44));
        LOGFONTW lf = FontKonteksta(pDC);
        int h = Celi(lf.lfHeight * m_dRazmera);
        if (h < 0)
        {
            if (-h > gornja) h = -gornja;
            if (-h < donja) h = -donja;
        }
        else if (h > 0)
        {
            const int p = MulDiv(gornja, pDC->GetDeviceCaps(LOGPIXELSY), 72);
            if (p > gornja) h = -gornja;
            if (p < donja) h = -donja;
        }
        else
            h = -donja;
        m_dVisinaTeksta = h;
        lf.lfHeight = h;
        font.CreateFontIndirect(&lf);
        prethodni = pDC->SelectObject(&font);
    }
    else
    {
        if (!stil) stil = &podrazumevani;
        double t = stil->textSize();
        // Also a size that is no number takes the upper bound.
        if (!(std::abs(t) <= std::abs(c / 26))) t = std::abs(c / 26);
        if (std::abs(t) < std::abs(c / 44)) t = std::abs(c / 44);
        m_dVisinaTeksta = t;
        stil->setTextSize(t);
    }

    const double th = MeasureSketchText(pDC, kUzorakReda, stil).second;
    if (pDC)
    {
        pDC->SelectObject(prethodni);
        font.DeleteObject();
    }
    m_dMargina = std::abs(0.03 * c);
    m_dRazmak = std::abs(0.02 * c);
    m_dVisinaReda = th;
    m_dVisina = std::max(SirinaTable() / m_dOdnos, m_aParcad.GetSize() * th) + th + 3 * m_dRazmak;
    const double vrh = th + 2 * m_dRazmak;
    m_Gabarit.SetTemena(CTacka2d(-m_dMargina, vrh - m_dVisina), CTacka2d(c - m_dMargina, vrh));
    return 1;
}

double CKarikiranaMreza::GetHeight() const
{
    return m_bUcitan && m_bRasporedjen ? m_dVisina / m_dRazmera : 0;
}

double CKarikiranaMreza::GetWidth() const
{
    return m_bUcitan && m_bRasporedjen ? m_dSirina / m_dRazmera : 0;
}

double CKarikiranaMreza::SirinaTable() const
{
    return (m_dSirina - 3 * m_dMargina) * 0.667;
}

double CKarikiranaMreza::RazmeraParcadi() const
{
    return SirinaTable() / (m_dDuzinaTable / m_dMetaraPoJedinici);
}

CString CKarikiranaMreza::LabelLine(int i) const
{
    const CPovrsinaIDvaStringa& p = m_aParcad[i];
    CFormatKompleksneJedinice format;
    format.m_jedinica = CComplexUnit(CMeasurementUnit(m_nJedinica, 0));
    format.m_iPrikazSimbola = 0;
    format.m_iBrojDecimala = m_nBrojDecimala;
    format.m_bFiksniBrojDecimala = 1;
    const CString a = format.Formatiraj(p.m_dDimenzija1);
    const CString b = format.Formatiraj(p.m_dDimenzija2);
    CString linija = p.m_strOznaka + L" " + (m_bDrugaDimenzijaPrva ? b + L" x " + a : a + L" x " + b);
    if (p.m_nBroj >= 0)
    {
        CString broj;
        broj.Format(L" %d", p.m_nBroj + 1);
        linija += broj;
    }
    return linija;
}

void CKarikiranaMreza::DrawInRect(CGfxContext* gc, CDC* pDC, CRect& rect, COLORREF bojaTable,
                                  COLORREF bojaParcadi, COLORREF bojaKote, COLORREF bojaTeksta,
                                  int debljinaTable, int debljinaParcadi, int debljinaKote) const
{
    // A sketch never laid out has no size to draw at.
    if (!m_bUcitan || !m_bRasporedjen || !Pozitivan(m_dSirina) || !Pozitivan(m_dVisina)) return;
    CDC* dc = gc ? gc->GetSafeDC() : pDC;
    if (!dc)
    {
        if (gc) gc->ReleaseSafeDC();
        return;
    }
    const int h = Celi((rect.right - rect.left) / m_dSirina * m_dVisina);
    rect.bottom = rect.top + h;

    LOGFONTW lf = FontKonteksta(dc);
    lf.lfHeight = -Celi(h / m_dVisina * m_dVisinaTeksta);
    CFont font;
    font.CreateFontIndirect(&lf);
    // The handle: the wrapper belongs to the device context, which the pieces' drawing releases.
    CFont* prethodni = dc->SelectObject(&font);
    const HFONT prethodniFont = prethodni ? prethodni->m_hObject : nullptr;
    const COLORREF bojaPre = dc->GetTextColor();
    const int pozadinaPre = dc->SetBkMode(TRANSPARENT);
    const UINT poravnanjePre = dc->GetTextAlign();

    DrawSheetOutline(dc, rect, bojaTable, debljinaTable);
    if (gc)
    {
        gc->ReleaseSafeDC();
        DrawPieces(gc, rect, bojaParcadi, debljinaParcadi, bojaKote, debljinaKote);
        dc = gc->GetSafeDC();
        dc->SelectObject(&font);
    }
    DrawLabels(dc, rect, nullptr, bojaKote, bojaTeksta, debljinaKote);

    if (prethodniFont)
    {
        CFont vracen;
        vracen.m_hObject = prethodniFont;
        dc->SelectObject(&vracen);
        vracen.Detach();
    }
    font.DeleteObject();
    dc->SetTextColor(bojaPre);
    dc->SetBkMode(pozadinaPre);
    dc->SetTextAlign(poravnanjePre);
    if (gc) gc->ReleaseSafeDC();
}

void CKarikiranaMreza::DrawSheetOutline(CDC* pDC, const CRect& rect, COLORREF boja, int debljina) const
{
    CMappingWorldDevice mapa;
    mapa.Initialize(m_Gabarit, rect, 0, rect.TopLeft());
    const double s = SirinaTable();
    const CPoint t[] = {mapa.ToDevice(CTacka2d(0, 0)), mapa.ToDevice(CTacka2d(s, 0)),
                        mapa.ToDevice(CTacka2d(s, -s / m_dOdnos)), mapa.ToDevice(CTacka2d(0, -s / m_dOdnos))};
    CPen olovka(PS_SOLID, debljina, boja);
    CPen* prethodna = pDC->SelectObject(&olovka);
    pDC->MoveTo(t[0]);
    for (int i = 1; i <= 4; ++i)
        pDC->LineTo(t[i % 4]);
    pDC->SelectObject(prethodna);
}

void CKarikiranaMreza::DrawPolyline2d(CDC* pDC, const CPoliLinija2d& poli, const CMappingWorldDevice& mapa,
                                      double k) const
{
    const int n = poli.BrojSegmenata();
    for (int i = 0; i < n; ++i)
    {
        pDC->MoveTo(mapa.ToDevice(Okreni(poli.GetCvor(i), k)));
        pDC->LineTo(mapa.ToDevice(Okreni(poli.GetCvor(i + 1), k)));
    }
}

void CKarikiranaMreza::DrawPieces(CGfxContext* gc, const CRect& rect, COLORREF bojaParcadi,
                                  int debljinaParcadi, COLORREF bojaKote, int debljinaKote) const
{
    pgLinija savijanje;
    savijanje.m_nTip = 1;
    savijanje.m_dDebljina = 1.0;
    savijanje.m_bDebljinaUPikselima = 1;
    savijanje.m_crBoja = bojaKote;

    CMappingWorldDevice mapa;
    mapa.Initialize(m_Gabarit, rect, 0, rect.TopLeft());
    const double k = RazmeraParcadi();
    const auto uredjaj = [&](const CTacka2d& p) { return mapa.ToDevice(Okreni(p, k)); };

    CPen olovkaParcadi(PS_SOLID, debljinaParcadi, bojaParcadi);
    CPen olovkaKote(PS_SOLID, debljinaKote, bojaKote);
    CDC* dc = gc->GetSafeDC();
    if (dc)
    {
        CPen* prethodna = dc->SelectObject(&olovkaKote);
        const int n = m_aParcad.GetSize();
        for (int i = 0; i < n; ++i)
        {
            const CPovrsina2d& povrsina = m_aParcad[i].m_Povrsina.DajPovrsinu2d();
            const CGabarit2d g = povrsina.GetGabarit();
            // A piece without an outline has nothing to draw.
            if (g.IsEmpty(CToler::gDefltTol)) continue;
            dc->SelectObject(&olovkaKote);
            if (!m_bBoljiPlan) DrawPolyline2d(dc, CPoliLinija2d(g), mapa, k);

            dc->SelectObject(&olovkaParcadi);
            const CPoliLinija2d* bezLukova = nullptr;
            povrsina.GetKontura()->GetPoliLinijuBezLukova(bezLukova);
            DrawPolyline2d(dc, *bezLukova, mapa, k);
            for (int r = 0; r < povrsina.BrojRupa(); ++r)
            {
                povrsina.GetRupu(r)->GetPoliLinijuBezLukova(bezLukova);
                DrawPolyline2d(dc, *bezLukova, mapa, k);
            }

            dc->SelectObject(&olovkaKote);
            CTacka2d a(g.GetMaxTeme().GetX(), g.GetMinTeme().GetY());
            CTacka2d b(g.GetMinTeme().GetX(), g.GetMaxTeme().GetY());
            if (m_bBoljiPlan)
            {
                CDuz2d prvi, drugi;
                GetPieceDiagonal(*povrsina.GetKontura(), prvi, drugi);
                a = drugi.GetTeme1();
                b = drugi.GetTeme2();
            }
            dc->MoveTo(uredjaj(a));
            dc->LineTo(uredjaj(b));
        }
        dc->SelectObject(prethodna);
    }
    gc->ReleaseSafeDC();

    if (!m_bSavijanjeMreza) return;
    gc->SelectPen(savijanje);
    if (CDC* d = gc->GetSafeDC())
    {
        const int n = m_aParcad.GetSize();
        for (int i = 0; i < n; ++i)
        {
            const CArray<CDuz2d, CDuz2d const&>& linije = m_aParcad[i].m_Povrsina.DajNizDuzijSavijanja2d();
            for (int j = 0; j < linije.GetSize(); ++j)
            {
                d->MoveTo(uredjaj(linije[j].GetTeme1()));
                d->LineTo(uredjaj(linije[j].GetTeme2()));
            }
        }
    }
    gc->ReleaseSafeDC();
}

void CKarikiranaMreza::DrawLabels(CDC* pDC, const CRect& rect, const LOGFONTW* font, COLORREF bojaOlovke,
                                  COLORREF bojaTeksta, int debljina) const
{
    CPen olovka(PS_SOLID, debljina, bojaOlovke);
    CPen* prethodna = pDC->SelectObject(&olovka);
    pDC->SetTextColor(bojaTeksta);
    LOGFONTW lf = font ? *font : FontKonteksta(pDC);
    if (lf.lfHeight == 0)
    {
        pDC->SelectObject(prethodna);
        return;
    }
    lf.lfQuality = PROOF_QUALITY;
    lf.lfWeight = FW_MEDIUM;
    lf.lfHeight = Celi((rect.bottom - rect.top) / m_dVisina * m_dVisinaTeksta);
    CFont fontOznaka;
    fontOznaka.CreateFontIndirect(&lf);
    CFont* prethodniFont = pDC->SelectObject(&fontOznaka);

    CMappingWorldDevice mapa;
    mapa.Initialize(m_Gabarit, rect, 0, rect.TopLeft());
    const double s = SirinaTable();
    const double k = RazmeraParcadi();

    pDC->SetTextAlign(TA_BOTTOM | TA_CENTER);
    CString broj;
    broj.Format(L"%dx", m_nBrojTabli);
    const CPoint mestoBroja = mapa.ToDevice(CTacka2d(s / 2, m_dRazmak / 2));
    pDC->TextOut(mestoBroja.x, mestoBroja.y, broj);

    const double red = std::abs(mapa.ToWorld((long)MeasureSketchText(pDC, kUzorakReda, nullptr).second, 0));
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    const int n = m_aParcad.GetSize();
    for (int i = 0; i < n; ++i)
    {
        const CPoint p = mapa.ToDevice(CTacka2d(s + m_dMargina, -i * red));
        pDC->TextOut(p.x, p.y, LabelLine(i));
    }

    pDC->SetTextAlign(TA_BOTTOM | TA_CENTER);
    for (int i = 0; i < n; ++i)
    {
        const CPovrsinaIDvaStringa& parce = m_aParcad[i];
        const CPovrsina2d& povrsina = parce.m_Povrsina.DajPovrsinu2d();
        const CGabarit2d g = povrsina.GetGabarit();
        if (g.IsEmpty(CToler::gDefltTol)) continue;
        CPoint mesto;
        double ugao = 0;
        if (m_bBoljiPlan)
        {
            CTacka2d unutra;
            povrsina.TackaSaUnutrasnjosti(unutra, CToler::gDefltTol);
            mesto = mapa.ToDevice(Okreni(unutra, k));
        }
        else
        {
            const CTacka2d a = Okreni(CTacka2d(g.GetMaxTeme().GetX(), g.GetMinTeme().GetY()), k);
            const CTacka2d b = Okreni(CTacka2d(g.GetMinTeme().GetX(), g.GetMaxTeme().GetY()), k);
            ugao = UgaoTeksta(a, b);
            const CPoint da = mapa.ToDevice(a);
            const CPoint db = mapa.ToDevice(b);
            mesto = CPoint(Celi((double(da.x) + db.x) / 2), Celi((double(da.y) + db.y) / 2));
        }
        LOGFONTW lfOznake = lf;
        lfOznake.lfEscapement = lfOznake.lfOrientation = Celi(ugao * 180 / std::numbers::pi * 10);
        CFont fontOznake;
        fontOznake.CreateFontIndirect(&lfOznake);
        pDC->SelectObject(&fontOznake);
        if (m_bBoljiPlan)
        {
            pDC->SetTextAlign(TA_BOTTOM | TA_CENTER);
            mesto.y += pDC->GetTextExtent(parce.m_strOznaka).cy / 2;
        }
        pDC->TextOut(mesto.x, mesto.y, parce.m_strOznaka);
        pDC->SelectObject(&fontOznaka);
    }

    pDC->SelectObject(prethodniFont);
    fontOznaka.DeleteObject();
    pDC->SelectObject(prethodna);
}

void CKarikiranaMreza::DrawMeshSketchToModelSpace(AcGiTextStyle& stil, AcGeLineSeg3d segment,
                                                  AcDbObjectId slojTable, AcDbObjectId slojParcadi,
                                                  AcDbObjectId slojGabarita, int bojaTable, int bojaParcadi,
                                                  int bojaKote, int bojaTeksta) const
{
    // Also a sheet without sizes, or a layout without width, writes nothing.
    if (!m_bUcitan || !m_bRasporedjen || !Pozitivan(m_dSirina) || !Pozitivan(m_dOdnos) ||
        !Pozitivan(m_dMetaraPoJedinici) || !Pozitivan(m_dDuzinaTable))
        return;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return;
    const AcDbObjectId prethodniSloj = db->clayer();
    const auto tekuci = [db](const AcDbObjectId& sloj)
    {
        if (!sloj.isNull()) db->setClayer(sloj);
    };

    const double S = SirinaTable();
    const double h = m_dVisinaTeksta;
    const CTacka2d centar = m_Gabarit.GetCentar();
    const AcGeVector3d pomak = segment.midPoint() - AcGePoint3d(centar.GetX(), centar.GetY(), 0);
    AcGeMatrix3d T;
    T(0, 3) = pomak.x;
    T(1, 3) = pomak.y;
    T(2, 3) = pomak.z;
    const AcGeMatrix3d R = AcGeMatrix3d::rotation(-std::numbers::pi / 2, AcGeVector3d(0, 0, 1));
    const AcDbObjectId stilTeksta = TextStyleId(ES4StilTeksta(14));
    AcCmColor boja;
    boja.setColorIndex((Adesk::UInt16)std::clamp(bojaTeksta, 0, 256));
    const auto tekst = [&](const CString& t, const AcGePoint3d& gde, double ugao, int poravnanje)
    { AddSketchMTextToModelSpace(t.GetString(), gde, h, ugao, poravnanje, boja, stilTeksta); };

    ClGePolyline3d tabla;
    for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(S, 0, 0), AcGePoint3d(S, -S / m_dOdnos, 0),
                                 AcGePoint3d(0, -S / m_dOdnos, 0), AcGePoint3d(0, 0, 0)})
        tabla.AppendPoint(p);
    tabla.transformBy(T);
    tekuci(slojTable);
    AddPolylineToModelSpace(tabla, bojaTable, 0);

    int boljiPlan = 0, savijanje = 0;
    double razmeraCrtica = 1;
    {
        CBaseManager mgr;
        CId id;
        if (CDokument::exists(mgr, id))
            if (const TOtvoreno<const CDokument> d{mgr, id})
            {
                boljiPlan = d->DajBoljiAliSporAlgZaPlanSec();
                savijanje = d->DajSavijanjeMrezUPreseku();
                const double mpu = d->GetKolikoJeMetaraACADUnit();
                if (Pozitivan(mpu) && Pozitivan(d->GetRazmera()))
                    razmeraCrtica = d->GetRazmera() * 0.001 / mpu;
            }
    }
    const double k = RazmeraParcadi();
    const AcGeMatrix3d TRK = T * R * AcGeMatrix3d::scaling(k);
    CTransform2d TRK2d;
    TRK2d.Skaliraj(CTacka2d(0, 0), k);
    TRK2d.Rotiraj(CTacka2d(0, 0), -std::numbers::pi / 2);
    TRK2d.Transliraj(CVektor2d(pomak.x, pomak.y));
    const auto duz = [&](const CTacka2d& a, const CTacka2d& b)
    {
        ClGePolyline3d p;
        p.AppendPoint(AcGePoint3d(a.GetX(), a.GetY(), 0));
        p.AppendPoint(AcGePoint3d(b.GetX(), b.GetY(), 0));
        return p;
    };

    for (int i = 0; i < m_aParcad.GetSize(); ++i)
    {
        const CPovrsinaIDvaStringa& parce = m_aParcad[i];
        const CPovrsina2d& povrsina = parce.m_Povrsina.DajPovrsinu2d();
        const CGabarit2d g = povrsina.GetGabarit();
        // A piece without an outline has nothing to write.
        if (g.IsEmpty(CToler::gDefltTol) || !povrsina.GetKontura()) continue;
        if (!boljiPlan)
        {
            ClGePolyline3d okvir{CPoliLinija2d(g)};
            okvir.transformBy(TRK);
            tekuci(slojGabarita);
            AddPolylineToModelSpace(okvir, bojaKote, 0);
        }

        const CPoliLinija2d* bezLukova = nullptr;
        povrsina.GetKontura()->GetPoliLinijuBezLukova(bezLukova);
        CPoliLinija2d obris(*bezLukova);
        obris.Transformisi(TRK2d);
        if (!obris.IzbaciKratkeDuzi(10, CToler::gDefltTol)) continue;
        const ClGePolyline3d kontura(obris);
        tekuci(slojParcadi);
        AddPolylineToModelSpace(kontura, bojaParcadi, 0);
        for (int r = 0; r < povrsina.BrojRupa(); ++r)
        {
            povrsina.GetRupu(r)->GetPoliLinijuBezLukova(bezLukova);
            ClGePolyline3d rupa(*bezLukova);
            rupa.transformBy(TRK);
            AddPolylineToModelSpace(rupa, bojaParcadi, 0);
        }

        ClGePolyline3d potez = kontura;
        if (boljiPlan)
        {
            CDuz2d prvi, drugi;
            GetPieceDiagonal(*povrsina.GetKontura(), prvi, drugi);
            potez = duz(drugi.GetTeme1(), drugi.GetTeme2());
            potez.transformBy(TRK);
        }
        const AcGeLineSeg3d crta = potez.GetExtents();
        const AcGePoint3d a = crta.startPoint(), b = crta.endPoint();
        AddPolylineToModelSpace(duz(CTacka2d(a.x, a.y), CTacka2d(b.x, b.y)), bojaKote, 0);

        AcGeVector3d pomeraj = b - a;
        if (pomeraj.length() > 0) pomeraj = pomeraj.normal();
        pomeraj = AcGeVector3d(-pomeraj.y, pomeraj.x, 0) * (0.1 * h);
        tekst(parce.m_strOznaka, crta.midPoint() + pomeraj,
              UgaoTeksta(CTacka2d(a.x, a.y), CTacka2d(b.x, b.y)), AcDbMText::kBottomCenter);

        if (!savijanje) continue;
        const CArray<CDuz2d, CDuz2d const&>& linije = parce.m_Povrsina.DajNizDuzijSavijanja2d();
        for (int j = 0; j < linije.GetSize(); ++j)
        {
            ClGePolyline3d linija = duz(linije[j].GetTeme1(), linije[j].GetTeme2());
            linija.transformBy(TRK);
            AddLinetypedPolylineToModelSpace(linija, bojaKote, 0, LineStyleId(ES4StilLinije(0)),
                                             razmeraCrtica);
        }
    }

    CString broj;
    broj.Format(L"%dx", m_nBrojTabli);
    tekst(broj, AcGePoint3d(S / 2, m_dRazmak / 2, 0).transformBy(T), 0, AcDbMText::kBottomCenter);

    stil.setTextSize(h);
    const double L = MeasureSketchText(nullptr, kUzorakReda, &stil).second;
    for (int i = 0; i < m_aParcad.GetSize(); ++i)
        tekst(LabelLine(i), AcGePoint3d(S + m_dMargina, -i * L * 1.2, 0).transformBy(T), 0,
              AcDbMText::kTopLeft);

    db->setClayer(prethodniSloj);
}

// The extraction preview: loading, formwork with per-segment offsets and slab, the engine's bar
// points, ordering along a row and the label-group menu.
#include "cmdsections/EditWithCmndGCvadjenjePresekaPoduzna.h"
#include "cmdsections/kernel/OplataOkoUzengija.h"
#include "cmdsections/kernel/OplataPreseka.h"
#include "coresvc/Roman.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "settings/DialogDrawSettings.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityDrawSettings.h"
#include "ui/CMenu.h"
#include "ui/Cursor.h"
#include "ui/Mouse.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cstdlib>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// The bar geometry kind of the parent position of a series; -1 when it has none.
int TipSipkeSerije(const CId& serija, double& poluprecnik)
{
    // Only the parent's id is taken from the series, so the series is closed again before the
    // parent object is opened.
    CBaseManager mgr(nullptr, etlLevel1);
    const S4Entity* e = serija.IsNull() ? nullptr : mgr.getentR(serija);
    const CId roditelj = e ? e->GetParent() : CId();
    if (e) mgr.closeent(e);
    const S4Object* o = roditelj.IsNull() ? nullptr : mgr.getobjR(roditelj);
    auto* p = dynamic_cast<const APozicijaSipke*>(o);
    const int tip = p ? p->GetGeometrijuSipke().GetTip() : -1;
    // The radius is written only when the parent is a bar position. In every other case the
    // caller's variable keeps its value, so callers set it to 0 first. The geometry belongs to the
    // open object and must be read before closeobj.
    if (p) poluprecnik = p->GetGeometrijuSipke().GetPoluprecnikKruga();
    if (o) mgr.closeobj(o);
    return tip;
}
} // namespace

void CEditWithCmndGCvadjenjePresekaPoduzna::PostaviSerije(const OCArray<CPodaciSerijeZaPresek>& serije,
                                                          const OCArray<CId>& sipke,
                                                          const CArray<double>& parametri)
{
    m_serije = serije;
    m_sipke = sipke;
    m_parametri.RemoveAll();
    for (int i = 0; i < parametri.GetSize(); ++i)
        m_parametri.Add(parametri[i]);
    double r = 0;
    if (serije.GetSize() == 1 && TipSipkeSerije(serije[0].m_idSerije, r) == tgsKrug)
    {
        m_bKrug = 1;
        // DrawEx prints this value, so a bar radius of 0.75 shows as D = 1.50.
        m_dPrecnikKruga = 2 * r;
    }
    OCArray<CId> pozicije;
    CPodaciSerijeZaPresek::GetIzracunatePodatke(m_serije, m_prave, m_savijene, &pozicije, nullptr, true);
    // One weight is added per returned position, in the same order. Draw pairs m_debljine[i] with
    // m_savijene[i] by index and falls back to weight 0 where there is no entry.
    m_debljine.RemoveAll();
    for (int i = 0; i < pozicije.GetSize(); ++i)
        m_debljine.Add(CPreseciSipkiSaUzengijom::GetFiPozicije(pozicije[i]));
}

// The outline, its weight and the series record are appended rather than replaced, so this loader
// expects those arrays to be empty. Draw relies on outline and weight having the same index.
void CEditWithCmndGCvadjenjePresekaPoduzna::PostaviSpiralu(const CId& spirala, const OCArray<CId>& sipke,
                                                           const CArray<double>& parametri)
{
    m_bSpirala = 1;
    m_idSpirale = spirala;
    CPoliLinija3d obris;
    double precnik = 0;
    CPreseciSipkiSaUzengijom::GetGeometrijuPresekaSpirale(spirala, obris, precnik);
    m_prave.Add(obris);
    m_savijene.Add(obris);
    m_debljine.Add(precnik);
    m_sipke = sipke;
    m_parametri.RemoveAll();
    for (int i = 0; i < parametri.GetSize(); ++i)
        m_parametri.Add(parametri[i]);
    // The spiral also gets a series record holding just its id, so OsveziRaspored can hand
    // m_serije to the engine in both modes.
    CPodaciSerijeZaPresek s;
    s.m_idSerije = spirala;
    m_serije.Add(s);
}

int CEditWithCmndGCvadjenjePresekaPoduzna::BrojSegmenata() const
{
    int n = 0;
    for (int i = 0; i < m_oplata.GetSize(); ++i)
        n += m_oplata[i].BrojSegmenata();
    return n;
}

// Turns an outline and segment pair into an index of m_ofseti by adding the segment counts of the
// earlier outlines. With outlines of 4 and 3 segments, (1, 2) gives 4 + 2 = 6. The result is -1
// when the pair does not exist or the offset array is too short for it.
int CEditWithCmndGCvadjenjePresekaPoduzna::Ravna(int k, int s) const
{
    if (k < 0 || k >= m_oplata.GetSize() || s < 0 || s >= m_oplata[k].BrojSegmenata()) return -1;
    int n = s;
    for (int i = 0; i < k; ++i)
        n += m_oplata[i].BrojSegmenata();
    return n < m_ofseti.GetSize() ? n : -1;
}

// The indices are stored before the owner is told, so a callback that reads the selection sees the
// new one. The owner is told even when the selection is the same as before.
void CEditWithCmndGCvadjenjePresekaPoduzna::IzaberiSegment(int oplata, int segment, bool fokus)
{
    m_nIzabranaOplata = oplata;
    m_nIzabraniSegment = segment;
    if (m_pVlasnik) m_pVlasnik->PromenjenIzborSegmenta(fokus);
}

int CEditWithCmndGCvadjenjePresekaPoduzna::IzracunajOplatu(int crtaSe, double a, int resetujOfsete, int ploca,
                                                           double levo, double desno, int polozajPloce,
                                                           int stranePloce)
{
    // Having no formwork counts as success, hence the 1. The offsets are dropped with the outline,
    // because they have meaning only for its segments.
    auto isprazni = [&]
    {
        m_oplata.RemoveAll();
        m_konacnaOplata.RemoveAll();
        m_ofseti.RemoveAll();
        m_bPloca = 0;
        IzaberiSegment(-1, -1, false);
        return 1;
    };
    if (!crtaSe) return isprazni();
    const bool ima = m_bSpirala ? GetPresekSpiraleUPreseku(m_idSpirale, m_oplata, a, Tol())
                                : DajPresekOplateU2d(m_serije, m_oplata, a, nullptr, Tol()) != 0;
    if (!ima) return isprazni();
    // The zeros are counted from the outline just computed, so m_ofseti has one entry per new
    // segment. Zero offsets move nothing, so this branch skips PrimeniOfsetSegmenata.
    if (resetujOfsete)
    {
        m_ofseti.RemoveAll();
        for (int i = BrojSegmenata(); i > 0; --i)
            m_ofseti.Add(0);
        IzaberiSegment(-1, -1, false);
    }
    else if (!PrimeniOfsetSegmenata(m_oplata, m_ofseti, Tol()))
        return 0;
    // The copy is taken after the offsets and before the slab. The slab changes only the copy, so
    // segment numbers in m_oplata keep matching m_ofseti and the selection. When the offsets fail,
    // the method has already returned and the previous final outline stays.
    m_konacnaOplata = m_oplata;
    m_bPloca = ploca;
    if (!ploca) return 1;
    return ProjektujPolilinijeNaRavan(m_konacnaOplata, levo, desno, polozajPloce, stranePloce, Tol()) ? 1 : 0;
}

double CEditWithCmndGCvadjenjePresekaPoduzna::DajOfset(int k, int s) const
{
    const int i = Ravna(k, s);
    return i < 0 ? 0 : m_ofseti[i];
}

// Only stores the value, and ignores a pair that Ravna rejects. The outline follows at the next
// IzracunajOplatu with resetujOfsete 0.
void CEditWithCmndGCvadjenjePresekaPoduzna::PostaviOfset(int k, int s, double ofset)
{
    const int i = Ravna(k, s);
    if (i >= 0) m_ofseti[i] = ofset;
}

void CEditWithCmndGCvadjenjePresekaPoduzna::PostaviOfsete(const CArray<double, double>& ofseti)
{
    m_ofseti.RemoveAll();
    // The number of zeros comes from m_oplata, so the outline has to be computed before an empty
    // array is passed. A non-empty array is copied as it is, without comparing its length with the
    // segments.
    if (ofseti.GetSize() == 0)
    {
        for (int i = BrojSegmenata(); i > 0; --i)
            m_ofseti.Add(0);
        IzaberiSegment(-1, -1, false);
        return;
    }
    for (int i = 0; i < ofseti.GetSize(); ++i)
        m_ofseti.Add(ofseti[i]);
}

// Every offset is compared with the first within the tolerance. With offsets 2, 2, 2 and a = 5, a
// becomes 7, the offsets become 0 and the result is 0. With 2, 2, 3 the result is 1 and nothing
// changes.
int CEditWithCmndGCvadjenjePresekaPoduzna::SaberiOfsete(double& a)
{
    for (int i = 1; i < m_ofseti.GetSize(); ++i)
        if (CToler::Razliciti(m_ofseti[i], m_ofseti[0], Tol())) return 1;
    if (m_ofseti.GetSize() == 0 || m_ofseti[0] == 0) return 0;
    a += m_ofseti[0];
    for (int i = 0; i < m_ofseti.GetSize(); ++i)
        m_ofseti[i] = 0;
    return 0;
}

void CEditWithCmndGCvadjenjePresekaPoduzna::OsveziRaspored(int ispocetka, int grupisanje)
{
    if (ispocetka)
    {
        // The setup runs on a new engine that then replaces the member, so no order or grouping
        // from earlier edits carries over.
        CPreseciSipkiSaUzengijom engine;
        engine.Vaspostavi(m_serije, m_sipke, m_parametri, m_bSpirala, Tol());
        m_engine = engine;
    }
    m_engine.NapraviPresekeZaDijalog(m_tacke, m_pocetciRedova, Tol(), ispocetka, grupisanje);
    // After a new setup the old index may mean another bar, so the selection is dropped. The owner
    // gets no callback for this. A mere refresh keeps the index.
    if (ispocetka) m_nIzabranaTacka = -1;
}

void CEditWithCmndGCvadjenjePresekaPoduzna::IzaberiTacku(int i)
{
    // An index out of range, or any index in spiral or circle mode, becomes -1. Selecting what is
    // already selected then ends at the next line, without a callback or redraw.
    const int nova = i >= 0 && i < m_tacke.GetSize() && !JePosebanPresek() ? i : -1;
    if (nova == m_nIzabranaTacka) return;
    m_nIzabranaTacka = nova;
    if (m_pVlasnik) m_pVlasnik->PromenjenIzborSipke();
    if (m_hWnd) RequestRedraw();
}

void CEditWithCmndGCvadjenjePresekaPoduzna::PomeriSipku(int vrsta)
{
    if (JePosebanPresek() || m_nIzabranaTacka < 0) return;
    const CPodaciTackeZaCrtanje t = m_tacke[m_nIzabranaTacka];
    const int p = t.m_nRed;
    if (p < 0 || p >= m_engine.DajNizPravaca().GetSize()) return;
    const int n = m_engine.DajNizPravaca()[p].DajNizPodatakaTacaka().GetSize();
    int k = t.m_nIndeksURedu;
    std::vector<char> zapisan(n, 0);
    // Each swap exchanges two neighbours, so the bars passed over keep their order among
    // themselves. With A B C D and C going to the start, the swaps (1, 2) and (0, 1) give C A B D,
    // and places 0, 1 and 2 are marked as changed.
    auto zameni = [&](int a, int b)
    {
        m_engine.ZameniMestaSipkamNaPravcu(p, a, b);
        zapisan[a] = zapisan[b] = 1;
    };
    const bool nazad = vrsta == 0 || vrsta == 1, jedan = vrsta == 1 || vrsta == 2;
    if (nazad)
        for (; k > 0; --k)
        {
            zameni(k - 1, k);
            if (jedan) break;
        }
    else
        for (; k + 1 < n; ++k)
        {
            zameni(k, k + 1);
            if (jedan) break;
        }
    CArray<int> mesta;
    for (int i = 0; i < n; ++i)
        if (zapisan[i]) mesta.Add(i);
    // A bar already at the end of its row causes no swap. Returning here also keeps the correction
    // of k below from leaving the row.
    if (mesta.GetSize() == 0) return;
    // A single step leaves its loop by break, before the loop changes k, so k still holds the old
    // place. From place 2, one step back makes it 1. A move to the end has already counted k all
    // the way.
    if (jedan) k += nazad ? -1 : 1;
    // The engine's row must be brought up to date before the points are rebuilt from it on the
    // next line.
    m_engine.OsveziPomeranjaTacaka(p, mesta);
    m_engine.NapraviPresekeZaDijalog(m_tacke, m_pocetciRedova, Tol(), 0, 0);
    // The selection follows the bar.
    for (int i = 0; i < m_tacke.GetSize(); ++i)
        if (m_tacke[i].m_nRed == p && m_tacke[i].m_nIndeksURedu == k) m_nIzabranaTacka = i;
    if (m_hWnd) RequestRedraw();
}

// Also fills m_skupine and m_brojevi, from which IzvrsiKomandu decodes the command, so the menu
// must be built before a command is carried out. With groups 0, 1 and 3 and the bar in group 1
// with another bar, the commands are 15110 (I), 15112 (IV), 15113 for a new group and 15114 for
// deleting all.
std::vector<SStavkaMenija> CEditWithCmndGCvadjenjePresekaPoduzna::StavkeMenija()
{
    std::vector<SStavkaMenija> stavke;
    m_skupine.RemoveAll();
    m_brojevi.RemoveAll();
    if (JePosebanPresek() || m_nIzabranaTacka < 0) return stavke;
    const CPodaciTackeZaCrtanje& t = m_tacke[m_nIzabranaTacka];
    m_engine.DajKoristjeneSkupinePozicije(t.m_idPozicije, m_skupine, m_brojevi);
    const int n = m_skupine.GetSize();
    int clanova = 0;
    for (int i = 0; i < n; ++i)
    {
        // The bar's own group is not offered, but its index is not reused either, so a command
        // minus kPrvaKomanda is still an index into m_skupine.
        if (m_skupine[i] == t.m_nSkupina)
        {
            clanova = m_brojevi[i];
            continue;
        }
        CString tekst;
        tekst.Format(L"%s %s", gPyLang.Do(L"Pridruzi grupi"),
                     static_cast<const wchar_t*>(CRomanNumber(m_skupine[i] + 1).GetRomanValue()));
        stavke.push_back({kPrvaKomanda + i, tekst});
    }
    // A new group makes sense only when the bar shares its present one; a bar alone in its group
    // would merely change number.
    if (clanova > 1) stavke.push_back({kPrvaKomanda + n, CString(gPyLang.Do(L"Nova grupa"))});
    if (n > 1) stavke.push_back({kPrvaKomanda + 1 + n, CString(gPyLang.Do(L"Brisanje svih grupa"))});
    return stavke;
}

// Finds the smallest free number, which requires ascending input without duplicates. Groups 0, 1,
// 3 give 2, groups 1, 2 give 0, groups 0, 1 give 2, and an empty list gives 0.
int CEditWithCmndGCvadjenjePresekaPoduzna::NovaSkupina(const CArray<int>& skupine)
{
    const int n = skupine.GetSize();
    for (int i = 0; i < n; ++i)
        if (skupine[i] != i) return i;
    return n == 0 ? 0 : skupine[n - 1] + 1;
}

bool CEditWithCmndGCvadjenjePresekaPoduzna::IzvrsiKomandu(unsigned int komanda)
{
    const int n = m_skupine.GetSize();
    if (komanda < kPrvaKomanda || komanda > kPrvaKomanda + 1 + n || m_nIzabranaTacka < 0) return false;
    // A copy, because m_tacke is filled anew further down.
    const CPodaciTackeZaCrtanje t = m_tacke[m_nIzabranaTacka];
    const int i = static_cast<int>(komanda - kPrvaKomanda);
    if (i < n)
        m_engine.ZameniSkupinu(t.m_nRed, t.m_nIndeksURedu, m_skupine[i]);
    else if (i == n)
        m_engine.ZameniSkupinu(t.m_nRed, t.m_nIndeksURedu, NovaSkupina(m_skupine));
    else
        for (int j = 0; j < m_tacke.GetSize(); ++j)
            if (m_tacke[j].m_idPozicije == t.m_idPozicije)
                m_engine.ZameniSkupinu(m_tacke[j].m_nRed, m_tacke[j].m_nIndeksURedu, 0);
    // The points are read again without a new setup, so the order made by the user stays. The
    // owner is told afterwards and therefore finds the new groups.
    m_engine.NapraviPresekeZaDijalog(m_tacke, m_pocetciRedova, Tol(), 0, 0);
    if (m_pVlasnik) m_pVlasnik->PromenjeneSkupine();
    if (m_hWnd) RequestRedraw();
    return true;
}

std::vector<unsigned long> CEditWithCmndGCvadjenjePresekaPoduzna::PaletaSkupina(unsigned long pozadina)
{
    static const unsigned char boje[21][3] = {
        {255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 255, 0}, {255, 0, 255}, {0, 255, 255},
        {128, 0, 0},   {0, 128, 0},   {0, 0, 128},   {128, 128, 0}, {128, 0, 128}, {0, 128, 128},
        {255, 128, 0}, {128, 255, 0}, {128, 0, 255}, {255, 0, 128}, {0, 255, 128}, {0, 128, 255},
        {192, 96, 96}, {96, 192, 96}, {96, 96, 192}};
    const int r = GetRValue(pozadina), g = GetGValue(pozadina), b = GetBValue(pozadina);
    std::vector<unsigned long> paleta;
    // The distance is the sum of the three channel differences. On a pure red background, red has
    // distance 0 and is left out, while (128, 0, 0) has 127 and stays. A colour left out shifts
    // the later ones, so a group's colour depends on the background.
    for (const auto& c : boje)
        if (std::abs(c[0] - r) + std::abs(c[1] - g) + std::abs(c[2] - b) >= 96)
            paleta.push_back(RGB(c[0], c[1], c[2]));
    return paleta;
}

namespace
{
pgLinija Pero(COLORREF boja, double debljina, int uPikselima)
{
    pgLinija p;
    p.m_crBoja = boja;
    p.m_dDebljina = debljina;
    p.m_bDebljinaUPikselima = uPikselima;
    return p;
}
} // namespace

CTacka2d CEditWithCmndGCvadjenjePresekaPoduzna::USvet(CPoint point)
{
    return GetGC()->ToWorld(point);
}

void CEditWithCmndGCvadjenjePresekaPoduzna::Draw()
{
    CCmndGfxContext* gc = GetGC();
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    const auto& d = s.m_Dijalog;
    for (int i = 0; i < m_savijene.GetSize(); ++i)
    {
        // A copy is transformed, since the stored stirrup must stay in section coordinates for the
        // next drawing. The same holds for the outlines and points below.
        CPoliLinija3d u = m_savijene[i];
        u.Transformisi(m_prikaz);
        gc->SelectPen(Pero(AcedGetRGB(s.m_Sipka.m_Boja.m_nBojaUzengije),
                           i < m_debljine.GetSize() ? m_debljine[i] : 0, 0));
        gc->Polyline3d(u, CGfxContext::Plain);
    }
    auto oplate = [&](const OCArray<CPoliLinija3d>& niz, COLORREF boja)
    {
        gc->SelectPen(Pero(boja, 1.0, 1));
        for (int i = 0; i < niz.GetSize(); ++i)
        {
            CPoliLinija3d o = niz[i];
            o.Transformisi(m_prikaz);
            gc->Polyline3d(o, CGfxContext::Plain);
        }
    };
    // With a slab, the outline without it is drawn first in the secondary colour and the final one
    // over it. Without a slab the two are equal and one drawing is enough.
    if (m_bPloca) oplate(m_oplata, static_cast<COLORREF>(d.m_SekundarnaLinija));
    oplate(m_konacnaOplata, static_cast<COLORREF>(d.m_NormalnaLinija));
    // The bounds are checked here because the selection can outlast a recomputed outline that has
    // fewer segments.
    if (m_nIzabranaOplata >= 0 && m_nIzabranaOplata < m_oplata.GetSize() && m_nIzabraniSegment >= 0 &&
        m_nIzabraniSegment < m_oplata[m_nIzabranaOplata].BrojSegmenata())
    {
        CDuz duz;
        CLuk luk;
        CPoliLinija3d seg;
        const CPoliLinija3d& o = m_oplata[m_nIzabranaOplata];
        double duzina = 0;
        CTacka a, b;
        if (o.GetSegment(m_nIzabraniSegment, duz, luk, Tol()) == ASegment3d::SG_LUK3D)
        {
            seg.DodajSegment(luk, TPL_KRAJ, 0, Tol());
            // The length is measured before the display transform, so the label gives the length
            // in the section itself.
            duzina = luk.Duzina();
            a = luk.GetTeme1();
            b = luk.GetTeme2();
        }
        else
        {
            seg.DodajSegment(duz, TPL_KRAJ, 0, Tol());
            duzina = duz.Duzina();
            a = duz.GetTeme1();
            b = duz.GetTeme2();
        }
        seg.Transformisi(m_prikaz);
        a.Transformisi(m_prikaz);
        b.Transformisi(m_prikaz);
        const COLORREF crvena = static_cast<COLORREF>(d.m_SelektovanaLinija);
        gc->SelectPen(Pero(crvena, 1.0, 1));
        gc->Polyline3d(seg, CGfxContext::Plain);
        pgTekst t;
        t.m_dVisina = 18;
        t.m_bVisinaUPikselima = 1;
        t.m_crBoja = crvena;
        gc->SelectFont(t, L"Arial", 0, 0);
        const CTacka2d pa = gc->To2d(a), pb = gc->To2d(b);
        const CTacka2d sredina((pa.GetX() + pb.GetX()) / 2, (pa.GetY() + pb.GetY()) / 2);
        const double vx = pb.GetX() - pa.GetX(), vy = pb.GetY() - pa.GetY();
        CString tekst;
        tekst.Format(L"%.2f", duzina);
        // The text gets a base line twice as long as the segment, with the same middle. For a
        // segment from x = 0 to x = 10 it runs from -5 to 15, which leaves more room for the
        // number on a short segment.
        gc->TextAboveLine(tekst, CTacka2d(sredina.GetX() - vx, sredina.GetY() - vy),
                          CTacka2d(sredina.GetX() + vx, sredina.GetY() + vy), 0);
    }
    CDC* dc = gc->GetSafeDC();
    if (!dc) return;
    const std::vector<unsigned long> paleta = PaletaSkupina(CDialogDrawSettings::Instance().Get_Pozadina());
    const CId izabrana = m_nIzabranaTacka >= 0 ? m_tacke[m_nIzabranaTacka].m_idPozicije : CId();
    for (int i = 0; i < m_tacke.GetSize(); ++i)
    {
        const CPodaciTackeZaCrtanje& t = m_tacke[i];
        CTacka x = t.m_tacka;
        x.Transformisi(m_prikaz);
        const CPoint p = gc->ToDevice(gc->To2d(x));
        // At least 2 pixels, so a thin bar stays visible when the view is zoomed far out.
        const int r = std::max<int>(2, static_cast<int>(gc->ToDevice(t.m_dPrecnik / 2, 1)));
        // Every bar of the selected bar's position gets a ring in its group colour. The discs go
        // from large to small, each covering the middle of the one before: for r = 5 the radii are
        // 11, 8 and 5, which leaves a coloured ring and a gap of 3 pixels each.
        if (!izabrana.IsNull() && t.m_idPozicije == izabrana && !paleta.empty())
        {
            ASerija::KruzniMarker(dc, p, r + 6, 0, paleta[t.m_nSkupina % paleta.size()]);
            ASerija::KruzniMarker(dc, p, r + 3, 0, CDialogDrawSettings::Instance().Get_Pozadina());
        }
        ASerija::KruzniMarker(dc, p, r, 0,
                              i == m_nIzabranaTacka ? static_cast<COLORREF>(d.m_SelektovanaLinija)
                                                    : AcedGetRGB(s.m_Sipka.m_Boja.m_nBojaSipke));
    }
    gc->ReleaseSafeDC();
}

void CEditWithCmndGCvadjenjePresekaPoduzna::DrawEx()
{
    if (!m_bKrug) return;
    CString tekst;
    tekst.Format(L"D = %.2f", m_dPrecnikKruga);
    Obavestenje(tekst, 1);
}

void CEditWithCmndGCvadjenjePresekaPoduzna::IzaberiUTacki(CPoint point)
{
    CCmndGfxContext* gc = GetGC();
    const CTacka2d x = USvet(point);
    double r = 0;
    const bool segmenti =
        !m_bSpirala && !(m_serije.GetSize() == 1 && TipSipkeSerije(m_serije[0].m_idSerije, r) == tgsKrug);
    for (int k = 0; segmenti && k < m_oplata.GetSize(); ++k)
    {
        CPoliLinija3d o = m_oplata[k];
        o.Transformisi(m_prikaz);
        double odstojanje = 0;
        const int s = o.NajbliziSegmentNaProjekciji(x, odstojanje, Tol());
        // The first outline with a segment in reach wins, not the nearest one. The segment already
        // selected is passed over, so a second click at the same place can reach a bar lying
        // there.
        if (s < 0 || odstojanje >= gc->ToWorld(4L, 1) || (k == m_nIzabranaOplata && s == m_nIzabraniSegment))
            continue;
        IzaberiSegment(k, s, true);
        RequestRedraw();
        return;
    }
    if (JePosebanPresek()) return;
    const int najbliza = NajblizaTacka(x, -1);
    if (najbliza >= 0)
    {
        const CTacka2d p = Tacka2d(najbliza);
        const double pola = m_tacke[najbliza].m_dPrecnik / 2;
        // The test is a square, not a circle. With a diameter of 20, a click 9 away along both x
        // and y still hits, although its distance is about 12.7.
        if (std::fabs(p.GetX() - x.GetX()) <= pola && std::fabs(p.GetY() - x.GetY()) <= pola)
        {
            IzaberiTacku(najbliza);
            return;
        }
    }
    IzaberiTacku(-1);
}

CTacka2d CEditWithCmndGCvadjenjePresekaPoduzna::Tacka2d(int i)
{
    CTacka t = m_tacke[i].m_tacka;
    t.Transformisi(m_prikaz);
    return GetGC()->To2d(t);
}

int CEditWithCmndGCvadjenjePresekaPoduzna::NajblizaTacka(const CTacka2d& x, double r)
{
    int najbliza = -1;
    double najmanje = 0;
    for (int i = 0; i < m_tacke.GetSize(); ++i)
    {
        const CTacka2d p = Tacka2d(i);
        const double dx = p.GetX() - x.GetX(), dy = p.GetY() - x.GetY(), d2 = dx * dx + dy * dy;
        const double D = m_tacke[i].m_dPrecnik;
        // A point stays in the running while its squared distance is below D * D + r * r. With D =
        // 3 and r = 4 the reach is 5. A negative r switches the limit off.
        if (r >= 0 && d2 - r * r >= D * D) continue;
        if (najbliza < 0 || d2 < najmanje)
        {
            najbliza = i;
            najmanje = d2;
        }
    }
    return najbliza;
}

int CEditWithCmndGCvadjenjePresekaPoduzna::TackaPodKursorom(CPoint point)
{
    return NajblizaTacka(USvet(point), GetGC()->ToWorld(8L, 1));
}

unsigned int CEditWithCmndGCvadjenjePresekaPoduzna::OtvoriMeni(CPoint point)
{
    const std::vector<SStavkaMenija> stavke = StavkeMenija();
    if (stavke.empty()) return 0;
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    // TrackPopupMenu expects screen coordinates, while the mouse handlers supply window
    // coordinates.
    CPoint naEkranu = point;
    if (m_hWnd) ClientToScreen(&naEkranu);
    CMenu meni;
    meni.CreatePopupMenu();
    for (const SStavkaMenija& s : stavke)
        meni.AppendMenu(MF_STRING, s.m_nKomanda, s.m_strTekst);
    // TPM_RETURNCMD makes the call return the chosen command instead of sending a message, so it
    // is carried out here. Closing the menu without a choice gives 0.
    const unsigned int komanda = static_cast<unsigned int>(
        meni.TrackPopupMenu(TPM_LEFTBUTTON | TPM_RETURNCMD, naEkranu.x, naEkranu.y, this));
    meni.DestroyMenu();
    if (komanda) IzvrsiKomandu(komanda);
    return komanda;
}

void CEditWithCmndGCvadjenjePresekaPoduzna::OnLButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnLButtonDown(flags, point);
    if (flags & (MK_SHIFT | MK_CONTROL)) return;
    IzaberiUTacki(point);
}

void CEditWithCmndGCvadjenjePresekaPoduzna::OnRButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnRButtonDown(flags, point);
    if (flags & (MK_SHIFT | MK_CONTROL)) return;
    // The selection comes first, so that the menu belongs to the bar just clicked. A click that
    // clears the selection opens no menu.
    IzaberiUTacki(point);
    if (m_nIzabranaTacka >= 0) OtvoriMeni(point);
}

void CEditWithCmndGCvadjenjePresekaPoduzna::OnMouseMove(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnMouseMove(flags, point);
    CCmndGfxContext* gc = GetGC();
    if (!gc || gc->IsDynamicPanActive() || gc->IsDynamicZoomActive()) return;
    const int i = TackaPodKursorom(point);
    // The owner is told and the view redrawn only when the bar under the cursor changes, not at
    // every mouse move.
    if (i == m_nPodKursorom) return;
    m_nPodKursorom = i;
    if (m_pVlasnik)
        m_pVlasnik->SipkaPodKursorom(i >= 0 ? m_tacke[i].m_idPozicije : CId(),
                                     i >= 0 ? m_tacke[i].m_nSkupina : 0);
    RequestRedraw();
}

void CEditWithCmndGCvadjenjePresekaPoduzna::OnKillFocus(CWnd* newWnd)
{
    CEditWithCmndGC::OnKillFocus(newWnd);
    // Forgetting the bar lets the next mouse move over it count as a change, so it is reported to
    // the owner again.
    m_nPodKursorom = -1;
}

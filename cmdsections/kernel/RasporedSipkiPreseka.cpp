/*
 * Turns the stirrups of a section into lines that carry bars, with corners between them, and keeps
 * the bar assignment in step when lines change. NapraviOdUzengija cuts the flattened stirrups
 * where they meet, makes one line per distinct piece and gets the corner at each end from
 * KrsticUTacki, so lines refer to corners by index. The first line to reach a corner owns it, and
 * the later mirroring and swapping of lines rely on that ownership. Bars are kept in m_Dodela by
 * key, so a change in the number of bars or rows must also clear the keys it makes stale.
 */
#include "cmdsections/kernel/RasporedSipkiPreseka.h"

#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "cmdsections/kernel/KljucMesta.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <cmath>
#include <utility>

CRasporedSipkiPreseka gZapamceniRaspored;

namespace
{
CVektor2d Jedinicni(CVektor2d v)
{
    double const d = v.Duzina();
    // A zero vector stays zero, so Kolinearni accepts it as lying along any direction.
    return d > 0 ? v / d : CVektor2d(0, 0);
}

// Unit vectors along one line, within the vector tolerance.
bool Kolinearni(CVektor2d const& a, CVektor2d const& b, CToler const& tol)
{
    return std::fabs(Jedinicni(a).ZVektorskogProizvoda(Jedinicni(b))) <= tol.GetVektorToler();
}

CVektor2d Pravac(CSegment2d const& s)
{
    return CVektor2d(s.GetTeme1(), s.GetTeme2());
}

// The stirrups as 2D polylines with their arcs, segment for segment.
void Projekcije(OCArray<CPoliLinija3d> const& uzengije, OCArray<CPoliLinija2d>& poli, CToler const& tol)
{
    poli.SetSize(uzengije.GetSize());
    for (int i = 0; i < uzengije.GetSize(); ++i)
        uzengije[i].GetProjektovanuPoli2dSaLukovima(poli[i], tol);
}

bool JednakSegment(CSegment2d const& a, CSegment2d const& b, CToler const& tol)
{
    if (a.tip() != b.tip()) return false;
    if (a.tip() == CSegment2d::SG_DUZ2D)
    {
        CDuz2d const& da = static_cast<CDuz2d const&>(a);
        // Direction does not matter, since two stirrups may run over the same piece in opposite
        // ways. Obrni changes its object, so the reversal is done on a copy.
        CDuz2d obrnuta(static_cast<CDuz2d const&>(b));
        if (da.IsEqual(static_cast<CDuz2d const&>(b), tol)) return true;
        obrnuta.Obrni();
        return da.IsEqual(obrnuta, tol);
    }
    CLuk2d const& la = static_cast<CLuk2d const&>(a);
    CLuk2d obrnut(static_cast<CLuk2d const&>(b));
    if (la.IsEqual(static_cast<CLuk2d const&>(b), tol)) return true;
    obrnut.Obrni();
    return la.IsEqual(obrnut, tol);
}
} // namespace

bool CRasporedSipkiPreseka::NadjiCvorUzengije(CTacka const& p, int& uzengija, int& cvor,
                                              CToler const& tol) const
{
    // Inner nodes of all the stirrups are tried before any end node. If a point is the free end of
    // stirrup 0 and node 2 of stirrup 1, the result is stirrup 1, node 2. The outputs are left
    // alone when nothing is found.
    for (int i = 0; i < m_aUzengije.GetSize(); ++i)
        for (int n = 1; n + 1 < m_aUzengije[i].BrojCvorova(); ++n)
            if (m_aUzengije[i].GetCvor(n).IsEqual(p, tol))
            {
                uzengija = i;
                cvor = n;
                return true;
            }
    for (int i = 0; i < m_aUzengije.GetSize(); ++i)
    {
        int const n = m_aUzengije[i].BrojCvorova();
        for (int c : {0, n - 1})
            if (n > 0 && m_aUzengije[i].GetCvor(c).IsEqual(p, tol))
            {
                uzengija = i;
                cvor = c;
                return true;
            }
    }
    return false;
}

bool CRasporedSipkiPreseka::NadjiPresekSegmenata(CTacka const& p, int& uzengija, int& segment, int& uzengija2,
                                                 int& segment2, bool& luk, CToler const& tol) const
{
    OCArray<CPoliLinija2d> poli;
    Projekcije(m_aUzengije, poli, tol);
    CTacka2d const t(p);
    luk = false;
    bool prvi = false, prviLuk = false;
    CVektor2d pravacPrvog;
    CTacka2d centarPrvog;
    for (int i = 0; i < poli.GetSize(); ++i)
        for (int s = 0; s < poli[i].BrojSegmenata(); ++s)
        {
            CDuz2d duz;
            CLuk2d arc;
            if (poli[i].GetSegment(s, duz, arc, tol) == CSegment2d::SG_DUZ2D)
            {
                if (!duz.PripadaTacka(t, tol)) continue;
                if (!prvi)
                {
                    prvi = true;
                    uzengija = i;
                    segment = s;
                    pravacPrvog = Pravac(duz);
                    continue;
                }
                // A second segment along the same line adds no crossing, such as the next piece of
                // a straight side or a stirrup lying on another.
                if (!prviLuk && Kolinearni(pravacPrvog, Pravac(duz), tol)) continue;
            }
            else
            {
                if (!arc.PripadaTacka(t, tol)) continue;
                // Set for any arc through the point met before the search ends, even one skipped
                // below; KrsticUTacki refuses such points.
                luk = true;
                if (!prvi)
                {
                    prvi = prviLuk = true;
                    uzengija = i;
                    segment = s;
                    centarPrvog = arc.GetCentar();
                    continue;
                }
                // Arcs about one centre through the same point lie on one circle, so they do not
                // cross either.
                if (prviLuk && arc.GetCentar().IsEqual(centarPrvog, tol)) continue;
            }
            uzengija2 = i;
            segment2 = s;
            return true;
        }
    return false;
}

int CRasporedSipkiPreseka::DodajKrstic(CUgaoniKrstic const& k, bool* novi)
{
    for (int i = 0; i < m_aKrstici.GetSize(); ++i)
        if (m_aKrstici[i] == k)
        {
            if (novi) *novi = false;
            return i;
        }
    if (novi) *novi = true;
    return m_aKrstici.Add(k);
}

int CRasporedSipkiPreseka::KrsticUTacki(CTacka const& p, bool* novi, CToler const& tol)
{
    CUgaoniKrstic k;
    int u = -1, c = -1, u2 = -1, s2 = -1;
    bool luk = false;
    // A node takes precedence over a crossing. A point on neither, or a crossing that involves an
    // arc, gives -1, and NapraviOdUzengija then gives up the whole layout.
    if (NadjiCvorUzengije(p, u, c, tol))
        k.InitCvor(u, c);
    else if (NadjiPresekSegmenata(p, u, c, u2, s2, luk, tol) && !luk)
        k.InitPresek(u, c, u2, s2);
    else
        return -1;
    return DodajKrstic(k, novi);
}

bool CRasporedSipkiPreseka::NapraviOdUzengija(OCArray<CPoliLinija3d> const& uzengije,
                                              OCArray<CId> const& pozicije, CToler const& tol)
{
    // A failure may come after stirrups and lines have been added, so the whole object is reset
    // rather than left half built.
    auto odbaci = [this]()
    {
        *this = CRasporedSipkiPreseka();
        return false;
    };
    OCArray<CPoliLinija2d> poli;
    poli.SetSize(uzengije.GetSize());
    double zMin = 0, zMax = 0;
    for (int i = 0; i < uzengije.GetSize(); ++i)
    {
        for (int n = 0; n < uzengije[i].BrojCvorova(); ++n)
        {
            double const z = uzengije[i].GetCvor(n).GetZ();
            zMin = (i == 0 && n == 0) ? z : std::min(zMin, z);
            zMax = (i == 0 && n == 0) ? z : std::max(zMax, z);
        }
        uzengije[i].GetProjektovanuPoli2dSaLukovima(poli[i], tol);
        poli[i].Peglanje(tol);
    }
    // All nodes must lie in the plane z = 0 within the point tolerance, as the work below is done
    // on projections.
    if (std::fabs(zMin) > tol.GetTackaToler() || std::fabs(zMax) > tol.GetTackaToler()) return odbaci();

    CToler const podrazumevana;
    for (int i = 0; i < poli.GetSize(); ++i)
    {
        m_aUzengije.Add(CPoliLinija3d(poli[i], tol));
        CPoliLinija2d const kopija(poli[i]);
        poli[i].UsitniSa(kopija, podrazumevana);
        for (int j = i + 1; j < poli.GetSize(); ++j)
            CPoliLinija2d::UzajamnoUsitnjavanje(poli[i], poli[j], podrazumevana);
    }
    UcitajPozicijeUzengija(pozicije);

    for (int e = 0; e < poli.GetSize(); ++e)
        for (int s = 0; s < poli[e].BrojSegmenata(); ++s)
        {
            CDuz2d duz;
            CLuk2d luk;
            bool const jeDuz = poli[e].GetSegment(s, duz, luk, tol) == CSegment2d::SG_DUZ2D;
            CSegment2d const& seg = jeDuz ? static_cast<CSegment2d const&>(duz) : luk;
            bool postoji = false;
            for (int l = 0; l < m_aLinije.GetSize() && !postoji; ++l)
                postoji = m_aLinije[l].GetSegment() && JednakSegment(*m_aLinije[l].GetSegment(), seg, tol);
            if (postoji) continue;
            if (m_aLinije.GetSize() >= kMaxLinija) return odbaci();

            CLinijaArm linija;
            linija.SetSegment(seg);
            if (!jeDuz) linija.SetRedoviIzmenljivi(false);
            bool novi = false;
            int const k1 = KrsticUTacki(CTacka(seg.GetTeme1()), &novi, tol);
            if (k1 < 0) return odbaci();
            linija.SetKrsticPocetka(k1);
            if (novi) linija.SetVlasnikPocetka(true);
            int const k2 = KrsticUTacki(CTacka(seg.GetTeme2()), &novi, tol);
            if (k2 < 0) return odbaci();
            linija.SetKrsticKraja(k2);
            if (novi) linija.SetVlasnikKraja(true);
            linija.SetGrupa(m_aLinije.GetSize());
            if (jeDuz) OdrediSusedneKrake(linija, poli, e, s, tol);
            m_aLinije.Add(linija);
        }
    m_nTip = -1;
    return true;
}

void CRasporedSipkiPreseka::OdrediSusedneKrake(CLinijaArm& linija, OCArray<CPoliLinija2d> const& poli, int e,
                                               int s, CToler const& tol) const
{
    CSegment2d const& seg = *linija.GetSegment();
    CTacka2d const a = seg.GetTeme1(), b = seg.GetTeme2();
    CVektor2d const v = Jedinicni(Pravac(seg));
    bool imaPre = false, imaPosle = false;
    CDuz2d krakPre, krakPosle;
    CVektor2d smerPre(0, 0), smerPosle(0, 0), zeljeni(0, 0);
    for (int i = 0; i < poli.GetSize(); ++i)
        for (int n = 0; n < poli[i].BrojSegmenata(); ++n)
        {
            CDuz2d duz;
            CLuk2d luk;
            bool const jeDuz = poli[i].GetSegment(n, duz, luk, tol) == CSegment2d::SG_DUZ2D;
            CSegment2d const& drugi = jeDuz ? static_cast<CSegment2d const&>(duz) : luk;
            // Pieces running on along the same line say nothing about which side is inside, so
            // they are passed over.
            if (JednakSegment(seg, drugi, tol) || Kolinearni(v, Pravac(drugi), tol)) continue;
            bool const sused = i == e && (n == s + 1 || n == s - 1);
            for (int kraj = 0; kraj < 2; ++kraj)
            {
                CTacka2d const& t = kraj == 0 ? a : b;
                CDuz2d krak;
                // The leg is turned to start at the shared end, so its vector points away from the
                // line. A later piece at the same end replaces an earlier one.
                if (drugi.GetTeme1().IsEqual(t, tol))
                    krak = CDuz2d(drugi.GetTeme1(), drugi.GetTeme2());
                else if (drugi.GetTeme2().IsEqual(t, tol))
                    krak = CDuz2d(drugi.GetTeme2(), drugi.GetTeme1());
                else
                    continue;
                CVektor2d const smer = krak.GetVektor();
                (kraj == 0 ? smerPre : smerPosle) = smer;
                if (jeDuz) (kraj == 0 ? imaPre : imaPosle) = true, (kraj == 0 ? krakPre : krakPosle) = krak;
                if (sused) zeljeni = smer;
            }
        }
    // The plus normal points towards +y, or to +x for a vertical line, whichever way the segment
    // runs. For a top side running left, v = (-1,0) gives (0,1); a neighbour going down, (0,-8),
    // has product -8, so inside is on the minus side.
    CVektor2d const e0 =
        Kolinearni(v, CVektor2d(0, 1), tol)
            ? CVektor2d(1, 0)
            : (v.GetX() > 0 ? CVektor2d(-v.GetY(), v.GetX()) : CVektor2d(v.GetY(), -v.GetX()));
    // A neighbouring piece of the same stirrup decides first, since other stirrups may touch the
    // end from outside; then a piece at the start, then one at the end.
    CVektor2d strana = zeljeni;
    if (strana.Duzina() == 0) strana = smerPre;
    if (strana.Duzina() == 0) strana = smerPosle;
    if (strana.Duzina() != 0 && CVektor2d::SkalarniProizvod(strana, e0) < 0) linija.SetUnutraPlus(false);
    // The dot product is the cosine of the angle: a leg at 90 degrees gives 0 and is not stored,
    // one at 60 degrees gives 0.5 and is.
    auto neOrtogonalan = [&](CDuz2d const& k)
    { return std::fabs(CVektor2d::SkalarniProizvod(Jedinicni(k.GetVektor()), v)) > tol.GetVektorToler(); };
    if (imaPre && neOrtogonalan(krakPre)) linija.SetKrakPre(krakPre);
    if (imaPosle && neOrtogonalan(krakPosle)) linija.SetKrakPosle(krakPosle);
}

void CRasporedSipkiPreseka::UcitajPozicijeUzengija(OCArray<CId> const& pozicije)
{
    m_aPozicije = pozicije;
    m_aFi.SetSize(pozicije.GetSize());
    for (int i = 0; i < pozicije.GetSize(); ++i)
        m_aFi[i] = CPreseciSipkiSaUzengijom::GetFiPozicije(pozicije[i]);
    m_bKruzna = 0;
    if (pozicije.GetSize() != 1) return;
    CBaseManager mgr(nullptr, etlLevel1);
    S4Object const* o = mgr.getobjR(pozicije[0]);
    if (APozicijaSipke const* p = dynamic_cast<APozicijaSipke const*>(o);
        p && p->GetGeometrijuSipke().GetTip() == tgsKrug)
    {
        m_bKruzna = 1;
        CToler const tol;
        // The work is done on a copy, so the geometry of the position object stays as it is. A
        // circle has no straight sides, so one line of zero length with fixed rows stands in for
        // them.
        CGeometrijaSipke g(p->GetGeometrijuSipke());
        CTransform t;
        g.GetTransformacijuUkanonskiPolozaj(t, tol);
        g.Transformisi(t);
        g.PoliLinearizuj();
        m_aUzengije.Add(g.GetPoliLinija3d());
        CLinijaArm linija;
        linija.SetSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(0, 0)));
        linija.SetRedoviIzmenljivi(false);
        m_aLinije.Add(linija);
    }
    mgr.closeobj(o);
}

void CRasporedSipkiPreseka::PreuzmiGeometriju(CRasporedSipkiPreseka const& drugi)
{
    // Lines are matched by index up to the shorter list. A leg missing in drugi leaves the old one
    // in place, and corners, ownership and bars are not touched.
    for (int i = 0; i < m_aLinije.GetSize() && i < drugi.m_aLinije.GetSize(); ++i)
    {
        CLinijaArm const& d = drugi.m_aLinije[i];
        if (d.GetSegment()) m_aLinije[i].SetSegment(*d.GetSegment());
        if (d.GetKrakPre()) m_aLinije[i].SetKrakPre(*d.GetKrakPre());
        if (d.GetKrakPosle()) m_aLinije[i].SetKrakPosle(*d.GetKrakPosle());
    }
    m_aUzengije = drugi.m_aUzengije;
}

void CRasporedSipkiPreseka::PostaviLiniju(int linija, CLinijaArm const& nova)
{
    CLinijaArm const& stara = m_aLinije[linija];
    // With the same number per row the places keep their meaning, so only surplus rows go: from 3
    // rows to 2, the call gets 2. A changed number shifts the places, so all rows of the line are
    // cleared. stara refers into the array and must be read before the assignment below.
    if (nova.GetSipkiURedu() == stara.GetSipkiURedu())
    {
        if (nova.GetRedova() < stara.GetRedova()) m_Dodela.UkloniRedove(linija, nova.GetRedova());
    }
    else
        m_Dodela.UkloniRedove(linija, 0);
    m_aLinije[linija] = nova;
}

void CRasporedSipkiPreseka::PrenesiNaSimetricnu(int linija)
{
    CLinijaArm const& L = m_aLinije[linija];
    int const ti = L.GetSimetricna();
    if (ti < 0 || ti >= m_aLinije.GetSize() || ti == linija) return;
    CLinijaArm& t = m_aLinije[ti];
    m_Dodela.UkloniRedove(ti, 0);
    t.SetSipkiURedu(L.GetSipkiURedu());
    t.SetRedova(L.GetRedova());
    if (L.GetRedova() > 1) t.SetRazmakRedova(L.GetRazmakRedova());

    bool obrnuta = false;
    if (L.GetSegment() && t.GetSegment())
    {
        CToler const tol;
        CVektor2d const vl = Pravac(*L.GetSegment()), vt = Pravac(*t.GetSegment());
        double const skalar = CVektor2d::SkalarniProizvod(vl, vt);
        if (Kolinearni(vl, CVektor2d(1, 0), tol) || Kolinearni(vl, CVektor2d(0, 1), tol))
        {
            // Two pieces of one axis-parallel line mirror along it: L from (0,0) to (4,0) and t
            // from (6,0) to (10,0) point the same way, yet the start of L answers to the end of t,
            // so the order is reversed. On separate parallel lines it is opposite directions that
            // mean reversal.
            bool const istaPrava =
                Kolinearni(vl, CVektor2d(L.GetSegment()->GetTeme1(), t.GetSegment()->GetTeme1()), tol) ||
                L.GetSegment()->GetTeme1().IsEqual(t.GetSegment()->GetTeme1(), tol);
            obrnuta = istaPrava ? skalar > 0 : skalar < 0;
        }
        else
        {
            CTacka2d const ml = L.GetSegment()->SrednjaTacka(), mt = t.GetSegment()->SrednjaTacka();
            // Midpoints further apart in x mean a mirror with a vertical axis, which keeps y, so
            // opposite signs in y tell that the order is reversed; otherwise x is kept and
            // compared.
            if (std::fabs(ml.GetX() - mt.GetX()) > std::fabs(ml.GetY() - mt.GetY()))
                obrnuta = vl.GetY() * vt.GetY() < 0;
            else
                obrnuta = vl.GetX() * vt.GetX() < 0;
        }
    }

    // Corners: t gives up those that L owns on its side.
    if (t.VlasnikPocetka() && (obrnuta ? L.VlasnikKraja() : L.VlasnikPocetka()))
        m_Dodela.Ukloni(KljucMesta::Ugao(t.GetKrsticPocetka()));
    if (t.VlasnikKraja() && (obrnuta ? L.VlasnikPocetka() : L.VlasnikKraja()))
        m_Dodela.Ukloni(KljucMesta::Ugao(t.GetKrsticKraja()));
    CId id;
    double fi = 0;
    int uz = 0;
    // A corner of t is written only if t owns it, as a shared corner may belong to another line.
    if (L.VlasnikPocetka() && m_Dodela.Daj(KljucMesta::Ugao(L.GetKrsticPocetka()), id, fi, uz))
    {
        if (obrnuta && t.VlasnikKraja())
            m_Dodela.Postavi(KljucMesta::Ugao(t.GetKrsticKraja()), id, fi, uz);
        else if (!obrnuta && t.VlasnikPocetka())
            m_Dodela.Postavi(KljucMesta::Ugao(t.GetKrsticPocetka()), id, fi, uz);
    }
    if (L.VlasnikKraja() && m_Dodela.Daj(KljucMesta::Ugao(L.GetKrsticKraja()), id, fi, uz))
    {
        if (obrnuta && t.VlasnikPocetka())
            m_Dodela.Postavi(KljucMesta::Ugao(t.GetKrsticPocetka()), id, fi, uz);
        else if (!obrnuta && t.VlasnikKraja())
            m_Dodela.Postavi(KljucMesta::Ugao(t.GetKrsticKraja()), id, fi, uz);
    }

    CArray<int, int> kljucevi;
    m_Dodela.KljuceviLinije(linija, kljucevi);
    for (int i = 0; i < kljucevi.GetSize(); ++i)
    {
        m_Dodela.Daj(kljucevi[i], id, fi, uz);
        int k = KljucMesta::Sipka(kljucevi[i]);
        // Reversal swaps the two end places and counts the others from the far side: with 5 bars,
        // place 1 becomes 5 - 1 - 1 = 3.
        if (obrnuta)
            k = k == KljucMesta::kKrajPocetka ? KljucMesta::kKrajKraja
                : k == KljucMesta::kKrajKraja ? KljucMesta::kKrajPocetka
                                              : L.GetSipkiURedu() - k - 1;
        m_Dodela.Postavi(KljucMesta::Napravi(ti, KljucMesta::Red(kljucevi[i]), k), id, fi, uz);
    }
}

void CRasporedSipkiPreseka::PonistiRaspored()
{
    for (int i = 0; i < m_aLinije.GetSize(); ++i)
    {
        m_aLinije[i].SetSipkiURedu(0);
        if (m_aLinije[i].RedoviIzmenljivi()) m_aLinije[i].SetRedova(1);
    }
    // Everything is cleared before the corner bars are set again, or they would be lost too.
    m_Dodela.Obrisi();
    CToler const tol;
    for (int i = 0; i < m_aKrstici.GetSize(); ++i)
        PostaviUgaonuSipku(i, m_dFiGlavne, tol);
}

void CRasporedSipkiPreseka::ZameniVlasnistvoUglova()
{
    if (m_aLinije.GetSize() < 4) return;
    PonistiRaspored();
    bool const doleGore = m_aLinije[0].VlasnikPocetka();
    for (int i = 0; i < 4; ++i)
    {
        // The bottom and top lines are 0 and 2, the sides 1 and 3.
        bool const vlasnik = (i % 2 == 0) != doleGore;
        m_aLinije[i].SetVlasnikPocetka(vlasnik);
        m_aLinije[i].SetVlasnikKraja(vlasnik);
        m_aLinije[i].SetPocetakZavisan(!vlasnik);
        m_aLinije[i].SetKrajZavisan(!vlasnik);
    }
}

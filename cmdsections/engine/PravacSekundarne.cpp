// The secondary places of a row: moved off the stirrup sides they lie on, spaced evenly
// between their neighbours, and the places handed to previews.
#include "cmdsections/engine/Pravac.h"
#include "cmdsections/engine/SusediSegmenta.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"

#include <memory>

namespace
{
// The first straight segment of any stirrup that holds P; false when there is none.
bool NadjiStranu(const CPravac::Poligoni& prave, const CTacka& P, const CToler& tol, int& uzengija,
                 int& segment)
{
    for (int s = 0; s < prave.GetSize(); ++s)
        for (int i = 0; i < prave[s].BrojSegmenata(); ++i)
        {
            ASegment3d* seg = nullptr;
            prave[s].GetSegment(i, seg);
            const std::unique_ptr<ASegment3d> drzac(seg);
            if (seg && seg->PripadaTacka(P, tol))
            {
                uzengija = s;
                segment = i;
                return true;
            }
        }
    return false;
}

// A straight side's normal in the section plane, towards where the stirrup continues.
bool NormalaStrane(const CVektor& d, const SSusediSegmenta& s, const CToler& tol, CVektor& n)
{
    const CVektor Z(0, 0, 1);
    n = d * Z;
    if (n.IsNull(tol)) return false;
    n.Normalizuj(tol);
    if (s.Obrnuti(d, Z, tol)) n = -n;
    return true;
}
} // namespace

void CPravac::PomeranjeSekundarnihTacaka(const Poligoni& prave, const Precnici& precnici, const CToler& tol,
                                         int mesto)
{
    int obradjeno = 0;
    for (int i = 0; i < m_nizPodatakaTacaka.GetSize(); ++i)
    {
        CPodaciTackePravca& pl = m_nizPodatakaTacaka[i];
        if (pl.DajTipTacke() != 4 || (mesto != -1 && mesto != i)) continue;
        CTacka P = pl.DajPomerenuTacku();
        const double y0 = P.GetY();
        const double fiB = pl.m_nSipka >= 0 ? GetFiSipke(m_nizSipki[pl.m_nSipka]) : 0;
        int s = -1, segment = -1;
        if (NadjiStranu(prave, P, tol, s, segment))
            SSusediSegmenta::PomeriOdStrane(P, prave[s], segment, (fiB + precnici[s]) / 2, tol,
                                            NormalaStrane);
        if (mesto == -1)
        {
            const double dy = P.GetY() - y0;
            m_dPomeraj = obradjeno == 0 ? dy : (m_dPomeraj * obradjeno + dy) / (obradjeno + 1);
            ++obradjeno;
        }
        else
            P.SetY(P.GetY() + m_dPomak);
        pl.PostaviTacku(P);
    }
}

void CPravac::OsveziPomeranjaTacaka(const CArray<int>& mesta, const Poligoni& prave, const Poligoni& savijene,
                                    const OCArray<int>* mape, const Precnici& precnici)
{
    for (int i = 0; i < mesta.GetSize(); ++i)
    {
        const int m = mesta[i];
        if (m_nizPodatakaTacaka[m].DajTipTacke() == 4)
            PomeranjeSekundarnihTacaka(prave, precnici, CToler::gDefltTol, m);
        else
            PomeranjePrimarnihTacaka(prave, savijene, mape, precnici, CToler::gDefltTol, m);
    }
}

void CPravac::PreurediDrugostepene(int mesto, const Poligoni& prave, const Poligoni& savijene,
                                   const OCArray<int>* mape, const Precnici& precnici,
                                   CArray<int>& preuredjena)
{
    auto sekundarno = [&](int i) { return m_nizPodatakaTacaka[i].DajTipTacke() == 4; };
    auto polozaj = [&](int i) { return DajPolozajTackeDuzPravca(m_nizPodatakaTacaka[i].DajTacku()); };
    const int n = m_nizPodatakaTacaka.GetSize();
    int b = mesto, e = mesto;
    while (b > 0 && sekundarno(b - 1))
        --b;
    while (e + 1 < n && sekundarno(e + 1))
        ++e;
    double od = polozaj(b), doKraja = polozaj(e);
    int c = e - b, j = b, poslednje = e;
    if (b > 0)
    {
        j = b - 1;
        od = polozaj(b - 1);
        ++c;
    }
    if (e + 1 < n)
    {
        poslednje = e + 1;
        doKraja = polozaj(e + 1);
        ++c;
    }
    if (c == 0) return;
    preuredjena.RemoveAll();
    const double korak = (doKraja - od) / c;
    for (double x = od; j <= poslednje; ++j, x += korak)
    {
        if (j < b || j > e) continue;
        CPodaciTackePravca& pl = m_nizPodatakaTacaka[j];
        CTacka t = pl.DajTacku();
        PostaviPolozajTackeDuzPravca(t, x);
        pl.PostaviTacku(t);
        t = pl.DajPomerenuTacku();
        PostaviPolozajTackeDuzPravca(t, x);
        pl.PostaviPomerenuTacku(t);
        preuredjena.Add(j);
    }
    if (preuredjena.GetSize() > 0) OsveziPomeranjaTacaka(preuredjena, prave, savijene, mape, precnici);
}

void CPravac::PreurediSveDrugostepene(const Poligoni& prave, const Poligoni& savijene,
                                      const OCArray<int>* mape, const Precnici& precnici)
{
    const int n = m_nizPodatakaTacaka.GetSize();
    CArray<int> oznaceno;
    oznaceno.SetSize(n);
    for (int i = 0; i < n; ++i)
        oznaceno[i] = m_nizPodatakaTacaka[i].DajTipTacke() == 4 ? 1 : 0;
    for (int i = 0; i < n; ++i)
    {
        if (!oznaceno[i]) continue;
        CArray<int> preuredjena;
        PreurediDrugostepene(i, prave, savijene, mape, precnici, preuredjena);
        // A run with nothing to re-space (a row of one secondary place) still clears its mark.
        oznaceno[i] = 0;
        for (int k = 0; k < preuredjena.GetSize(); ++k)
            oznaceno[preuredjena[k]] = 0;
    }
}

void CPravac::DajTackeZaCrtanje(OCArray<CTacka>& tacke, OCArray<CId>& pozicije, CArray<int>& indeksi,
                                CArray<int>& skupine, const CToler&)
{
    for (int i = m_nizPodatakaTacaka.GetSize() - 1; i >= 0; --i)
        if (m_nizPodatakaTacaka[i].m_nSipka == -1) m_nizPodatakaTacaka.RemoveAt(i);
    const int n = m_nizPodatakaTacaka.GetSize();
    tacke.SetSize(n);
    pozicije.SetSize(n);
    indeksi.SetSize(n);
    skupine.SetSize(n);
    CBaseManager mgr(nullptr, etlLevel1);
    for (int j = 0; j < n; ++j)
    {
        const CPodaciTackePravca& pl = m_nizPodatakaTacaka[j];
        tacke[j] = pl.DajTacku();
        indeksi[j] = j;
        skupine[j] = pl.DajIndeksSkupine();
        const CId& id = m_nizSipki[pl.m_nSipka];
        const S4Entity* e = id.IsNull() ? nullptr : mgr.getentR(id);
        pozicije[j] = dynamic_cast<const ASipka*>(e) ? e->GetParent() : CId();
        if (e) mgr.closeent(e);
    }
}

// The engine's services for its rows: forwarding to one row, the distance correction between
// rows, the node lookup and the groups a position uses.
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>
#include <vector>

void CPreseciSipkiSaUzengijom::ZameniMestaSipkamNaPravcu(int pravac, int a, int b)
{
    m_nizPravaca[pravac].ZameniMestaSipkam(a, b);
}

void CPreseciSipkiSaUzengijom::PreurediSveDrugostepene(int pravac, const CPravac::Poligoni& prave,
                                                       const CPravac::Poligoni& savijene,
                                                       const OCArray<int>* mape,
                                                       const CPravac::Precnici& precnici)
{
    m_nizPravaca[pravac].PreurediSveDrugostepene(prave, savijene, mape, precnici);
}

void CPreseciSipkiSaUzengijom::ZameniSkupinu(int pravac, int mesto, int skupina)
{
    m_nizPravaca[pravac].ZameniSkupinu(mesto, skupina);
}

void CPreseciSipkiSaUzengijom::PopravkaRastojanjaPravaca(const CToler& tol)
{
    const double t = tol.GetTackaToler();
    const int n = m_nizPravaca.GetSize();
    std::vector<bool> dodiruje(n, false);
    std::vector<double> s(n, 0.0);
    for (int i = 0; i < n; ++i)
    {
        CPravac& red = m_nizPravaca[i];
        for (int k = 0; k < red.m_nizPodatakaTacaka.GetSize() && !dodiruje[i]; ++k)
        {
            const int tip = red.m_nizPodatakaTacaka[k].DajTipTacke();
            dodiruje[i] = tip == 1 || tip == 2;
        }
        if (dodiruje[i] && std::fabs(red.m_dPomeraj) <= t) red.m_dPomeraj = 5 * t;
        s[i] = red.m_dPomeraj;
    }
    for (bool promena = true; promena;)
    {
        promena = false;
        std::vector<double> novi = s;
        for (int i = 0; i < n; ++i)
        {
            if (std::fabs(s[i]) > t) continue;
            const double b = i > 0 ? s[i - 1] : 0, c = i + 1 < n ? s[i + 1] : 0;
            const bool imaB = std::fabs(b) > t, imaC = std::fabs(c) > t;
            if (imaB && imaC)
            {
                const double nivo = m_nizPravaca[i].m_dNivo;
                const double d1 = std::fabs(m_nizPravaca[i - 1].m_dNivo - nivo);
                const double d2 = std::fabs(m_nizPravaca[i + 1].m_dNivo - nivo);
                if (std::fabs(d1 - d2) < t) continue;
                novi[i] = d2 > d1 ? b : c;
            }
            else if (imaB)
                novi[i] = b;
            else if (imaC)
                novi[i] = c;
            else
                continue;
            promena = true;
        }
        s = novi;
    }
    for (int i = 0; i < n; ++i)
    {
        CPravac& red = m_nizPravaca[i];
        red.m_dPomak = 0;
        if (std::fabs(red.m_dPomeraj) > t || dodiruje[i]) continue;
        for (int k = 0; k < red.m_nizPodatakaTacaka.GetSize(); ++k)
        {
            CTacka p = red.m_nizPodatakaTacaka[k].DajTacku();
            p.SetY(p.GetY() + s[i]);
            red.m_nizPodatakaTacaka[k].PostaviTacku(p);
        }
        red.m_dPomak = s[i];
    }
}

int CPreseciSipkiSaUzengijom::NagjiCvor(const CTacka& tacka, int& prviSegment, int& drugiSegment, int& poli,
                                        const OCArray<CPoliLinija3d>& polilinije, const CToler& tol)
{
    prviSegment = drugiSegment = poli = -1;
    for (int i = 0; i < polilinije.GetSize(); ++i)
    {
        const int cvorova = polilinije[i].BrojCvorova();
        for (int j = 0; j < cvorova; ++j)
        {
            if (!tacka.IsEqual(polilinije[i].GetCvor(j), tol)) continue;
            if (j > 0) prviSegment = j - 1;
            if (j < cvorova - 1) drugiSegment = j;
            poli = i;
            return 1;
        }
    }
    return 0;
}

void CPreseciSipkiSaUzengijom::DajKoristjeneSkupinePozicije(const CId& pozicija, CArray<int>& skupine,
                                                            CArray<int>& brojevi) const
{
    skupine.RemoveAll();
    brojevi.RemoveAll();
    std::vector<int> nadjene;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        for (int r = 0; r < m_nizPravaca.GetSize(); ++r)
        {
            const CPravac& red = m_nizPravaca[r];
            for (int k = 0; k < red.m_nizPodatakaTacaka.GetSize(); ++k)
            {
                const CPodaciTackePravca& pl = red.m_nizPodatakaTacaka[k];
                if (pl.m_nSipka < 0) continue;
                const CId& id = red.m_nizSipki[pl.m_nSipka];
                const S4Entity* e = id.IsNull() ? nullptr : mgr.getentR(id);
                const bool njena = dynamic_cast<const ASipka*>(e) && e->GetParent() == pozicija;
                if (e) mgr.closeent(e);
                if (njena) nadjene.push_back(pl.DajIndeksSkupine());
            }
        }
    }
    int g = -1;
    for (int x : nadjene)
        if (x > g) g = x;
    if (g < 0) return;
    std::vector<int> broj(g + 1, 0);
    for (int x : nadjene)
        if (x >= 0) ++broj[x];
    bool praznina = false;
    for (int i = 0; i <= g; ++i)
        praznina = praznina || broj[i] == 0;
    for (int i = 0; i <= g; ++i)
    {
        if (praznina && broj[i] == 0) continue;
        skupine.Add(i);
        brojevi.Add(broj[i]);
    }
}

// The top bars over each support: reaching into both neighbouring parts, anchored in an end
// support without a cantilever beyond it; the two copies of a support's bar group.
#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "entitystore/VrednostCelika.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <vector>

int CWizardKontGreda::PostaviGornjuArmaturuLevogOslonca(int j, const CString& celik, const CString& oblArm,
                                                        int broj)
{
    if (j < 0 || j >= GetBrojPolja() || !m_arrPolja[j].SetBrojLevo(broj)) return 0;
    m_arrPolja[j].m_strCelikLevo = celik;
    m_arrPolja[j].m_strOblArmLevo = oblArm;
    if (j > 0)
    {
        CPoljeGrede& levo = m_arrPolja[j - 1];
        levo.m_nBrojDesno = broj;
        levo.m_strCelikDesno = celik;
        levo.m_strOblArmDesno = oblArm;
    }
    return 1;
}

int CWizardKontGreda::PostaviGornjuArmaturuDesnogOslonca(int j, const CString& celik, const CString& oblArm,
                                                         int broj)
{
    if (j < 0 || j >= GetBrojPolja() || !m_arrPolja[j].SetBrojDesno(broj)) return 0;
    m_arrPolja[j].m_strCelikDesno = celik;
    m_arrPolja[j].m_strOblArmDesno = oblArm;
    if (j + 1 < GetBrojPolja())
    {
        CPoljeGrede& desno = m_arrPolja[j + 1];
        desno.m_nBrojLevo = broj;
        desno.m_strCelikLevo = celik;
        desno.m_strOblArmLevo = oblArm;
    }
    return 1;
}

int CWizardKontGreda::ProveriGornjuArmaturu(int deo) const
{
    const int n = GetBrojPolja();
    if (deo == -1)
        return m_bLevaKonzola && !m_LevaKonzola.m_nBrojGornja && !m_arrPolja[0].m_nBrojLevo ? 0 : 1;
    if (deo == -2)
        return m_bDesnaKonzola && !m_DesnaKonzola.m_nBrojGornja && !m_arrPolja[n - 1].m_nBrojDesno ? 0 : 1;
    if (deo < 0 || deo >= n) return 1;
    const CPoljeGrede& p = m_arrPolja[deo];
    return !p.m_nBrojGornja && (!p.m_nBrojLevo || !p.m_nBrojDesno) ? 0 : 1;
}

bool CWizardKontGreda::NapraviSipkeOslonaca(SSipkeGrede& izlaz, const CToler& tol) const
{
    CGeneratorSipkiGrede gen(izlaz);
    const int n = GetBrojPolja();
    if (!gen.Pocni(n + 1)) return false;
    const double s = gen.Faktor(), c = m_dZastitniSloj, rho = m_dDuzinaOjacanja;
    const auto precnikUzengije = [&](const CDeoGrede& p)
    { return GetVrednostCelika(gen.Propis(), p.m_strCelikUzengije, p.m_strOblArmUzengije); };
    const auto preklop = [&](int oslonac, bool dobro)
    {
        CString celik, oblArm;
        int broj = 0;
        DajGrupuOslonca(oslonac, celik, oblArm, broj);
        return DajDuzinuSidrenja(2, celik, oblArm, dobro);
    };

    for (int i = 0; i <= n; ++i)
    {
        CString celik, oblArm;
        int broj = 0;
        DajGrupuOslonca(i, celik, oblArm, broj);
        if (!broj) continue;
        // The neighbours: the left cantilever or span i-1, span i or the right cantilever.
        const CDeoGrede* levi = i > 0 || m_bLevaKonzola ? &DajDeoPoRedu(i - 1) : nullptr;
        const CDeoGrede* desni = i < n || m_bDesnaKonzola ? &DajDeoPoRedu(i) : nullptr;
        const bool leviKonzola = i == 0, desniKonzola = i == n;
        const double dL = levi ? precnikUzengije(*levi) : 0, dR = desni ? precnikUzengije(*desni) : 0;
        const double dMax = std::max(dL, dR);
        const double D = GetVrednostCelika(gen.Propis(), celik, oblArm);
        // The bar inside the stirrup, whose axis lies at the cover: half the stirrup and half the bar
        // further in. Top bars: poor bond when either neighbour is deep enough for it there.
        const double odVrha = c + (dMax + D) / 2;
        const bool dobro = (!levi || DobroPrianjanje(levi->m_dVisina, odVrha)) &&
                           (!desni || DobroPrianjanje(desni->m_dVisina, odVrha));
        const double A1 = DajDuzinuSidrenja(1, celik, oblArm, dobro),
                     A2 = DajDuzinuSidrenja(2, celik, oblArm, dobro);
        const double y = -odVrha;
        const double wi = DajSirinuOslonca(i), osa = DajOsuOslonca(i), xR = osa + wi / 2;

        // The anchored end from the inner face x0 through the support, k = +1 outwards along -x
        // (first support), -1 along +x (last support); nodes from the inner face on.
        const auto sidrenje = [&](double x0, double k, const CDeoGrede& sused)
        {
            std::vector<CTacka> t;
            const double I = wi - c;
            if (m_bBezSidrenja || CToler::ManjiJednak(I, 0, tol)) return t;
            t.emplace_back(x0, y, 0);
            const double x1 = x0 - k * I;
            t.emplace_back(x1, y, 0);
            if (CToler::VeciJednak(I, A1, tol)) return t;
            const double ostatak = A1 - I, raspolozivo = sused.m_dVisina - 2 * odVrha;
            double v = 0;
            if (CToler::Manji(ostatak, raspolozivo, tol))
            {
                if (m_bVertikalniSegmentDoKraja)
                    v = raspolozivo;
                else
                {
                    v = ostatak;
                    ZaokruziDuzinu(v, 12 * D);
                    v = std::min(v, raspolozivo);
                }
            }
            else if (CToler::Jednaki(ostatak, raspolozivo, tol))
                v = ostatak;
            else if (m_nNacinPovijanja == 2)
            {
                v = ostatak;
                ZaokruziDuzinu(v, 12 * D);
            }
            else
                v = raspolozivo;
            // A leg without length is left out, and without a down leg there is no return: it
            // would fold back onto the first leg.
            if (!CToler::Veci(v, 0, tol)) return t;
            t.emplace_back(x1, y - v, 0);
            if (m_nNacinPovijanja == 1 && CToler::Manji(I + v, A1, tol))
            {
                double nazad = ostatak - v;
                ZaokruziDuzinu(nazad, 12 * D);
                nazad = std::min(nazad, wi + sused.m_dDuzina - c);
                if (CToler::Veci(nazad, 0, tol)) t.emplace_back(x1 + k * nazad, y - v, 0);
            }
            return t;
        };

        // Left half, from the support outwards.
        std::vector<CTacka> leva;
        if (levi)
        {
            const double P = levi->m_dDuzina;
            double Q = leviKonzola ? (levi->m_nBrojGornja ? 2 * rho * P + A2 : P - c)
                                   : (levi->m_nBrojGornja ? rho * P + A2
                                                          : (std::max(A2, preklop(i - 1, dobro)) + P) / 2);
            Q = std::min(Q, P);
            if (CToler::Veci(Q, 0, tol))
            {
                leva.emplace_back(desniKonzola && !desni ? xR - wi : osa, y, 0);
                leva.emplace_back(xR - wi - Q, y, 0);
            }
        }
        else if (desni)
            leva = sidrenje(xR, 1, *desni);

        std::vector<CTacka> desna;
        if (desni)
        {
            const double P = desni->m_dDuzina;
            double Q = desniKonzola ? (desni->m_nBrojGornja ? 2 * rho * P + A2 : P - c)
                                    : (desni->m_nBrojGornja ? rho * P + A2
                                                            : (std::max(A2, preklop(i + 1, dobro)) + P) / 2);
            Q = std::min(Q, P);
            if (CToler::Veci(Q, 0, tol))
            {
                desna.emplace_back(leviKonzola && !levi ? xR : osa, y, 0);
                desna.emplace_back(xR + Q, y, 0);
            }
        }
        else if (levi)
            desna = sidrenje(xR - wi, -1, *levi);

        std::vector<CTacka> tacke(leva.rbegin(), leva.rend());
        tacke.insert(tacke.end(), desna.begin(), desna.end());
        for (CTacka& t : tacke)
            t = CTacka(t.GetX() * s, t.GetY() * s, 0);
        const CPoliLinija3d poli = PoliKrozTacke(tacke, tol);
        if (poli.BrojSegmenata() && !gen.DodajSipku(poli, celik, oblArm, broj, i, true, tol)) return false;
    }
    return true;
}

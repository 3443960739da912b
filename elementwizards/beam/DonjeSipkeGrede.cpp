// The bottom run of each part: through a support into a neighbour at least as high and wide,
// else hooked upwards in the support.
#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "entitystore/VrednostCelika.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <vector>

bool CWizardKontGreda::NapraviDonjeSipke(SSipkeGrede& izlaz, const CToler& tol) const
{
    CGeneratorSipkiGrede gen(izlaz);
    const int n = GetBrojPolja();
    if (!gen.Pocni(n + 2)) return false;
    const double s = gen.Faktor(), c = m_dZastitniSloj;
    // The part before (after) deo in the beam, null at an end.
    const auto prethodni = [&](int deo) -> const CDeoGrede*
    {
        if (deo == -1) return nullptr;
        if (deo == 0) return m_bLevaKonzola ? &m_LevaKonzola : nullptr;
        return &DajDeoPoRedu(deo - 1);
    };
    const auto sledeci = [&](int deo) -> const CDeoGrede*
    {
        if (deo == n) return nullptr;
        if (deo == n - 1) return m_bDesnaKonzola ? &m_DesnaKonzola : nullptr;
        return &DajDeoPoRedu(deo + 1);
    };

    for (int deo : DajRedDelova())
    {
        const CDeoGrede& p = DajDeoPoRedu(deo);
        const double dS = GetVrednostCelika(gen.Propis(), p.m_strCelikUzengije, p.m_strOblArmUzengije);
        const double dB = GetVrednostCelika(gen.Propis(), p.m_strCelikDonja, p.m_strOblArmDonja);
        const double A = DajDuzinuSidrenja(2, p.m_strCelikDonja, p.m_strOblArmDonja);
        // The bar inside the stirrup, whose axis lies at the cover: half the stirrup and half the bar
        // further in.
        const double y = -p.m_dVisina + c + (dS + dB) / 2;
        double xs = 0, xe = 0;
        GraniceDela(deo, xs, xe);
        const auto nastavlja = [&](const CDeoGrede* q)
        {
            return q && CToler::ManjiJednak(p.m_dVisina, q->m_dVisina, tol) &&
                   CToler::ManjiJednak(p.m_dSirina, q->m_dSirina, tol);
        };

        CPoliLinija3d kukaPoc, kukaKraj;
        double x0 = c;
        if (deo != -1)
        {
            const CDeoGrede* q = prethodni(deo);
            const double Ws = DajSirinuOslonca(deo);
            x0 = xs;
            if (nastavlja(q))
                x0 = xs - std::min(A, Ws + q->m_dDuzina - c);
            else
                NapraviSidrenjeKraja(1, kukaPoc, p.m_dDuzina, Ws, p.m_dVisina, (dS + dB) / 2, dB, s, A, tol);
        }
        double x1 = xe - c;
        if (deo != n)
        {
            const CDeoGrede* r = sledeci(deo);
            const double Ws = DajSirinuOslonca(deo + 1);
            x1 = xe;
            if (nastavlja(r))
                x1 = xe + std::min(A, Ws + r->m_dDuzina - c);
            else
                NapraviSidrenjeKraja(0, kukaKraj, p.m_dDuzina, Ws, p.m_dVisina, (dS + dB) / 2, dB, s, A, tol);
        }
        if (CToler::ManjiJednak((x1 - x0) * s, 0, tol)) continue;

        // The hooks put on the ends of the main segment.
        std::vector<CTacka> tacke;
        const CTacka pocetak(x0 * s, y * s, 0), kraj(x1 * s, y * s, 0);
        if (kukaPoc.BrojSegmenata())
        {
            const CVektor pomak = pocetak - kukaPoc.GetCvor(kukaPoc.BrojCvorova() - 1);
            for (int i = 0; i < kukaPoc.BrojCvorova(); ++i)
                tacke.push_back(kukaPoc.GetCvor(i) + pomak);
        }
        tacke.push_back(pocetak);
        tacke.push_back(kraj);
        if (kukaKraj.BrojSegmenata())
        {
            const CVektor pomak = kraj - kukaKraj.GetCvor(0);
            for (int i = 0; i < kukaKraj.BrojCvorova(); ++i)
                tacke.push_back(kukaKraj.GetCvor(i) + pomak);
        }
        if (!gen.DodajSipku(PoliKrozTacke(tacke, tol), p.m_strCelikDonja, p.m_strOblArmDonja, p.m_nBrojDonja,
                            deo, false, tol))
            return false;
    }
    return true;
}

// The top run of each part of the beam: it laps with the bars over the neighbouring supports or
// crosses a support without them, and dips at 45 degrees under the secondary beams.
#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "entitystore/VrednostCelika.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<CTacka> U3d(const std::vector<CTacka2d>& tacke)
{
    std::vector<CTacka> t;
    for (const CTacka2d& p : tacke)
        t.emplace_back(p.GetX(), p.GetY(), 0);
    return t;
}

// Appends p unless it repeats the last point.
void Dodaj(std::vector<CTacka2d>& tacke, const CTacka2d& p, const CToler& tol)
{
    if (tacke.empty() || !tacke.back().IsEqual(p, tol)) tacke.push_back(p);
}

// Inserts a node wherever a segment crosses the vertical line x.
void UsitniVertikalom(std::vector<CTacka2d>& tacke, double x, const CToler& tol)
{
    for (size_t i = 1; i < tacke.size(); ++i)
    {
        const CTacka2d p = tacke[i - 1], q = tacke[i];
        if ((CToler::Manji(p.GetX(), x, tol) && CToler::Veci(q.GetX(), x, tol)) ||
            (CToler::Veci(p.GetX(), x, tol) && CToler::Manji(q.GetX(), x, tol)))
        {
            const double t = (x - p.GetX()) / (q.GetX() - p.GetX());
            tacke.insert(tacke.begin() + (long)i, CTacka2d(x, p.GetY() + t * (q.GetY() - p.GetY())));
            ++i;
        }
    }
}

double SredinaX(const std::vector<CTacka2d>& tacke, size_t i)
{
    return (tacke[i].GetX() + tacke[i + 1].GetX()) / 2;
}

struct SUdubljenje
{
    double spoljniPoc, unutrasnjiPoc, unutrasnjiKraj, spoljniKraj;
};
} // namespace

void CDeoGrede::LinijaGornjeSipke(double a, double b, double yT, double yB, double pomak, CPoliLinija3d& poli,
                                  double s, const CToler& tol) const
{
    poli.BrisiSve();
    if (CToler::ManjiJednak((b - a) * s, 0, tol)) return;
    const double delta = yT - yB;
    const std::vector<CTacka2d> prava = {CTacka2d(a * s, yT * s), CTacka2d(b * s, yT * s)};
    if (CToler::ManjiJednak(delta * s, 0, tol) || m_arrSekundarneGrede.GetSize() == 0)
    {
        poli = PoliKrozTacke(U3d(prava), tol);
        return;
    }

    // The dips in stored order; overlapping ones become one.
    std::vector<SUdubljenje> udubljenja;
    for (int i = 0; i < m_arrSekundarneGrede.GetSize(); ++i)
    {
        const CSekundarnaGreda& g = m_arrSekundarneGrede[i];
        const double x0 = g.m_dPolozaj + pomak;
        const double poc = x0 - g.m_dSirina / 2 - 0.05, kraj = x0 + g.m_dSirina / 2 + 0.05;
        const SUdubljenje u{(poc - delta) * s, poc * s, kraj * s, (kraj + delta) * s};
        if (!udubljenja.empty() &&
            CToler::ManjiJednak(u.unutrasnjiPoc, udubljenja.back().unutrasnjiKraj, tol))
        {
            // A dip that lies within the earlier one or before it must not shorten it.
            SUdubljenje& pre = udubljenja.back();
            pre.spoljniPoc = std::min(pre.spoljniPoc, u.spoljniPoc);
            pre.unutrasnjiPoc = std::min(pre.unutrasnjiPoc, u.unutrasnjiPoc);
            pre.unutrasnjiKraj = std::max(pre.unutrasnjiKraj, u.unutrasnjiKraj);
            pre.spoljniKraj = std::max(pre.spoljniKraj, u.spoljniKraj);
            continue;
        }
        udubljenja.push_back(u);
    }

    const double gore = yT * s, dole = yB * s;
    std::vector<CTacka2d> tacke;
    Dodaj(tacke, CTacka2d(a * s, gore), tol);
    for (size_t i = 0; i < udubljenja.size(); ++i)
    {
        const SUdubljenje& u = udubljenja[i];
        if (i == 0)
        {
            Dodaj(tacke, CTacka2d(u.spoljniPoc, gore), tol);
            Dodaj(tacke, CTacka2d(u.unutrasnjiPoc, dole), tol);
        }
        else
        {
            const SUdubljenje& pre = udubljenja[i - 1];
            const CDuz2d uspon(CTacka2d(pre.unutrasnjiKraj, dole), CTacka2d(pre.spoljniKraj, gore));
            const CDuz2d pad(CTacka2d(u.spoljniPoc, gore), CTacka2d(u.unutrasnjiPoc, dole));
            CTacka2d presek;
            if (!uspon.PresekSaDuzi(pad, presek, tol) &&
                CToler::Veci(u.spoljniPoc, pre.spoljniKraj + 0.1 * s, tol))
            {
                Dodaj(tacke, CTacka2d(pre.spoljniKraj, gore), tol);
                Dodaj(tacke, CTacka2d(u.spoljniPoc, gore), tol);
            }
            Dodaj(tacke, CTacka2d(u.unutrasnjiPoc, dole), tol);
        }
        Dodaj(tacke, CTacka2d(u.unutrasnjiKraj, dole), tol);
    }
    Dodaj(tacke, CTacka2d(udubljenja.back().spoljniKraj, gore), tol);
    Dodaj(tacke, CTacka2d(b * s, gore), tol);

    // Cut at both ends of the run.
    UsitniVertikalom(tacke, a * s, tol);
    UsitniVertikalom(tacke, b * s, tol);
    while (tacke.size() >= 2 && CToler::VeciJednak(SredinaX(tacke, tacke.size() - 2), b * s, tol))
        tacke.pop_back();
    size_t prvi = 0;
    while (prvi + 1 < tacke.size() && CToler::ManjiJednak(SredinaX(tacke, prvi), a * s, tol))
        ++prvi;
    tacke.erase(tacke.begin(), tacke.begin() + (long)prvi);
    poli = PoliKrozTacke(U3d(tacke), tol);
}

bool CWizardKontGreda::NapraviGornjeSipkeDelova(SSipkeGrede& izlaz, const CToler& tol) const
{
    CGeneratorSipkiGrede gen(izlaz);
    const int n = GetBrojPolja();
    if (!gen.Pocni(n + 2)) return false;
    const double s = gen.Faktor(), c = m_dZastitniSloj, rho = m_dDuzinaOjacanja;
    for (int deo : DajRedDelova())
    {
        const CDeoGrede& p = DajDeoPoRedu(deo);
        if (!p.m_nBrojGornja) continue;
        // The top bars of the part lap in the part: their bond from their depth in it.
        const double w = GetVrednostCelika(gen.Propis(), p.m_strCelikUzengije, p.m_strOblArmUzengije);
        const double fi = GetVrednostCelika(gen.Propis(), p.m_strCelikGornja, p.m_strOblArmGornja);
        // The bar inside the stirrup, whose axis lies at the cover: half the stirrup and half the bar
        // further in.
        const double uvuceno = c + (w + fi) / 2;
        const bool dobro = DobroPrianjanje(p.m_dVisina, uvuceno);
        const double t = DajDuzinuSidrenja(2, p.m_strCelikGornja, p.m_strOblArmGornja, dobro);
        double xs = 0, xe = 0;
        GraniceDela(deo, xs, xe);
        CString celik, oblArm;
        int broj = 0;

        double a = c;
        if (deo != -1)
        {
            // The left support: support j of span j, support N of the right cantilever.
            DajGrupuOslonca(deo, celik, oblArm, broj);
            const double k = deo == n ? 2 : 1;
            if (broj)
            {
                const double D = DajDuzinuSidrenja(2, celik, oblArm, dobro);
                a = xs + k * rho * p.m_dDuzina + D - std::max(t, D);
            }
            else
                a = xs - DajSirinuOslonca(deo) + c;
        }
        double b = xe - c;
        if (deo != n)
        {
            DajGrupuOslonca(deo + 1, celik, oblArm, broj);
            const double k = deo == -1 ? 2 : 1;
            if (broj)
            {
                const double E = DajDuzinuSidrenja(2, celik, oblArm, dobro);
                b = xe - k * rho * p.m_dDuzina - E + std::max(t, E);
            }
            else
                b = xe + DajSirinuOslonca(deo + 1) - c;
        }
        if (CToler::ManjiJednak((b - a) * s, 0, tol)) continue;

        CPoliLinija3d poli;
        p.LinijaGornjeSipke(a, b, -uvuceno, uvuceno - p.m_dVisina, DajPocetakSekundarnih(deo), poli, s, tol);
        if (!gen.DodajSipku(poli, p.m_strCelikGornja, p.m_strOblArmGornja, p.m_nBrojGornja, deo, true, tol))
            return false;
    }
    return true;
}

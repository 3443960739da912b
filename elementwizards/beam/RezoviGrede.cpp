/*
 * Turns the bars and stirrup series of the generator passes into a list of cuts, gives the stirrup
 * spacing at a cut and finds free places for the section boxes. The placing methods just compute a
 * move and keep nothing. The caller has to pass box and move to Dodaj before it places the next
 * one, or the next box will not take this one into account.
 */
#include "elementwizards/beam/RezoviGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>

CId SProlazGrede::Prvi(int deo) const
{
    // Stops at the shorter of the two lists, so unequal lengths do not read past an end.
    for (size_t i = 0; i < delovi.size() && i < instance.size(); ++i)
        if (delovi[i] == deo) return instance[i];
    return CId();
}

std::vector<SRezGrede> SpisakRezova(const CWizardKontGreda& greda, const SProlazGrede& uzengije,
                                    const SProlazGrede& donje, const SProlazGrede& oslonci,
                                    const SProlazGrede& gornje)
{
    std::vector<SRezGrede> rezovi;
    const int n = greda.GetBrojPolja();
    // With two spans m runs over -1, 0, 1 and 2: left cantilever, both spans, right cantilever.
    for (int m = -1; m <= n; ++m)
    {
        if ((m == -1 && !greda.m_bLevaKonzola) || (m == n && !greda.m_bDesnaKonzola)) continue;
        SRezGrede rez;
        rez.deo = m;
        rez.donja = donje.Prvi(m);
        rez.serija = uzengije.Prvi(m);
        if (rez.donja.IsNull() || rez.serija.IsNull()) continue;
        // The cuts of a part share rez; just the place and the top bar change, and each push
        // stores a copy.
        const auto dodaj = [&](bool trazi, const CId& gornja, int mesto)
        {
            if (!trazi || gornja.IsNull()) return;
            rez.mesto = mesto;
            rez.gornja = gornja;
            rezovi.push_back(rez);
        };
        if (m == -1)
        {
            dodaj(greda.m_LevaKonzola.m_bPresek, gornje.Prvi(-1), -1);
            // Supports count from 0 at the left, so span m lies between supports m and m + 1. The
            // left cantilever meets support 0 at its end (1), the right one meets support n at its
            // start (-1).
            dodaj(greda.m_LevaKonzola.m_bPresekKodOslonca, oslonci.Prvi(0), 1);
        }
        else if (m == n)
        {
            dodaj(greda.m_DesnaKonzola.m_bPresekKodOslonca, oslonci.Prvi(n), -1);
            dodaj(greda.m_DesnaKonzola.m_bPresek, gornje.Prvi(n), 1);
        }
        else
        {
            const CPoljeGrede& p = greda.DajPolje(m);
            dodaj(p.m_bPresekLevo, oslonci.Prvi(m), -1);
            dodaj(p.m_bPresekGornja, gornje.Prvi(m), 0);
            dodaj(p.m_bPresekDesno, oslonci.Prvi(m + 1), 1);
        }
    }
    return rezovi;
}

double RazmakUzengijaReza(const CWizardKontGreda& greda, int deo, int mesto)
{
    const int n = greda.GetBrojPolja();
    if (deo < -1 || deo > n) return 0;
    const CDeoGrede& d = greda.DajDeoPoRedu(deo);
    // The left cantilever is free at its start and the right one at its end; their other ends are
    // at supports and can take the densified spacing.
    const bool slobodanKraj = (deo == -1 && mesto == -1) || (deo == n && mesto == 1);
    return d.m_bProguscenje && mesto != 0 && !slobodanKraj ? d.m_dRazmakProguscenja : d.m_dRazmakUzengija;
}

namespace
{
CGabarit2d Pomeren(const CGabarit2d& g, const CVektor2d& v)
{
    return CGabarit2d(g.GetMinTeme() + v, g.GetMaxTeme() + v);
}
} // namespace

CVektor2d CPostavljeniPreseci::PostaviGore(const CGabarit2d& kutija, double x0, double x1, int mesto,
                                           double dno, const CToler& tol) const
{
    const double sirina = kutija.GetDeltaX();
    // For x0 = 0, x1 = 10 and a width of 2 the left edge comes to 0 for the start, 8 for the end
    // and 4 for the middle.
    const double levo = mesto == -1 ? x0 : mesto == 1 ? x1 - sirina : (x0 + x1) / 2 - sirina / 2;
    CVektor2d pomak(levo - kutija.GetMinTeme().GetX(), dno - kutija.GetMinTeme().GetY());
    CGabarit2d g = Pomeren(kutija, pomak);
    // A box 5 high climbs by 1: starting level with the bottom of a placed box 4.5 high, it is
    // clear after five moves.
    const double korak = std::max(0.2 * kutija.GetDeltaY(), m_dNajmanjiKorak);
    // Climbing, the box can only meet placed boxes over its x range that reach its bottom.
    std::vector<const CGabarit2d*> moguce;
    for (const CGabarit2d& p : m_kutije)
        if (!CGabarit2d::DisjunktniPoX(g, p, tol) &&
            p.GetMaxTeme().GetY() + tol.GetTackaToler() >= g.GetMinTeme().GetY())
            moguce.push_back(&p);
    int koraka = 0;
    for (size_t i = 0; i < moguce.size() && koraka < m_nNajviseKoraka;)
    {
        if (CGabarit2d::Disjunktni(g, *moguce[i], tol))
        {
            ++i;
            continue;
        }
        pomak = pomak + CVektor2d(0, korak);
        g = Pomeren(kutija, pomak);
        ++koraka;
        // The boxes are not sorted by height, so the raised box may now meet one it had already
        // passed.
        i = 0;
    }
    return pomak;
}

CVektor2d CPostavljeniPreseci::PostaviDesno(const CGabarit2d& kutija, double prvi, double g) const
{
    // Follows the box kept last, which need not be the one furthest right.
    const double levo = m_kutije.empty() ? prvi : m_kutije.back().GetMaxTeme().GetX() + g;
    return CVektor2d(levo - kutija.GetMinTeme().GetX(), -kutija.GetMaxTeme().GetY());
}

void CPostavljeniPreseci::Dodaj(const CGabarit2d& kutija, const CVektor2d& pomak)
{
    m_kutije.push_back(Pomeren(kutija, pomak));
}

CGabarit2d CPostavljeniPreseci::Ukupno() const
{
    CGabarit2d u;
    for (const CGabarit2d& g : m_kutije)
    {
        u.ProsiriZaTacku(g.GetMinTeme());
        u.ProsiriZaTacku(g.GetMaxTeme());
    }
    return u;
}

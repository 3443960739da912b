#include "gfxcontext/CrtezMultikote.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityPropertyGroups.h"

#include <initializer_list>

void CCrtezMultikote::Crtaj(CCmndGfxContext* gc) const
{
    if (m_nizTacaka.GetSize() == 0 || !gc || !m_pKotnaLinija || !m_pTekstKote) return;
    const int n = m_nizTacaka.GetSize();
    OCArray<CNizOznacenihTekstova> gore(m_nizoviGore), dole(m_nizoviDole);
    const int a = gore.GetSize();
    // One label for several points is written once.
    const bool razdvajaj = a >= n || a != 1;
    // Each array on its own, so a caller's short lower array reads as empty labels.
    for (OCArray<CNizOznacenihTekstova>* nizovi : {&gore, &dole})
        while (nizovi->GetSize() < n)
            nizovi->Add(CNizOznacenihTekstova());

    // A missing element direction reads as none.
    auto Smer = [this](int i) { return i < m_nizSmerova.GetSize() ? m_nizSmerova[i] : CVektor(0, 0, 0); };

    CCrtezKoteSipkeStd S;
    S.m_dRazmera = m_dRazmera;
    S.m_pKotnaLinija = m_pKotnaLinija;
    S.m_pTekstKote = m_pTekstKote;
    S.m_vPravac = m_vPravac;
    CVektor u(m_vPravac);
    u.Normalizuj(CToler::gDefltTol);

    double sigma = 0;
    S.m_bCrtajLinijuISimbol = 0;
    for (int i = 0; i < n; ++i)
    {
        S.m_nizTekstovaGore = gore[i];
        S.m_nizTekstovaDole = dole[i];
        if (i != n - 1 && razdvajaj)
            for (CNizOznacenihTekstova* niz : {&S.m_nizTekstovaGore, &S.m_nizTekstovaDole})
                if (niz->GetSize() > 0) niz->Add(COznaceniTekst(L", ", false));
        S.m_tPocetak = m_tPocetak + u * sigma;
        S.m_tSimbol = m_nizTacaka[i];
        S.m_vSmerElementa = Smer(i);
        S.Crtaj(gc);
        sigma += S.Duzina(gc);
    }

    S.m_bCrtajLinijuISimbol = 1;
    S.m_nizTekstovaGore.RemoveAll();
    S.m_nizTekstovaDole.RemoveAll();
    S.m_tPocetak = m_tPocetak;
    for (int i = 0; i < n; ++i)
    {
        S.m_tSimbol = m_nizTacaka[i];
        S.m_vSmerElementa = Smer(i);
        S.Crtaj(gc);
    }

    pgLinija olovka;
    acadColor_to_pgLinija(m_pKotnaLinija->m_nBoja, olovka);
    gc->SelectPen(olovka);
    gc->Line(gc->To2d(m_tPocetak), gc->To2d(m_tPocetak + u * sigma));
}

// Two constant stirrup series cut by one line: the beam's 24 x 44 stirrup A on [0.1, 0.9] and a
// closed 20 x 14 stirrup B (its series at angle 0) on [0.5, 0.9], stacked at (2, 30) on A's
// top; two Ø16 bars and their heights for the engine.
#pragma once

#include "PresekFixture.h"
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <numbers>

class RavnanjeVisePresekaFixture : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        m_a = Konst(Uzengija(24, 44));
        m_b = Konst(Uzengija(20, 14), 0);
        for (double v : {0.1, 0.5, 0.9, 0.9})
            m_parametri.Add(v);
        for (int v : {0, 1, 0, 1})
            m_indeksi.Add(v);
        CPodaciSerijeZaPresek a, b;
        a.m_idSerije = m_a;
        b.m_idSerije = m_b;
        b.m_translacija = CVektor(2, 30, 0);
        m_serije.Add(a);
        m_serije.Add(b);
        auto* s = new CSipka;
        s->SetKolicina(2);
        m_sipke.Add(U(Pozicija(L"B500B", L"16"), 0, s));
        m_visine.Add(1.2 / 44);
    }

    static CTacka T(double x, double y) { return CTacka(x, y, 0); }
    CId Uzengija(double w, double h)
    {
        const CGeometrijaSipke g(Poli({T(0, h), T(0, 0), T(w, 0), T(w, h), T(0, h)}));
        return Pozicija(L"B500B", L"8", &g);
    }
    // Along (0,3) (300,3) with the height 44, spaced 15.
    CId Konst(const CId& pozicija, double ugao = -std::numbers::pi / 2)
    {
        CLinijaSerije ls;
        EXPECT_EQ(1, ls.SetDuz(CDuz(T(0, 3), T(300, 3)), CVektor::zVektor, CToler::gDefltTol));
        EXPECT_EQ(1, ls.SetDuzinaVisine(44, eKonstSerijaUPoduznomPreseku, CToler::gDefltTol));
        EXPECT_EQ(1, ls.SetRazmakNaSegmentu(0, 15));
        auto* s = new CKonstSerijaUpoduznomPreseku;
        s->SetUgao(ugao);
        s->SetLinijaSerije(ls);
        return U(pozicija, 1, s);
    }
    static double Ugao(const CId& serija)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<const CKonstSerijaUpoduznomPreseku*>(mgr.getentR(serija));
        const double u = s ? s->GetUgao() : 0;
        if (s) mgr.closeent(s);
        return u;
    }

    CId m_a, m_b;
    CArray<double> m_parametri, m_visine;
    CArray<int> m_indeksi;
    OCArray<CPodaciSerijeZaPresek> m_serije;
    OCArray<CId> m_sipke;
};

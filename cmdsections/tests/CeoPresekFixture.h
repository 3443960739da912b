// A cm drawing with stirrup positions of 8 mm bars (bending roll radius 2.0 on the axis with the
// built-in shaping) and bar positions of other diameters, and the arrangement of given stirrups.
#pragma once

#include "PresekFixture.h"
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "cmdsections/kernel/TopoloskaMapaSipki.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <string>

class CeoPresekFixture : public PresekFixture
{
protected:
    // The 30 x 50 rectangle on its axes from (0,0), counter-clockwise.
    static CPoliLinija3d Pravougaonik()
    {
        return Poli(
            {CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 0), CTacka(0, 50, 0), CTacka(0, 0, 0)});
    }

    // A stirrup position of 8 mm bars on the polyline with the end kinds given.
    CId Uzengija(CPoliLinija3d const& p, int kuka1 = etkSlobodan, int kuka2 = etkSlobodan)
    {
        CGeometrijaSipke const g(p);
        CId const id = Pozicija(L"B500B", L"8", &g);
        CBaseManager mgr;
        auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(id));
        EXPECT_TRUE(poz);
        if (!poz) return id;
        poz->SetUzengija(1);
        poz->SetTipKuke(1, kuka1);
        poz->SetTipKuke(2, kuka2);
        mgr.closeobj(poz);
        return id;
    }

    CId Sipka(int fi) { return Pozicija(L"B500B", std::to_wstring(fi).c_str()); }

    // The arrangement of one stirrup position on its polyline; template 0 when sablon is set.
    bool Raspored(CPoliLinija3d const& p, CId const& uzengija, CRasporedSipkiPreseka& r, bool sablon = false)
    {
        OCArray<CPoliLinija3d> u;
        u.Add(p);
        OCArray<CId> ids;
        ids.Add(uzengija);
        if (!sablon) return r.NapraviOdUzengija(u, ids, m_tol);
        CTopoloskaMapaSipki::NapraviKatalog();
        CTopoloskaMapaSipki mapa;
        if (!mapa.NapraviIPrepoznaj(u, r, false, m_tol)) return false;
        r.UcitajPozicijeUzengija(ids);
        return r.m_nTip == 0;
    }

    // The corner cross at the stirrup node p.
    static int Krstic(CRasporedSipkiPreseka const& r, CTacka2d const& p)
    {
        for (int i = 0; i < r.m_aKrstici.GetSize(); ++i)
        {
            CUgaoniKrstic const& k = r.m_aKrstici[i];
            if (k.GetCvor() < 0) continue;
            CTacka const& c = r.m_aUzengije[k.GetUzengija()].GetCvor(k.GetCvor());
            if (CTacka2d(c.GetX(), c.GetY()).IsEqual(p, m_tol)) return i;
        }
        return -1;
    }

    static constexpr double kEps = 1e-3;
    static inline CToler const m_tol{};
};

#define EXPECT_NA_TACKI(ex, ey, p)                                                                           \
    do                                                                                                       \
    {                                                                                                        \
        EXPECT_NEAR((ex), (p).GetX(), CeoPresekFixture::kEps);                                               \
        EXPECT_NEAR((ey), (p).GetY(), CeoPresekFixture::kEps);                                               \
    } while (0)

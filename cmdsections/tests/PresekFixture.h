// A working drawing at 0.01 m per drawing unit whose current formwork holds position 1 of
// B500B bars of 12 mm, with helpers that add entities to a position's lists and read them.
#pragma once

#include "testkit/CrtezFixture.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <memory>
#include <vector>

class PresekFixture : public CrtezFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CrtezFixture::SetUp());
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(0.01));
            m_oplata = d->GetTekucaOplata();
            mgr.closeobj(d);
        }
        m_pozicija = Pozicija(L"B500B", L"12");
        ASSERT_FALSE(m_pozicija.IsNull());
    }

    // Its bars straight from (0,0,0) to (100,0,0) unless a geometry is given.
    CId Pozicija(const wchar_t* celik, const wchar_t* oblik, const CGeometrijaSipke* geometrija = nullptr)
    {
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(m_nSledeciBroj++);
        p->SetStrCelik(celik);
        p->SetStrOblArm(oblik);
        p->SetGeometrijuSipke(geometrija ? *geometrija
                                         : CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)})));
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }

    // The position takes the ordinal number.
    static void Prenumerisi(const CId& pozicija, int broj)
    {
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        p->SetRedniBr(broj);
        mgr.closeobj(p);
    }

    // A variable position of Ø8 bars from (0,0) to (0,30) over the area, its series line through
    // the segment made over the area and spaced 15, with its series in longitudinal section (the
    // original one or a further one).
    CId PromSerijaPoduzno(const COblastSerije& oblast, const CDuz& duz, int originalna = 1)
    {
        CLinijaSerije ls;
        ls.SetDuz(duz, CVektor::zVektor, CToler::gDefltTol);
        EXPECT_TRUE(oblast.NapraviLinijuSerije(ls, -1, CToler::gDefltTol, 0));
        EXPECT_TRUE(ls.SetRazmakNaSegmentu(0, 15));
        auto* p = new CVarPozicijaSipke;
        p->SetRedniBr(m_nSledeciBroj++);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"8");
        p->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(0, 30, 0)})));
        p->SetOblastLinijuSerije(oblast, ls, 1, 0);
        CId pozicija;
        {
            CBaseManager mgr;
            auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
            pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
            mgr.closeobj(o);
        }
        auto* s = new CPromSerijaUpoduznomPreseku;
        s->SetOriginalna(originalna);
        return U(pozicija, 1, s);
    }

    // Into entity list i of the position.
    static CId U(const CId& pozicija, int i, S4Entity* e)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(pozicija));
        EXPECT_TRUE(s);
        const CId id = std::unique_ptr<AEntityIdArray>(s->EntityArrayW(i))->DodajNovi(e, mgr);
        mgr.closeobj(s);
        return id;
    }

    static std::vector<CId> Lista(const CId& pozicija, int i)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjR(pozicija));
        std::vector<CId> ids;
        if (!s) return ids;
        std::unique_ptr<AEntityIdArray> lista(s->EntityArrayR(i));
        for (int k = 0; k < lista->BrojElemenata(); ++k)
            ids.push_back(lista->DajId(k));
        mgr.closeobj(s);
        return ids;
    }

    CId m_oplata;
    CId m_pozicija;
    int m_nSledeciBroj = 1;
};

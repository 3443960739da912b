// A drawing with the built-in standard at 0.01 m per drawing unit and a beam of spans of
// 5 m: Ø12 top, bottom and support bars of B500B, Ø8 stirrups, cover 0.03, anchorage in C25/30.
#pragma once

#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "testkit/DokumentFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

class GredaFixture : public DokumentFixture
{
protected:
    static constexpr double s = 100;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.01);
    }

    static const CToler& Tol() { return CToler::gDefltTol; }

    static void Postavi(CDeoGrede& d)
    {
        d.m_dDuzina = 5;
        d.m_strCelikGornja = d.m_strCelikDonja = d.m_strCelikUzengije = L"B500B";
        d.m_strOblArmGornja = d.m_strOblArmDonja = L"12";
        d.m_strOblArmUzengije = L"8";
    }

    static CWizardKontGreda Greda(int polja)
    {
        CWizardKontGreda g;
        g.m_dZastitniSloj = 0.03;
        g.m_strBetonZaSidrenje = L"C25/30";
        g.SetBrojPolja(polja);
        for (int j = 0; j < polja; ++j)
        {
            CPoljeGrede& p = g.DajPolje(j);
            Postavi(p);
            p.m_strCelikLevo = p.m_strCelikDesno = L"B500B";
            p.m_strOblArmLevo = p.m_strOblArmDesno = L"12";
        }
        Postavi(g.m_LevaKonzola);
        Postavi(g.m_DesnaKonzola);
        return g;
    }

    // Leaves exactly slobodnih numbers free in the current formwork.
    static void OstaviSlobodnih(int slobodnih)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        const CId id = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(id));
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        for (int broj = 1; broj <= COplata::m_cnMaxPozPoOplati - slobodnih; ++broj)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(broj);
            ASSERT_FALSE(lista->DodajNovi(p, mgr).IsNull());
        }
        mgr.closeobj(o);
    }

    // The bar's polyline in place (drawing units): its position's shape moved by its transform.
    static CPoliLinija3d UMestu(const SSipkeGrede& izlaz, size_t i)
    {
        CPoliLinija3d p = izlaz.pozicije[izlaz.indeksiPozicija[i]]->GetGeometrijuSipke().GetPoliLinija3d();
        p.Transformisi(static_cast<const ASipka&>(*izlaz.instance[i]).GetTransform());
        return p;
    }

public:
    // The nodes of p in metres, in either direction, against the expected ones.
    static void OcekujCvorove(const CPoliLinija3d& p, std::vector<CTacka> cvorovi, double faktor,
                              const char* gde)
    {
        ASSERT_EQ((int)cvorovi.size(), p.BrojCvorova()) << gde;
        if (!p.GetCvor(0).IsEqual(CTacka(cvorovi[0].GetX() * faktor, cvorovi[0].GetY() * faktor, 0), Tol()))
            std::reverse(cvorovi.begin(), cvorovi.end());
        for (int i = 0; i < p.BrojCvorova(); ++i)
        {
            EXPECT_NEAR(cvorovi[i].GetX(), p.GetCvor(i).GetX() / faktor, 1e-9) << gde << " node " << i;
            EXPECT_NEAR(cvorovi[i].GetY(), p.GetCvor(i).GetY() / faktor, 1e-9) << gde << " node " << i;
            EXPECT_NEAR(0, p.GetCvor(i).GetZ(), 1e-9) << gde << " node " << i;
        }
    }
};

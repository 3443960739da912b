// A working drawing of 1:50 with bars of new positions, plain specifiers of them placed in the
// drawing, a second style "Drugi" of every dimension style class, and dialogs answered from
// script lines with a look at each as it opens.
#pragma once

#include "cmdrefs/ui/DlgIzborStilaKote.h"
#include "testkit/ArmaturaFixture.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/Sipka.h"
#include "entitystore/Specifikator.h"
#include "entitystore/creation/Otvoreno.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "host/ScriptInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Answers dialogs from the input queue, as the host program does, after a look at each as it
// opened.
struct SPosmatracDijaloga : host::ScriptDriver
{
    std::function<void(CDialog&)> pogled;
    int otvaranja = 0;
    void OnDialog(CDialog& d) override
    {
        ++otvaranja;
        if (pogled) pogled(d);
        host::ScriptDriver::OnDialog(d);
    }
};

class SpecifikatoriFixture : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ArmaturaFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            ASSERT_TRUE(d);
            for (int i = 0; i < kBrojKlasaStilaKotiranja; ++i)
            {
                AConfigList* lista = d->GetStilKoteW().ConfigListW(i);
                ASSERT_TRUE(lista && lista->Count() > 0) << i;
                ASSERT_TRUE(lista->Add(0));
                ASSERT_TRUE(lista->SetName(lista->Count() - 1, L"Drugi"));
                m_prvi[i] = lista->Name(0);
                m_zapamceni[i] = CDefaultStilKoteEntiteta::Objekat().Daj((EKlasaStilaKotiranja)i, 0);
            }
            mgr.closeobj(d);
        }
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_vozac);
        host::Input().Clear();
    }
    void TearDown() override
    {
        host::Input().Clear();
        ui::SetDriver(m_pre);
        for (int i = 0; i < kBrojKlasaStilaKotiranja; ++i)
            CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)i, m_zapamceni[i], 0);
        ArmaturaFixture::TearDown();
    }

    // A bar of a new position of the polyline through the points.
    CId NovaSipka(std::initializer_list<CTacka> tacke)
    {
        CPoliLinija3d poli;
        const std::vector<CTacka> t(tacke);
        for (size_t i = 0; i + 1 < t.size(); ++i)
            poli.DodajSegment(CDuz(t[i], t[i + 1]), TPL_KRAJ, 0, CToler::gDefltTol);
        auto* p = new CPozicijaSipke;
        p->SetGeometrijuSipke(CGeometrijaSipke(poli));
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        const CId poz = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return U(poz, 0, new CSipka);
    }

    // A plain specifier of the entity in the drawing, its frame at the point.
    CId NoviSpecifikator(const CId& entitet, const CTacka& tacka, const CString& stil = L"")
    {
        CSpecifikator* s = nullptr;
        CTransform t;
        int k = 0;
        double r = 0;
        EXPECT_TRUE(CSpecifikator::NapraviSpecifikatora(entitet, tacka, 0, 1, 0, 1, 1, 1, 1, 0, 0, stil,
                                                        ehrLevo, eurGore, 0, 0, s, t, k, r, 0));
        if (!s) return CId();
        CTacka umetanje = tacka;
        s->SetDefaultKote(&umetanje);
        return Dodaj(s);
    }

    // Queues the answer lines.
    void Odgovori(const std::vector<std::wstring>& linije)
    {
        host::Input().Clear();
        for (const std::wstring& l : linije)
            host::Input().Push(l, 1);
        m_vozac.otvaranja = 0;
    }
    void OcekujOdgovoreno(int otvaranja = 1)
    {
        EXPECT_FALSE(host::Input().Failed()) << host::Input().Failure();
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_EQ(otvaranja, m_vozac.otvaranja);
    }

    CTransform Transform(const CId& id)
    {
        CBaseManager mgr(&m_db);
        TOtvoreno<const CSpecifikator> s{mgr, id};
        EXPECT_TRUE(s);
        return s ? s->GetTransform() : CTransform();
    }
    CString Stil(const CId& id)
    {
        CBaseManager mgr(&m_db);
        TOtvoreno<const AReferenca> r{mgr, id};
        EXPECT_TRUE(r);
        return r ? r->GetStilKotiranja() : CString();
    }

    SPosmatracDijaloga m_vozac;
    ui::Driver* m_pre = nullptr;
    CString m_prvi[kBrojKlasaStilaKotiranja], m_zapamceni[kBrojKlasaStilaKotiranja];
};

inline void OcekujTransform(const CTransform& ocekivana, const CTransform& t)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(ocekivana.GetKoef(r, c), t.GetKoef(r, c), 1e-6) << r << "," << c;
}

#include "command/core/AcadTooltipManager.h"
#include "coresvc/HostText.h"
#include "testkit/ArmaturaFixture.h"
#include "host/Aced.h"
#include "host/DocManager.h"
#include "host/TextCodes.h"
#include "entitystore/PoprecniPresek.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/Funkcionalnost.h"
#include "settings/KonfigListaStilaKote_Sipka.h"

#include <string>
#include <vector>

namespace AcadTooltipManagerTests
{
// A monitor of the working drawing with the functionality options it changed put back.
class AcadTooltipManagerTest : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        ArmaturaFixture::SetUp();
        m_opcije = CFunkcionalnost::getR().m_Generalno;
        m_monitor = new CAcadTooltipManager;
    }
    void TearDown() override
    {
        m_monitor->goodbye(&m_db);
        CFunkcionalnost::getW().m_Generalno = m_opcije;
        ArmaturaFixture::TearDown();
    }

    // The added text, or "-" when the monitor added none.
    std::wstring Tooltip(const std::vector<CId>& ids, bool computed = true)
    {
        AcArray<AcDbObjectIdArray> aperture;
        for (const CId& id : ids)
        {
            AcDbObjectIdArray path;
            path.append(id.GetObjectId());
            aperture.append(path);
        }
        bool append = true;
        wchar_t* text = nullptr;
        const AcGePoint3d p;
        EXPECT_EQ(Acad::eOk, m_monitor->monitorInputPoint(append, text, nullptr, curDoc(), computed, 0, p, p,
                                                          p, p, p, aperture));
        if (!append) return L"-";
        EXPECT_TRUE(text);
        return text ? text : L"";
    }

    // What a dimension of the bar class with the named style shows for the entity.
    static std::wstring Oznaka(const CId& id, const CString& stil = CString())
    {
        CKota kota;
        kota.SetKlasaStilaKotiranja(Sipka);
        kota.SetStilKotiranja(stil);
        kota.AddEntity(id, AcGePoint3d(0, 1, 0));
        return ConvertAcadEscSeq(kota.TekstualniOpis(), 0, false).GetString();
    }

    std::vector<CId> Sipke(int n)
    {
        std::vector<CId> ids;
        for (int i = 0; i < n; ++i)
            ids.push_back(U(m_poli, 0, new CSipka));
        return ids;
    }

    // Adds a bar style with the given upper template; gives its name.
    CString DodajStil(const wchar_t* ime, const wchar_t* sablon)
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* lista = static_cast<CKonfigListaStilaKote_Sipka*>(d->GetStilKoteW().ConfigListW(Sipka));
        EXPECT_TRUE(lista->Add(0));
        const int i = lista->Count() - 1;
        EXPECT_TRUE(lista->SetName(i, ime));
        EXPECT_TRUE(lista->DataSetW(i).m_kota.m_prviFormat.Postavi(ejskSipka, sablon));
        lista->DataSetW(i).m_kota.m_drugiFormat.Postavi(ejskSipka, L"");
        mgr.closeobj(d);
        return ime;
    }

    CAcadTooltipManager* m_monitor = nullptr;
    CPodaciFunk_Generalno m_opcije;
};

TEST_F(AcadTooltipManagerTest, TwentyLabelsAtMostThenAnEllipsis)
{
    const std::vector<CId> sipke = Sipke(21);
    const std::wstring oznaka = Oznaka(sipke[0]);
    ASSERT_FALSE(oznaka.empty());
    auto linije = [&](int n)
    {
        std::wstring t;
        for (int i = 0; i < n; ++i)
            t += (i ? L"\n" : L"") + oznaka;
        return t;
    };
    const struct
    {
        int u_otvoru;
        std::wstring ocekivano;
    } slucajevi[] = {
        {1, linije(1)},
        {19, linije(19)},
        // The test follows each described entity, so exactly twenty end the same way.
        {20, linije(20) + L"\n..."},
        {21, linije(20) + L"\n..."},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.ocekivano, Tooltip(std::vector<CId>(sipke.begin(), sipke.begin() + s.u_otvoru)))
            << s.u_otvoru;
}

TEST_F(AcadTooltipManagerTest, EachEntityOnceAndOnlyInstancesWithAStyleClass)
{
    const std::vector<CId> sipke = Sipke(2);
    const CId kota = Kota(Sipka, sipke[0]);
    const std::wstring a = Oznaka(sipke[0]), b = Oznaka(sipke[1]);
    EXPECT_EQ(a + L"\n" + b, Tooltip({sipke[0], CId(), kota, sipke[0], sipke[1], sipke[1]}));
    // Nothing to describe, or a point the host did not compute: the tooltip stays the host's.
    EXPECT_EQ(L"-", Tooltip({kota, CId()}));
    EXPECT_EQ(L"-", Tooltip({}));
    EXPECT_EQ(L"-", Tooltip(sipke, false));
}

TEST_F(AcadTooltipManagerTest, TheOptionOffNeverExtendsTheTooltip)
{
    const std::vector<CId> sipke = Sipke(3);
    CFunkcionalnost::getW().m_Generalno.m_bTultipEntiteta = 0;
    EXPECT_EQ(L"-", Tooltip(sipke));
    CFunkcionalnost::getW().m_Generalno.m_bTultipEntiteta = 1;
    EXPECT_NE(L"-", Tooltip(sipke));
}

TEST_F(AcadTooltipManagerTest, AStirrupTakesTheStirrupStyleWhenTheOptionSeparatesThem)
{
    const CString obicni = DodajStil(L"Obicni", L"S%p"), uzengije = DodajStil(L"Uzengije", L"U%p");
    CDefaultStilKoteEntiteta& zapamceni = CDefaultStilKoteEntiteta::Objekat();
    const CString bio0 = zapamceni.Daj(Sipka, 0), bio1 = zapamceni.Daj(Sipka, 1);
    zapamceni.Postavi(Sipka, obicni, 0);
    zapamceni.Postavi(Sipka, uzengije, 1);
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<CPozicijaSipke*>(mgr.getobjW(m_poli));
        p->SetUzengija(1);
        mgr.closeobj(p);
    }
    const CId uzengija = U(m_poli, 0, new CSipka);
    const CId obicna = U(m_spirala, 0, new CSipka);
    ASSERT_NE(Oznaka(uzengija, obicni), Oznaka(uzengija, uzengije));

    CFunkcionalnost::getW().m_Generalno.m_bOdvPoslKorUzeng = 1;
    EXPECT_EQ(Oznaka(uzengija, uzengije) + L"\n" + Oznaka(obicna, obicni), Tooltip({uzengija, obicna}));
    CFunkcionalnost::getW().m_Generalno.m_bOdvPoslKorUzeng = 0;
    EXPECT_EQ(Oznaka(uzengija, obicni), Tooltip({uzengija}));
    zapamceni.Postavi(Sipka, bio0, 0);
    zapamceni.Postavi(Sipka, bio1, 1);
}

// The labels read as the sheet shows them, the diameter sign written out; a cross section's
// label names its position (number 1, no bar type), as the section's own label does.
TEST_F(AcadTooltipManagerTest, LabelsShowTheDiameterSignAndACrossSectionItsPosition)
{
    const CId sipka = U(m_poli, 0, new CSipka);
    auto* p = new CPoprecniPresek;
    for (int i = 0; i < 3; ++i)
        p->DodajPresek(CTacka(10.0 * i, 0, 0));
    const CId presek = U(m_poli, 2, p);
    const std::wstring tekst = Tooltip({sipka, presek});
    EXPECT_EQ(std::wstring::npos, tekst.find(L"%%")) << tekst;
    const size_t red = tekst.find(L'\n');
    ASSERT_NE(std::wstring::npos, red) << tekst;
    EXPECT_EQ(Oznaka(sipka), tekst.substr(0, red));
    EXPECT_EQ(L"1\u00D8", tekst.substr(red + 1));
}

TEST_F(AcadTooltipManagerTest, TheTextIsCutTo1024Characters)
{
    const std::wstring dug(700, L'x');
    CDefaultStilKoteEntiteta& zapamceni = CDefaultStilKoteEntiteta::Objekat();
    const CString bio = zapamceni.Daj(Sipka, 0);
    zapamceni.Postavi(Sipka, DodajStil(L"Dugi", dug.c_str()), 0);
    const std::vector<CId> sipke = Sipke(2);
    const std::wstring jedna = Oznaka(sipke[0], L"Dugi");
    ASSERT_GE(jedna.size(), dug.size());
    EXPECT_EQ((jedna + L"\n" + jedna).substr(0, 1024), Tooltip(sipke));
    zapamceni.Postavi(Sipka, bio, 0);
}

// The hover text reads as the label: the diameter sign, not the host's control code.
TEST_F(AcadTooltipManagerTest, TheDiameterCodeShowsAsItsSign)
{
    const CString stil = DodajStil(L"Fi", L"%p%%c%f");
    CDefaultStilKoteEntiteta& zapamceni = CDefaultStilKoteEntiteta::Objekat();
    const CString bio = zapamceni.Daj(Sipka, 0);
    zapamceni.Postavi(Sipka, stil, 0);
    const std::wstring t = Tooltip(Sipke(1));
    zapamceni.Postavi(Sipka, bio, 0);
    EXPECT_EQ(std::wstring::npos, t.find(L"%%")) << t;
    EXPECT_NE(std::wstring::npos, t.find(L"\u00D8")) << t;
}

TEST_F(AcadTooltipManagerTest, HoveringOverABarShowsItsLabel)
{
    const CId sipka = U(m_spirala, 0, new CSipka);
    host::SetSystemVariableInt(L"APERTURE", 10000);
    EXPECT_EQ(Oznaka(sipka), host::Hover(AcGePoint3d(0, 0, 0)));
    CFunkcionalnost::getW().m_Generalno.m_bTultipEntiteta = 0;
    EXPECT_EQ(L"", host::Hover(AcGePoint3d(0, 0, 0)));
    host::SetSystemVariableInt(L"APERTURE", 10);
}
} // namespace AcadTooltipManagerTests

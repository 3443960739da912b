// What the reports ask of the entity model: schedule queries of bar positions, bending machine
// records, comment parts, assembly reinforcement and its numbers, and drawings beside the working
// one. The drawing: formwork F1 of quantity 3, B500B, 0.01 m per unit.
#include "entitystore/BaseManager.h"
#include "entitystore/BlokReference.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PodaciIspisaTablice.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/VirtualInterface.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "classlib/CStringArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "host/AcDbBlockReference.h"
#include "host/AcDbLine.h"
#include "host/DbSymbolTable.h"
#include "host/DxfDrawingReader.h"
#include "testkit/DokumentFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/PromenljivaPozicija.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace IzvestajTests
{
namespace
{
const CToler& tol = CToler::gDefltTol;

// 96 - (sum of the codes) mod 32, counted here on its own.
int Zbir(const std::wstring& s)
{
    int zbir = 0;
    for (wchar_t c : s)
        zbir += c;
    return 96 - zbir % 32;
}

class IzvestajTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        CBaseManager mgr;
        const TOtvoreno<const CDokument> d(mgr, Dokument(mgr));
        ASSERT_TRUE(d);
        m_oplata = d->GetTekucaOplata();
        const TOtvoreno<COplata> o(mgr, m_oplata, true);
        ASSERT_TRUE(o);
        o->SetNaziv(L"F1");
        o->SetKolicina(3);
    }

    static CId Dokument(CBaseManager& mgr)
    {
        CId id;
        EXPECT_TRUE(CDokument::exists(mgr, id));
        return id;
    }

    // A position of the plan with its pieces as the added quantity; its number comes from the
    // formwork.
    CId Dodaj(std::unique_ptr<APozicijaSipke> p, const CString& oblArm, int komada,
              std::unique_ptr<S4Entity> entitet = nullptr)
    {
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(oblArm);
        p->SetDeltaKomada(komada);
        CPlanKreiranja plan;
        const int i = plan.DodajPoziciju(m_oplata, std::move(p));
        if (entitet) plan.DodajEntitet(i, 1, std::move(entitet));
        CBaseManager mgr;
        const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
        EXPECT_TRUE(r);
        return r.pozicije.empty() ? CId() : r.pozicije[0];
    }

    // A bar of the points (drawing units) in the plane z = 0.
    CId Konstantna(std::initializer_list<CTacka> tacke, const CString& oblArm, int komada)
    {
        auto p = std::make_unique<CPozicijaSipke>();
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli(tacke), tol);
        g.SetNormala(CVektor::zVektor, tol);
        p->SetGeometrijuSipke(g);
        return Dodaj(std::move(p), oblArm, komada);
    }

    // Straight Ø10 bars 25 apart across an area from x 0 to 100 whose height runs from visina0
    // to visina100: five bars, with a series of them in the schedule (two-sided when asked).
    CId Promenljiva(double visina0, double visina100, int obostrano)
    {
        CLinijaSerije linija;
        auto p = PromenljivaPozicija(visina0, visina100, 25, &linija);
        auto serija = std::make_unique<CPromSerijaUosnovi>();
        serija->SetLinijaSerije(linija);
        serija->SetOriginalna(1);
        serija->SetObostrano(obostrano);
        return Dodaj(std::move(p), L"10", 0, std::move(serija));
    }

    template <class F> void Pozicija(const CId& id, F f)
    {
        CBaseManager mgr;
        const TOtvoreno<APozicijaSipke> p(mgr, id, true);
        ASSERT_TRUE(p);
        f(*p);
    }

    // Assembly reinforcement along a line: pieces, length in drawing units, two-sided and
    // schedule flags, its number.
    CId Montazna(int komada, double duzina, int obostrano, int specifikacija = 1, int broj = 0)
    {
        auto m = std::make_unique<CMontaznaArmatura>();
        m->SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor::zVektor);
        m->SetLEN(100, 100, komada);
        m->SetDuzinaSipke(duzina);
        m->SetCelikOblArm(L"B500B", L"8");
        m->SetObostrano(obostrano);
        m->SetSpecifikacija(specifikacija);
        m->SetRedniBroj(broj);
        CPlanKreiranja plan;
        plan.DodajEntitet(m_oplata, 0, std::move(m));
        CBaseManager mgr;
        const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
        EXPECT_TRUE(r);
        return r.entiteti.empty() ? CId() : r.entiteti[0];
    }

    int BrojMontazne(const CId& id)
    {
        CBaseManager mgr;
        const TOtvoreno<const CMontaznaArmatura> m(mgr, id);
        return m ? m->GetRedniBroj() : -1;
    }

    CString Bvbs(const CId& id, const CString& oplata = L"F1")
    {
        CBaseManager mgr;
        const TOtvoreno<const APozicijaSipke> p(mgr, id);
        EXPECT_TRUE(p);
        OCArray<CGeometrijaSipke> geometrije;
        if (auto* var = dynamic_cast<const CVarPozicijaSipke*>(p.get()))
        {
            int ok = 1;
            var->GetIzracunateGeometrijeSipkiZaBVBS(geometrije, tol, &ok);
            EXPECT_EQ(1, ok);
        }
        else
            geometrije.Add(p->GetGeometrijuSipke());
        CString zapis;
        p->DajIzlazZaBVBS(geometrije, 3, oplata, zapis, tol);
        return zapis;
    }

    CId m_oplata;
};

std::vector<std::wstring> Redovi(const CString& zapis)
{
    std::vector<std::wstring> redovi;
    std::wstring s(zapis);
    for (size_t i = 0; i < s.size();)
    {
        const size_t kraj = s.find(L"\r\n", i);
        EXPECT_NE(std::wstring::npos, kraj) << "every record ends with CR LF";
        if (kraj == std::wstring::npos) break;
        redovi.push_back(s.substr(i, kraj - i));
        i = kraj + 2;
    }
    return redovi;
}

// The record's checksum is the one of its text through "C".
void OcekujZbir(const std::wstring& red)
{
    const size_t c = red.rfind(L"@C");
    ASSERT_NE(std::wstring::npos, c);
    EXPECT_EQ(std::to_wstring(Zbir(red.substr(0, c + 2))) + L"@", red.substr(c + 2)) << red;
}

TEST_F(IzvestajTest, AStraightBarAndItsLengthCorrection)
{
    const CId id = Konstantna({CTacka(0, 0, 0), CTacka(600, 0, 0)}, L"12", 4);
    CBaseManager mgr;
    {
        const TOtvoreno<const APozicijaSipke> p(mgr, id);
        ASSERT_TRUE(p);
        EXPECT_EQ(1, CVirtualInterface::Konstantna(p.get()));
        const SZakonPromene l = CVirtualInterface::DuzinaGeometrijeZaSpecifikaciju(p.get(), 0);
        EXPECT_EQ(SZakonPromene::etKonstanta, l.m_nTip);
        EXPECT_NEAR(6.00, l.Konstanta(), 1e-9);
        EXPECT_NEAR(24.00, CVirtualInterface::UkupnaDuzinaPozicijeZaSpecifikaciju(p.get(), 0), 1e-9);
        EXPECT_NEAR(24.00, CVirtualInterface::UkupnaDuzinaPozicijeZaSpecifikaciju(p.get(), 1), 1e-9)
            << "no correction while the multipliers are not used";
        const SBrojKomada n = CVirtualInterface::SBrojKomadaZaSpecifikaciju(p.get());
        EXPECT_EQ(0, n.m_iOblik);
        EXPECT_EQ(4, n.Ukupno());
        EXPECT_TRUE(CVirtualInterface::GetGeometrijuSipke(p.get()).GetPoliLinija3d().DaLiJeLinija(tol));
    }
    {
        const TOtvoreno<APozicijaSipke> p(mgr, id, true);
        CMnoziociPopravkeDuzineSipke m;
        m.PostaviKoristeSeMnozioci(1);
        m.PostaviMnozilacUzPrecnikSipke(1);
        m.PostaviMnozilacUzPoluprecnikKrivineKuke(1);
        p->PostaviMnoziocePopravkeDuzineSipke(m);
    }
    const TOtvoreno<const APozicijaSipke> p(mgr, id);
    // Kd d + Kr D / 2 = 0.012 + 0.048 / 2.
    EXPECT_NEAR(6.036, CVirtualInterface::DuzinaGeometrijeZaSpecifikaciju(p.get(), 1).Konstanta(), 1e-9);
    EXPECT_NEAR(24.00, CVirtualInterface::UkupnaDuzinaPozicijeZaSpecifikaciju(p.get(), 0), 1e-9);
    EXPECT_NEAR(24.144, CVirtualInterface::UkupnaDuzinaPozicijeZaSpecifikaciju(p.get(), 1), 1e-9);
}

TEST_F(IzvestajTest, AVariableSeriesOneSidedAndTwoSided)
{
    struct SSlucaj
    {
        int obostrano;
        int oblik, broj, faktor;
        const wchar_t* tekst;
        double ukupno;
    };
    for (const SSlucaj& s : {SSlucaj{0, 0, 5, 1, L"5", 12.50}, SSlucaj{1, 1, 5, 2, L"2 x 5", 25.00}})
    {
        SCOPED_TRACE(s.obostrano);
        const CId id = Promenljiva(200, 300, s.obostrano);
        CBaseManager mgr;
        const TOtvoreno<const APozicijaSipke> p(mgr, id);
        ASSERT_TRUE(p);
        EXPECT_EQ(0, CVirtualInterface::Konstantna(p.get()));
        const SZakonPromene l = CVirtualInterface::DuzinaGeometrijeZaSpecifikaciju(p.get(), 0);
        EXPECT_EQ(SZakonPromene::etOdDo, l.m_nTip);
        EXPECT_NEAR(2.00, l.m_dVrednosti[0][0], 1e-9);
        EXPECT_NEAR(3.00, l.m_dVrednosti[0][1], 1e-9);
        const SBrojKomada n = CVirtualInterface::SBrojKomadaZaSpecifikaciju(p.get());
        EXPECT_EQ(s.oblik, n.m_iOblik);
        EXPECT_EQ(s.broj, n.m_iBroj);
        EXPECT_EQ(s.faktor, n.m_iFaktor);
        EXPECT_EQ(CString(s.tekst), n.Formatiraj());
        EXPECT_EQ(s.broj * s.faktor, CVirtualInterface::BrojKomadaZaSpecifikaciju(p.get()));
        EXPECT_NEAR(s.ukupno, CVirtualInterface::UkupnaDuzinaPozicijeZaSpecifikaciju(p.get(), 0), 1e-9);
        // The first computed bar: straight, one of the five.
        const CGeometrijaSipke prva = CVirtualInterface::GetGeometrijuSipke(p.get());
        ASSERT_TRUE(prva.GetPoliLinija3d().DaLiJeLinija(tol));
        const double m = prva.GetPoliLinija3d().Duzina() * 0.01;
        EXPECT_TRUE(std::abs(m - 3.0) < 1e-6 || std::abs(m - 2.0) < 1e-6) << m;
    }
}

// The length correction of a variable series is that of one bar, added to its shortest and
// longest bar and to each of its pieces in the total.
TEST_F(IzvestajTest, AVariableSeriesTakesTheCorrectionOnEveryBar)
{
    const CId id = Promenljiva(200, 300, 0);
    Pozicija(id,
             [](APozicijaSipke& p)
             {
                 CMnoziociPopravkeDuzineSipke m;
                 m.PostaviKoristeSeMnozioci(1);
                 m.PostaviMnozilacUzPrecnikSipke(1);
                 m.PostaviMnozilacUzPoluprecnikKrivineKuke(1);
                 p.PostaviMnoziocePopravkeDuzineSipke(m);
             });
    CBaseManager mgr;
    const TOtvoreno<const APozicijaSipke> p(mgr, id);
    ASSERT_TRUE(p);
    // Kd d + Kr D / 2 = 0.010 + 0.040 / 2 for the bars of 10.
    for (const auto& [k, popravka] : {std::pair{0, 0.0}, {1, 0.03}})
    {
        SCOPED_TRACE(k);
        const SZakonPromene l = CVirtualInterface::DuzinaGeometrijeZaSpecifikaciju(p.get(), k);
        EXPECT_EQ(SZakonPromene::etOdDo, l.m_nTip);
        EXPECT_NEAR(2.00 + popravka, l.m_dVrednosti[0][0], 1e-9);
        EXPECT_NEAR(3.00 + popravka, l.m_dVrednosti[0][1], 1e-9);
        EXPECT_NEAR(12.50 + 5 * popravka, CVirtualInterface::UkupnaDuzinaPozicijeZaSpecifikaciju(p.get(), k),
                    1e-9);
    }
}

// Every series of a variable position counts in its schedule: equal counts add their factors,
// different ones give a plain total; a copy, a series left out of the schedule and an erased
// one count nothing.
TEST_F(IzvestajTest, EverySeriesOfAVariablePositionAddsToItsCount)
{
    enum EDruga
    {
        Originalna,
        Kopija,
        BezSpecifikacije,
        Obrisana
    };
    struct SSlucaj
    {
        int obostranoPrve, obostranoDruge, serijaDruge;
        EDruga druga;
        int oblik, broj, faktor;
        const wchar_t* tekst;
    } const slucajevi[] = {
        {0, 0, 1, Originalna, 0, 5, 2, L"10"},          {1, 1, 1, Originalna, 1, 5, 4, L"4 x 5"},
        {1, 0, 1, Originalna, 1, 5, 3, L"3 x 5"},       {0, 0, 2, Originalna, 0, 15, 1, L"15"},
        {1, 1, 2, Originalna, 0, 30, 1, L"30"},         {0, 1, 1, Kopija, 0, 5, 1, L"5"},
        {1, 0, 1, BezSpecifikacije, 1, 5, 2, L"2 x 5"}, {0, 0, 1, Obrisana, 0, 5, 1, L"5"},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.obostranoPrve << s.obostranoDruge << s.serijaDruge << s.druga);
        CLinijaSerije linija;
        PromenljivaPozicija(200, 300, 25, &linija);
        const CId id = Promenljiva(200, 300, s.obostranoPrve);
        auto druga = std::make_unique<CPromSerijaUosnovi>();
        druga->SetLinijaSerije(linija);
        druga->SetOriginalna(s.druga != Kopija);
        druga->SetObostrano(s.obostranoDruge);
        druga->SetBrojSerija(s.serijaDruge);
        druga->SetSpecifikacija(s.druga != BezSpecifikacije);
        CId idDruge;
        {
            CPlanKreiranja plan;
            plan.DodajEntitet(id, 1, std::move(druga));
            CBaseManager mgr;
            const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
            ASSERT_TRUE(r);
            ASSERT_EQ(1u, r.entiteti.size());
            idDruge = r.entiteti[0];
        }
        if (s.druga == Obrisana)
        {
            CPlanKreiranja plan;
            plan.Obrisi(idDruge);
            CBaseManager mgr;
            ASSERT_TRUE(plan.Primeni(mgr));
        }
        CBaseManager mgr;
        const TOtvoreno<const APozicijaSipke> p(mgr, id);
        ASSERT_TRUE(p);
        const SBrojKomada n = CVirtualInterface::SBrojKomadaZaSpecifikaciju(p.get());
        EXPECT_EQ(s.oblik, n.m_iOblik);
        EXPECT_EQ(s.broj, n.m_iBroj);
        EXPECT_EQ(s.faktor, n.m_iFaktor);
        EXPECT_EQ(CString(s.tekst), n.Formatiraj());
    }
}

TEST_F(IzvestajTest, ThreadsAndCouplersCountEveryPiece)
{
    struct SSlucaj
    {
        int kraj1, kraj2, komada;
        int navoja, spojnica;
        bool imaNavoj;
    } slucajevi[] = {
        {etkNavoj, etkSpojnica, 2, 4, 2, true},    {etkSlobodan, etkKuka, 2, 0, 0, false},
        {etkNavoj, etkSlobodan, 1, 1, 0, true},    {etkSpojnica, etkSpojnica, 3, 6, 6, true},
        {etkKukaObrnuta, etkNavoj, 0, 0, 0, true},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.kraj1 << " " << s.kraj2 << " x" << s.komada);
        const CId id = Konstantna({CTacka(0, 0, 0), CTacka(300, 0, 0)}, L"16", s.komada);
        Pozicija(id,
                 [&s](APozicijaSipke& p)
                 {
                     p.SetTipKuke(1, s.kraj1);
                     p.SetTipKuke(2, s.kraj2);
                 });
        CBaseManager mgr;
        const TOtvoreno<const APozicijaSipke> p(mgr, id);
        int navoja = -1, spojnica = -1, manja = -1, veca = -1;
        CVirtualInterface::DajBrojNavojaSpojnica(p.get(), navoja, spojnica, manja, veca);
        EXPECT_EQ(s.navoja, navoja);
        EXPECT_EQ(s.spojnica, spojnica);
        EXPECT_EQ(0, manja);
        EXPECT_EQ(0, veca);
        EXPECT_EQ(s.imaNavoj && s.komada > 0, CVirtualInterface::ImaNavoj(p.get()));
    }
    int navoja = -1, spojnica = -1, manja = -1, veca = -1;
    CVirtualInterface::DajBrojNavojaSpojnica(nullptr, navoja, spojnica, manja, veca);
    EXPECT_EQ(0, navoja + spojnica + manja + veca);
    EXPECT_FALSE(CVirtualInterface::ImaNavoj(nullptr));
    EXPECT_EQ(0, CVirtualInterface::UkupnaDuzinaPozicijeZaSpecifikaciju(nullptr, 1));
}

TEST(IzvestajKomentarTest, TheCommentSplitsAtItsFirstBar)
{
    const struct
    {
        const wchar_t *komentar, *crtez, *red;
    } slucajevi[] = {
        {L"a|b", L"a", L"b"},          {L"a", L"a", L"a"}, {L"|b", L"", L"b"}, {L"", L"", L""},
        {L"a | b |c", L"a ", L"b |c"}, {L"a|", L"a", L""},
    };
    for (const auto& s : slucajevi)
    {
        CString crtez = L"x", red = L"x";
        APozicijaSipke::RazdvojiKomentarPozicijeNaNapomeneCetezaINapomeneReda(s.komentar, crtez, red);
        EXPECT_EQ(CString(s.crtez), crtez) << s.komentar;
        EXPECT_EQ(CString(s.red), red) << s.komentar;
    }
}

TEST(IzvestajBvbsTest, TheChecksumOfTheGuidelineAndItsRenewal)
{
    EXPECT_EQ(78, APozicijaSipke::KontrolniZbirBVBS(L"abcde@C"));
    // After the marks are filled the writer renews it; the line end stays.
    CString zapis = L"BF2D@Hjproject@C11@\r\n";
    ASSERT_TRUE(APozicijaSipke::ObnoviKontrolniZbirBVBS(zapis));
    EXPECT_EQ(CString((L"BF2D@Hjproject@C" + std::to_wstring(Zbir(L"BF2D@Hjproject@C")) + L"@\r\n").c_str()),
              zapis);
    for (const wchar_t* bez : {L"", L"BF2D@H@", L"@C1@", L"BF2D@xC12@", L"BF2D@C1x@"})
    {
        CString s = bez;
        EXPECT_FALSE(APozicijaSipke::ObnoviKontrolniZbirBVBS(s)) << bez;
        EXPECT_EQ(CString(bez), s);
    }
}

TEST_F(IzvestajTest, ABentBarGivesOneRecordOfItsLegs)
{
    const CId id = Konstantna({CTacka(0, 0, 0), CTacka(40, 0, 0), CTacka(40, 60, 0)}, L"12", 10);
    const std::vector<std::wstring> redovi = Redovi(Bvbs(id));
    ASSERT_EQ(1u, redovi.size());
    const std::wstring& r = redovi[0];
    // Legs to the corner, the mandrel's bend (48 / 2 + 12 / 2 = 30 mm at the axis) taken off the
    // length: 1000 - 2 x 30 + 30 x pi / 2 = 987 mm, 0.888 kg/m x 0.987 m = 0.876 kg.
    EXPECT_EQ(L"BF2D@Hj!#$ZZ01ZZ$#!@r!#$ZZ02ZZ$#!@i@pF1-1@l987@n30@e0.876@d12@gB500B@s48@"
              L"v!#$ZZ03ZZ$#!@a!#$ZZ04ZZ$#!@Gl400@w90@l600@w0@C",
              r.substr(0, r.rfind(L"@C") + 2));
    OcekujZbir(r);

    // Turning the other way, a name with field ends and line ends, a straight bar.
    const CId desno = Konstantna({CTacka(0, 0, 0), CTacka(40, 0, 0), CTacka(40, -60, 0)}, L"12", 1);
    const std::vector<std::wstring> d = Redovi(Bvbs(desno, L"F@1\r\n"));
    ASSERT_EQ(1u, d.size());
    EXPECT_NE(std::wstring::npos, d[0].find(L"@pF1-2@l987@n3@")) << d[0];
    EXPECT_NE(std::wstring::npos, d[0].find(L"@Gl400@w-90@l600@w0@C")) << d[0];
    OcekujZbir(d[0]);
    const CId prava = Konstantna({CTacka(0, 0, 0), CTacka(600, 0, 0)}, L"12", 4);
    const std::vector<std::wstring> p = Redovi(Bvbs(prava));
    ASSERT_EQ(1u, p.size());
    EXPECT_NE(std::wstring::npos, p[0].find(L"@l6000@n12@e5.328@d12@gB500B@s48@")) << p[0];
    EXPECT_NE(std::wstring::npos, p[0].find(L"@Gl6000@w0@C")) << p[0];
    // A bar type the standard lacks takes the standard's first item (6 mm) and still writes.
    const CId nepoznat = Konstantna({CTacka(0, 0, 0), CTacka(100, 0, 0)}, L"99", 1);
    const std::vector<std::wstring> n = Redovi(Bvbs(nepoznat));
    ASSERT_EQ(1u, n.size());
    EXPECT_NE(std::wstring::npos, n[0].find(L"@l1000@n3@e0.222@d6@gB500B@s24@")) << n[0];
    CBaseManager mgr;
    const TOtvoreno<const APozicijaSipke> poz(mgr, nepoznat);
    EXPECT_NEAR(1.0, CVirtualInterface::UkupnaDuzinaPozicijeZaSpecifikaciju(poz.get(), 1), 1e-9);
}

// Every text of a record reaches the file's code page: letters transliterated, no field end,
// line end, control character or non-character, whatever the formwork is named.
TEST_F(IzvestajTest, AFormworkNameReachesTheRecordInTheFilesCodePage)
{
    const CId id = Konstantna({CTacka(0, 0, 0), CTacka(100, 0, 0)}, L"12", 1);
    const struct
    {
        const wchar_t* ime;
        const wchar_t* polje;
    } slucajevi[] = {
        {L"Plo\u010Da", L"pPloca-1@"},
        {L"\u0140x", L"p?x-1@"},
        {L"A\rB\nC", L"pABC-1@"},
        {L"\uFFFEF\uFFFF", L"pF-1@"},
        {L"\U0010FFFF\u0085\u007F\tZ", L"pZ-1@"},
        {L"\u0110ak \u00E9t\u00E9", L"pDjak ete-1@"},
        {L"\u4E2D", L"p?-1@"},
    };
    const std::wstring obican = Redovi(Bvbs(id))[0];
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(os::WideToUtf8(c.ime));
        const std::vector<std::wstring> r = Redovi(Bvbs(id, c.ime));
        ASSERT_EQ(1u, r.size());
        EXPECT_NE(std::wstring::npos, r[0].find(std::wstring(L"@") + c.polje)) << os::WideToUtf8(r[0]);
        EXPECT_EQ(std::count(obican.begin(), obican.end(), L'@'), std::count(r[0].begin(), r[0].end(), L'@'));
        for (const wchar_t z : r[0])
            EXPECT_TRUE((uint32_t)z >= 0x20 && (uint32_t)z <= 0xFF &&
                        !((uint32_t)z >= 0x7F && (uint32_t)z <= 0x9F))
                << (uint32_t)z;
        OcekujZbir(r[0]);
    }
}

TEST_F(IzvestajTest, VariableBarsGiveARecordPerShapeEqualOnesTogether)
{
    // Bars from 3.00 down to 2.00 m, two-sided: each of the five, 2 pieces times 3.
    const std::vector<std::wstring> razlicite = Redovi(Bvbs(Promenljiva(200, 300, 1)));
    ASSERT_EQ(5u, razlicite.size());
    for (const std::wstring& r : razlicite)
    {
        EXPECT_NE(std::wstring::npos, r.find(L"@n6@")) << r;
        OcekujZbir(r);
    }
    // Each length its own mark after the position's, in the order of the bars.
    EXPECT_NE(std::wstring::npos, razlicite[0].find(L"@pF1-1-1@l3000@")) << razlicite[0];
    EXPECT_NE(std::wstring::npos, razlicite[1].find(L"@pF1-1-2@l2750@")) << razlicite[1];
    EXPECT_NE(std::wstring::npos, razlicite[4].find(L"@pF1-1-5@l2000@")) << razlicite[4];
    // All five of 2.50 m: one record of 10 pieces times 3, marked as the position.
    const std::vector<std::wstring> jednake = Redovi(Bvbs(Promenljiva(250, 250, 1)));
    ASSERT_EQ(1u, jednake.size());
    EXPECT_NE(std::wstring::npos, jednake[0].find(L"@pF1-2@l2500@n30@")) << jednake[0];
}

TEST_F(IzvestajTest, ASpiralOrANonPlanarBarHasNoRecord)
{
    const CId prostorna =
        Konstantna({CTacka(0, 0, 0), CTacka(40, 0, 0), CTacka(40, 60, 0), CTacka(40, 60, 50)}, L"12", 1);
    EXPECT_TRUE(Bvbs(prostorna).IsEmpty());
    auto spirala = std::make_unique<CPozicijaSipke>();
    CGeometrijaSipke g;
    ASSERT_EQ(1, g.SetSpirala(CTacka(0, 0, 0), CTacka(0, 0, 100), 20, 10, CVektor(1, 0, 0)));
    spirala->SetGeometrijuSipke(g);
    const CId id = Dodaj(std::move(spirala), L"12", 1);
    EXPECT_TRUE(Bvbs(id).IsEmpty());
    const CId bezKomada = Konstantna({CTacka(0, 0, 0), CTacka(600, 0, 0)}, L"12", 0);
    EXPECT_TRUE(Bvbs(bezKomada).IsEmpty());
}

TEST_F(IzvestajTest, AssemblyReinforcementInTheScheduleForReports)
{
    Montazna(1, 200, 1);
    Montazna(3, 150, 0, 0);
    Montazna(3, 150, 0);
    CBaseManager mgr;
    const TOtvoreno<const COplata> o(mgr, m_oplata);
    ASSERT_TRUE(o);
    CStringArray celici, precnici;
    CArray<double, double> duzine;
    celici.Add(L"stale");
    o->GetPodatkeMontazneArmZaIzvestaj(mgr, celici, precnici, duzine);
    ASSERT_EQ(2, duzine.GetSize()) << "the one out of the schedule is left out";
    ASSERT_EQ(2, celici.GetSize());
    ASSERT_EQ(2, precnici.GetSize());
    EXPECT_EQ(CString(L"B500B"), celici[0]);
    EXPECT_EQ(CString(L"8"), precnici[1]);
    EXPECT_NEAR(400, duzine[0], 1e-9) << "a 2 m bar, two-sided";
    EXPECT_NEAR(450, duzine[1], 1e-9);
}

TEST_F(IzvestajTest, AssemblyNumbersFollowTheBarPositionsAndClashesAreListed)
{
    for (int i = 0; i < 3; ++i)
        Konstantna({CTacka(0, 0, 0), CTacka(100, 0, 0)}, L"12", 1);
    const CId a = Montazna(1, 100, 0);
    const CId b = Montazna(1, 100, 0, 1, 5);
    const CId c = Montazna(1, 100, 0);
    const CId d = Montazna(1, 100, 0);
    CBaseManager mgr;
    const TOtvoreno<const CDokument> dokument(mgr, Dokument(mgr));
    ASSERT_TRUE(dokument);
    CString poruka = L"stale";
    EXPECT_EQ(0, dokument->ProveraPreklapanjaRedBrojevSipakaMontArm(mgr, poruka));
    EXPECT_TRUE(poruka.IsEmpty());

    // A reader elsewhere keeps one of them from being written: nothing changes.
    {
        CBaseManager drugi;
        const TOtvoreno<const CMontaznaArmatura> zauzeta(drugi, c);
        ASSERT_TRUE(zauzeta);
        EXPECT_EQ(0, dokument->DopunjavanjeRedBrojevaMontArm(mgr));
        EXPECT_EQ(0, BrojMontazne(a));
    }
    EXPECT_EQ(1, dokument->DopunjavanjeRedBrojevaMontArm(mgr));
    EXPECT_EQ(4, BrojMontazne(a));
    EXPECT_EQ(5, BrojMontazne(b));
    EXPECT_EQ(6, BrojMontazne(c)) << "5 is taken";
    EXPECT_EQ(7, BrojMontazne(d));
    EXPECT_EQ(1, dokument->DopunjavanjeRedBrojevaMontArm(mgr)) << "nothing left to number";
    EXPECT_EQ(7, BrojMontazne(d));

    {
        const TOtvoreno<CMontaznaArmatura> m(mgr, b, true);
        ASSERT_TRUE(m);
        EXPECT_TRUE(m->SetRedniBroj(2));
        EXPECT_FALSE(m->SetRedniBroj(-1));
        EXPECT_FALSE(m->SetRedniBroj(10000));
    }
    EXPECT_EQ(1, dokument->ProveraPreklapanjaRedBrojevSipakaMontArm(mgr, poruka));
    EXPECT_EQ(CString(L"Oplata F1: redni broj 2\n"), poruka);
}

TEST_F(IzvestajTest, FlagsAndProvidersStartUnset)
{
    EXPECT_EQ(0, COplata::gm_bUTokuIzvestajKolicine1);
    EXPECT_EQ(nullptr, CPodaciIspisaTabliceBamTeca::fnVratiTablicuBamTeca);
    CStavkaSpiskaSipakaBamTeca stavka;
    EXPECT_EQ(CStavkaSpiskaSipakaBamTeca::eoPravaSipka, stavka.m_nOblik);
}

// A drawing read from DXF beside the working one answers with its own document and formworks
// while it is the default; the switches nest.
TEST_F(IzvestajTest, ASideDrawingIsTheDefaultForItsSwitch)
{
    Konstantna({CTacka(0, 0, 0), CTacka(600, 0, 0)}, L"12", 4);
    std::string tekst = Tekst(m_db);
    const size_t f1 = tekst.find("\nF1\n");
    ASSERT_NE(std::string::npos, f1);
    tekst.replace(f1, 4, "\nF2\n");
    auto strana = std::make_unique<AcDbDatabase>(false);
    std::wstring zasto;
    ASSERT_EQ(Acad::eOk, DxfDrawingReader(*strana).read(tekst, &zasto)) << zasto;

    auto imeOplate = [](CBaseManager& mgr) -> CString
    {
        const TOtvoreno<const CDokument> d(mgr, Dokument(mgr));
        if (!d) return L"-";
        const TOtvoreno<const COplata> o(mgr, d->GetTekucaOplata());
        if (!o) return L"-";
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
        CString ime;
        ime.Format(L"%s:%d", (const wchar_t*)o->GetNaziv(), pozicije ? pozicije->BrojElemenata() : -1);
        return ime;
    };
    {
        CDefaultBaseAutoSwitch spolja(strana.get());
        {
            CBaseManager mgr;
            EXPECT_EQ(strana.get(), mgr.database());
            EXPECT_EQ(CString(L"F2:1"), imeOplate(mgr));
        }
        {
            CDefaultBaseAutoSwitch unutra(&m_db);
            CBaseManager mgr;
            EXPECT_EQ(CString(L"F1:1"), imeOplate(mgr));
        }
        CBaseManager mgr;
        EXPECT_EQ(strana.get(), mgr.database()) << "the outer switch is back";
    }
    CBaseManager mgr;
    EXPECT_EQ(&m_db, mgr.database());
    strana.reset();
    EXPECT_EQ(CString(L"F1:1"), imeOplate(mgr));
}
// A block holding a bar of a position and a line, referenced in model space moved by (100, 0)
// and turned a quarter: the report sees the bar only once the reference is exploded.
TEST_F(IzvestajTest, BlockReferencesWithProductEntitiesAreExploded)
{
    const CId pozicija = Konstantna({CTacka(0, 0, 0), CTacka(50, 0, 0)}, L"12", 0);
    EXPECT_FALSE(HasS4BlockRefs(nullptr));
    AcDbObjectId blok, sipka;
    {
        AcDbBlockTable* tabela = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getBlockTable(tabela, AcDb::kForWrite));
        auto* b = new AcDbBlockTableRecord;
        b->setName(L"B");
        ASSERT_EQ(Acad::eOk, tabela->add(blok, b));
        tabela->close();
        auto* s = new CSipka;
        s->SetKolicina(2);
        ASSERT_EQ(Acad::eOk, b->appendAcDbEntity(sipka, s));
        s->close();
        auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0));
        ASSERT_EQ(Acad::eOk, b->appendAcDbEntity(l));
        l->close();
        b->close();
        CBaseManager mgr;
        const TOtvoreno<APozicijaSipke> p(mgr, pozicija, true);
        ASSERT_TRUE(p);
        ASSERT_TRUE(std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajId(CId(sipka), mgr));
    }
    // A block of host entities only does not count.
    AcDbBlockTableRecord* model = nullptr;
    {
        AcDbBlockTable* tabela = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getBlockTable(tabela, AcDb::kForRead));
        ASSERT_EQ(Acad::eOk, tabela->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
        tabela->close();
    }
    auto* r = new AcDbBlockReference(AcGePoint3d(100, 0, 0), blok);
    ASSERT_EQ(Acad::eOk, r->setRotation(std::numbers::pi / 2));
    ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(r));
    r->close();
    model->close();
    EXPECT_TRUE(HasS4BlockRefs(nullptr));

    // The reference is written as INSERT and finds its block again by name.
    const std::string tekst = Tekst(m_db);
    EXPECT_NE(std::string::npos, tekst.find("\nINSERT\n")) << "INSERT";
    {
        AcDbDatabase procitan(false);
        std::wstring zasto;
        ASSERT_EQ(Acad::eOk, DxfDrawingReader(procitan).read(tekst, &zasto)) << zasto;
        EXPECT_TRUE(HasS4BlockRefs(&procitan));
        EXPECT_EQ(tekst, Tekst(procitan));
    }

    EXPECT_EQ(1, ExplodeS4BlockRefs(nullptr));
    EXPECT_FALSE(HasS4BlockRefs(nullptr));
    EXPECT_EQ(0, ExplodeS4BlockRefs(nullptr));
    CBaseManager mgr;
    const TOtvoreno<const APozicijaSipke> p(mgr, pozicija);
    ASSERT_TRUE(p);
    EXPECT_EQ(2, CVirtualInterface::BrojKomadaZaSpecifikaciju(p.get())) << "the bar counts once";
    std::unique_ptr<AEntityIdArray> lista(p->EntityArrayR(0));
    ASSERT_EQ(1, lista->BrojElemenata());
    const TOtvoreno<const CSipka> kopija(mgr, lista->DajId(0));
    ASSERT_TRUE(kopija);
    EXPECT_NE(sipka, kopija->objectId());
    EXPECT_EQ(pozicija, kopija->GetParent());
    CTacka pocetak(0, 0, 0), kraj(50, 0, 0);
    pocetak.Transformisi(kopija->GetTransform());
    kraj.Transformisi(kopija->GetTransform());
    EXPECT_TRUE(pocetak.IsEqual(CTacka(100, 0, 0), tol));
    EXPECT_TRUE(kraj.IsEqual(CTacka(100, 50, 0), tol)) << "turned a quarter";
    // In model space: the bar and the line, no reference.
    int sipki = 0, linija = 0, referenci = 0;
    {
        AcDbBlockTable* tabela = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getBlockTable(tabela, AcDb::kForRead));
        ASSERT_EQ(Acad::eOk, tabela->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead));
        tabela->close();
        AcDbBlockTableRecordIterator* it = nullptr;
        ASSERT_EQ(Acad::eOk, model->newIterator(it));
        for (it->start(); !it->done(); it->step())
        {
            AcDbObjectId id;
            it->getEntityId(id);
            sipki += dynamic_cast<const CSipka*>(id.object()) ? 1 : 0;
            referenci += dynamic_cast<const AcDbBlockReference*>(id.object()) ? 1 : 0;
            if (auto* l = dynamic_cast<const AcDbLine*>(id.object()))
            {
                ++linija;
                EXPECT_TRUE(l->endPoint().isEqualTo(AcGePoint3d(90, 0, 0))) << "turned and moved";
            }
        }
        delete it;
        model->close();
    }
    EXPECT_EQ(1, sipki);
    EXPECT_EQ(1, linija);
    EXPECT_EQ(0, referenci);
}
// A drawn arc of the bar is a bend after the leg: the leg to the corner (400 + 500 mm), the arc's
// radius, its turn to the left positive, to the right negative, and the rest of the corner as the
// last leg; the length is the bar's, 400 + 785 mm.
TEST_F(IzvestajTest, AnArcOfTheBarIsABendWithItsRadiusAfterTheLeg)
{
    const double s = std::sqrt(0.5);
    for (const auto& [y, noge] :
         {std::pair{50.0, L"@Gl900@r500@w90@l500@w0@C"}, std::pair{-50.0, L"@Gl900@r500@w-90@l500@w0@C"}})
    {
        SCOPED_TRACE(y);
        CPoliLinija3d poli;
        int greska = 0;
        poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(40, 0, 0)), TPL_KRAJ, 0, tol);
        const double sredina = y > 0 ? y - 50 * s : y + 50 * s;
        poli.DodajSegment(CLuk(CTacka(40, 0, 0), CTacka(40 + 50 * s, sredina, 0), CTacka(90, y, 0), greska),
                          TPL_KRAJ, 0, tol);
        ASSERT_EQ(0, greska);
        auto p = std::make_unique<CPozicijaSipke>();
        CGeometrijaSipke g;
        g.SetPoliLinija3d(poli, tol);
        g.SetNormala(CVektor::zVektor, tol);
        p->SetGeometrijuSipke(g);
        const std::vector<std::wstring> redovi = Redovi(Bvbs(Dodaj(std::move(p), L"12", 1)));
        ASSERT_EQ(1u, redovi.size());
        EXPECT_NE(std::wstring::npos, redovi[0].find(L"@l1185@n3@")) << redovi[0];
        EXPECT_NE(std::wstring::npos, redovi[0].find(noge)) << redovi[0];
        OcekujZbir(redovi[0]);
    }
}

// A hook is a bend of its own angle after the leg, with the hook's radius when it is not the
// mandrel's, never a sharp corner short of a half turn.
TEST_F(IzvestajTest, AHookIsABendOfItsAngle)
{
    const CId id = Konstantna({CTacka(0, 0, 0), CTacka(100, 0, 0)}, L"12", 1);
    Pozicija(id,
             [](APozicijaSipke& p)
             {
                 p.SetStrCelik(L"GA240/360");
                 p.SetTipKuke(2, etkKuka);
             });
    const std::vector<std::wstring> redovi = Redovi(Bvbs(id));
    ASSERT_EQ(1u, redovi.size());
    // The half turn of the smooth grade's hook, radius 48 / 2 + 12 / 2 = 30 mm: the legs reach
    // past the arc by its radius, 1000 + 43 - 2 x 30 + 30 x pi = 1077 mm.
    EXPECT_NE(std::wstring::npos, redovi[0].find(L"@l1077@n3@e0.956@d12@gGA240/360@s48@")) << redovi[0];
    EXPECT_NE(std::wstring::npos, redovi[0].find(L"@Gl1000@w180@l43@w0@C")) << redovi[0];
    OcekujZbir(redovi[0]);
}

// The turns are signed about the bar's own normal; a bent bar without one takes its plane's.
TEST_F(IzvestajTest, TheTurnsOfTheLegsFollowTheNormalOfTheBar)
{
    struct SSlucaj
    {
        double y;    // the second leg's end: left (+) or right (-) of the first leg
        int normala; // +1 z, -1 -z, 0 none given
        const wchar_t* noge;
    };
    for (const SSlucaj& c :
         {SSlucaj{60, 1, L"@Gl400@w90@l600@w0@C"}, SSlucaj{-60, 1, L"@Gl400@w-90@l600@w0@C"},
          SSlucaj{60, -1, L"@Gl400@w-90@l600@w0@C"}, SSlucaj{-60, -1, L"@Gl400@w90@l600@w0@C"},
          SSlucaj{60, 0, L"@Gl400@w90@l600@w0@C"}, SSlucaj{-60, 0, L"@Gl400@w-90@l600@w0@C"}})
    {
        SCOPED_TRACE(testing::Message() << c.y << " normal " << c.normala);
        auto p = std::make_unique<CPozicijaSipke>();
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(40, 0, 0), CTacka(40, c.y, 0)}), tol);
        if (c.normala != 0) g.SetNormala(CVektor(0, 0, c.normala), tol);
        p->SetGeometrijuSipke(g);
        const std::vector<std::wstring> redovi = Redovi(Bvbs(Dodaj(std::move(p), L"12", 1)));
        ASSERT_EQ(1u, redovi.size());
        EXPECT_NE(std::wstring::npos, redovi[0].find(c.noge)) << redovi[0];
        OcekujZbir(redovi[0]);
    }
}
} // namespace
} // namespace IzvestajTests

#include "ProksiZapis.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "platform/tests/TempFolderTest.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace SerijaTests
{
namespace
{
struct SKlasaSerije
{
    const wchar_t *ime, *dxf;
    std::function<ASerija*()> napravi;
    int tipEntiteta;
    ETipInstance tipInstance;
    EKlasaStilaKotiranja klasaStila;
};

const std::vector<SKlasaSerije>& KlaseSerija()
{
    static const std::vector<SKlasaSerije> klase = {
        {L"CKonstSerijaUosnovi", L"S4KONSTSERIJAOSNOVA", [] { return new CKonstSerijaUosnovi; }, 4,
         tiKonstSerijaUOsnovi, EKlasaStilaKotiranja::SerijaUOsnovi},
        {L"CKonstSerijaUpoduznomPreseku", L"S4KONSTSERIJAPODUZNIPRESEK",
         [] { return new CKonstSerijaUpoduznomPreseku; }, 5, tiKonstSerijaUPoduznomPreseku,
         EKlasaStilaKotiranja::SerijaUPoduznomPreseku},
        {L"CKonstSerijaUpoprecnomPreseku", L"S4KONSTSERIJAPOPRECNIPRESEK",
         [] { return new CKonstSerijaUpoprecnomPreseku; }, 6, tiKonstSerijaUPoprecnomPreseku,
         EKlasaStilaKotiranja::SerijaUPoprecnomPreseku},
        {L"CPromSerijaUosnovi", L"S4PROMSERIJAOSNOVA", [] { return new CPromSerijaUosnovi; }, 7,
         tiPromSerijaUOsnovi, EKlasaStilaKotiranja::SerijaUOsnovi},
        {L"CPromSerijaUpoduznomPreseku", L"S4PROMSERIJAPODUZNIPRESEK",
         [] { return new CPromSerijaUpoduznomPreseku; }, 8, tiPromSerijaUPoduznomPreseku,
         EKlasaStilaKotiranja::SerijaUPoduznomPreseku},
        {L"CPromSerijaUpoprecnomPreseku", L"S4PROMSERIJAPOPRECNIPRESEK",
         [] { return new CPromSerijaUpoprecnomPreseku; }, 9, tiPromSerijaUPoprecnomPreseku,
         EKlasaStilaKotiranja::SerijaUPoprecnomPreseku},
    };
    return klase;
}

TEST(SerijaTest, EachClassHasItsKindsAndDxfNameAndItsBase)
{
    const AcRxClass* kSerija = acrxFindClass(L"ASerija");
    const AcRxClass* kKonstPresek = acrxFindClass(L"AKonstSerijaPresek");
    const AcRxClass* kProm = acrxFindClass(L"APromSerija");
    ASSERT_TRUE(kSerija && kKonstPresek && kProm);
    for (const SKlasaSerije& k : KlaseSerija())
    {
        SCOPED_TRACE(CString(k.ime).GetString());
        std::unique_ptr<ASerija> s(k.napravi());
        EXPECT_EQ(k.tipEntiteta, s->TipEntiteta());
        EXPECT_EQ(k.tipInstance, s->TipInstance());
        EXPECT_EQ(S4Entity::ekInstanca, s->KarakterEntiteta());
        EKlasaStilaKotiranja klasa = EKlasaStilaKotiranja::Mreza;
        EXPECT_TRUE(s->KlasaStilaKotiranja(&klasa));
        EXPECT_EQ(k.klasaStila, klasa);
        const AcRxClass* cls = acrxFindClassByDxfName(k.dxf);
        ASSERT_TRUE(cls);
        EXPECT_EQ(std::wstring(k.ime), cls->name());
        EXPECT_TRUE(cls->isDerivedFrom(kSerija));
        const bool konstPresek = k.tipInstance == tiKonstSerijaUPoduznomPreseku ||
                                 k.tipInstance == tiKonstSerijaUPoprecnomPreseku ||
                                 k.tipInstance == tiPromSerijaUPoprecnomPreseku;
        EXPECT_EQ(konstPresek, cls->isDerivedFrom(kKonstPresek));
        EXPECT_EQ(k.tipEntiteta == 7 || k.tipEntiteta == 8, cls->isDerivedFrom(kProm));
    }
}

TEST(SerijaTest, SettersKeepTheirRanges)
{
    CKonstSerijaUosnovi s;
    s.SetParamPresekRepPoc(0.25);
    s.SetParamPresekRepSred(1.5);
    s.SetParamPresekRepKraj(-0.1);
    EXPECT_EQ(0.25, s.GetParamPresekRepPoc());
    EXPECT_EQ(0.5, s.GetParamPresekRepSred());
    EXPECT_EQ(0.5, s.GetParamPresekRepKraj());
    s.SetObrnutoKanonskoZ(5);
    EXPECT_EQ(1, s.GetObrnutoKanonskoZ());
    s.PostaviTipPokazivaca(1, tpKruzic);
    s.PostaviTipPokazivaca(2, 13);
    s.PostaviTipPokazivaca(3, tpKruzic);
    EXPECT_EQ(tpKruzic, s.DajTipPokazivaca(1));
    EXPECT_EQ(tpBezSimbola, s.DajTipPokazivaca(2));
    EXPECT_EQ(tpBezSimbola, s.DajTipPokazivaca(3));
    s.SetBrojSipki(4);
    s.SetBrojSipki(-1);
    EXPECT_EQ(4, s.GetBrojSipki());
}

// A drawing with one bar position holding one series of every class, every member set.
class SerijaZapisTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        CId oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(3);
        m_pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        int i = 0;
        for (const SKlasaSerije& k : KlaseSerija())
        {
            ASerija* s = k.napravi();
            Popuni(*s, i++);
            auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
            std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(s, mgr);
            mgr.closeobj(poz);
        }
    }

    static void Popuni(ASerija& s, int i)
    {
        CLinijaSerije linija;
        linija.SetBrojKomadaNaSegmentu(0, 7 + i);
        linija.SetParamKL2(0.3);
        s.SetLinijaSerije(linija);
        s.SetStilKotiranja(L"Stil \"" + CString(std::to_wstring(i).c_str()) + L"\"");
        s.SetObostrano(1);
        s.PostaviTipPokazivaca(1, tpKruzic);
        s.PostaviTipPokazivaca(2, tpPoslednjaSpojnica);
        s.SetBrojSipki(10 + i);
        s.SetKomentar(L"serija");
        if (auto* k = dynamic_cast<CKonstSerijaUosnovi*>(&s))
        {
            k->SetParamPresekRepPoc(0.1);
            k->SetParamPresekRepSred(0.2);
            k->SetParamPresekRepKraj(0.3);
            k->SetObrnutoKanonskoZ(1);
        }
        if (auto* p = dynamic_cast<APromSerija*>(&s)) p->SetOriginalna(1);
        if (auto* p = dynamic_cast<CPromSerijaUpoprecnomPreseku*>(&s)) p->SetOriginalna(1);
    }

    std::vector<CId> Serije(CBaseManager& mgr, const CId& pozicija)
    {
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
        std::unique_ptr<AEntityIdArray> lista(p->EntityArrayR(1));
        std::vector<CId> ids;
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            ids.push_back(lista->DajId(i));
        mgr.closeobj(p);
        return ids;
    }

    AcDbDatabase m_db;
    CId m_pozicija;
};

TEST_F(SerijaZapisTest, SavingAndOpeningKeepsEverySeriesWhole)
{
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("a.dxf")));
    AcDbDatabase db(false);
    ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("a.dxf")));
    ASSERT_EQ(Acad::eOk, db.dxfOut(WidePath("b.dxf")));
    EXPECT_EQ(ReadFile(Path("a.dxf")), ReadFile(Path("b.dxf")));

    CBaseManager mgr(&db);
    CDokument* d = CDokument::getR(mgr);
    auto* o = static_cast<COplata*>(mgr.getobjR(d->GetTekucaOplata()));
    mgr.closeobj(d);
    CId pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(0))->DajId(0);
    mgr.closeobj(o);
    std::vector<CId> serije = Serije(mgr, pozicija);
    ASSERT_EQ(KlaseSerija().size(), serije.size());
    int i = 0;
    for (const CId& id : serije)
    {
        SCOPED_TRACE(i);
        auto* s = dynamic_cast<ASerija*>(mgr.getentR(id));
        ASSERT_TRUE(s);
        EXPECT_EQ(KlaseSerija()[i].tipEntiteta, s->TipEntiteta());
        EXPECT_EQ(pozicija, s->GetParent());
        EXPECT_EQ(7 + i, s->GetLinijaSerije().GetSegmenteLS()[0].GetBrojKomada());
        EXPECT_EQ(0.3, s->GetLinijaSerije().GetParamKL2());
        EXPECT_EQ(L"Stil \"" + CString(std::to_wstring(i).c_str()) + L"\"", s->GetStilKotiranja());
        EXPECT_EQ(1, s->GetObostrano());
        EXPECT_EQ(tpKruzic, s->DajTipPokazivaca(1));
        EXPECT_EQ(tpPoslednjaSpojnica, s->DajTipPokazivaca(2));
        EXPECT_EQ(10 + i, s->GetBrojSipki());
        if (auto* k = dynamic_cast<CKonstSerijaUosnovi*>(s))
        {
            EXPECT_EQ(0.1, k->GetParamPresekRepPoc());
            EXPECT_EQ(0.2, k->GetParamPresekRepSred());
            EXPECT_EQ(0.3, k->GetParamPresekRepKraj());
            EXPECT_EQ(1, k->GetObrnutoKanonskoZ());
        }
        if (auto* p = dynamic_cast<APromSerija*>(s))
        {
            EXPECT_EQ(1, p->GetOriginalna());
        }
        if (auto* p = dynamic_cast<CPromSerijaUpoprecnomPreseku*>(s))
        {
            EXPECT_EQ(1, p->GetOriginalna());
        }
        mgr.closeent(s);
        ++i;
    }
    // The schedule counts the bars of all six series.
    auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    EXPECT_EQ(10 + 11 + 12 + 13 + 14 + 15, p->BrojKomadaZaSpecifikaciju());
    mgr.closeobj(p);
}

// A series record holding a value no drawing holds stays a proxy and is saved back unchanged.
TEST_F(SerijaZapisTest, ARecordWithImpossibleValuesStaysAProxy)
{
    ZapisiOstajuProksi(m_dir, Tekst(m_db),
                       {
                           {"parameter above 1", "CKonstSerijaUosnovi\n 70\n1\n 40\n0.10000000000000001\n",
                            "CKonstSerijaUosnovi\n 70\n1\n 40\n1.1000000000000001\n"},
                           {"parameter below 0", "\n 40\n0.29999999999999999\n 90\n1\n  0\nS4KONST",
                            "\n 40\n-0.29999999999999999\n 90\n1\n  0\nS4KONST"},
                           {"reversed flag 2", "\n 40\n0.29999999999999999\n 90\n1\n  0\nS4KONST",
                            "\n 40\n0.29999999999999999\n 90\n2\n  0\nS4KONST"},
                           {"pointer kind 13", "\n 90\n9\n 90\n12\n 90\n10\n100\nCKonstSerijaUosnovi",
                            "\n 90\n9\n 90\n13\n 90\n10\n100\nCKonstSerijaUosnovi"},
                           {"bar count below 0", "\n 90\n12\n 90\n10\n100\nCKonstSerijaUosnovi",
                            "\n 90\n12\n 90\n-1\n100\nCKonstSerijaUosnovi"},
                       });
}
} // namespace

} // namespace SerijaTests

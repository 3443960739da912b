#include "CrtezTest.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/Serija.h"
#include "entitystore/Simbol.h"

#include <gtest/gtest.h>

#include <vector>

namespace DokumentStilKoteTests
{
namespace
{
class DokumentStilKoteTest : public CCrtezTest
{
protected:
    template <class T> CId Sa(T* e, const wchar_t* stil)
    {
        e->SetStilKotiranja(stil);
        return Dodaj(e);
    }

    std::vector<CString> Koristi(int klasa, AcDbDatabase* db = nullptr)
    {
        CBaseManager mgr(db ? db : &m_db);
        CDokument* d = CDokument::getR(mgr);
        OCArray<CString> imena;
        imena.Add(L"ostaje?");
        d->GetStilKoteR().DajSpisakKoriscenihStilova(klasa, imena);
        return std::vector<CString>(imena.GetData(), imena.GetData() + imena.GetSize());
    }
};

TEST_F(DokumentStilKoteTest, UsedStylesAreThoseOfTheEntitiesOfTheClass)
{
    Sa(new CKonstSerijaUosnovi, L"S1");
    Sa(new CPromSerijaUosnovi, L"S2");
    Sa(new CKonstSerijaUosnovi, L"S1");
    Sa(new CKonstSerijaUpoduznomPreseku, L"P");
    Sa(new CKonstSerijaUosnovi, L"");
    auto* kota = new CKota;
    kota->SetKlasaStilaKotiranja(SerijaUOsnovi);
    Sa(kota, L"K");
    Sa(new CKota, L"Sipke");
    Sa(new CSpecifikator, L"Spec");
    Sa(new CSimbolPresekaOdrediste, L"Simbol");
    Sa(new CMontaznaArmatura, L"Mont");
    Sa(new CMreza, L"M1");
    Sa(new CMrezaUPreseku, L"M2");
    Sa(new CMreza, L"M1");
    Sa(new CPoprecniPresek, L"Presek");
    CId obrisana = Sa(new CPromSerijaUosnovi, L"Obrisana");
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.removeent(obrisana));
    }
    using V = std::vector<CString>;
    EXPECT_EQ((V{L"S1", L"S2", L"K"}), Koristi(SerijaUOsnovi));
    EXPECT_EQ((V{L"P"}), Koristi(SerijaUPoduznomPreseku));
    EXPECT_EQ((V{}), Koristi(SerijaUPoprecnomPreseku));
    EXPECT_EQ((V{L"Sipke"}), Koristi(Sipka));
    EXPECT_EQ((V{L"Spec"}), Koristi(Specifikator));
    EXPECT_EQ((V{L"Simbol"}), Koristi(SimbolPreseka));
    EXPECT_EQ((V{L"Mont"}), Koristi(MontArm));
    EXPECT_EQ((V{L"M1", L"M2"}), Koristi(Mreza));
    EXPECT_EQ((V{L"Presek"}), Koristi(PoprecniPresek));
}
// The list is asked after each kind of change of the drawing: it follows every one.
TEST_F(DokumentStilKoteTest, UsedStylesFollowEachChangeOfTheDrawing)
{
    using V = std::vector<CString>;
    const auto restil = [&](const CId& id, const wchar_t* stil)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<ASerija*>(mgr.getentW(id));
        ASSERT_TRUE(s);
        s->SetStilKotiranja(stil);
        mgr.closeent(s);
    };
    EXPECT_EQ((V{}), Koristi(SerijaUOsnovi));
    const CId prva = Sa(new CKonstSerijaUosnovi, L"S1");
    EXPECT_EQ((V{L"S1"}), Koristi(SerijaUOsnovi));
    const CId druga = Sa(new CKonstSerijaUosnovi, L"S2");
    EXPECT_EQ((V{L"S1", L"S2"}), Koristi(SerijaUOsnovi));
    restil(prva, L"S3");
    EXPECT_EQ((V{L"S3", L"S2"}), Koristi(SerijaUOsnovi));
    restil(druga, L"S3");
    EXPECT_EQ((V{L"S3"}), Koristi(SerijaUOsnovi));
    restil(druga, L"S2");
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.removeent(druga));
    }
    EXPECT_EQ((V{L"S3"}), Koristi(SerijaUOsnovi));
    int mark = m_db.beginUndoMark();
    Sa(new CKonstSerijaUosnovi, L"S4");
    restil(prva, L"S5");
    EXPECT_EQ((V{L"S5", L"S4"}), Koristi(SerijaUOsnovi));
    ASSERT_EQ(Acad::eOk, m_db.rollBackToUndoMark(mark));
    EXPECT_EQ((V{L"S3"}), Koristi(SerijaUOsnovi));
    mark = m_db.beginUndoMark();
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.removeent(prva));
    }
    EXPECT_EQ((V{}), Koristi(SerijaUOsnovi));
    ASSERT_EQ(Acad::eOk, m_db.rollBackToUndoMark(mark));
    EXPECT_EQ((V{L"S3"}), Koristi(SerijaUOsnovi));
    AcDbDatabase novi(false);
    SnimiIOtvori(novi);
    EXPECT_EQ((V{L"S3"}), Koristi(SerijaUOsnovi, &novi));
    EXPECT_EQ((V{}), Koristi(Mreza, &novi));
}
// The lists of two style sets, record by record: names, origins and the bytes each list writes.
void OcekujJednake(const CDokumentStilKote& a, const CDokumentStilKote& b)
{
    for (int klasa = 0; klasa < CDokumentStilKote::kBrojKlasa; ++klasa)
    {
        SCOPED_TRACE(klasa);
        const AConfigList* la = a.ConfigListR(klasa);
        const AConfigList* lb = b.ConfigListR(klasa);
        ASSERT_TRUE(la && lb);
        EXPECT_NE(la, lb);
        ASSERT_EQ(la->Count(), lb->Count());
        for (int i = 0; i < la->Count(); ++i)
        {
            EXPECT_EQ(la->Name(i), lb->Name(i));
            EXPECT_EQ(la->Origin(i), lb->Origin(i));
            EXPECT_NE(la->DataR(i), lb->DataR(i));
        }
        EXPECT_EQ(ConfigListDetail::CRCSlike(*la), ConfigListDetail::CRCSlike(*lb));
    }
}

TEST_F(DokumentStilKoteTest, ACopyOfTheStylesIsWrittenBackWithItsChange)
{
    CDokumentStilKote kopija;
    {
        CBaseManager mgr(&m_db);
        kopija = CDokument::getR(mgr)->GetStilKoteR();
    }
    for (int klasa = 0; klasa < CDokumentStilKote::kBrojKlasa; ++klasa)
        ASSERT_TRUE(kopija.ConfigListW(klasa)->Add(-1));
    AConfigList* serije = kopija.ConfigListW(SerijaUOsnovi);
    const int zadnji = serije->Count() - 1;
    ASSERT_TRUE(serije->SetName(zadnji, L"Izmenjen"));
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->GetStilKoteW() = kopija;
        EXPECT_EQ(L"Izmenjen", d->GetStilKoteR().ConfigListR(SerijaUOsnovi)->Name(zadnji));
        OcekujJednake(d->GetStilKoteR(), kopija);
        mgr.closeobj(d);
    }
    // A copy of a copy, its source gone before it is read.
    auto* izvor = new CDokumentStilKote(kopija);
    CDokumentStilKote drugaKopija(*izvor);
    OcekujJednake(drugaKopija, kopija);
    delete izvor;
    OcekujJednake(drugaKopija, kopija);
    EXPECT_EQ(nullptr, drugaKopija.ConfigListR(-1));
    EXPECT_EQ(nullptr, drugaKopija.ConfigListW(CDokumentStilKote::kBrojKlasa));
}
} // namespace

} // namespace DokumentStilKoteTests

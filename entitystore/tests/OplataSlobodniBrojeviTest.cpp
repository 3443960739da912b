// The first free bar-position numbers of a formwork, which it keeps between calls, against a
// count of its position list after every change that can touch them.
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "host/DbDatabase.h"
#include "testkit/TempFolderTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr int kMax = COplata::m_cnMaxPozPoOplati;

enum EKorak
{
    ekDodaj,     // a constant position numbered a joins formwork b
    ekDodajVar,  // a variable position numbered a joins formwork 0
    ekPopuni,    // constant positions numbered a..b join formwork 0
    ekBroj,      // member a of formwork 0 is given number b (refused outside 1..9999)
    ekObrisi,    // member a of formwork 0 is erased
    ekPrebaci,   // member a of formwork 0 moves to the end of formwork b's list
    ekIzvadi,    // member a of formwork 0 is taken out of the list (and erased by the managers)
    ekZameni,    // member a of formwork 0 is taken out and a new one numbered b joins, the list as long
    ekMreza,     // a mesh position numbered a joins formwork 0
    ekKapacitet, // list 0 of formwork 0 takes at most a positions
    ekOznaka,    // an undo mark begins
    ekPonisti,   // everything since the last mark is undone
    ekUcitaj,    // the drawing is saved and read back
};

struct SKorak
{
    EKorak vrsta;
    int a = 0, b = 0;
};

class OplataSlobodniBrojeviTest : public CTempFolderTest
{
protected:
    // A new drawing with two formworks.
    void NoviCrtez()
    {
        m_oznake.clear();
        m_crtez = std::make_unique<AcDbDatabase>();
        ASSERT_TRUE(CDokument::InitDocument(m_crtez.get()));
        CBaseManager mgr(m_crtez.get());
        CDokument* d = CDokument::getW(mgr);
        ASSERT_FALSE(d->DodajOplatu(mgr, new COplata).IsNull());
        mgr.closeobj(d);
    }

    // Formwork k of the document (read anew: a drawing read back has other objects).
    CId Oplata(CBaseManager& mgr, int k)
    {
        CDokument* d = CDokument::getR(mgr);
        const CId id = std::unique_ptr<AObjectIdArray>(d->ObjectArrayR(0))->DajId(k);
        mgr.closeobj(d);
        return id;
    }

    CId Clan(CBaseManager& mgr, int i)
    {
        auto* o = static_cast<COplata*>(mgr.getobjR(Oplata(mgr, 0)));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(0))->DajId(i);
        mgr.closeobj(o);
        return id;
    }

    template <class F> void UListu(CBaseManager& mgr, int k, int lista, F f)
    {
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata(mgr, k)));
        ASSERT_NE(nullptr, o);
        f(*std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(lista)));
        mgr.closeobj(o);
    }

    void Nova(CBaseManager& mgr, APozicijaSipke* p, int broj, int k)
    {
        ASSERT_TRUE(p->SetRedniBr(broj));
        UListu(mgr, k, 0, [&](AObjectIdArray& l) { EXPECT_FALSE(l.DodajNovi(p, mgr).IsNull()); });
    }

    void Uradi(const SKorak& k)
    {
        CBaseManager mgr(m_crtez.get());
        switch (k.vrsta)
        {
        case ekDodaj:
            Nova(mgr, new CPozicijaSipke, k.a, k.b);
            break;
        case ekDodajVar:
            Nova(mgr, new CVarPozicijaSipke, k.a, 0);
            break;
        case ekPopuni:
            for (int broj = k.a; broj <= k.b; ++broj)
                Nova(mgr, new CPozicijaSipke, broj, 0);
            break;
        case ekBroj:
        {
            auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(Clan(mgr, k.a)));
            ASSERT_NE(nullptr, p);
            EXPECT_EQ(k.b >= 1 && k.b <= kMax, p->SetRedniBr(k.b));
            mgr.closeobj(p);
            break;
        }
        case ekObrisi:
        {
            S4Object* p = mgr.getobjW(Clan(mgr, k.a));
            ASSERT_NE(nullptr, p);
            EXPECT_EQ(Acad::eOk, p->erase());
            mgr.closeobj(p);
            break;
        }
        case ekPrebaci:
        {
            // In one manager: one taken out and in no list when the managers end is erased.
            const CId id = Clan(mgr, k.a);
            UListu(mgr, 0, 0, [&](AObjectIdArray& l) { EXPECT_TRUE(l.UkloniId(id, mgr)); });
            UListu(mgr, k.b, 0, [&](AObjectIdArray& l) { EXPECT_TRUE(l.DodajId(id, mgr)); });
            break;
        }
        case ekIzvadi:
        {
            const CId id = Clan(mgr, k.a);
            UListu(mgr, 0, 0, [&](AObjectIdArray& l) { EXPECT_TRUE(l.UkloniId(id, mgr)); });
            break;
        }
        case ekZameni:
        {
            const CId id = Clan(mgr, k.a);
            UListu(mgr, 0, 0, [&](AObjectIdArray& l) { EXPECT_TRUE(l.UkloniId(id, mgr)); });
            Nova(mgr, new CPozicijaSipke, k.b, 0);
            break;
        }
        case ekMreza:
        {
            auto* m = new CPozicijaMreze;
            ASSERT_TRUE(m->SetRedniBroj(k.a));
            UListu(mgr, 0, 1, [&](AObjectIdArray& l) { EXPECT_FALSE(l.DodajNovi(m, mgr).IsNull()); });
            break;
        }
        case ekKapacitet:
            UListu(mgr, 0, 0, [&](AObjectIdArray& l) { l.PostaviKapacitet(k.a); });
            break;
        case ekOznaka:
            m_oznake.push_back(m_crtez->beginUndoMark());
            break;
        case ekPonisti:
            EXPECT_EQ(Acad::eOk, m_crtez->rollBackToUndoMark(m_oznake.back()));
            m_oznake.pop_back();
            break;
        case ekUcitaj:
            ASSERT_EQ(Acad::eOk, m_crtez->dxfOut(WidePath("a.dxf")));
            ASSERT_EQ(Acad::eOk, m_crtez->dxfIn(WidePath("a.dxf")));
            break;
        }
    }

    // Both answers of formwork k against a count of its list.
    void Proveri(int k, const std::string& gde)
    {
        CBaseManager mgr(m_crtez.get());
        auto* o = static_cast<COplata*>(mgr.getobjR(Oplata(mgr, k)));
        ASSERT_NE(nullptr, o) << gde;
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
        std::set<int> korisceni;
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            if (auto* p = dynamic_cast<const APozicijaSipke*>(lista->DajId(i).GetObjectId().object()))
                korisceni.insert(p->GetRedniBroj());
        std::vector<int> slobodni;
        for (int broj = 1; broj <= kMax && slobodni.size() < 3; ++broj)
            if (!korisceni.count(broj)) slobodni.push_back(broj);
        const bool puna = lista->BrojElemenata() >= lista->Kapacitet();
        EXPECT_EQ(puna || slobodni.empty() ? -1 : slobodni[0], o->GetPrviNekorisceniRedniBrojPozicije())
            << gde;
        CArray<int, int> prva3;
        EXPECT_EQ(slobodni.size() == 3, o->GetPrvihNSlobodnihRednihBrojevaPozicije(3, prva3)) << gde;
        EXPECT_EQ(slobodni.size() == 3 ? slobodni : std::vector<int>(),
                  std::vector<int>(prva3.GetData(), prva3.GetData() + prva3.GetSize()))
            << gde;
        mgr.closeobj(o);
    }

    std::unique_ptr<AcDbDatabase> m_crtez;
    std::vector<int> m_oznake;
};

TEST_F(OplataSlobodniBrojeviTest, EveryChangeGivesTheAnswersOfACountOfTheList)
{
    const struct
    {
        const char* ime;
        std::vector<SKorak> koraci;
    } slucajevi[] = {
        {"joining in turn and out of turn",
         {{ekDodaj, 1}, {ekDodaj, 2}, {ekDodaj, 4}, {ekDodaj, 3}, {ekDodaj, 9999}}},
        {"a variable position counts", {{ekDodajVar, 1}, {ekDodaj, 2}, {ekDodajVar, 3}}},
        {"a mesh position does not count", {{ekMreza, 1}, {ekMreza, 2}, {ekDodaj, 2}}},
        {"another formwork's positions do not count", {{ekDodaj, 1, 1}, {ekDodaj, 2, 1}, {ekDodaj, 2}}},
        {"renumbering members",
         {{ekPopuni, 1, 4},
          {ekBroj, 0, 7},
          {ekBroj, 0, 1},
          {ekBroj, 3, 2},
          {ekBroj, 1, 9999},
          {ekBroj, 2, 1},
          {ekBroj, 0, 0},
          {ekBroj, 0, 10000}}},
        {"the same number twice", {{ekDodaj, 1}, {ekDodaj, 1}, {ekObrisi, 0}, {ekObrisi, 0}}},
        {"erasing members", {{ekPopuni, 1, 5}, {ekObrisi, 2}, {ekObrisi, 0}, {ekDodaj, 1}, {ekObrisi, 0}}},
        {"moving members",
         {{ekPopuni, 1, 3},
          {ekPrebaci, 0, 1},
          {ekPrebaci, 0, 0},
          {ekDodaj, 1},
          {ekPrebaci, 2, 0},
          {ekIzvadi, 1}}},
        {"a member replaced by a new one",
         {{ekPopuni, 1, 3}, {ekZameni, 0, 5}, {ekZameni, 1, 1}, {ekZameni, 1, 3}}},
        {"undoing a new position", {{ekDodaj, 1}, {ekOznaka}, {ekDodaj, 2}, {ekDodaj, 3}, {ekPonisti}}},
        {"undoing a number, an erase and a move",
         {{ekPopuni, 1, 3},
          {ekOznaka},
          {ekBroj, 0, 8},
          {ekPonisti},
          {ekOznaka},
          {ekObrisi, 1},
          {ekPonisti},
          {ekOznaka},
          {ekPrebaci, 0, 1},
          {ekPonisti},
          {ekOznaka},
          {ekIzvadi, 2},
          {ekPonisti}}},
        {"undoing inside an undone mark",
         {{ekOznaka}, {ekDodaj, 1}, {ekOznaka}, {ekBroj, 0, 5}, {ekPonisti}, {ekDodaj, 2}, {ekPonisti}}},
        {"reading the drawing back",
         {{ekPopuni, 1, 2}, {ekDodaj, 4}, {ekUcitaj}, {ekBroj, 0, 3}, {ekUcitaj}}},
        {"a full list", {{ekPopuni, 2, 3}, {ekKapacitet, 2}, {ekKapacitet, 3}, {ekKapacitet, kMax}}},
        {"every number used but the last, then all",
         {{ekPopuni, 1, kMax - 1}, {ekDodaj, kMax}, {ekObrisi, 4}}},
    };
    for (const auto& s : slucajevi)
    {
        NoviCrtez();
        Proveri(0, std::string(s.ime) + ", empty");
        for (size_t i = 0; i < s.koraci.size(); ++i)
        {
            Uradi(s.koraci[i]);
            for (int k : {0, 1})
                Proveri(k, std::string(s.ime) + ", step " + std::to_string(i) + ", formwork " +
                               std::to_string(k));
        }
    }
}
} // namespace

// The command Sakr: hiding, revealing and inverting the hidden state of the product's entities.
#include "command/formworks/KomandaSakrivanjeEntiteta.h"
#include "testkit/ArmaturaFixture.h"
#include "host/AcDbLine.h"
#include "host/AcGiWorldDraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KomandaSakrivanjeEntitetaTests
{
namespace
{
const wchar_t kPrompt[] =
    L"\nSakrivanje entiteta [Sakrivanje/Otkrivanje/Inverzija/sve sAkriveno/sve oTkriveno/Kraj] <Kraj>:";

// Three bars of the spiral position, a dimension on the first of them and a host line.
class KomandaSakrivanjeEntitetaTest : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ArmaturaFixture::SetUp());
        for (int i = 0; i < 3; ++i)
            m_sipke.push_back(U(m_spirala, 0, new CSipka));
        m_kota = Kota(Sipka, m_sipke[0]);
        CBaseManager mgr(&m_db);
        AcDbBlockTable* blokovi = nullptr;
        m_db.getBlockTable(blokovi, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blokovi->close();
        auto* linija = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
        model->appendAcDbEntity(m_linija, linija);
        linija->close();
        model->close();
    }
    void TearDown() override
    {
        S4Entity::StatusSakrivanja(S4Entity::essNeRadi, false);
        ArmaturaFixture::TearDown();
    }
    std::wstring Izaberi(std::initializer_list<int> sipke) const
    {
        std::wstring s = L"select";
        for (int i : sipke)
            s += L" " + m_sipke[i].GetObjectId().handle().text();
        return s;
    }
    // The hidden states of the bars and the dimension.
    std::vector<int> Sakriveni()
    {
        std::vector<int> stanja;
        CBaseManager mgr(&m_db);
        for (const CId& id : {m_sipke[0], m_sipke[1], m_sipke[2], m_kota})
        {
            const S4Entity* e = mgr.getentR(id);
            stanja.push_back(e ? e->GetSakriven() : -1);
            mgr.closeent(e);
        }
        return stanja;
    }
    void PostaviSakrivene(const std::vector<int>& stanja)
    {
        CBaseManager mgr(&m_db);
        const CId ids[] = {m_sipke[0], m_sipke[1], m_sipke[2], m_kota};
        for (size_t i = 0; i < stanja.size(); ++i)
        {
            S4Entity* e = mgr.getentW(ids[i]);
            ASSERT_TRUE(e);
            e->SetSakriven(stanja[i]);
            mgr.closeent(e);
        }
    }
    size_t Nacrtano(const CId& id)
    {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id.GetObjectId(), AcDb::kForRead) != Acad::eOk) return 0;
        AcGiWorldDraw wd;
        e->worldDraw(&wd);
        e->close();
        return wd.geometry().primitives().size();
    }
    // The line is untouched: it still opens and is no entity of the product.
    void LinijaNetaknuta()
    {
        AcDbLine* l = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(l, m_linija, AcDb::kForRead));
        EXPECT_TRUE(l->endPoint().isEqualTo(AcGePoint3d(100, 0, 0)));
        l->close();
    }

    std::vector<CId> m_sipke;
    CId m_kota;
    AcDbObjectId m_linija;
};

TEST_F(KomandaSakrivanjeEntitetaTest, EndsWithoutChangeOnEnterKrajOrCancel)
{
    for (const wchar_t* kraj : {L"enter", L"kw Kraj", L"kw k", L"esc"})
    {
        SCOPED_TRACE(kraj);
        host::Input().Clear();
        Output();
        Answer({kraj});
        KomandaSakrivanjeEntiteta();
        EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), Sakriveni());
        EXPECT_EQ(S4Entity::essNeRadi, S4Entity::TekuciStatusSakrivanja());
        EXPECT_NE(std::wstring::npos, Output().find(kPrompt));
    }
    // Not left running: it starts again and hides.
    Answer({L"kw Sakrivanje", Izaberi({1}).c_str(), L"kw Kraj"});
    KomandaSakrivanjeEntiteta();
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0}), Sakriveni());
}

TEST_F(KomandaSakrivanjeEntitetaTest, HidesAndRevealsTheSelected)
{
    const size_t crta = Nacrtano(m_sipke[0]);
    ASSERT_LT(0u, crta);
    const int regen = BrojRegenerisanja();
    Answer({L"kw Sakrivanje", Izaberi({0, 2}).c_str(), L"enter"});
    KomandaSakrivanjeEntiteta();
    // Hiding never makes the hidden entities draw: no regeneration.
    EXPECT_EQ(regen, BrojRegenerisanja());
    EXPECT_EQ((std::vector<int>{1, 0, 1, 0}), Sakriveni());
    EXPECT_EQ(0u, Nacrtano(m_sipke[0]));
    EXPECT_EQ(crta, Nacrtano(m_sipke[1]));
    // While entities are picked to reveal, the hidden ones draw.
    S4Entity::StatusSakrivanja(S4Entity::essOtkrivanje, true);
    EXPECT_EQ(crta, Nacrtano(m_sipke[0]));
    S4Entity::StatusSakrivanja(S4Entity::essIzbor, true);
    EXPECT_EQ(0u, Nacrtano(m_sipke[0]));
    S4Entity::StatusSakrivanja(S4Entity::essNeRadi, true);

    const int regenOtkrivanja = BrojRegenerisanja();
    Answer({L"kw o", Izaberi({2}).c_str(), L"kw Kraj"});
    KomandaSakrivanjeEntiteta();
    // Regenerated when the pick to reveal starts, so that the hidden show, and when it ends.
    EXPECT_EQ(regenOtkrivanja + 2, BrojRegenerisanja());
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0}), Sakriveni());
    EXPECT_EQ(crta, Nacrtano(m_sipke[2]));
    LinijaNetaknuta();
}

TEST_F(KomandaSakrivanjeEntitetaTest, WholeModelSpaceChoices)
{
    struct Case
    {
        const wchar_t* izbor;
        std::vector<int> pre, posle;
    };
    const Case cases[] = {
        {L"kw Inverzija", {1, 0, 1, 0}, {0, 1, 0, 1}},
        {L"kw A", {1, 0, 0, 0}, {1, 1, 1, 1}},
        {L"kw a", {0, 0, 0, 0}, {1, 1, 1, 1}},
        {L"kw T", {1, 0, 1, 1}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.izbor);
        PostaviSakrivene(c.pre);
        Answer({c.izbor, L"kw Kraj"});
        KomandaSakrivanjeEntiteta();
        EXPECT_EQ(c.posle, Sakriveni());
        LinijaNetaknuta();
    }
    // Inverted twice, every entity has its state back.
    PostaviSakrivene({1, 0, 1, 0});
    Answer({L"kw i", L"kw i", L"kw Kraj"});
    KomandaSakrivanjeEntiteta();
    EXPECT_EQ((std::vector<int>{1, 0, 1, 0}), Sakriveni());
}
} // namespace
} // namespace KomandaSakrivanjeEntitetaTests

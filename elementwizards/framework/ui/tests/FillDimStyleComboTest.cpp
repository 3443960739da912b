// The dimension-style list of the wizard pages and the name of the drawing's current style.
#include "elementwizards/framework/DimStyleName.h"
#include "elementwizards/framework/ui/FillDimStyleCombo.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "ui/CComboBox.h"
#include "ui/CWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FillDimStyleComboTests
{
namespace
{
class StiloviKotaTest : public testing::Test
{
protected:
    void SetUp() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(m_roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
        ASSERT_TRUE(m_kombo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 80, 80), &m_roditelj, 1));
    }
    void TearDown() override
    {
        m_roditelj.DestroyWindow();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    AcDbObjectId Dodaj(const wchar_t* ime)
    {
        AcDbDimStyleTable* tabela = nullptr;
        EXPECT_EQ(Acad::eOk, m_db.getDimStyleTable(tabela, AcDb::kForWrite));
        auto* stil = new AcDbDimStyleTableRecord;
        stil->setName(ime);
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, tabela->add(id, stil));
        stil->close();
        tabela->close();
        return id;
    }
    void ObrisiSve()
    {
        AcDbDimStyleTable* tabela = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getDimStyleTable(tabela, AcDb::kForRead));
        AcDbSymbolTable::Iterator* it = nullptr;
        tabela->newIterator(it);
        std::vector<AcDbObjectId> idovi;
        for (; !it->done(); it->step())
        {
            AcDbObjectId id;
            it->getRecordId(id);
            idovi.push_back(id);
        }
        delete it;
        tabela->close();
        for (const AcDbObjectId& id : idovi)
        {
            AcDbObject* o = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
            o->erase();
            o->close();
        }
    }
    std::vector<std::wstring> Imena()
    {
        std::vector<std::wstring> r;
        for (int i = 0; i < m_kombo.GetCount(); ++i)
        {
            CString t;
            m_kombo.GetLBText(i, t);
            r.emplace_back(t.GetString());
        }
        return r;
    }

    AcDbDatabase m_db;
    CWnd m_roditelj;
    CComboBox m_kombo;
};
} // namespace

// The names in table order with their ids; the preferred name only when spelt exactly, else the
// current style; what the caller put in the combo stays before them.
TEST_F(StiloviKotaTest, TheListInTableOrderSelectsThePreferredNameOrTheCurrentStyle)
{
    const AcDbObjectId a = Dodaj(L"Kote A");
    const AcDbObjectId b = Dodaj(L"Kote B");
    ASSERT_EQ(Acad::eOk, m_db.setDimstyle(b));
    EXPECT_EQ(CString(L"Kote B"), GetCurrentDimStyleName());
    const struct
    {
        const wchar_t* ime;
        const wchar_t* izabran;
    } slucajevi[] = {
        {L"Kote A", L"Kote A"}, {L"kote a", L"Kote B"}, {L"Nema ga", L"Kote B"}, {L"", L"Kote B"}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.ime);
        m_kombo.ResetContent();
        m_kombo.AddString(L"od ranije");
        CArray<AcDbObjectId> idovi;
        idovi.Add(AcDbObjectId());
        int izabran = 7;
        const int r = FillDimStyleCombo(m_kombo, izabran, idovi, s.ime);
        EXPECT_EQ(r, izabran);
        EXPECT_EQ(izabran, m_kombo.GetCurSel());
        const std::vector<std::wstring> imena = Imena();
        ASSERT_EQ(imena.size(), (size_t)idovi.GetSize());
        ASSERT_GE(imena.size(), 3u);
        EXPECT_EQ(L"od ranije", imena[0]);
        EXPECT_EQ(L"Kote A", imena[imena.size() - 2]);
        EXPECT_EQ(L"Kote B", imena.back());
        EXPECT_EQ(a, idovi[idovi.GetSize() - 2]);
        EXPECT_EQ(b, idovi[idovi.GetSize() - 1]);
        ASSERT_GE(izabran, 1);
        EXPECT_EQ(s.izabran, imena[izabran]);
    }
}

// An empty table selects nothing; without a drawing nothing is added and the index stays.
TEST_F(StiloviKotaTest, AnEmptyTableOrNoDrawing)
{
    ASSERT_NO_FATAL_FAILURE(ObrisiSve());
    CArray<AcDbObjectId> idovi;
    int izabran = 7;
    EXPECT_EQ(-1, FillDimStyleCombo(m_kombo, izabran, idovi, L"Standard"));
    EXPECT_EQ(-1, izabran);
    EXPECT_EQ(0, m_kombo.GetCount());
    // No record holds the current style's id.
    EXPECT_EQ(CString(), GetCurrentDimStyleName());

    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    izabran = 7;
    EXPECT_EQ(7, FillDimStyleCombo(m_kombo, izabran, idovi, L"Standard"));
    EXPECT_EQ(7, izabran);
    EXPECT_EQ(0, m_kombo.GetCount());
    EXPECT_EQ(0, idovi.GetSize());
    EXPECT_EQ(CString(), GetCurrentDimStyleName());
}
} // namespace FillDimStyleComboTests

// The end of the position-change manager: its marks and ids go with it, and the drawing keeps
// what it had, unredrawn.
#include "command/positions/ManagerZaPromenuPozicija.h"
#include "entitystore/EntityIterator.h"
#include "testkit/PozicijeOplataFixture.h"
#include "ui/CComboBoxEx.h"

#include <gtest/gtest.h>

#include <memory>

namespace ManagerZaPromenuPozicijaKrajTests
{
namespace
{
class ManagerZaPromenuPozicijaKrajTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        PozicijeOplataFixture::SetUp();
        ASSERT_TRUE(m_dijalog.CreateEx(0, L"#32770", L"Dlg", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(m_kombo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &m_dijalog, 1));
    }
    void TearDown() override
    {
        m_kombo.DestroyWindow();
        m_dijalog.DestroyWindow();
        PozicijeOplataFixture::TearDown();
    }
    // Model space entities and the formworks' bar positions.
    size_t BrojObjekata()
    {
        size_t broj = Pozicije(m_oplataA).size() + Pozicije(m_oplataB).size();
        for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
            ++broj;
        return broj;
    }

    CWnd m_dijalog;
    CComboBoxEx m_kombo;
};

TEST_F(ManagerZaPromenuPozicijaKrajTest, EndWritesNothingAndRedrawsNothing)
{
    const size_t pre = BrojObjekata();
    {
        auto m = std::make_unique<CManagerZaPromenuPozicija>(m_kombo);
        m->Init(m_oplataA, m_konst, 0x1);
        m->MarkAsChanged(m_konst);
        m->MarkAsChanged(m_prom);
        CBaseManager::ClearRedrawLog();
        m.reset();
    }
    EXPECT_TRUE(CBaseManager::RedrawLog().empty());
    EXPECT_EQ(pre, BrojObjekata());
    // Nothing was left open.
    CBaseManager mgr(&m_db);
    for (const CId& id : {m_konst, m_prom})
    {
        S4Object* p = mgr.getobjW(id);
        EXPECT_TRUE(p);
        mgr.closeobj(p);
    }
}
} // namespace
} // namespace ManagerZaPromenuPozicijaKrajTests

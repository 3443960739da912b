// The saved text of drawings with product entities and their graphics: the same bytes whichever
// way the save goes (into memory or through a file that is flushed in the middle of records),
// and the bytes committed here, so that a faster save writes exactly what the slower one did.
#include "CrtezTest.h"
#include "testkit/UzorciEntiteta.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDbLine.h"
#include "host/AcDbText.h"
#include "host/DxfDrawingWriter.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace SnimanjeSaGrafikomTests
{
namespace
{
uint64_t Fnv(const std::string& s)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

size_t Broj(const std::string& tekst, const std::string& sta)
{
    size_t n = 0;
    for (size_t at = tekst.find(sta); at != std::string::npos; at = tekst.find(sta, at + 1))
        ++n;
    return n;
}

class SnimanjeSaGrafikomTest : public CCrtezTest
{
protected:
    // A bent position (an L with its rounded corner) with n bars, a line and a text.
    void Popuni(int n)
    {
        const CId pozicija = NovaPozicija(1, L"B500B", L"12");
        CBaseManager mgr(&m_db);
        {
            CPoliLinija3d poli;
            poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(0, 10, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
            poli.DodajSegment(CDuz(CTacka(0, 10, 0), CTacka(5, 10, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
            auto* p = static_cast<CPozicijaSipke*>(mgr.getobjW(pozicija));
            ASSERT_TRUE(p);
            p->SetGeometrijuSipke(CGeometrijaSipke(poli));
            std::unique_ptr<AEntityIdArray> niz(p->EntityArrayW(0));
            for (int i = 0; i < n; ++i)
            {
                auto* s = new CSipka;
                s->SetKolicina(1 + i % 3);
                ASSERT_FALSE(niz->DodajNovi(s, mgr).IsNull());
            }
            mgr.closeobj(p);
        }
        AcDbBlockTable* tabela = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getBlockTable(tabela, AcDb::kForRead));
        AcDbBlockTableRecord* model = nullptr;
        ASSERT_EQ(Acad::eOk, tabela->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
        tabela->close();
        auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0));
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(l));
        l->close();
        auto* t = new AcDbText(AcGePoint3d(1, 2, 0), L"Ø12 ^ a\tb");
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(t));
        t->close();
        model->close();
    }

    // The text saved into memory, after checking that the save through a file gives the same.
    std::string Snimljen(const AcDbDatabase& db)
    {
        const std::string tekst = Tekst(db);
        std::wstring zasto;
        EXPECT_EQ(Acad::eOk, DxfDrawingWriter(db).write(WidePath("s.dxf"), &zasto));
        EXPECT_TRUE(ReadFile(Path("s.dxf")) == tekst) << "the file holds other bytes";
        return tekst;
    }
};

// The sample drawing holds a record of every product kind (bars, dimensions, series labels,
// symbols, specifiers, meshes); the other one enough bars that the file is flushed while bars
// are written.
TEST_F(SnimanjeSaGrafikomTest, TheSavedTextStaysTheSameByteForByte)
{
    {
        UzorciEntiteta::CUzorci uzorci;
        const std::string tekst = Snimljen(uzorci.db);
        EXPECT_GT(Broj(tekst, "\n310\n"), 50u);
        EXPECT_EQ(106208u, tekst.size());
        EXPECT_EQ(10093453725222824191ull, Fnv(tekst));
    }
    Popuni(1500);
    const std::string tekst = Snimljen(m_db);
    EXPECT_GT(tekst.size(), 1u << 20);
    EXPECT_EQ(1500u, Broj(tekst, "\n  0\nS4SIPKA\n"));
    EXPECT_EQ(1500u, Broj(tekst, "\n 92\n"));
    EXPECT_EQ(1621465u, tekst.size());
    EXPECT_EQ(1280935610449680946ull, Fnv(tekst));
}
} // namespace
} // namespace SnimanjeSaGrafikomTests

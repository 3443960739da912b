// A saved drawing of bars with their graphics, a dimension and texts opens into a new drawing
// that saves the same text byte for byte; a broken value in the graphics refuses the file by
// its line.
#include "CrtezTest.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDbDimension.h"
#include "host/AcDbMText.h"
#include "host/AcDbText.h"
#include "host/DxfDrawingReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace CrtezOtvaranjeTests
{
namespace
{
class CrtezOtvaranjeTest : public CCrtezTest
{
protected:
    // Position 1 with three bars along an L, a rotated dimension, a text and a multiline text.
    void Popuni()
    {
        CBaseManager mgr(&m_db);
        const CId pozicija = NovaPozicija(1, L"B500B", L"12");
        auto* poz = static_cast<CPozicijaSipke*>(mgr.getobjW(pozicija));
        CPoliLinija3d poli;
        poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(0, 10, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        poli.DodajSegment(CDuz(CTacka(0, 10, 0), CTacka(5, 10, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        poz->SetGeometrijuSipke(CGeometrijaSipke(poli));
        std::unique_ptr<AEntityIdArray> niz(poz->EntityArrayW(0));
        for (int i = 0; i < 3; ++i)
            niz->DodajNovi(new CSipka, mgr);
        mgr.closeobj(poz);

        AcDbBlockTable* blocks = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getBlockTable(blocks, AcDb::kForRead));
        AcDbBlockTableRecord* model = nullptr;
        ASSERT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
        blocks->close();
        auto* kota = new AcDbRotatedDimension(0, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 20, 0),
                                              AcGePoint3d(0, -30, 0), L"", m_db.dimstyle());
        auto* tekst = new AcDbText(AcGePoint3d(1, 2, 0), L"\u0161ipka ^ Ø12", AcDbObjectId(), 2.5, 0.3);
        auto* mtekst = new AcDbMText;
        mtekst->setContents(L"pos. 1\\Pthree bars");
        for (AcDbEntity* e : std::initializer_list<AcDbEntity*>{kota, tekst, mtekst})
        {
            ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(e));
            e->close();
        }
        model->close();
    }
};

TEST_F(CrtezOtvaranjeTest, ASavedDrawingOfBarsOpensAndSavesTheSameText)
{
    Popuni();
    AcDbDatabase novi(false);
    SnimiIOtvori(novi);
    const std::string tekst = ReadFile(Path("a.dxf"));
    EXPECT_NE(std::string::npos, tekst.find("\nS4SIPKA\n"));
    EXPECT_NE(std::string::npos, tekst.find("\n310\n")) << "the bars are saved with their graphics";
    EXPECT_NE(std::string::npos, tekst.find("\nDIMENSION\n"));
    EXPECT_NE(std::string::npos, tekst.find("\nMTEXT\n"));
}

// A broken hex digit in the graphics, or graphics of an odd number of digits: the line of the
// value is named and the drawing stays unread.
TEST_F(CrtezOtvaranjeTest, BrokenGraphicsRefuseTheFileByItsLine)
{
    Popuni();
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("a.dxf")));
    const std::string tekst = ReadFile(Path("a.dxf"));
    const size_t grupa = tekst.find("\n310\n");
    ASSERT_NE(std::string::npos, grupa);
    const size_t vrednost = grupa + 5;
    size_t linija = 1; // of the value; the code line is named
    for (size_t i = 0; i < vrednost; ++i)
        linija += tekst[i] == '\n';
    const size_t kraj = tekst.find('\n', vrednost);
    ASSERT_GT(kraj - vrednost, 20u);
    const struct
    {
        size_t na;
        std::string umesto;
        const char* razlog;
    } slucajevi[] = {
        {vrednost, "G", "binary data must be hex digits"},
        {kraj - 1, "x", "binary data must be hex digits"},
        {vrednost + 17, " ", "binary data must be hex digits"},
        {kraj - 1, "", "binary data needs two hex digits a byte"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.razlog);
        std::string los = tekst;
        los.replace(s.na, 1, s.umesto);
        AcDbDatabase db(false);
        std::wstring zasto;
        EXPECT_EQ(Acad::eInvalidInput, DxfDrawingReader(db).read(los, &zasto));
        EXPECT_EQ(L"line " + std::to_wstring(linija - 1) + L": " + os::Utf8ToWide(s.razlog), zasto);
    }
}
} // namespace
} // namespace CrtezOtvaranjeTests

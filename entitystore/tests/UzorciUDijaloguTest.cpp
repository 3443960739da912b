// The samples the settings dialogs draw: built on the heap, drawn into a preview and deleted,
// never in a drawing, while the drawing's document is read as a preview reads it.
#include "CrtezTest.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Serija.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/KonfigListaStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <memory>

namespace UzorciUDijaloguTests
{
namespace
{
// Makes the test's drawing the working database and gives each test an off-screen context. The
// visible area is 200 by 100 units on a surface of 200 by 100 pixels, so one unit is one pixel.
class UzorciUDijaloguTest : public CCrtezTest
{
protected:
    void SetUp() override
    {
        CCrtezTest::SetUp();
        m_bio = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        m_prozor.Attach(gfx::CreateSurfaceDC(200, 100));
        m_gc =
            std::make_unique<CGfxContext>(CGabarit2d(CTacka2d(-50, -50), CTacka2d(150, 50)),
                                          CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, 200, 100)), 0);
    }
    void TearDown() override
    {
        // The working database is a process-wide pointer; it is put back first so that it does not
        // go on pointing at this fixture's m_db.
        acdbHostApplicationServices()->setWorkingDatabase(m_bio);
        CCrtezTest::TearDown();
    }

    AcDbDatabase* m_bio = nullptr;
    CDC m_prozor;
    std::unique_ptr<CGfxContext> m_gc;
};

template <class S> std::unique_ptr<S> Serija()
{
    auto s = std::make_unique<S>();
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(65.23121, 0, 0)), CVektor::zVektor, CToler::gDefltTol);
    s->SetLinijaSerije(linija);
    s->SetKomentar(L"txt");
    return s;
}

// Drawing the samples under the scale scope neither adds to the drawing nor changes it, leaves
// nothing open and the document's styles unmodified; a sample moves as an entity does.
TEST_F(UzorciUDijaloguTest, SamplesLeaveTheDrawingAsItWas)
{
    // The one series really in the drawing, which gives the last loop an entity to look at. It has
    // to be added before the handle seed and the change stamp are taken, because adding it changes
    // the drawing.
    Dodaj(Serija<CKonstSerijaUosnovi>().release());
    const AcDbHandle seme = m_db.handseed();
    const uint64_t pecat = m_db.changeStamp();
    CId idDokumenta;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        ASSERT_TRUE(CDokument::exists(mgr, idDokumenta));
    }
    // The list pointer is used long after the document is closed here, so it relies on the
    // document object staying in place in m_db. The cast is unchecked and holds only while it
    // matches the SerijaUOsnovi index.
    const auto* lista = [&]
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const CDokument* d = CDokument::getR(mgr);
        const AConfigList* l = d->GetStilKoteR().ConfigListR(SerijaUOsnovi);
        mgr.closeobj(d);
        return static_cast<const CKonfigListaStilaKote_SerijaUOsnovi*>(l);
    }();
    // Remembered rather than assumed false: the test asks only that drawing does not alter the
    // flag.
    const bool izmenjena = lista->IsModified();
    {
        // The dialog scale is a static value of CDocument that holds 0.02 while this object lives;
        // the closing brace of the block ends it.
        CVestackaRazmera razmera(50, 0.02);
        CPodaciStilaKote_SerijaUOsnovi s1;
        {
            CBaseManager mgr(nullptr, etlLevel1);
            const CDokument* d = CDokument::getR(mgr);
            // Taken while the document is open, as the drawing below works from s1 after the
            // document has been closed.
            s1 = lista->DataSetR(0);
            EXPECT_GT(ASerija::VertGabKote(eKonstSerijaUOsnovi, 1.0), 0);
            mgr.closeobj(d);
        }
        auto pozicija = std::make_unique<CPozicijaSipke>();
        pozicija->SetRedniBr(2);
        auto uOsnovi = Serija<CKonstSerijaUosnovi>();
        auto poduzni = Serija<CKonstSerijaUpoduznomPreseku>();
        auto poprecni = Serija<CKonstSerijaUpoprecnomPreseku>();
        auto montazna = std::make_unique<CMontaznaArmatura>();
        AcGeMatrix3d pomak;
        // Row 1, column 3 is the y part of the translation, so the line's start moves from (0, 0,
        // 0) to (0, -84.800573, 0).
        pomak(1, 3) = -84.800573;
        ASSERT_EQ(Acad::eOk, poduzni->transformBy(pomak));
        EXPECT_NEAR(-84.800573, poduzni->GetLinijaSerije().GetPoli3d().GetCvor(0).GetY(), 1e-9);
        ASSERT_EQ(Acad::eOk, montazna->transformBy(pomak));
        CPodaciStilaKote_SerijaUPoduznomPreseku sPod;
        CPodaciStilaKote_SerijaUPoprecnomPreseku sPop;
        // Keeps the addresses of the style and the position, not copies, so both must outlive it.
        CPodaciZaDCCrtanjeKSO podaci(&s1, pozicija.get(), 0);
        EXPECT_EQ(pozicija.get(), podaci.m_pPozicija);
        EXPECT_EQ(&s1, podaci.m_pStil);
        EXPECT_EQ(0, podaci.m_bPostojeciObjekat);
        podaci.m_crBoja = podaci.m_crBojaReprezenta;
        podaci.m_bSimbolSipke = 0;
        m_gc->InitializePaintDC(&m_prozor, 1.0);
        uOsnovi->CrtajSeUdijalogu(m_gc.get(), podaci);
        poduzni->CrtajSeUdijalogu(m_gc.get(), CPodaciZaDCCrtanjeKSPod(&sPod, pozicija.get(), 0));
        poprecni->CrtajSeUdijalogu(m_gc.get(), CPodaciZaDCCrtanjeKSPop(&sPop, pozicija.get(), 0));
        CGabarit2d gabarit;
        montazna->CrtajSeUdijalogu(m_gc.get(), gabarit, 0, nullptr, -1, 1);
        m_gc->Flush();
        // Still 0.02 after all four samples: none of them touched the scale while drawing.
        EXPECT_EQ(0.02, CDokument::s_dDialogContext_KolikoJeMetaraACADUnit);
    }
    EXPECT_EQ(0.01, CDokument::s_dDialogContext_KolikoJeMetaraACADUnit);
    // A new object in the database would take a handle and move the seed, so an equal seed means
    // that no sample was added, not even for a moment.
    EXPECT_EQ(seme, m_db.handseed());
    EXPECT_EQ(pecat, m_db.changeStamp());
    EXPECT_EQ(izmenjena, lista->IsModified());
    // A document or entity left open for reading by any of the drawing calls would show here and
    // block a later open for writing.
    EXPECT_FALSE(idDokumenta.GetObjectId().object()->isReadEnabled());
    for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
        EXPECT_FALSE(it.getId().GetObjectId().object()->isReadEnabled());
}
} // namespace
} // namespace UzorciUDijaloguTests

// The report window's rebuild through a source that counts the calls: the full rebuild of its
// construction under the wait cursor, a rebuild after the format dialog only when the content's
// settings changed, and the cutting plan's warning of too long positions once.
#include "report/model/tests/BrojacIzvora.h"
#include "report/ui/ReportFrm.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "host/ScriptInput.h"
#include "ui/Cursor.h"
#include "ui/Driver.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

namespace ReportRebuildTests
{
namespace
{
using BrojacIzvora::CBrojacIzvora;

// A source of the window, watched while it lives: the types it read and its filter are copied
// out when it goes with its rebuild.
class CPosmatraniBrojac : public CBrojacIzvora
{
public:
    CPosmatraniBrojac(AIzvorPodatakaIzvestaja* pravi, std::vector<std::string>& redosledi,
                      const CSkupIdova*& filter)
        : CBrojacIzvora(pravi), m_redosledi(redosledi), m_filter(filter)
    {
    }
    ~CPosmatraniBrojac() override
    {
        m_redosledi.push_back(Redosled() + (m_nBezPodesavanja ? " (without settings)" : ""));
        m_filter = m_pOplateZaIzvestaj;
    }

private:
    std::vector<std::string>& m_redosledi;
    const CSkupIdova*& m_filter;
};

std::vector<std::string> g_redosledi;
const CSkupIdova* g_pFilter = nullptr;

AIzvorPodatakaIzvestaja* Posmatrani(const OCArray<AcDbDatabase*>& baze)
{
    return new CPosmatraniBrojac(NapraviIzvorPodatakaIzvestaja(baze), g_redosledi, g_pFilter);
}

// A drawing in centimetres: formwork F1 of quantity 2 with a straight B500B Ø12 of 6 m ×4, and
// F2; the window's sources count their calls.
class ReportRebuildTest : public ProzorIzvestajaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        PostaviRazmeru(1, 0.01);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        m_f1 = d->GetTekucaOplata();
        auto* f2 = new COplata;
        f2->SetNaziv(L"F2");
        f2->SetKolicina(1);
        m_f2 = d->DodajOplatu(mgr, f2);
        mgr.closeobj(d);
        auto* f1 = static_cast<COplata*>(mgr.getobjW(m_f1));
        f1->SetNaziv(L"F1");
        f1->SetKolicina(2);
        mgr.closeobj(f1);
        Pozicija(1, 600);
        m_prethodni = CReportFrm::s_pfnNapraviIzvor;
        CReportFrm::s_pfnNapraviIzvor = &Posmatrani;
        g_redosledi.clear();
        g_pFilter = nullptr;
    }
    void TearDown() override
    {
        if (CReportFrm* f = GetReportFrame()) f->DestroyWindow();
        CReportFrm::s_pfnNapraviIzvor = m_prethodni;
        host::Input().Clear();
        ProzorIzvestajaFixture::TearDown();
    }

    void Pozicija(int broj, double duzina)
    {
        auto* p = new CPozicijaSipke;
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(duzina, 0, 0)}), CToler::gDefltTol);
        p->SetGeometrijuSipke(g);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        p->SetRedniBr(broj);
        p->SetDeltaKomada(4);
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_f1));
        EXPECT_FALSE(std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr).IsNull());
        mgr.closeobj(o);
    }
    static void PlanSecenja()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        CPodaciSipkiPlanaSecenja podaci;
        podaci.m_nPlanSecenjaSipki = 1;
        podaci.PostaviDuzinu(L"B500B", L"12", 12);
        d->PostaviPodatkePlanaSecenja(podaci);
        mgr.closeobj(d);
    }
    // The window over the working drawing.
    CReportFrm& Otvori()
    {
        EXPECT_TRUE(CreateReportFrame(nullptr));
        CReportFrm* f = GetReportFrame();
        EXPECT_TRUE(f);
        return *f;
    }
    // The types that each source the window made since the last call read.
    static std::vector<std::string> Izvori()
    {
        std::vector<std::string> r;
        r.swap(g_redosledi);
        return r;
    }

    AIzvorPodatakaIzvestaja* (*m_prethodni)(const OCArray<AcDbDatabase*>&) = nullptr;
    CId m_f1, m_f2;
};

TEST_F(ReportRebuildTest, TheWindowRebuildsFullyWhenMadeUnderTheWaitCursorWithItsFormworkSet)
{
    const int cekanja = ui::WaitCursorCount();
    CReportFrm& f = Otvori();
    EXPECT_EQ(std::vector<std::string>{"0 5 1 4+3 2"}, Izvori());
    EXPECT_EQ(f.GetFormworkSet(), g_pFilter);
    // The rebuild's wait cursor and the view's breaking run's.
    EXPECT_EQ(cekanja + 2, ui::WaitCursorCount());
    EXPECT_EQ(0, ui::WaitCursorDepth());
    const CIzvestaj& izvestaj = f.GetReport();
    ASSERT_EQ(15, izvestaj.m_tablesByType.GetSize());
    const OCArray<CPoglavlje>& spec = izvestaj.m_tablesByType[eSpecifikacijaSipke].m_tables[0].m_chapters;
    ASSERT_EQ(2, spec.GetSize());
    EXPECT_EQ(1, spec[0].m_rows.GetSize()) << "F1's position";
}

TEST_F(ReportRebuildTest, WithoutAChangeOfTheContentsSettingsNoReaderRunsAndTheShownFlagsStay)
{
    CReportFrm& f = Otvori();
    Izvori();
    CIzvestaj& izvestaj = f.GetReport();
    izvestaj.m_tablesByType[eSpecifikacijaSipke].m_tables[0].m_chapters[0].m_bShown = false;
    izvestaj.m_tablesByType[eRekapitulacijaSipke].m_tables[0].m_chapters[0].m_bShown = false;
    const ULONG prikaz = izvestaj.PartialCrc(egaVertikalno);

    // Nothing changed, then only a margin (not the content).
    f.RebuildReport(false);
    f.GetReportSettings().SetMargin(emtLeft, 0.03);
    f.RebuildReport(false);
    EXPECT_TRUE(Izvori().empty()) << "no source, no reader";
    EXPECT_EQ(prikaz, izvestaj.PartialCrc(egaVertikalno));
    EXPECT_FALSE(izvestaj.m_tablesByType[eSpecifikacijaSipke].m_tables[0].m_chapters[0].m_bShown);

    // The second bar schedule joins: everything is read again and the replaced chapters are shown.
    const int cekanja = ui::WaitCursorCount();
    f.GetReportSettings().m_bUlaziSpecSipke2 = 1;
    f.RebuildReport(false);
    EXPECT_EQ(std::vector<std::string>{"0 8 5 1 4+3 2"}, Izvori());
    EXPECT_EQ(cekanja + 1, ui::WaitCursorCount());
    EXPECT_TRUE(izvestaj.m_tablesByType[eSpecifikacijaSipke].m_tables[0].m_chapters[0].m_bShown);
    EXPECT_TRUE(izvestaj.m_tablesByType[eRekapitulacijaSipke].m_tables[0].m_chapters[0].m_bShown);
    EXPECT_EQ(2, izvestaj.m_tablesByType[eSpecifikacijaSipke2].m_tables[0].m_chapters.GetSize());

    // The same settings again: nothing to do.
    f.RebuildReport(false);
    EXPECT_TRUE(Izvori().empty());
    // A full rebuild reads whatever changed.
    f.RebuildReport(true);
    EXPECT_EQ(std::vector<std::string>{"0 8 5 1 4+3 2"}, Izvori());
}

TEST_F(ReportRebuildTest, ATooLongPositionIsToldOnceWhenTheWindowOpensAndNotOnAFormatChange)
{
    PlanSecenja();
    Pozicija(2, 1300);
    host::Input().Push(L"msgbox ok");
    host::Input().Push(L"msgbox ok");
    CReportFrm& f = Otvori();
    ASSERT_TRUE(host::Input().Front()) << "one warning took one answer";
    f.GetReportSettings().m_bUlaziSpecSipke2 = 1;
    f.RebuildReport(false);
    EXPECT_TRUE(host::Input().Front()) << "no warning on a format change";
    host::Input().Pop();
    EXPECT_FALSE(host::Input().Front());
    EXPECT_FALSE(host::Input().Failed()) << host::Input().Failure();
    EXPECT_EQ(0, f.GetReport().m_tablesByType[eSpecPlanaSecenja].m_tables[0].m_chapters.GetSize());
}

TEST_F(ReportRebuildTest, TheCuttingPlanScheduleFillsTheWindowsReport)
{
    PlanSecenja();
    CReportFrm& f = Otvori();
    EXPECT_FALSE(host::Input().Failed());
    EXPECT_LT(0, f.GetReport().m_tablesByType[eSpecPlanaSecenja].m_tables[0].m_chapters.GetSize());
    EXPECT_EQ(1u, Izvori().size()) << "one source for one rebuild";
}
} // namespace
} // namespace ReportRebuildTests

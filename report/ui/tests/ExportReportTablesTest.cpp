// Report tables placed into a drawing at 1 : 50 in millimetres from a report made by hand: the
// order of the prompts, the tables that ask nothing, the retry of the very first prompt, one
// prompt and one table check per page, and the chapter each placed page registers.
#include "report/ui/ExportReportTables.h"
#include "report/model/Izvestaj.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Oplata.h"
#include "entitystore/Referenca.h"
#include "settings/Funkcionalnost.h"
#include "settings/ReportSettings.h"
#include "testkit/DokumentFixture.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/AcEditor.h"
#include "host/CoordSystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

namespace ExportReportTablesTests
{
namespace
{
class CRedTeksta : public ARed
{
public:
    explicit CRedTeksta(int tip) : m_nTip(tip) {}
    int GetTableType() const override { return m_nTip; }
    ARed* Clone() const override { return new CRedTeksta(*this); }
    bool IsEqual(const ARed& other) const override { return other.GetTableType() == GetTableType(); }
    double GetHeight(const CReportSettings& s, CGfxContext*) const override
    {
        return ReportRowHeight(s, false);
    }
    CString GetText(const CFormatKolone&, const SSnipCell*) const override { return L"12"; }
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }
    int m_nTip;
};

CPoglavlje Poglavlje(int tip, const CId& izvor, bool prikazano = true)
{
    CPoglavlje p;
    p.m_strTitle = L"Poglavlje";
    p.m_strName = L"Oplata";
    p.m_idSource = izvor;
    p.m_bShown = prikazano;
    p.m_rows.Add(new CRedTeksta(tip));
    return p;
}

struct SProvera
{
    AcGePoint3d tacka;
    AcGeVector2d velicina;
    int sipke;
    CId poglavlje;
};

class ExportReportTablesTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.001);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        m_a = d->GetTekucaOplata();
        m_b = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
        m_izvestaj.m_tablesByType.SetSize(15);
    }
    void TearDown() override
    {
        CFunkcionalnost::getW().m_Izvestaj.m_bOplataNaNovojStranici = 0;
        host::SetUcsMatrix(AcGeMatrix3d());
        DokumentFixture::TearDown();
    }
    void Dodaj(int tip, const std::vector<CPoglavlje>& poglavlja)
    {
        CTabela t;
        for (const CPoglavlje& p : poglavlja)
            t.m_chapters.Add(p);
        m_izvestaj.m_tablesByType[tip].m_tables.Add(t);
    }
    // The prompts asked, in order.
    static std::vector<std::wstring> Upiti(const std::wstring& izlaz)
    {
        std::vector<std::wstring> v;
        for (const wchar_t* u :
             {L"Sipke - specifikacija:", L"Sipke - rekapitulacija:", L"Mreze - specifikacija:",
              L"Mreze - plan secenja:", L"Mreze - rekapitulacija:"})
            for (size_t i = izlaz.find(u); i != std::wstring::npos; i = izlaz.find(u, i + 1))
                v.push_back(std::to_wstring(i) + L" " + u);
        std::sort(v.begin(), v.end(),
                  [](const std::wstring& a, const std::wstring& b) { return std::stoul(a) < std::stoul(b); });
        for (std::wstring& s : v)
            s = s.substr(s.find(L' ') + 1);
        return v;
    }
    std::vector<SProvera> Provere()
    {
        std::vector<SProvera> v;
        CBaseManager mgr;
        for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
        {
            S4Entity* e = mgr.getentR(it.getId());
            if (auto* p = dynamic_cast<CIspravnostTabele*>(e))
                v.push_back({p->m_tacka, p->m_velicina, p->m_bSipke, p->m_idPoglavlja});
            if (e) mgr.closeent(e);
        }
        return v;
    }

    // The table checks placed so far erased.
    void Obrisi()
    {
        CBaseManager mgr;
        std::vector<CId> ids;
        for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
        {
            S4Entity* e = mgr.getentR(it.getId());
            if (dynamic_cast<CIspravnostTabele*>(e)) ids.push_back(it.getId());
            if (e) mgr.closeent(e);
        }
        for (const CId& id : ids)
            mgr.removeent(id);
    }

    CId m_a, m_b;
    CIzvestaj m_izvestaj;
    CReportSettings m_s;
};
} // namespace

// Bar schedule, bar recapitulation, mesh schedule; with the bar recapitulations first the
// recapitulation leads. A table with every chapter hidden and a mesh cutting plan with its
// switch off ask nothing; the host prompt is posted again at the end.
TEST_F(ExportReportTablesTest, TheTablesAreAskedInTheirOrderAndHiddenOnesNot)
{
    Dodaj(eSpecifikacijaMreze, {Poglavlje(eSpecifikacijaMreze, m_a)});
    Dodaj(eRekapitulacijaSipke, {Poglavlje(eRekapitulacijaSipke, m_a)});
    Dodaj(eSpecifikacijaSipke, {Poglavlje(eSpecifikacijaSipke, m_a)});
    Dodaj(eRekapitulacijaMreze, {Poglavlje(eRekapitulacijaMreze, m_a, false)});
    {
        CPoglavlje plan;
        plan.m_strTitle = L"Plan";
        plan.m_strips.Add(CStrip());
        Dodaj(ePlanSecenjaMreze, {plan});
    }
    m_s.m_bUlaziPlanSecenjaMreze = 0;
    const struct
    {
        int rekapPrvo;
        std::vector<std::wstring> upiti;
    } slucajevi[] = {
        {0, {L"Sipke - specifikacija:", L"Sipke - rekapitulacija:", L"Mreze - specifikacija:"}},
        {1, {L"Sipke - rekapitulacija:", L"Sipke - specifikacija:", L"Mreze - specifikacija:"}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.rekapPrvo);
        m_s.m_bRekapSipkeIspredSpec = s.rekapPrvo;
        Output();
        Answer({L"enter", L"enter", L"enter", L"enter"});
        const int pre = host::PostedCommandPrompts();
        CIzvestaj kopija = m_izvestaj;
        CReportSettings podesavanja = m_s;
        ExportReportTablesToDrawing(kopija, podesavanja);
        EXPECT_EQ(s.upiti, Upiti(Output()));
        EXPECT_EQ(pre + 1, host::PostedCommandPrompts());
        EXPECT_TRUE(Provere().empty());
        host::Input().Clear();
    }
}

// Escape at the very first prompt asks it once more; the page placed then registers its corner,
// its measured size, a bar table and the first chapter it shows (the hidden first one is not on
// the page). Escape at a later prompt skips that page only.
TEST_F(ExportReportTablesTest, APlacedPageRegistersTheChapterItShows)
{
    Dodaj(eSpecifikacijaSipke,
          {Poglavlje(eSpecifikacijaSipke, m_a, false), Poglavlje(eSpecifikacijaSipke, m_b)});
    Dodaj(eSpecifikacijaMreze, {Poglavlje(eSpecifikacijaMreze, m_a)});
    Answer({L"esc", L"pt 100,200", L"esc"});
    ExportReportTablesToDrawing(m_izvestaj, m_s);
    EXPECT_EQ((std::vector<std::wstring>{L"Sipke - specifikacija:", L"Sipke - specifikacija:",
                                         L"Mreze - specifikacija:"}),
              Upiti(Output()));
    const std::vector<SProvera> p = Provere();
    ASSERT_EQ(1u, p.size());
    EXPECT_TRUE(AcGePoint3d(100, 200, 0).isEqualTo(p[0].tacka));
    EXPECT_NEAR(9000, p[0].velicina.x, 1e-6);
    EXPECT_GT(p[0].velicina.y, 0);
    EXPECT_EQ(1, p[0].sipke);
    EXPECT_EQ(m_b, p[0].poglavlje);
}

// A schedule with a new page per formwork asks once per page; each page registers its own
// chapter, and a mesh table registers as one.
TEST_F(ExportReportTablesTest, OnePromptAndOneCheckPerPage)
{
    m_s.m_bNovaStranaSpecSipke = 1;
    CFunkcionalnost::getW().m_Izvestaj.m_bOplataNaNovojStranici = 1;
    Dodaj(eSpecifikacijaSipke, {Poglavlje(eSpecifikacijaSipke, m_a), Poglavlje(eSpecifikacijaSipke, m_b)});
    Dodaj(eSpecifikacijaMreze, {Poglavlje(eSpecifikacijaMreze, m_b)});
    Answer({L"pt 0,0", L"pt 20000,0", L"pt 40000,0"});
    ExportReportTablesToDrawing(m_izvestaj, m_s);
    EXPECT_EQ((std::vector<std::wstring>{L"Sipke - specifikacija:", L"Sipke - specifikacija:",
                                         L"Mreze - specifikacija:"}),
              Upiti(Output()));
    const std::vector<SProvera> p = Provere();
    ASSERT_EQ(3u, p.size());
    EXPECT_EQ((std::vector<CId>{m_a, m_b, m_b}),
              (std::vector<CId>{p[0].poglavlje, p[1].poglavlje, p[2].poglavlje}));
    EXPECT_EQ((std::vector<int>{1, 1, 0}), (std::vector<int>{p[0].sipke, p[1].sipke, p[2].sipke}));
    EXPECT_TRUE(AcGePoint3d(20000, 0, 0).isEqualTo(p[1].tacka));
}

// In a UCS turned a quarter the outline follows the UCS axes and the page registers its own
// size, not its extent along the world axes, at the picked world point.
TEST_F(ExportReportTablesTest, InATurnedUcsThePageRegistersItsOwnSize)
{
    Dodaj(eSpecifikacijaSipke, {Poglavlje(eSpecifikacijaSipke, m_a)});
    Answer({L"pt 0,0"});
    ExportReportTablesToDrawing(m_izvestaj, m_s);
    ASSERT_EQ(1u, Provere().size());
    const AcGeVector2d uSvetu = Provere()[0].velicina;
    Obrisi();
    host::SetUcsMatrix(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d(0, 0, 1)));
    Answer({L"pt 100,200"});
    ExportReportTablesToDrawing(m_izvestaj, m_s);
    const std::vector<SProvera> p = Provere();
    ASSERT_EQ(1u, p.size());
    EXPECT_TRUE(AcGePoint3d(-200, 100, 0).isEqualTo(p[0].tacka));
    EXPECT_NEAR(uSvetu.x, p[0].velicina.x, 1e-6);
    EXPECT_NEAR(uSvetu.y, p[0].velicina.y, 1e-6);
    EXPECT_NEAR(9000, p[0].velicina.x, 1e-6);
}
} // namespace ExportReportTablesTests

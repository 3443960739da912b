// Report table pages written into a fresh drawing at 1 : 50 with millimetre units, saved and
// read again: the page's width over the free width, rows below the point, the text styles by
// role, the title's formwork count, framed strips, joined descriptions, wrapped notes, the SNiP
// page in one band and a page in a turned user coordinate system.
#include "report/tables/TableDrawingExport.h"
#include "report/model/Redovi.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "settings/AcadTextStyle.h"
#include "settings/OznaceniTekst.h"
#include "settings/ReportSettings.h"
#include "testkit/DokumentFixture.h"
#include "testkit/DrawingTestClasses.h"
#include "testkit/ScratchFolder.h"
#include "host/AcDbLine.h"
#include "host/AcDbMText.h"
#include "host/AcDbText.h"
#include "host/CoordSystems.h"
#include "host/DbSymbolTable.h"
#include "host/AcGiWorldDraw.h"
#include "host/TextCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <numbers>
#include <tuple>
#include <vector>

namespace TableDrawingExportTests
{
namespace
{
// A row whose every cell is its text.
class CRedTeksta : public ARed
{
public:
    explicit CRedTeksta(int tip, const CString& tekst = L"12") : m_nTip(tip), m_strTekst(tekst) {}
    int GetTableType() const override { return m_nTip; }
    ARed* Clone() const override { return new CRedTeksta(*this); }
    bool IsEqual(const ARed& other) const override { return other.GetTableType() == GetTableType(); }
    double GetHeight(const CReportSettings& s, CGfxContext*) const override
    {
        return ReportRowHeight(s, false);
    }
    CString GetText(const CFormatKolone&, const SSnipCell*) const override { return m_strTekst; }
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }

    int m_nTip;
    CString m_strTekst;
};

CTabela Tabela(int tip, int redova, const wchar_t* naslov = L"Ploca")
{
    CPoglavlje p;
    p.m_strTitle = naslov;
    for (int i = 0; i < redova; ++i)
        p.m_rows.Add(new CRedTeksta(tip));
    CTabela t;
    t.m_chapters.Add(p);
    return t;
}

struct STekst
{
    std::wstring tekst;
    AcGePoint3d tacka;
    std::wstring stil;
    bool mtekst;
};

struct SProcitano
{
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> linije;
    std::vector<STekst> tekstovi;
    std::map<std::string, int> broj;
    std::string dxf;
    // The texts equal to t.
    std::vector<STekst> Tekstovi(const std::wstring& t) const
    {
        std::vector<STekst> v;
        for (const STekst& x : tekstovi)
            if (x.tekst == t) v.push_back(x);
        return v;
    }
};

class TableDrawingExportTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.001);
        CRegUtility r;
        r.WriteInt(L"Init", L"OverrideCS", 1, 2, 1);
        r.WriteInt(L"Init", L"CustomCS", ClTranslator::GetDisplayCharacterSet(), 2, 1);
    }
    void TearDown() override
    {
        host::SetUcsMatrix(AcGeMatrix3d());
        CRegUtility().WriteInt(L"Init", L"OverrideCS", 0, 2, 1);
        DokumentFixture::TearDown();
    }
    // Prepares the table, writes its page at the point and reads the saved drawing back; the
    // measured size goes to velicina.
    SProcitano Napisi(const CTabela& t, const CTacka& tacka, CVektor2d* velicina = nullptr, int strana = 0)
    {
        CTableDrawingExport e;
        e.Prepare(t, &m_s);
        EXPECT_TRUE(e.m_bValid);
        if (velicina) *velicina = e.MeasurePage(strana);
        CGabarit2d g;
        e.WritePage(tacka, g, 1, nullptr, strana);
        return Procitaj();
    }
    SProcitano Procitaj()
    {
        SProcitano r;
        const std::wstring ime = (m_folder.Path() / "strana.dxf").wstring();
        std::wstring zasto;
        EXPECT_EQ(Acad::eOk, m_db.dxfOut(ime.c_str(), &zasto));
        std::ifstream in(m_folder.Path() / "strana.dxf", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        r.dxf = ss.str();
        AcDbDatabase db;
        EXPECT_EQ(Acad::eOk, db.dxfIn(ime.c_str(), &zasto));
        AcDbBlockTable* blokovi = nullptr;
        if (db.getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk) return r;
        AcDbBlockTableRecord* model = nullptr;
        blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
        blokovi->close();
        AcDbBlockTableRecordIterator* it = nullptr;
        model->newIterator(it);
        for (; !it->done(); it->step())
        {
            AcDbEntity* e = nullptr;
            if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
            if (auto* l = AcDbLine::cast(e))
            {
                r.linije.push_back({l->startPoint(), l->endPoint()});
                ++r.broj["LINE"];
            }
            else if (auto* t = AcDbText::cast(e))
            {
                r.tekstovi.push_back({t->textString(), t->alignmentPoint(), ImeStila(t->textStyle()), false});
                ++r.broj["TEXT"];
            }
            else if (auto* m = AcDbMText::cast(e))
            {
                r.tekstovi.push_back({m->contents(), m->location(), ImeStila(m->textStyle()), true});
                ++r.broj["MTEXT"];
            }
            e->close();
        }
        delete it;
        model->close();
        return r;
    }
    // Each entity of the model space opened in the mode, handed to f and closed.
    void ZaSvaki(AcDb::OpenMode mode, const std::function<void(AcDbEntity*)>& f)
    {
        AcDbBlockTable* blokovi = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getBlockTable(blokovi, AcDb::kForRead));
        AcDbBlockTableRecord* model = nullptr;
        blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
        blokovi->close();
        AcDbBlockTableRecordIterator* it = nullptr;
        model->newIterator(it);
        for (; !it->done(); it->step())
        {
            AcDbEntity* e = nullptr;
            if (it->getEntity(e, mode) != Acad::eOk) continue;
            f(e);
            e->close();
        }
        delete it;
        model->close();
    }
    // The lines and texts written so far erased.
    void Obrisi()
    {
        ZaSvaki(AcDb::kForWrite,
                [](AcDbEntity* e)
                {
                    if (AcDbLine::cast(e) || AcDbText::cast(e) || AcDbMText::cast(e)) e->erase();
                });
    }
    static std::wstring ImeStila(const AcDbObjectId& id)
    {
        AcDbTextStyleTableRecord* zapis = nullptr;
        if (acdbOpenObject(zapis, id, AcDb::kForRead) != Acad::eOk) return std::wstring();
        const wchar_t* ime = L"";
        zapis->getName(ime);
        const std::wstring rezultat = ime;
        zapis->close();
        return rezultat;
    }
    // The name of a product text style.
    static std::wstring Stil(int stil) { return TextStyleName(ES4StilTeksta(stil)).GetString(); }

    CReportSettings m_s;
    CScratchFolder m_folder;
};

void Gabarit(const SProcitano& r, double& x0, double& y0, double& x1, double& y1)
{
    x0 = y0 = 1e300;
    x1 = y1 = -1e300;
    for (const auto& l : r.linije)
        for (const AcGePoint3d& p : {l.first, l.second})
        {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
}
} // namespace

// The bar schedule over the free width of 0.18 m at 1 : 50 in millimetres: 9000 units wide from
// the point, every row below it; title, heads and cells in their styles; the measured size is
// the written one; the saved drawing holds what was written and passes an outside audit.
TEST_F(TableDrawingExportTest, ABarSchedulePageFillsTheFreeWidthBelowThePoint)
{
    ASSERT_NEAR(0.18, m_s.GetFreeWidth(), 1e-12);
    CVektor2d velicina;
    const SProcitano r = Napisi(Tabela(eSpecifikacijaSipke, 3), CTacka(100, 200, 0), &velicina);
    double x0, y0, x1, y1;
    Gabarit(r, x0, y0, x1, y1);
    EXPECT_NEAR(100, x0, 1e-6);
    EXPECT_NEAR(9100, x1, 1e-6);
    EXPECT_NEAR(200, y1, 1e-6);
    EXPECT_LT(y0, 200);
    EXPECT_NEAR(9000, velicina.GetX(), 1e-6);
    EXPECT_NEAR(200 - y0, velicina.GetY(), 1e-6);

    const CFormatTabele format = m_s.FormatTabele(eSpecifikacijaSipke);
    const auto naslov = r.Tekstovi(format.m_strNaslov.GetString());
    ASSERT_EQ(1u, naslov.size());
    EXPECT_EQ(Stil(19), naslov[0].stil);
    const auto glava = r.Tekstovi(format.m_Kolone[format.m_Kolone.GetSize() - 2].m_strNaslov.GetString());
    ASSERT_FALSE(glava.empty());
    EXPECT_EQ(Stil(20), glava[0].stil);
    const auto poglavlje = r.Tekstovi(L"Ploca");
    ASSERT_EQ(1u, poglavlje.size());
    EXPECT_EQ(Stil(20), poglavlje[0].stil);
    const auto celije = r.Tekstovi(L"12");
    ASSERT_FALSE(celije.empty());
    for (const STekst& t : r.tekstovi)
        EXPECT_LE(t.tacka.y, 200 + 1e-6) << std::string(t.tekst.begin(), t.tekst.end());
    for (const STekst& t : celije)
    {
        EXPECT_EQ(Stil(13), t.stil);
        EXPECT_LT(t.tacka.y, poglavlje[0].tacka.y);
    }

    // What was written is what the file holds: the kinds counted in the drawing written, in
    // the drawing read back and in the file's text.
    const std::map<std::wstring, int> napisano = ModelSpaceKinds(m_db);
    EXPECT_EQ(napisano.at(L"AcDbLine"), r.broj.at("LINE"));
    EXPECT_EQ(napisano.at(L"AcDbText"), r.broj.at("TEXT"));
    EXPECT_EQ(0, napisano.count(L"AcDbMText") + r.broj.count("MTEXT"));
    for (const auto& [vrsta, broj] : r.broj)
    {
        int uFajlu = 0;
        const std::string kod = "  0\n" + vrsta + "\n";
        for (size_t i = r.dxf.find(kod); i != std::string::npos; i = r.dxf.find(kod, i + 1))
            ++uFajlu;
        EXPECT_EQ(broj, uFajlu) << vrsta;
    }
    std::string greske;
    if (!AuditWithIndependentReader((m_folder.Path() / "strana.dxf").string(), greske))
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ("", greske);
}

// Every way the call writes nothing: no settings, a page outside the break, a format without
// columns; the extents stay empty and the size is (0, 0).
// Every number of a written schedule, drawn as the host shows its text (its width in the face the
// drawing shows texts in), lies inside its cell, between the column lines beside its anchor.
TEST_F(TableDrawingExportTest, NumbersStayInsideTheirCells)
{
    for (ETipTabele tip : {eSpecifikacijaSipke, eRekapitulacijaSipke, eSpecifikacijaMreze})
    {
        SCOPED_TRACE((int)tip);
        Obrisi();
        CPoglavlje p;
        p.m_strTitle = L"Ploca";
        for (const wchar_t* broj : {L"14.54", L"*0.18", L"1234.56"})
            p.m_rows.Add(new CRedTeksta(tip, broj));
        CTabela tabela;
        tabela.m_chapters.Add(p);
        const SProcitano r = Napisi(tabela, CTacka(100, 200, 0));
        ASSERT_FALSE(r.linije.empty());
        int brojeva = 0;
        ZaSvaki(AcDb::kForRead,
                [&](AcDbEntity* e)
                {
                    std::wstring tekst;
                    AcGePoint3d sidro;
                    if (auto* t = AcDbText::cast(e))
                        tekst = t->textString(), sidro = t->alignmentPoint();
                    else if (auto* m = AcDbMText::cast(e))
                        tekst = m->contents(), sidro = m->location();
                    if (tekst.empty() || tekst.find_first_not_of(L"0123456789.,*-") != std::wstring::npos ||
                        tekst.find_first_of(L"0123456789") == std::wstring::npos)
                        return;
                    AcGiWorldDraw wd;
                    e->worldDraw(&wd);
                    ASSERT_EQ(1u, wd.geometry().primitives().size());
                    const AcGiWorldGeometry::Primitive& p = wd.geometry().primitives()[0];
                    const double x0 = p.points.at(0).x,
                                 x1 = x0 + host::ShownTextWidth(&m_db, tekst, p.height);
                    // The column lines that reach the text's base line, nearest to its anchor.
                    double levo = -1e300, desno = 1e300;
                    for (const auto& [a, b] : r.linije)
                        if (std::abs(a.x - b.x) < 1e-9 && std::min(a.y, b.y) <= p.points[0].y &&
                            std::max(a.y, b.y) >= p.points[0].y)
                        {
                            if (a.x < sidro.x) levo = std::max(levo, a.x);
                            if (a.x > sidro.x) desno = std::min(desno, a.x);
                        }
                    SCOPED_TRACE(std::string(tekst.begin(), tekst.end()));
                    EXPECT_GE(x0, levo);
                    EXPECT_LE(x1, desno);
                    ++brojeva;
                });
        EXPECT_GT(brojeva, 3);
    }
}

TEST_F(TableDrawingExportTest, NothingIsWrittenForAPageOutsideOrAFormatWithoutColumns)
{
    const CTabela t = Tabela(eSpecifikacijaSipke, 2);
    CTableDrawingExport e;
    e.Prepare(t, &m_s);
    for (int strana : {-1, 1})
    {
        CGabarit2d g;
        e.WritePage(CTacka(0, 0, 0), g, 1, nullptr, strana);
        EXPECT_TRUE(g.IsEmptyPoX()) << strana;
        EXPECT_EQ(0, e.MeasurePage(strana).GetX()) << strana;
    }
    CReportSettings bezKolona = m_s;
    bezKolona.FormatTabele(eSpecifikacijaSipke).m_Kolone.RemoveAll();
    CTableDrawingExport prazna;
    prazna.Prepare(t, &bezKolona);
    EXPECT_EQ(0, prazna.MeasurePage(0).GetX());
    CTableDrawingExport bez;
    EXPECT_EQ(0, bez.MeasurePage(0).GetX());
    EXPECT_TRUE(Procitaj().linije.empty());
}

// A per-formwork bar schedule gets its formwork's name and count, also in the quantity-report
// mode, where the printed page leaves the count out.
TEST_F(TableDrawingExportTest, APerFormworkScheduleTitleCarriesTheFormworkCount)
{
    CId oplata;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        TOtvoreno<COplata> o{mgr, oplata, true};
        ASSERT_TRUE(o);
        o->SetKolicina(3);
    }
    m_s.m_bNovaStranaSpecSipke = 1;
    for (int kolicinski : {0, 1})
    {
        SCOPED_TRACE(kolicinski);
        CTabela t = Tabela(eSpecifikacijaSipke, 1);
        t.m_chapters[0].m_strName = L"Zid";
        t.m_chapters[0].m_idSource = oplata;
        t.m_chapters[0].m_bQuantityReport = kolicinski;
        const std::wstring naslov =
            (m_s.FormatTabele(eSpecifikacijaSipke).m_strNaslov + L" (Zid) (3 " + gPyLang.Do(L"kom") + L")")
                .GetString();
        const SProcitano r = Napisi(t, CTacka(0, 0, 0));
        EXPECT_EQ(1u, r.Tekstovi(naslov).size());
        Obrisi();
    }
}

// In a UCS turned by 90 degrees about z the page lies along the UCS axes with its top-left
// corner at the point: its width runs along world y, its rows towards +x; the measured size is
// the page's own.
TEST_F(TableDrawingExportTest, InATurnedUcsThePageLiesAlongItsAxes)
{
    host::SetUcsMatrix(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d(0, 0, 1), AcGePoint3d()));
    CVektor2d velicina;
    const SProcitano r = Napisi(Tabela(eSpecifikacijaSipke, 3), CTacka(100, 200, 0), &velicina);
    double x0, y0, x1, y1;
    Gabarit(r, x0, y0, x1, y1);
    EXPECT_NEAR(100, x0, 1e-6);
    EXPECT_NEAR(200, y0, 1e-6);
    EXPECT_NEAR(9200, y1, 1e-6);
    EXPECT_NEAR(9000, velicina.GetX(), 1e-6);
    EXPECT_NEAR(x1 - 100, velicina.GetY(), 1e-6);
}

// A mesh cutting plan's strip rows are framed at both sides and its last row closed at the
// bottom; the printed page draws no lines there.
TEST_F(TableDrawingExportTest, StripRowsOfAMeshCuttingPlanAreFramed)
{
    CPoglavlje p;
    p.m_strTitle = L"Tabla";
    CStrip traka;
    traka.m_sketches.SetSize(3);
    p.m_strips.Add(traka);
    CTabela t;
    t.m_chapters.Add(p);
    CTableDrawingExport e;
    e.Prepare(t, &m_s);
    ASSERT_TRUE(e.m_bValid);
    CGabarit2d g;
    e.WritePage(CTacka(0, 0, 0), g, 1, nullptr, 0);
    const SProcitano r = Procitaj();
    double x0, y0, x1, y1;
    Gabarit(r, x0, y0, x1, y1);
    // The lowest horizontal line spans the table; both sides reach it.
    bool dno = false, levo = false, desno = false;
    for (const auto& l : r.linije)
    {
        const bool vodoravna = std::abs(l.first.y - l.second.y) < 1e-6;
        if (vodoravna && std::abs(l.first.y - y0) < 1e-6 &&
            std::abs(std::abs(l.second.x - l.first.x) - 9000) < 1e-6)
            dno = true;
        if (!vodoravna && std::min(l.first.y, l.second.y) < y0 + 1e-6)
        {
            if (std::abs(l.first.x) < 1e-6) levo = true;
            if (std::abs(l.first.x - 9000) < 1e-6) desno = true;
        }
    }
    EXPECT_TRUE(dno);
    EXPECT_TRUE(levo);
    EXPECT_TRUE(desno);
}

// A cutting-plan row starting a pattern writes its description's pieces joined and uncut; a
// mixed-font text keeps its "#g" markers; a note wider than its column becomes several lines.
TEST_F(TableDrawingExportTest, DescriptionsJoinedMarkersKeptAndNotesWrapped)
{
    {
        auto* red = new CRedPlanaSecenja;
        red->m_bPatternStart = true;
        CNizOznacenihPisanij opis;
        for (const wchar_t* deo : {L"3x", L"#gO#g12", L" l=1250 vrlo dugacak opis koji se ne sece"})
            opis.m_pieces.Add(COznaceniTekst(deo, false));
        red->m_descriptions.Add(opis);
        CPoglavlje p;
        p.m_strTitle = L"Plan";
        p.m_rows.Add(red);
        CTabela t;
        t.m_chapters.Add(p);
        const SProcitano r = Napisi(t, CTacka(0, 0, 0));
        EXPECT_EQ(1u, r.Tekstovi(L"3x#gO#g12 l=1250 vrlo dugacak opis koji se ne sece").size());
    }
    Obrisi();
    {
        auto* red = new CRedSpecifikacijeSipke;
        red->m_strNote = L"napomena koja je mnogo sira od svoje kolone u tabeli sipki";
        CPoglavlje p;
        p.m_strTitle = L"Ploca";
        p.m_rows.Add(red);
        CTabela t;
        t.m_chapters.Add(p);
        const SProcitano r = Napisi(t, CTacka(0, 0, 0));
        size_t delova = 0;
        for (const STekst& x : r.tekstovi)
            if (x.tekst.find(L"napomena") == 0 || x.tekst.find(L"tabeli") != std::wstring::npos ||
                x.tekst.find(L"sipki") != std::wstring::npos)
                ++delova;
        EXPECT_GE(delova, 2u);
    }
}

// A SNiP recapitulation of six steel classes, far wider than the free width: every class and
// the concrete block stand in one band beside the element column, under a title as wide; only
// the title is in the title style.
TEST_F(TableDrawingExportTest, ASnipRecapitulationIsOneBand)
{
    const double V = 0.03, W = 0.012, X = 0.02, W2 = 0.02, X2 = 0.025;
    CFormatTabele& f = m_s.FormatTabele(eRekapitulacijaSipkeSNIP);
    f.m_strNaslov = L"Rekapitulacija";
    f.m_Kolone.RemoveAll();
    for (auto [sadrzaj, sirina, podkolona, naslov] :
         {std::tuple{0, V, 0.0, L"Oznaka"}, std::tuple{1, X, W, L"Armatura"},
          std::tuple{2, X2, W2, L"Beton"}})
    {
        CFormatKolone k = CReportSettings::NovaKolona(eRekapitulacijaSipkeSNIP, sadrzaj, sirina);
        k.m_dSirinaPodkolone = podkolona;
        k.m_strNaslov = naslov;
        k.m_strNaslovPodkolona = L"Precnik";
        f.m_Kolone.Add(k);
    }
    CTabela t;
    const int klasa = 6, precnika = 4;
    for (int c = 0; c <= klasa; ++c)
    {
        CPoglavlje p;
        auto* red = new CRedRekapitulacijeSipkeSNIP;
        red->m_strElement = L"E1";
        if (c < klasa)
        {
            red->m_reinforcement.m_strSteelClass.Format(L"K%d", c + 1);
            for (int d = 0; d < precnika; ++d)
            {
                red->m_reinforcement.m_diameters.Add(L"12");
                red->m_reinforcement.m_masses.Add(10);
                red->m_reinforcement.m_unitWeights.Add(0.888);
            }
            red->m_reinforcement.m_dTotal = 40;
        }
        else
        {
            red->m_concrete.m_strConcrete = L"C25/30";
            red->m_concrete.m_dVolume = 2.5;
        }
        p.m_rows.Add(red);
        t.m_chapters.Add(p);
    }
    CVektor2d velicina;
    const SProcitano r = Napisi(t, CTacka(0, 0, 0), &velicina);
    const double sirina = (V + klasa * (precnika * W + X) + W2 + X2) * 50000;
    ASSERT_GT(sirina, m_s.GetFreeWidth() * 50000);
    EXPECT_NEAR(sirina, velicina.GetX(), 1e-6);
    double x0, y0, x1, y1;
    Gabarit(r, x0, y0, x1, y1);
    EXPECT_NEAR(0, x0, 1e-6);
    EXPECT_NEAR(sirina, x1, 1e-6);
    // One band: the classes side by side at one height, the element written once.
    std::vector<double> y;
    for (int c = 0; c < klasa; ++c)
    {
        CString ime;
        ime.Format(L"K%d", c + 1);
        const auto k = r.Tekstovi(ime.GetString());
        ASSERT_EQ(1u, k.size()) << c;
        y.push_back(k[0].tacka.y);
        EXPECT_EQ(Stil(13), k[0].stil);
    }
    EXPECT_EQ(std::vector<double>(klasa, y[0]), y);
    EXPECT_EQ(1u, r.Tekstovi(L"E1").size());
    EXPECT_EQ(1u, r.Tekstovi(L"C25/30").size());
    const auto naslov = r.Tekstovi(L"Rekapitulacija");
    ASSERT_EQ(1u, naslov.size());
    EXPECT_EQ(Stil(19), naslov[0].stil);
    for (const auto& glava : r.Tekstovi(L"Armatura"))
        EXPECT_EQ(Stil(13), glava.stil);
}
} // namespace TableDrawingExportTests

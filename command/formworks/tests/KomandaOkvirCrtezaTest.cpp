// The command OCrt: the frame of the dialog's sheet at the drawing's scale, placed by its
// lower-left corner.
#include "command/formworks/KomandaOkvirCrteza.h"
#include "command/formworks/DlgFormatHartije.h"
#include "testkit/CrtezFixture.h"
#include "testkit/RunProgram.h"
#include "coresvc/RegUtility.h"
#include "settings/AcadTextStyle.h"
#include "host/AcDbLine.h"
#include "host/AcDbMText.h"
#include "host/AcEdJig.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace KomandaOkvirCrtezaTests
{
namespace
{
const wchar_t kSekcija[] = L"Okvir Crteza";

struct SDuz
{
    double x0, y0, x1, y1;
};

class KomandaOkvirCrtezaTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        host::TakeJigDrawings();
        // Scale 50, a unit of 1 cm: 5000 units a metre of paper.
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetRazmera(50);
        d->SetKolikoJeMetaraACADUnit(0.01);
        mgr.closeobj(d);
    }
    // Runs the command: the dialog confirmed or cancelled, then the answers of the drag.
    void Pokreni(bool ok, std::initializer_list<const wchar_t*> odgovori)
    {
        Answer(odgovori);
        ui::test::Driver vozac;
        vozac.ExpectDialog(CDlgFormatHartije::IDD,
                           [&](CDialog& d) { ui::test::Click(d.GetDlgItem(ok ? IDOK : IDCANCEL)->m_hWnd); });
        KomandaOkvirCrteza();
        EXPECT_TRUE(vozac.Failures().empty()) << testing::PrintToString(vozac.Failures());
        EXPECT_EQ(0u, vozac.Pending());
    }
    static void Upisi(const wchar_t* ime, double v)
    {
        ASSERT_TRUE(CRegUtility().WriteDouble(kSekcija, ime, v, 3, 1));
    }
    static void UpisiInt(const wchar_t* ime, int v)
    {
        ASSERT_TRUE(CRegUtility().WriteInt(kSekcija, ime, v, 3, 1));
    }
    // The lines of model space in order.
    std::vector<SDuz> Linije()
    {
        std::vector<SDuz> linije;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
        {
            AcDbLine* l = nullptr;
            if (acdbOpenObject(l, id, AcDb::kForRead) != Acad::eOk) continue;
            linije.push_back({l->startPoint().x, l->startPoint().y, l->endPoint().x, l->endPoint().y});
            l->close();
        }
        return linije;
    }
    std::vector<AcDbObjectId> Tekstovi()
    {
        std::vector<AcDbObjectId> tekstovi;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
        {
            AcDbMText* t = nullptr;
            if (acdbOpenObject(t, id, AcDb::kForRead) != Acad::eOk) continue;
            tekstovi.push_back(id);
            t->close();
        }
        return tekstovi;
    }
    static void OcekujLinije(const std::vector<SDuz>& ocekivane, const std::vector<SDuz>& linije)
    {
        ASSERT_EQ(ocekivane.size(), linije.size());
        for (size_t i = 0; i < linije.size(); ++i)
        {
            const SDuz &a = ocekivane[i], &b = linije[i];
            EXPECT_TRUE(std::fabs(a.x0 - b.x0) < 1e-6 && std::fabs(a.y0 - b.y0) < 1e-6 &&
                        std::fabs(a.x1 - b.x1) < 1e-6 && std::fabs(a.y1 - b.y1) < 1e-6)
                << "line " << i << ": " << b.x0 << "," << b.y0 << " " << b.x1 << "," << b.y1;
        }
    }
    // The sheet's outline from (x, y), W x H.
    static std::vector<SDuz> Obris(double x, double y, double W, double H)
    {
        return {{x, y, x + W, y}, {x + W, y, x + W, y + H}, {x + W, y + H, x, y + H}, {x, y + H, x, y}};
    }
};

// A3 landscape at k = 5000: 2100 x 1485 units, margins 125 on the left and 25 elsewhere. The
// drag shows the outline and the frame at the cursor; the point places the sheet, its label
// under both lower corners and the frame.
TEST_F(KomandaOkvirCrtezaTest, TheSheetItsLabelsAndTheFrameAtThePickedCorner)
{
    Pokreni(true, {L"drag 10,20", L"pt 0,0"});
    EXPECT_NE(std::wstring::npos, Output().find(L"\nPolozaj okvira :"));
    const auto crtezi = host::TakeJigDrawings();
    ASSERT_EQ(1u, crtezi.size());
    std::vector<SDuz> uzorak;
    for (const auto& p : crtezi[0])
    {
        ASSERT_EQ(2u, p.points.size());
        uzorak.push_back({p.points[0].x, p.points[0].y, p.points[1].x, p.points[1].y});
    }
    std::vector<SDuz> ocekivan = Obris(10, 20, 2100, 1485);
    ocekivan.insert(
        ocekivan.end(),
        {{135, 1480, 135, 45}, {135, 45, 2085, 45}, {2085, 45, 2085, 1480}, {2085, 1480, 135, 1480}});
    OcekujLinije(ocekivan, uzorak);

    ocekivan = Obris(0, 0, 2100, 1485);
    ocekivan.insert(
        ocekivan.end(),
        {{125, 25, 2075, 25}, {2075, 25, 2075, 1460}, {2075, 1460, 125, 1460}, {125, 1460, 125, 25}});
    OcekujLinije(ocekivan, Linije());
    const std::vector<AcDbObjectId> tekstovi = Tekstovi();
    ASSERT_EQ(2u, tekstovi.size());
    const AcGePoint3d mesta[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(2100, 0, 0)};
    const AcDbMText::AttachmentPoint poravnanja[2] = {AcDbMText::kTopLeft, AcDbMText::kTopRight};
    for (int i = 0; i < 2; ++i)
    {
        AcDbMText* t = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(t, tekstovi[i], AcDb::kForRead));
        EXPECT_NE(std::wstring::npos, std::wstring(t->contents()).find(L";[420 x 297 mm]}")) << t->contents();
        EXPECT_TRUE(t->location().isEqualTo(mesta[i])) << i;
        EXPECT_EQ(poravnanja[i], t->attachment());
        EXPECT_EQ(0, t->colorIndex());
        EXPECT_EQ(TextStyleId(ES4StilTeksta(13)), t->textStyle());
        EXPECT_NEAR(0, t->rotation(), 1e-12);
        t->close();
    }
}

// Marks of the folding plan, on the margins or, where a margin is 0, out of the sheet by 1/30
// of its width or height; the label keeps the paper's millimetres at any scale.
TEST_F(KomandaOkvirCrtezaTest, FoldMarksOnTheMarginsOrOutOfTheSheet)
{
    UpisiInt(L"PlanSav", 1);
    Upisi(L"SirinaStrane", 0.21);
    Pokreni(true, {L"pt 0,0"});
    std::vector<SDuz> linije = Linije();
    ASSERT_EQ(12u, linije.size());
    OcekujLinije({{650, 0, 650, 25}, {650, 1485, 650, 1460}, {1175, 0, 1175, 25}, {1175, 1485, 1175, 1460}},
                 std::vector<SDuz>(linije.begin() + 8, linije.end()));

    // All margins 0 and an A5 page, form C: no frame; the marks stick out by W / 30 = 70 and
    // H / 30 = 49.5, the horizontal fold first.
    for (const wchar_t* ime : {L"Margina Gore", L"Margina Dole", L"Margina Levo", L"Margina Desno"})
        Upisi(ime, 0);
    Upisi(L"SirinaStrane", 0.148);
    Upisi(L"VisinaStrane", 0.21);
    UpisiInt(L"VrstaDin", 1);
    Pokreni(true, {L"pt 1000,0"});
    linije = Linije();
    ASSERT_EQ(12u + 4 + 6, linije.size());
    std::vector<SDuz> ocekivane = Obris(1000, 0, 2100, 1485);
    ocekivane.insert(ocekivane.end(), {{1000, 1050, 930, 1050},
                                       {3100, 1050, 3170, 1050},
                                       {1680, 0, 1680, -49.5},
                                       {1680, 1485, 1680, 1534.5},
                                       {2360, 0, 2360, -49.5},
                                       {2360, 1485, 2360, 1534.5}});
    OcekujLinije(ocekivane, std::vector<SDuz>(linije.begin() + 12, linije.end()));

    // A page larger than the sheet: no folds. Portrait A4 at scale 100 in millimetres.
    Upisi(L"SirinaStrane", 0.5);
    Upisi(L"VisinaStrane", 0.5);
    Upisi(L"Sirina", 0.297);
    Upisi(L"Visina", 0.21);
    UpisiInt(L"Polozeno", 0);
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetRazmera(100);
        d->SetKolikoJeMetaraACADUnit(0.001);
        mgr.closeobj(d);
    }
    const size_t pre = Linije().size();
    Pokreni(true, {L"pt 0,0"});
    linije = Linije();
    OcekujLinije(Obris(0, 0, 21000, 29700), std::vector<SDuz>(linije.begin() + pre, linije.end()));
    AcDbMText* t = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(t, Tekstovi().back(), AcDb::kForRead));
    EXPECT_NE(std::wstring::npos, std::wstring(t->contents()).find(L";[210 x 297 mm]}")) << t->contents();
    t->close();
}

// Cancel in the dialog stores and draws nothing; Cancel in the drag draws nothing, while what
// the dialog stored stays.
TEST_F(KomandaOkvirCrtezaTest, CancelDrawsNothing)
{
    Pokreni(false, {L"pt 0,0"});
    EXPECT_TRUE(ModelSpace(*m_db).empty());
    double v = 0;
    CRegUtility().ReadDouble(kSekcija, L"Sirina", v, -1, 1);
    EXPECT_EQ(-1, v);
    host::Input().Clear();

    Pokreni(true, {L"drag 10,10", L"esc"});
    EXPECT_TRUE(ModelSpace(*m_db).empty());
    CRegUtility().ReadDouble(kSekcija, L"Sirina", v, -1, 1);
    EXPECT_DOUBLE_EQ(0.42, v);
}

// The host program runs OCrt from a script; a reader of the format outside the product finds
// the eight lines and the two texts, attached top left and top right.
TEST_F(KomandaOkvirCrtezaTest, TheScriptDrawsTheFrameThatAnOutsideReaderFinds)
{
    const std::filesystem::path folder = m_folder.Path();
    std::ofstream(folder / "ocrt.scr") << "OCrt\ndialog 1016\nok\npt 0,0\nSAVEAS out.dxf\n";
    int kod = -1;
    const std::string out =
        RunProgram("cd '" + folder.string() + "' && " + STV_BIN_DIR + "/cadhost ocrt.scr 2>/dev/null", kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Polozaj okvira :")) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing saved: out.dxf")) << out;
    if (std::system("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    const std::string citac = "import ezdxf,sys\n"
                              "m = ezdxf.readfile(sys.argv[1]).modelspace()\n"
                              "print(len(m.query('LINE')))\n"
                              "print(' '.join(str(t.dxf.attachment_point) for t in m.query('MTEXT')))\n"
                              "print(' '.join(t.plain_text() for t in m.query('MTEXT')))\n";
    std::ofstream(folder / "citac.py") << citac;
    const std::string procitano = RunProgram("/usr/bin/python3 '" + (folder / "citac.py").string() + "' '" +
                                                 (folder / "out.dxf").string() + "'",
                                             kod);
    ASSERT_EQ(0, kod) << procitano;
    EXPECT_EQ("8\n1 3\n[420 x 297 mm] [420 x 297 mm]\n", procitano);
}
} // namespace
} // namespace KomandaOkvirCrtezaTests

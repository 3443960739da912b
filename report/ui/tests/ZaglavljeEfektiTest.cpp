// A header split with the preview and bordered with the border dialog, stored with the settings,
// as the printed page and the RTF header picture show it.
#include "report/ui/RtfEnhMetaFile.h"
#include "report/ui/RtfHeaderPicture.h"
#include "report/ui/ZaglavljeCellBorderDlg.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "report/ui/tests/ZaglavljePreviewFixture.h"
#include "testkit/LoadedFiler.h"
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "gfxcontext/ReferenceDC.h"
#include "ui/Mouse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace ZaglavljeEfektiTests
{
namespace
{
using namespace zaglavljepreview;

// The share of the rows [y1, y2) in which column x, or one of its neighbours within 2 pixels,
// is dark: the best of the five columns.
double Pokrivenost(const std::function<bool(int, int)>& tamno, int x, int y1, int y2)
{
    double najvise = 0;
    for (int dx = -2; dx <= 2; ++dx)
    {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            n += tamno(x + dx, y);
        najvise = std::max(najvise, (double)n / std::max(1, y2 - y1));
    }
    return najvise;
}

class ZaglavljeEfektiTest : public ProzorIzvestajaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        static const char modul = 0;
        CStaticZaglavljePreview::RegistrujResurse((HINSTANCE)&modul);
        CZaglavljeCellBorderDlg::RegistrujResurse((HINSTANCE)&modul);
    }
    // The working copy edited as the header page does: the only cell split across in halves with
    // the bottom-left handle, then every cell given all four borders.
    void Uredi(CReportSettings& radna)
    {
        Roditelj roditelj;
        ASSERT_TRUE(roditelj.CreateEx(0, AfxRegisterWndClass(0), L"Zaglavlje", WS_OVERLAPPED | WS_VISIBLE, 0,
                                      0, 640, 600, nullptr, nullptr));
        CRichEditCtrlForZaglavljeRender render;
        ASSERT_TRUE(render.Create(WS_CHILD | ES_MULTILINE, CRect(0, 0, 200, 100), &roditelj, 2034));
        {
            CStaticZaglavljePreview preview(&render);
            ASSERT_TRUE(preview.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 603, 560), &roditelj, 2022));
            preview.SetReportSettings(&radna);
            const CRect z = preview.GetHeaderRect(CRect(0, 0, 603, 560));
            ui::test::Drag(preview.m_hWnd, POINT{z.left + 5, z.bottom - 8},
                           POINT{z.CenterPoint().x, z.top + 10});
            ASSERT_EQ("V0.50(A,new)", StabloOd(radna.GetConstZaglavlje().GetRootNode()));
            ASSERT_EQ("layout", roditelj.log.substr(roditelj.log.size() - 6));

            CZaglavljeCellBorderDlg d;
            d.SetMask(preview.GetSelectedCell()->GetBorderMask());
            ui::test::Driver vozac;
            vozac.ExpectDialog(CZaglavljeCellBorderDlg::IDD,
                               [](CDialog& dlg)
                               {
                                   for (int id : {2056, 2057, 2058, 2059, 2080, (int)IDOK})
                                       ui::test::Click(dlg.GetDlgItem(id)->m_hWnd);
                               });
            ASSERT_EQ(IDOK, d.DoModal());
            EXPECT_TRUE(PrimeniOkvirCelije(radna.GetZaglavlje(), preview.GetSelectedCell(), d.GetMask(),
                                           d.m_bApplyToAll != 0));
            EXPECT_EQ("V0.50(A:15,new:15)", StabloOd(radna.GetConstZaglavlje().GetRootNode()));
        }
        render.DestroyWindow();
        roditelj.DestroyWindow();
    }
    // The settings through their record, as they are saved and read again.
    static void Snimi(const CReportSettings& izvor, CReportSettings& cilj)
    {
        CFiler pisac;
        pisac.open(AFiler::omWrite);
        ASSERT_TRUE(izvor.ToFiler(pisac));
        pisac.close();
        std::string b(pisac.GetEOF(), '\0');
        pisac.open(AFiler::omRead);
        pisac.read(b.data(), 1, pisac.GetEOF());
        pisac.close();
        CLoadedFiler citac;
        citac.Load(b);
        citac.open(AFiler::omRead);
        ASSERT_TRUE(cilj.FromFiler(citac));
        citac.close();
    }
};

TEST_F(ZaglavljeEfektiTest, ThePrintedPageAndTheRtfPictureShowTheNewCellsAndBorders)
{
    ASSERT_TRUE(CreateReportFrame(nullptr));
    CReportFrm* f = GetReportFrame();
    if (!f->GetView().HasHeaderRenderThread()) f->GetView().StartHeaderRenderThread();
    CReportSettings radna = f->GetReportSettings();
    radna.SetMargin(emtHeader, 0.02);
    Postavi(radna.GetZaglavlje(), Celija("A"));
    ASSERT_NO_FATAL_FAILURE(Uredi(radna));
    ASSERT_NO_FATAL_FAILURE(Snimi(radna, f->GetReportSettings()));
    const CReportSettings& s = f->GetReportSettings();
    ASSERT_EQ("V0.50(A:15,new:15)", StabloOd(s.GetConstZaglavlje().GetRootNode()));

    // The RTF header picture: the outer frame and the line between the halves, nothing across
    // the middle of either half.
    OCArray<unsigned char> bajtovi;
    ASSERT_TRUE(RtfHeaderPicture(s.GetFreeWidth(), s.GetHeaderHeight(), 0, bajtovi));
    CEnhMetaFile slika;
    ASSERT_TRUE(slika._SetBits(bajtovi));
    CReferenceDC referenca;
    const CRect r = slika.GetRectInPixels(&referenca);
    ASSERT_GT(r.Width(), 100);
    CDC dc;
    dc.Attach(gfx::CreateSurfaceDC(r.Width(), r.Height()));
    dc.FillSolidRect(CRect(0, 0, r.Width(), r.Height()), RGB(255, 255, 255));
    slika.Play(&dc, CRect(0, 0, r.Width(), r.Height()));
    auto obojeno = [&](int x, int y) {
        return x >= 0 && x < r.Width() && y >= 0 && y < r.Height() && dc.GetPixel(x, y) != RGB(255, 255, 255);
    };
    const int w = r.Width(), h = r.Height();
    for (int x : {2, w / 2, w - 3})
        EXPECT_GT(Pokrivenost(obojeno, x, 2, h - 2), 0.8) << "a border at " << x << " of " << w;
    for (int x : {w / 4 + 10, 3 * w / 4})
        EXPECT_LT(Pokrivenost(obojeno, x, h / 4, h - 2), 0.3) << "no border at " << x << " of " << w;

    // The printed page at 150 dpi: the same lines in the header band.
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
    CScratchFolder folder;
    const std::filesystem::path pdf = folder.Path() / "r.pdf";
    host::Input().Push(L"printer \"" + pdf.wstring() + L"\"");
    f->SendMessage(WM_COMMAND, eKomStampa, 0);
    ui::test::Pump();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    int status = -1;
    const std::string q = "'" + folder.Path().string() + "'";
    RunProgram("pdftoppm -r 150 -gray -f 1 -l 1 '" + pdf.string() + "' " + q + "/page 2>&1", status);
    ASSERT_EQ(0, status);
    std::filesystem::path pgm;
    for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
        if (e.path().extension() == ".pgm") pgm = e.path();
    ASSERT_FALSE(pgm.empty());
    std::ifstream in(pgm, std::ios::binary);
    std::string magic;
    int pw = 0, ph = 0, max = 0;
    in >> magic >> pw >> ph >> max;
    in.get();
    const std::string pikseli((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ("P5", magic);
    ASSERT_EQ((size_t)pw * ph, pikseli.size());
    auto tamno = [&](int x, int y)
    { return x >= 0 && x < pw && y >= 0 && y < ph && (unsigned char)pikseli[(size_t)y * pw + x] < 160; };
    // The vertical lines of the header band: columns dark over most of the band's height, in
    // runs. The outer frame and the line between the halves: three, the middle one halfway, as
    // far apart as the header is wide.
    const double poMetru = 150 / 0.0254;
    const int visina = (int)(s.GetHeaderHeight() * poMetru),
              dno = (int)((s.GetMarginTop() + 0.02) * poMetru) + 5;
    std::vector<int> linije;
    for (int x = 0; x < pw; ++x)
    {
        int n = 0;
        for (int y = 0; y < std::min(dno, ph); ++y)
            n += tamno(x, y);
        if (n < visina * 6 / 10) continue;
        if (linije.empty() || x > linije.back() + 3)
            linije.push_back(x);
        else
            linije.back() = x;
    }
    ASSERT_EQ(3u, linije.size());
    EXPECT_NEAR(s.GetFreeWidth() * poMetru, linije[2] - linije[0], 4);
    EXPECT_NEAR((linije[0] + linije[2]) / 2, linije[1], 3);
}
} // namespace
} // namespace ZaglavljeEfektiTests

// A straight bar with a hook of a right angle at each end, in a drawing the host program opens:
// its schedule sketch has both hooks, and so have the schedule written into the drawing (read by
// python3-ezdxf) and the printed report (read by pdftotext).
#include "report/SpecGeom/KarikiranaSipka.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/DokumentFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace PraveKukeSkriptaTests
{
namespace
{
namespace fs = std::filesystem;

struct SRec
{
    double x0, y0, x1, y1;
    std::string tekst;
};

// The words of pdftotext's box listing of a page.
std::vector<SRec> Reci(const std::string& html)
{
    static const std::regex rec(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<SRec> reci;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), rec); it != std::sregex_iterator(); ++it)
        reci.push_back(
            {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
    return reci;
}

// The lines of the text equal to the line.
int Redova(const std::string& tekst, const std::string& linija)
{
    int n = 0;
    std::istringstream in(tekst);
    for (std::string l; std::getline(in, l);)
        n += l == linija;
    return n;
}

class PraveKukeSkriptaTest : public DokumentFixture
{
protected:
    // Position 1 of the current formwork: a bar of 12 mm, 250 cm along x, hooks of 90 degrees
    // and 17 cm at both ends, one bar of it in the drawing.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        const CId idOplate = d->GetTekucaOplata();
        const CCelikItem* celik = d->GetPropis().GetCelik(L"B500B");
        ASSERT_TRUE(celik && celik->GetOblArm(L"12"));
        COblikovanjeArmatureItem kuke = *celik->GetOblArm(L"12");
        mgr.closeobj(d);
        kuke.SetAlfa(std::numbers::pi / 2);
        kuke.SetL1(0.17);
        auto* p = new CPozicijaSipke;
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(250, 0, 0)}), CToler::gDefltTol);
        g.SetNormala(CVektor::zVektor, CToler::gDefltTol);
        p->SetGeometrijuSipke(g);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        p->SetOblikovanje(kuke, 1);
        p->SetTipKuke(1, 1);
        p->SetTipKuke(2, 1);
        p->SetRedniBr(1);
        auto* o = static_cast<COplata*>(mgr.getobjW(idOplate));
        m_pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(m_pozicija));
        ASSERT_TRUE(s);
        std::unique_ptr<AEntityIdArray>(s->EntityArrayW(0))->DodajNovi(new CSipka, mgr);
        mgr.closeobj(s);
    }

    // Saves the drawing and runs the script on it in the host program; its output.
    std::string Pokreni(const std::string& skripta)
    {
        const fs::path folder = m_folder.Path();
        EXPECT_EQ(Acad::eOk, m_db.dxfOut((folder / "kuke.dxf").wstring().c_str()));
        std::ofstream(folder / "kuke.scr") << skripta;
        int kod = -1;
        const std::string out = RunProgram(
            "cd '" + folder.string() + "' && " + STV_BIN_DIR + "/cadhost --open kuke.dxf kuke.scr 2>&1", kod);
        EXPECT_EQ(0, kod) << out;
        return out;
    }

    CId m_pozicija;
    CScratchFolder m_folder;
};

TEST_F(PraveKukeSkriptaTest, BothHooksShowInTheSketchTheDrawingAndThePrint)
{
    // The sketch: the bar between two tails, each bent on a quarter, the tails labelled 17.
    ClKarikiranaSipka skica;
    skica.SetFromPosition(m_pozicija);
    ASSERT_TRUE(skica.IsLoaded());
    ASSERT_EQ(1, skica.Layout(nullptr, 100, 1, nullptr, 1, 0, 0, 0, 1, 0, 0));
    ClGePolyline3d plain;
    const ClGePolyline3d crtez = skica.BuildLayoutPolyline(plain, nullptr);
    ASSERT_EQ(5, crtez.GetSegmentCount());
    EXPECT_FALSE(crtez.IsArcSegment(0));
    EXPECT_TRUE(crtez.IsArcSegment(1));
    EXPECT_FALSE(crtez.IsArcSegment(2));
    EXPECT_TRUE(crtez.IsArcSegment(3));
    EXPECT_FALSE(crtez.IsArcSegment(4));

    const std::string out = Pokreni("Izv\nwindow CReportFrm\ncommand 32780\nprinter \"kuke.pdf\"\nclose\n"
                                    "Izv\nwindow CReportFrm\ncommand 32785\ndrag 0,-160\npt 0,-160\n"
                                    "esc\nesc\nesc\nSAVEAS tabela.dxf\n");
    const fs::path pdf = m_folder.Path() / "kuke.pdf", tabela = m_folder.Path() / "tabela.dxf";
    ASSERT_TRUE(fs::exists(pdf)) << out;
    ASSERT_TRUE(fs::exists(tabela)) << out;

    // The schedule in the drawing: the texts and the arcs of the sketch, read by ezdxf.
    int kod = -1;
    const std::string dxf = RunProgram(
        "/usr/bin/python3 -c \"import sys, ezdxf\n"
        "d = ezdxf.readfile(sys.argv[1])\n"
        "for e in d.modelspace():\n"
        "    t = e.dxftype()\n"
        "    if t in ('TEXT', 'MTEXT'): print('T', e.plain_text() if t == 'MTEXT' else e.dxf.text)\n"
        "    elif t == 'ARC': print('A', round(e.dxf.end_angle - e.dxf.start_angle) % 360)\n"
        "    elif t == 'LWPOLYLINE': print('P', sum(1 for p in e.get_points('b') if abs(p[0]) > 1e-9))\n"
        "\" '" +
            tabela.string() + "' 2>&1",
        kod);
    if (dxf.find("No module named") != std::string::npos) GTEST_SKIP() << "python3-ezdxf is not installed";
    ASSERT_EQ(0, kod) << dxf;
    // Both tails' lengths, and the bar drawn as one polyline bent twice.
    EXPECT_EQ(2, Redova(dxf, "T 17")) << dxf;
    EXPECT_EQ(1, Redova(dxf, "T 250")) << dxf;
    EXPECT_EQ(1, Redova(dxf, "P 2")) << dxf;

    // The print: the sketch cell of the row of position 1, between the position column and the
    // diameter column and from the row's top down to the footer, holds both tails' lengths.
    const std::vector<SRec> reci =
        Reci(RunProgram("pdftotext -f 1 -l 1 -bbox '" + pdf.string() + "' - 2>/dev/null", kod));
    if (kod == 127) GTEST_SKIP() << "pdftotext is missing";
    ASSERT_EQ(0, kod);
    const auto Rec = [&](const std::string& t)
    {
        const auto it = std::find_if(reci.begin(), reci.end(), [&](const SRec& r) { return r.tekst == t; });
        return it == reci.end() ? nullptr : &*it;
    };
    const SRec* pozicija = Rec("ozn");
    const SRec* precnik = Rec("\xC3\x98");
    ASSERT_TRUE(pozicija && precnik);
    const SRec* oznaka = nullptr;
    for (const SRec& r : reci)
        if (r.x0 < pozicija->x1 && r.tekst == "1") oznaka = &r;
    ASSERT_TRUE(oznaka);
    double dno = 1e9;
    for (const SRec& r : reci)
        if (r.x0 < pozicija->x1 && r.y0 > oznaka->y1) dno = std::min(dno, r.y0 - 10);
    std::vector<std::string> uCeliji;
    for (const SRec& r : reci)
        if (r.x0 > pozicija->x1 && r.x1 < precnik->x0 && r.y0 > oznaka->y0 - 10 && r.y1 < dno)
            uCeliji.push_back(r.tekst);
    EXPECT_EQ(2, std::count(uCeliji.begin(), uCeliji.end(), "17")) << testing::PrintToString(uCeliji);
    EXPECT_EQ(1, std::count(uCeliji.begin(), uCeliji.end(), "250")) << testing::PrintToString(uCeliji);
}
} // namespace
} // namespace PraveKukeSkriptaTests

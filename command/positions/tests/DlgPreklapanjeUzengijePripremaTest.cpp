// The preparation of the stirrup overlap dialog: the two shapes of a closed stirrup with their
// segment maps, and the three previews bent as the position bends and moved by its creating
// transform.
#include "testkit/ArmaturaFixture.h"
#include "command/positions/DlgPreklapanjeUzengije.h"
#include "geometryzvx/primitives/Transform.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "ui/TestDriver.h"

#include <cstdio>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace DlgPreklapanjeUzengijePripremaTests
{
namespace
{
// Copies into a vector so that a whole map can be compared and printed by one EXPECT_EQ. An empty
// array gives an empty vector.
std::vector<int> Niz(const CArray<int, int>& a)
{
    return std::vector<int>(a.GetData(), a.GetData() + a.GetSize());
}

// Compares node by node within the default tolerance. The count is asserted first, which keeps the
// index valid in both polylines; a failed assert leaves only this helper, and the calling test
// goes on. Segment kinds are not compared.
void OcekujIste(const CPoliLinija3d& ocekivana, const CPoliLinija3d& poli, const char* opis)
{
    ASSERT_EQ(ocekivana.BrojCvorova(), poli.BrojCvorova()) << opis;
    for (int i = 0; i < poli.BrojCvorova(); ++i)
        EXPECT_TRUE(ocekivana.GetCvor(i).IsEqual(poli.GetCvor(i), CToler::gDefltTol))
            << opis << " node " << i;
}

// A stirrup position, Ø12 B500B with hooks at both ends, created moved by (1000, 500, 0).
class DlgPreklapanjeUzengijePripremaTest : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base's SetUp returns only from that function, so it is checked
        // here to stop this one as well.
        ASSERT_NO_FATAL_FAILURE(ArmaturaFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        // Filled before Izmeni, whose function hands it to the position.
        m_pomeranje.Transliraj(CVektor(1000, 500, 0));
        Izmeni(
            [&](APozicijaSipke& p)
            {
                p.SetUzengija(1);
                p.SetStrCelik(L"B500B");
                p.SetStrOblArm(L"12");
                p.SetTipKuke(1, etkKuka);
                p.SetTipKuke(2, etkKuka);
                p.SetStvoriteljskuTr(m_pomeranje);
            });
    }
    // Opens the position for writing, applies the change and closes it before returning, so that a
    // dialog prepared afterwards does not meet it still open.
    void Izmeni(const std::function<void(APozicijaSipke&)>& izmena)
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_poli));
        izmena(*p);
        mgr.closeobj(p);
    }
    static CGeometrijaSipke Geometrija(const CPoliLinija3d& poli)
    {
        CGeometrijaSipke g;
        g.SetPoliLinija3d(poli, CToler::gDefltTol);
        return g;
    }
    // The polyline as the position bends it, moved by its creating transform.
    CPoliLinija3d Savijena(const CGeometrijaSipke& g)
    {
        CBaseManager mgr(&m_db);
        const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(m_poli));
        CPoliLinija3d poli;
        EXPECT_TRUE(p->DajSavijenuPoliliniju(g, poli, nullptr, true, true, nullptr));
        poli.Transformisi(p->GetStvoriteljskuTr());
        mgr.closeobj(p);
        return poli;
    }

    CTransform m_pomeranje;
};

TEST_F(DlgPreklapanjeUzengijePripremaTest, ClosedStirrupGivesTwoShapesAndThreeBentPreviews)
{
    // A 40 by 30 rectangle, closed by repeating A: five nodes and four segments.
    const CTacka A(0, 0, 0), B(40, 0, 0), C(40, 30, 0), D(0, 30, 0);
    const CGeometrijaSipke g = Geometrija(Poli({A, B, C, D, A}));
    Izmeni([&](APozicijaSipke& p) { p.SetGeometrijuSipke(g); });
    CDlgPreklapanjeUzengije dlg;
    dlg.PostaviPoziciju(m_poli);
    EXPECT_EQ(m_poli, dlg.m_idPozicije);
    // Each entry names the segment of the stirrup that a segment of the shape lies on. The first
    // shape starts at segment 0, goes round and repeats it; the second starts one segment earlier,
    // at 3, and repeats that. Four segments and the repeated one make the five checked below.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 0}), Niz(dlg.m_mapa1));
    EXPECT_EQ((std::vector<int>{3, 0, 1, 2, 3}), Niz(dlg.m_mapa2));
    for (const CGeometrijaSipke& oblik : dlg.m_oblici)
        EXPECT_EQ(5, oblik.GetPoliLinija3d().BrojSegmenata());
    // In the order of the previews: the present geometry, then the two shapes. The controls are
    // 1245 to 1247.
    const CGeometrijaSipke* geometrije[3] = {&g, &dlg.m_oblici[0], &dlg.m_oblici[1]};
    for (int i = 0; i < 3; ++i)
    {
        const std::string opis = "preview " + std::to_string(1245 + i);
        const CPoliLinija3d& u = dlg.m_pregledi[i].DajPoliliniju();
        OcekujIste(Savijena(*geometrije[i]), u, opis.c_str());
        // Hooks and rounded corners, in the moved place.
        EXPECT_GT(u.BrojSegmenata(), geometrije[i]->GetPoliLinija3d().BrojSegmenata()) << opis;
        // Unmoved, the rectangle lies between 0 and 40 in X, so only a preview moved by 1000 can
        // pass 900.
        EXPECT_GT(u.GetCvor(0).GetX(), 900) << opis;
    }

    // The old opener's name fills the dialog the same way.
    CDlgPreklapanjeUzengije stari;
    PripremiPreklapanjeUzengije(stari, m_poli);
    EXPECT_EQ(Niz(dlg.m_mapa1), Niz(stari.m_mapa1));
    OcekujIste(dlg.m_pregledi[0].DajPoliliniju(), stari.m_pregledi[0].DajPoliliniju(), "old name");
}

// A stirrup drawn as one straight line bends its hooks in the plan (normal 0, 0, 1) whatever
// plane its geometry names; another stirrup bends in its own plane.
TEST_F(DlgPreklapanjeUzengijePripremaTest, StraightStirrupBendsInThePlan)
{
    CGeometrijaSipke prava = Geometrija(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}));
    // The line runs along X and its named normal is Y, so its own plane would be XZ. Hooks bent by
    // that normal would leave the line in Z; hooks bent in the plan leave it in Y.
    prava.SetNormala(CVektor(0, 1, 0), CToler::gDefltTol);
    // A U standing in the plane XZ: Y is 0 at all four nodes, so hooks bent in its own plane keep
    // it 0.
    const CGeometrijaSipke uKosoj =
        Geometrija(Poli({CTacka(0, 0, 0), CTacka(0, 0, 40), CTacka(100, 0, 40), CTacka(100, 0, 0)}));
    const struct
    {
        const char* opis;
        CGeometrijaSipke g;
        bool uOsnovi;
    } slucajevi[] = {
        {"straight", prava, true},
        {"upright U", uKosoj, false},
    };
    for (const auto& s : slucajevi)
    {
        Izmeni([&](APozicijaSipke& p) { p.SetGeometrijuSipke(s.g); });
        CDlgPreklapanjeUzengije dlg;
        dlg.PostaviPoziciju(m_poli);
        const CPoliLinija3d& u = dlg.m_pregledi[0].DajPoliliniju();
        // More segments than the geometry has means the hooks are there. Without this the U would
        // pass the check on Y even if nothing had been bent.
        ASSERT_GT(u.BrojSegmenata(), s.g.GetPoliLinija3d().BrojSegmenata()) << s.opis;
        double najviseY = 0, najviseZ = 0;
        for (int i = 0; i < u.BrojCvorova(); ++i)
        {
            // The creating transform moved the bar by 500 in Y, which is taken off; it did not
            // move it in Z.
            najviseY = std::max(najviseY, std::fabs(u.GetCvor(i).GetY() - 500));
            najviseZ = std::max(najviseZ, std::fabs(u.GetCvor(i).GetZ()));
        }
        if (s.uOsnovi)
        {
            // The hooks stand out by more than one unit in Y and stay flat in Z.
            EXPECT_GT(najviseY, 1.0) << s.opis;
            EXPECT_LT(najviseZ, 1e-6) << s.opis;
        }
        else
            EXPECT_LT(najviseY, 1e-6) << s.opis;
    }
}

// Own shaping values bend the previews, not the standard's.
TEST_F(DlgPreklapanjeUzengijePripremaTest, OwnShapingBendsThePreviews)
{
    const CTacka A(0, 0, 0), B(40, 0, 0), C(40, 30, 0), D(0, 30, 0);
    Izmeni([&](APozicijaSipke& p) { p.SetGeometrijuSipke(Geometrija(Poli({A, B, C, D, A}))); });
    CDlgPreklapanjeUzengije standardna;
    // Prepared before the shaping is changed. Its previews keep their own polylines, so the
    // lengths can still be read from it after the position has changed.
    standardna.PostaviPoziciju(m_poli);
    Izmeni(
        [&](APozicijaSipke& p)
        {
            // Starts from the values now used for bending and triples only L2, so any difference
            // in the previews comes from that length.
            COblikovanjeArmatureItem item = p.DajOblikovanjeZaSavijanje();
            item.SetL2(item.GetL2() * 3);
            p.SetOblikovanje(item, 1);
        });
    CDlgPreklapanjeUzengije svoja;
    svoja.PostaviPoziciju(m_poli);
    for (int i = 0; i < 3; ++i)
    {
        const double duzStandardne = standardna.m_pregledi[i].DajPoliliniju().Duzina();
        EXPECT_GT(svoja.m_pregledi[i].DajPoliliniju().Duzina(), duzStandardne + 1.0) << i;
    }
    CBaseManager mgr(&m_db);
    const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(m_poli));
    // Copied out, and the position closed, before Savijena opens it again by itself.
    const CGeometrijaSipke g = p->GetGeometrijuSipke();
    mgr.closeobj(p);
    OcekujIste(Savijena(g), svoja.m_pregledi[0].DajPoliliniju(), "own");
}
// The polyline of a preview as record lines: its nodes and the kind of each segment.
std::string OpisPoli(const char* ime, const CPoliLinija3d& poli)
{
    char b[160];
    std::snprintf(b, sizeof b, "%s nodes %d arcs %d length %.6g\n", ime, poli.BrojCvorova(), poli.BrojLukova(),
                  poli.Duzina());
    std::string s = b;
    for (int i = 0; i < poli.BrojCvorova(); ++i)
    {
        const CTacka& t = poli.GetCvor(i);
        // Segment i runs from node i to the next, so the last node has no kind. The test on i also
        // keeps GetTipSegmenta within range: five nodes ask for segments 0 to 3.
        std::snprintf(b, sizeof b, "  %d (%.4f, %.4f, %.4f)%s\n", i, t.GetX(), t.GetY(), t.GetZ(),
                      i + 1 < poli.BrojCvorova() ? (poli.GetTipSegmenta(i) == ASegment3d::SG_LUK3D ? " arc" : " line")
                                                 : "");
        s += b;
    }
    return s;
}

// Gives, for example, "map 1 0 1 2 3 0": the name first, then the entries.
std::string OpisNiza(const char* ime, const CArray<int, int>& a)
{
    std::string s = ime;
    for (int v : Niz(a))
        s += " " + std::to_string(v);
    return s + "\n";
}

// The overlap dialog worked control by control for a closed stirrup: the three previews' drawn
// polylines and the shapes' maps beside the controls; then OK and the shape chosen.
TEST_F(DlgPreklapanjeUzengijePripremaTest, EveryControlWorkedInTurn)
{
    const CTacka A(0, 0, 0), B(40, 0, 0), C(40, 30, 0), D(0, 30, 0);
    Izmeni([&](APozicijaSipke& p) { p.SetGeometrijuSipke(Geometrija(Poli({A, B, C, D, A}))); });
    std::string zapis;
    ui::test::Driver driver;
    // The step has to be registered before DoModal, which runs it and returns only after the
    // dialog has closed.
    driver.ExpectDialog(CDlgPreklapanjeUzengije::IDD,
                        [&](CDialog& d)
                        {
                            auto& dlg = static_cast<CDlgPreklapanjeUzengije&>(d);
                            stanje::SOpcije o;
                            o.preskoci = {1245, 1246, 1247};
                            o.slike = {1245, 1246, 1247};
                            // The previews show drawings, so their polylines are written out as
                            // numbers here, together with the shapes and maps they come from.
                            o.dodatno = [&]
                            {
                                std::string s = OpisNiza("map 1", dlg.m_mapa1) + OpisNiza("map 2", dlg.m_mapa2);
                                for (int i = 0; i < 2; ++i)
                                    s += OpisPoli(i ? "shape 2" : "shape 1", dlg.m_oblici[i].GetPoliLinija3d());
                                const char* imena[3] = {"preview now", "preview 1", "preview 2"};
                                for (int i = 0; i < 3; ++i)
                                    s += OpisPoli(imena[i], dlg.m_pregledi[i].DajPoliliniju());
                                return s;
                            };
                            zapis = stanje::Isprobaj(d.m_hWnd, o);
                            // Picks a shape explicitly before OK, so the m_nOblik recorded at the
                            // end does not depend on what the recorder left chosen.
                            ui::test::Click(d.GetDlgItem(1166)->m_hWnd);
                            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                        });
    CDlgPreklapanjeUzengije dlg;
    dlg.PostaviPoziciju(m_poli);
    const int r = (int)dlg.DoModal();
    // Nothing pending means the dialog did open and its step ran; otherwise the record would hold
    // only the closing line.
    EXPECT_EQ(0u, driver.Pending());
    zapis += "== ok " + std::to_string(r == IDOK) + " shape " + std::to_string(dlg.m_nOblik) + "\n";
    uzorak::Proveri("command/positions/tests/uzorci/PreklapanjeUzengije.txt", zapis);
}
} // namespace
} // namespace DlgPreklapanjeUzengijePripremaTests

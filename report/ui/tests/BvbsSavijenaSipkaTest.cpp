// Bent bars written as bending records and read back by the outside checker of the exchange
// guideline: the geometry it reads gives the schedule's cut length of each bar.
#include "report/export/BvbsFajl.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/DokumentFixture.h"
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace BvbsSavijenaSipkaTests
{
namespace
{
class BvbsSavijenaSipkaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(1, 0.01);
    }

    // A position of the polyline (centimetres) in the current formwork, one piece, and its
    // bending record with the schedule's cut length in millimetres.
    std::pair<CString, long> Zapis(const CPoliLinija3d& poli, const wchar_t* celik, int kuka2)
    {
        auto* p = new CPozicijaSipke;
        CGeometrijaSipke g;
        g.SetPoliLinija3d(poli, CToler::gDefltTol);
        g.SetNormala(CVektor::zVektor, CToler::gDefltTol);
        p->SetGeometrijuSipke(g);
        p->SetStrCelik(celik);
        p->SetStrOblArm(L"12");
        p->SetTipKuke(2, kuka2);
        p->SetDeltaKomada(1);
        p->SetRedniBr(++m_broj);
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        const CId idOplate = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(idOplate));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        const TOtvoreno<const APozicijaSipke> pozicija(mgr, id);
        EXPECT_TRUE(pozicija);
        OCArray<CGeometrijaSipke> geometrije;
        geometrije.Add(pozicija->GetGeometrijuSipke());
        CString zapis;
        pozicija->DajIzlazZaBVBS(geometrije, 1, L"F", zapis, CToler::gDefltTol);
        return {zapis, std::lround(pozicija->DuzinaGeometrijeZaSpecifikaciju(0).Konstanta() * 1000)};
    }

    int m_broj = 0;
    CScratchFolder m_folder;
};

CPoliLinija3d Poli(std::initializer_list<const ASegment3d*> segmenti)
{
    CPoliLinija3d p;
    for (const ASegment3d* s : segmenti)
        p.DodajSegment(*s, TPL_KRAJ, 0, CToler::gDefltTol);
    return p;
}

TEST_F(BvbsSavijenaSipkaTest, ArcsBendsAndHooksReadBackToTheScheduledLength)
{
    const double s = std::sqrt(0.5);
    int greska = 0;
    // 40 cm, a drawn quarter arc of 50 cm radius, 30 cm: 400 + 785 + 300 mm.
    const CDuz a1(CTacka(0, 0, 0), CTacka(40, 0, 0)), a3(CTacka(90, 50, 0), CTacka(90, 80, 0));
    const CLuk a2(CTacka(40, 0, 0), CTacka(40 + 50 * s, 50 - 50 * s, 0), CTacka(90, 50, 0), greska);
    ASSERT_EQ(0, greska);
    // A U of legs 30, 100, 30 cm bent on the mandrel; a straight bar with a half-turn hook.
    const CDuz u1(CTacka(0, 30, 0), CTacka(0, 0, 0)), u2(CTacka(0, 0, 0), CTacka(100, 0, 0)),
        u3(CTacka(100, 0, 0), CTacka(100, 30, 0)), p1(CTacka(0, 0, 0), CTacka(100, 0, 0));
    const struct
    {
        const char* naziv;
        CPoliLinija3d poli;
        const wchar_t* celik;
        int kuka;
        long duzina;
    } slucajevi[] = {
        {"a drawn arc between two legs", Poli({&a1, &a2, &a3}), L"B500B", 0, 1485},
        // 1600 - 4 x 30 + 2 x 30 x pi / 2 = 1574 mm.
        {"a U on the mandrel", Poli({&u1, &u2, &u3}), L"B500B", 0, 1574},
        {"a half-turn hook", Poli({&p1}), L"GA240/360", 1, 1077},
    };
    std::vector<CString> zapisi;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.naziv);
        const auto [zapis, duzina] = Zapis(c.poli, c.celik, c.kuka);
        EXPECT_EQ(c.duzina, duzina);
        const std::wstring z(zapis);
        std::wsmatch m;
        ASSERT_TRUE(std::regex_search(z, m, std::wregex(L"@l(\\d+)@n"))) << z;
        EXPECT_EQ(duzina, std::stol(m[1].str())) << z;
        zapisi.push_back(zapis);
    }

    const std::string fajl = (m_folder.Path() / "savijene.bvbs").string();
    ASSERT_TRUE(ZapisiBvbsFajl(std::wstring(fajl.begin(), fajl.end()).c_str(), zapisi, SOznakeBvbs{}));
    if (std::system("test -x /usr/bin/python3") != 0) GTEST_SKIP() << "python3 is not installed";
    int kod = -1;
    const std::string out =
        RunProgram("/usr/bin/python3 '" + std::string(STV_SOURCE_DIR) +
                       "/report/export/tests/bvbs_check.py' '" + fajl + "' --at-least 3 2>&1",
                   kod);
    EXPECT_EQ(0, kod) << out;
}
} // namespace
} // namespace BvbsSavijenaSipkaTests

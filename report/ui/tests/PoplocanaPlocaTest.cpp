// A trapezoid slab tiled by the slab tiling: every bar its variable series draws is in the bar
// schedule, the recapitulation, the cutting plan and the BVBS records, with the same count and
// mass.
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/PoplOblastiSer.h"
#include "command/tiling/ProracunOblasti.h"
#include "report/cutting/SpecifikacijaPlanaSecenja.h"
#include "report/model/CitacDokumenta.h"
#include "report/model/Redovi.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/AcadLayers.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

namespace PoplocanaPlocaTests
{
namespace
{
class PoplocanaPlocaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(1, 0.01);
        m_tipSidrenja = CPodaciZaPoplSerSipki::m_strTipSidrenja;
        CPodaciZaPoplSerSipki::m_strTipSidrenja = L"C25/30";
    }
    void TearDown() override
    {
        CPodaciZaPoplSerSipki::m_strTipSidrenja = m_tipSidrenja;
        DokumentFixture::TearDown();
    }

    // The slab 6 m long whose free edges are 4 m and 3 m high, tiled one way with Ø10 / 20 cm:
    // the ids of the series made.
    std::vector<CId> Poplocaj()
    {
        CPodaciZaPoplSerSipki p;
        p.m_dMetaraPoJedinici = 0.01;
        p.m_dZastitniSloj = 0.02;
        p.m_strCelik = L"B500B";
        p.m_Armatura1.m_strOblArm = L"10";
        p.m_Armatura1.m_dRazmak = 0.2;
        p.m_Armatura1.PostaviFi(0.010);
        p.m_Armatura1.m_dUgao = std::numbers::pi / 2;
        p.m_Armatura2.PostaviFi(0);
        const std::vector<std::pair<double, double>> tacke = {{0, 0}, {600, 0}, {600, 300}, {0, 400}};
        CPoliLinija2d obris;
        for (size_t k = 0; k < tacke.size(); k++)
        {
            const auto& a = tacke[k];
            const auto& b = tacke[(k + 1) % tacke.size()];
            obris.DodajSegment(CDuz2d(CTacka2d(a.first, a.second), CTacka2d(b.first, b.second)),
                               CToler::gDefltTol, false);
            // Free edges: the bars stop at the cover.
            CPodaciSegmentaOblArm ivica;
            ivica.m_bIvica = true;
            ivica.m_bUnutar = ivica.m_bDodir = ivica.m_bOslonac = ivica.m_bSmanjenaDebljina = false;
            p.m_mapSegmenti[CPodaciZaPoplSerSipki::KljucSegmenta(0, (int)k)] = ivica;
        }
        int greska = 0;
        p.m_Povrsina = CPovrsina3d(CPovrsina2d(obris, greska), CTransform());
        EXPECT_EQ(0, greska);
        p.m_nVarijantaPovijanja = 0;
        p.EnumToFlags();
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getR(mgr);
            p.m_idOplata = d->GetTekucaOplata();
            mgr.closeobj(d);
        }
        p.m_idLejer = CId(StandardniLejerId(eslDonjaZona));
        p.m_strStilKote = L"Default";
        bool uspeh = false;
        CProracunOblasti proracun(uspeh, &p);
        EXPECT_TRUE(uspeh);
        const CPoplOblastiSer popl(&p, 0);
        std::vector<CId> ids;
        for (int i = 0; i < popl.GetArrId().GetSize(); i++)
            ids.push_back(popl.GetArrId()[i].m_id);
        return ids;
    }

    CString m_tipSidrenja;
};

TEST_F(PoplocanaPlocaTest, EveryDrawnBarIsInEveryReport)
{
    const std::vector<CId> serije = Poplocaj();
    ASSERT_EQ(1u, serije.size());

    // What the drawing shows: the bars of the series, their cut lengths in metres.
    CId idPozicije;
    std::vector<double> duzine;
    {
        CBaseManager mgr;
        const TOtvoreno<const CPromSerijaUosnovi> s(mgr, serije[0]);
        ASSERT_TRUE(s);
        std::vector<CPoliLinija3d> sipke;
        s->DajSipke(sipke);
        for (const CPoliLinija3d& b : sipke)
            duzine.push_back(std::round(b.Duzina()) / 100);
        idPozicije = s->GetParent();
    }
    // 31 bars 20 cm apart (the last space shorter) from x = 2 to 598 cm, each from the cover at
    // the bottom to the cover under the slanted edge: 3.96 m at x = 0 down to 2.96 m at 6 m.
    ASSERT_EQ(31u, duzine.size());
    double zbir = 0;
    for (double d : duzine)
        zbir += d;
    EXPECT_NEAR(2.96, *std::min_element(duzine.begin(), duzine.end()), 0.011);
    EXPECT_NEAR(3.96, *std::max_element(duzine.begin(), duzine.end()), 0.011);
    // 31 x (3.96 + 2.96) / 2 = 107.26 m; 0.617 kg/m of Ø10: 66.2 kg.
    EXPECT_NEAR(107.26, zbir, 0.3);
    const double kgPoMetru = 0.617;

    // 12 m stock bars for the cutting plan.
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        CPodaciSipkiPlanaSecenja podaci;
        podaci.m_nPlanSecenjaSipki = 1;
        podaci.PostaviDuzinu(L"B500B", L"10", 12);
        d->PostaviPodatkePlanaSecenja(podaci);
        mgr.closeobj(d);
    }
    CCitacDokumenta citac(nullptr);
    ASSERT_TRUE(citac.m_pDokument);
    CPoglavlje raspored;
    citac.CitajSpecifikacijuSipki(raspored, 0, 0, nullptr);
    ASSERT_EQ(1, raspored.m_rows.GetSize());
    const auto& red = *static_cast<const CRedSpecifikacijeSipke*>(raspored.m_rows[0]);
    EXPECT_EQ(1, red.m_nPosition);
    EXPECT_EQ(31, red.m_pieces.Ukupno());
    EXPECT_NEAR(zbir, red.m_dTotalLength, 0.01);
    EXPECT_NEAR(kgPoMetru, red.m_dUnitWeight, 1e-9);
    ASSERT_EQ(1, raspored.m_totalRows.GetSize());
    const double masa = static_cast<const CRedSpecifikacijeSipke*>(raspored.m_totalRows[0])->m_dTotalLength;
    EXPECT_NEAR(zbir * kgPoMetru, masa, 0.01);

    // The bending machine's records: one per length, 31 pieces together, the same mass.
    ASSERT_EQ(1, raspored.m_bvbsRecords.GetSize());
    const std::wstring zapis(raspored.m_bvbsRecords[0]);
    const std::wregex polje(L"@p([^@]*)@l(\\d+)@n(\\d+)@");
    int komada = 0, zapisa = 0;
    double metara = 0;
    for (auto it = std::wsregex_iterator(zapis.begin(), zapis.end(), polje); it != std::wsregex_iterator();
         ++it)
    {
        ++zapisa;
        const int n = std::stoi((*it)[3].str());
        komada += n;
        metara += n * std::stod((*it)[2].str()) / 1000;
        // Position 1 of the formwork, then the ordinal of the length.
        EXPECT_NE(std::wstring::npos, (*it)[1].str().find(L"-1-")) << (*it)[1].str();
    }
    EXPECT_EQ(31, zapisa);
    EXPECT_EQ(31, komada);
    EXPECT_NEAR(zbir, metara, 0.03);

    // The recapitulation of Ø10 holds the same length and mass.
    OCArray<CDobijeneProizvSipke> bezSecenja;
    CPoglavlje rekapitulacija;
    ASSERT_TRUE(citac.CitajRekapitulacijuSipki(0, rekapitulacija, bezSecenja, L"B500B", false, 3, 3, 0.016, 0,
                                               -1, 0, nullptr));
    ASSERT_EQ(1, rekapitulacija.m_rows.GetSize());
    const auto& rek = *static_cast<const CRedRekapitulacijeSipke*>(rekapitulacija.m_rows[0]);
    EXPECT_EQ(CString(L"10"), rek.m_strDiameter);
    EXPECT_NEAR(zbir, rek.m_dInstalledLength, 0.01);
    EXPECT_NEAR(masa, rek.m_dInstalledWeight, 0.01);

    // The cutting plan from 12 m stock cuts every bar once.
    CBaseManager mgr;
    OCArray<CSpecifikacijaPlanaSecenja> popune;
    OCArray<CDobijeneProizvSipke> sipke;
    OCArray<CId> predugacke;
    IzracunajPlanSecenja(CId(), mgr, *citac.m_pDokument, popune, sipke, predugacke);
    EXPECT_EQ(0, predugacke.GetSize());
    int isecenih = 0;
    double isecenihMetara = 0;
    for (int i = 0; i < popune.GetSize(); i++)
        for (int j = 0; j < popune[i].m_aPolja.GetSize(); j++)
        {
            const int n = popune[i].m_nBrojSipki * popune[i].m_aPolja[j].m_nKomada;
            isecenih += n;
            isecenihMetara += n * popune[i].m_aPolja[j].m_dDuzina;
        }
    EXPECT_EQ(31, isecenih);
    EXPECT_NEAR(zbir, isecenihMetara, 0.01);
}
} // namespace
} // namespace PoplocanaPlocaTests

// The stored BAMTEC area, the formwork's list of areas, and the file of named output data.
#include "PregledUDijalogu.h"
#include "CrtezTest.h"
#include "ProksiZapis.h"
#include "testkit/UzorciEntiteta.h"
#include "entitystore/BaseManager.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PodaciZaDCCrtanjeBamTecOblasti.h"
#include "entitystore/Propis.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace OblastZaBamTecZapisTests
{
namespace
{
using namespace UzorciEntiteta;

std::string Seme(const std::string& ime)
{
    std::ifstream in(std::filesystem::path(STV_SOURCE_DIR) / "fuzz/seeds/fuzz_records" / ("entity." + ime),
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {}).substr(2);
}

// Everything an area stores but its instance data, field by field.
void OcekujIsteClanove(const COblastZaPravljenjeBamTecProstiraka& a,
                       const COblastZaPravljenjeBamTecProstiraka& b)
{
    EXPECT_TRUE(a.DajPovrsinu3d().GetPovrsina2d() == b.DajPovrsinu3d().GetPovrsina2d());
    EXPECT_TRUE(a.DajVektor2dX() == b.DajVektor2dX());
    EXPECT_TRUE(a.DajVektor2dY() == b.DajVektor2dY());
    EXPECT_EQ((std::vector<double>{(double)a.DajRadiSeDonjaZona(), (double)a.DajXPravacJeDonji(),
                                   (double)a.DajXPravacJeDonjiUGornjojZoni(), a.DajDebljinuPloceM(),
                                   (double)a.DajStaSeRazvlaci(), (double)a.DajRedniBrojZaVishiPravac(),
                                   (double)a.DajRedniBrojZaNizhiPravac()}),
              (std::vector<double>{(double)b.DajRadiSeDonjaZona(), (double)b.DajXPravacJeDonji(),
                                   (double)b.DajXPravacJeDonjiUGornjojZoni(), b.DajDebljinuPloceM(),
                                   (double)b.DajStaSeRazvlaci(), (double)b.DajRedniBrojZaVishiPravac(),
                                   (double)b.DajRedniBrojZaNizhiPravac()}));
    EXPECT_EQ(a.DajStrBeton(), b.DajStrBeton());
    EXPECT_TRUE(a.DajPodatkeZaIspis().Jednaki(b.DajPodatkeZaIspis()));
    EXPECT_EQ(a.DajPodatkeZaIspis().DajNaziv(), b.DajPodatkeZaIspis().DajNaziv());
    for (int d = 0; d < eppBrojPravaca; ++d)
    {
        SCOPED_TRACE(d);
        EXPECT_TRUE(a.DajPodatkePravca(d) == b.DajPodatkePravca(d));
        EXPECT_TRUE(a.DajPodatkeDobijenihSipaka(d) == b.DajPodatkeDobijenihSipaka(d));
    }
    ASSERT_EQ(a.DajPrepreke().GetSize(), b.DajPrepreke().GetSize());
    for (int i = 0; i < a.DajPrepreke().GetSize(); ++i)
        EXPECT_TRUE(a.DajPrepreke()[i] == b.DajPrepreke()[i]) << i;
}

class OblastZaBamTecZapisTest : public CCrtezTest
{
protected:
    // A full area in the formwork's list of areas.
    CId DodajPunuOblast()
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        CId id = std::unique_ptr<AEntityIdArray>(o->EntityArrayW(1))->DodajNovi(PunaOblastZaBamTec(), mgr);
        mgr.closeobj(o);
        return id;
    }
};

// SAVEAS and a fresh open save the same bytes again and keep every datum of the area: four
// directions of bands (one with its own boundary), three closed obstacles and an edge line,
// output data with codes up to 255, and the bars obtained; the area stays in the formwork's list.
TEST_F(OblastZaBamTecZapisTest, AFullAreaSavesTheSameBytesAfterOpening)
{
    DodajPunuOblast();
    AcDbDatabase novi(false);
    SnimiIOtvori(novi);

    std::unique_ptr<COblastZaPravljenjeBamTecProstiraka> ocekivana(PunaOblastZaBamTec());
    ASSERT_TRUE(ocekivana->DajPodatkePravca(0).DajNizNizkiOsa()[0].ImaLiPov2dGranice());
    ASSERT_EQ(4, ocekivana->DajPrepreke().GetSize());
    EXPECT_FALSE(ocekivana->DajPrepreke()[3].JeLiZatvorena());
    EXPECT_EQ(CString(L"0.1 \u00e9\u00ff"), ocekivana->DajPodatkeZaIspis().DajPodatak(0, 1));
    for (int d = 0; d < eppBrojPravaca; ++d)
        EXPECT_GT(ocekivana->DajPodatkeDobijenihSipaka(d).DajSipke().GetSize(), 10) << d;

    CBaseManager mgr(&novi);
    auto* o = PrviUModelu<COblastZaPravljenjeBamTecProstiraka>(mgr);
    ASSERT_TRUE(o);
    OcekujIsteClanove(*ocekivana, *o);
    EXPECT_EQ(L"ploca", o->GetKomentar());
    auto* oplata = dynamic_cast<COplata*>(mgr.getobjR(o->GetParent()));
    ASSERT_TRUE(oplata);
    std::unique_ptr<AEntityIdArray> oblasti(oplata->EntityArrayR(1));
    ASSERT_EQ(1, oblasti->BrojElemenata());
    EXPECT_EQ(o->objectId(), oblasti->DajId(0).GetObjectId());
    EXPECT_EQ(0, std::unique_ptr<AEntityIdArray>(oplata->EntityArrayR(0))->BrojElemenata());
    EXPECT_EQ(1, oplata->EntityClassIndex(COblastZaPravljenjeBamTecProstiraka::desc()));
    mgr.closeobj(oplata);
    mgr.closeent(o);
}

// The important members of another area are copied into one of the drawing; its id and
// parent stay.
TEST_F(OblastZaBamTecZapisTest, ImportantMembersAreCopiedButNotTheIdAndParent)
{
    const CId id = DodajPunuOblast();
    std::unique_ptr<COblastZaPravljenjeBamTecProstiraka> izvor(PunaOblastZaBamTec());
    izvor->SetKomentar(L"druga");
    izvor->PostaviDebljinuPloceM(0.3);
    CBaseManager mgr(&m_db);
    auto* o = static_cast<COblastZaPravljenjeBamTecProstiraka*>(mgr.getentW(id));
    ASSERT_TRUE(o);
    o->PostaviPrepreke(OCArray<CKonturaPrepreke>());
    o->PrebaciBitneClanove(*izvor);
    OcekujIsteClanove(*izvor, *o);
    EXPECT_EQ(L"druga", o->GetKomentar());
    EXPECT_EQ(Oplata(), o->GetParent());
    EXPECT_EQ(id.GetObjectId(), o->objectId());
    mgr.closeent(o);
}

// The working drawing's standard has usable reinforcement while one of its grades has no hook
// flag and an item of 8 to 20 mm.
TEST_F(OblastZaBamTecZapisTest, TheWorkingDrawingsStandardDecidesWhetherAreasCanBeMade)
{
    AcDbHostApplicationServices* servisi = acdbHostApplicationServices();
    AcDbDatabase* bio = servisi->workingDatabase();
    servisi->setWorkingDatabase(&m_db);
    EXPECT_EQ(1, COblastZaPravljenjeBamTecProstiraka::ProveraPostojanjaPogodneArmZaBamTec());
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        CPropis propis = d->GetPropis();
        for (int i = 0; i < propis.m_celikItemArr.GetSize(); ++i)
            propis.m_celikItemArr[i].m_nKuka = propis.m_celikItemArr[i].GetNaziv() != L"B500B";
        CCelikItem& b500 = *const_cast<CCelikItem*>(propis.GetCelik(L"B500B"));
        for (int i = b500.m_oaiArr.GetSize() - 1; i >= 0; --i)
            if (b500.m_oaiArr[i].GetPrecnik() < 0.008 || b500.m_oaiArr[i].GetPrecnik() > 0.020)
                b500.m_oaiArr.RemoveAt(i);
        d->SetPropis(propis);
        mgr.closeobj(d);
    }
    EXPECT_EQ(1, COblastZaPravljenjeBamTecProstiraka::ProveraPostojanjaPogodneArmZaBamTec());
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        CPropis propis = d->GetPropis();
        propis.m_celikItemArr[0].m_nKuka = 1;
        d->SetPropis(propis);
        mgr.closeobj(d);
    }
    EXPECT_EQ(0, COblastZaPravljenjeBamTecProstiraka::ProveraPostojanjaPogodneArmZaBamTec());
    servisi->setWorkingDatabase(bio);
}

// A formwork and an area of their first versions still read: the formwork with no areas, the
// area with its 3D area and today's defaults for the rest; an area of version 2 without carpets.
TEST_F(OblastZaBamTecZapisTest, OlderRecordsStillRead)
{
    CUzorci uzorci;
    int procitano = 0;
    for (const SZapis& z : uzorci.zapisi)
        if (z.ime == "formwork.dwg")
        {
            COplata o;
            ASSERT_TRUE(CitajDwg(&o, *z.db, Seme("formwork-v1.dwg")));
            EXPECT_EQ(CString(L"Oplata"), o.GetNaziv());
            EXPECT_EQ(0, std::unique_ptr<AEntityIdArray>(o.EntityArrayR(1))->BrojElemenata());
            COplata ponovo;
            ASSERT_TRUE(CitajDwg(&ponovo, *z.db, Dwg(&o, *z.db)));
            EXPECT_EQ(CString(L"Oplata"), ponovo.GetNaziv());
            ++procitano;
        }
        else if (z.ime == "bamtec-area.dwg")
        {
            COblastZaPravljenjeBamTecProstiraka o;
            ASSERT_TRUE(CitajDwg(&o, *z.db, Seme("bamtec-area-v1.dwg")));
            EXPECT_NEAR(12.0, o.DajPovrsinu3d().GetPovrsina2d().Povrsina(CToler::gDefltTol), 1e-9);
            const COblastZaPravljenjeBamTecProstiraka nova;
            EXPECT_TRUE(o.DajVektor2dX() == nova.DajVektor2dX());
            EXPECT_EQ(0, o.DajPrepreke().GetSize());
            EXPECT_EQ(0, o.DajPodatkePravca(2).DajNizNizkiOsa().GetSize());
            EXPECT_EQ(nova.DajDebljinuPloceM(), o.DajDebljinuPloceM());
            // Version 2: everything but the carpets, which read as none.
            COblastZaPravljenjeBamTecProstiraka v2;
            ASSERT_TRUE(CitajDwg(&v2, *z.db, Seme("bamtec-area-v2.dwg")));
            std::unique_ptr<COblastZaPravljenjeBamTecProstiraka> puna(PunaOblastZaBamTec());
            EXPECT_EQ(0.25, v2.DajDebljinuPloceM());
            for (int d = 0; d < eppBrojPravaca; ++d)
            {
                EXPECT_EQ(0, v2.DajPodatkeDobijenihSipaka(d).DajNizDobijenihBamTecov().GetSize()) << d;
                EXPECT_TRUE(v2.DajPodatkeDobijenihSipaka(d).DajSipke().GetSize() ==
                            puna->DajPodatkeDobijenihSipaka(d).DajSipke().GetSize())
                    << d;
            }
            EXPECT_GT(
                puna->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1).DajNizDobijenihBamTecov().GetSize(), 0);
            EXPECT_EQ(1, v2.DajPodatkeDobijenihSipaka(0).DajSracunatiBamTeci());
            ++procitano;
        }
    EXPECT_EQ(2, procitano);
}

// Records holding values no area holds stay proxies and are saved back unchanged.
TEST_F(OblastZaBamTecZapisTest, ARecordWithImpossibleValuesStaysAProxy)
{
    DodajPunuOblast();
    ZapisiOstajuProksi(m_dir, Tekst(m_db),
                       {
                           {"count above 500", "\n 40\n0.15\n 90\n27\n", "\n 40\n0.15\n 90\n501\n"},
                           {"spacing below 0.05", "\n 40\n0.15\n 90\n27\n", "\n 40\n0.04\n 90\n27\n"},
                           {"33 output items", "\u010d\n 90\n34\n", "\u010d\n 90\n33\n"},
                           {"output code above 255", "0.0 \u00e9\u00ff\n", "0.0 \u010d\n"},
                           {"stretch 3", "\nC25/30\n 90\n2\n", "\nC25/30\n 90\n3\n"},
                           {"thickness above 5 m", "\n 40\n0.25\n", "\n 40\n5.01\n"},
                       });
}

// New bars drop the carpets that name a bar past them; a stored carpet that does fails the
// record, which stays a proxy.
TEST_F(OblastZaBamTecZapisTest, NoCarpetNamesABarPastTheBars)
{
    std::unique_ptr<COblastZaPravljenjeBamTecProstiraka> puna(PunaOblastZaBamTec());
    CDobijeneSipkePravca d = puna->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1);
    const int bamteca = d.DajNizDobijenihBamTecov().GetSize();
    ASSERT_LT(0, bamteca);
    OCArray<CDobijeneSipkePravca::SSipka> sipke = d.DajSipke();
    const CArray<int, int>& zadnji = d.DajNizDobijenihBamTecov()[bamteca - 1].DajNizIndeksovSipaka();
    sipke.SetSize(*std::max_element(zadnji.GetData(), zadnji.GetData() + zadnji.GetSize()));
    d.PostaviSipke(sipke); // the last carpet's last bar is gone
    EXPECT_FALSE(d.DajSracunatiBamTeci());
    EXPECT_GT(bamteca, d.DajNizDobijenihBamTecov().GetSize());
    for (int i = 0; i < d.DajNizDobijenihBamTecov().GetSize(); ++i)
        EXPECT_TRUE(d.DajNizDobijenihBamTecov()[i].ImenujeSamoSipkeDo(sipke.GetSize())) << i;

    const CId id = DodajPunuOblast();
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COblastZaPravljenjeBamTecProstiraka*>(mgr.getentW(id));
        CDobijeneSipkePravca pokvarene = o->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1);
        CBamTecProstirka b = pokvarene.DajNizDobijenihBamTecov()[0];
        CArray<int, int> indeksi = b.DajNizIndeksovSipaka();
        indeksi.Add(pokvarene.DajSipke().GetSize());
        b.PostaviNizIndeksovSipaka(indeksi);
        pokvarene.PostaviDobijeniBamTec(0, b);
        o->PostaviPodatkeDobijenihSipaka(eppDonjaZonaPravac1, pokvarene);
        mgr.closeent(o);
    }
    ZapisiOstajuProksi(m_dir, Tekst(m_db), {{"a carpet past the bars", "AcDbEntity", "AcDbEntity"}});
}

// The area draws its contour, its hole and its obstacles in its place.
TEST_F(OblastZaBamTecZapisTest, TheAreaDrawsItsContourHolesAndObstacles)
{
    std::unique_ptr<COblastZaPravljenjeBamTecProstiraka> o(PunaOblastZaBamTec());
    AcGiWorldDraw wd;
    o->worldDraw(&wd);
    // A line per segment: 4 of the contour, 4 of the hole, 4 of each closed obstacle, the edge line.
    EXPECT_EQ(21u, wd.geometry().primitives().size());
}

// In a preview the area draws in its plane: contour, holes and obstacles, and the bars of the
// direction; the current obstacle and the bars of the current band in the fifth colour.
TEST_F(OblastZaBamTecZapisTest, TheAreaDrawsItselfIntoAPreview)
{
    std::unique_ptr<COblastZaPravljenjeBamTecProstiraka> o(PunaOblastZaBamTec());
    // The sample's first carpet, hidden there, is shown.
    CDobijeneSipkePravca dobijene = o->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1);
    CBamTecProstirka prvi = dobijene.DajNizDobijenihBamTecov()[0];
    prvi.PostaviCrtaSe(1);
    ASSERT_TRUE(dobijene.PostaviDobijeniBamTec(0, prvi));
    o->PostaviPodatkeDobijenihSipaka(eppDonjaZonaPravac1, dobijene);
    CPodaciZaDCCrtanjeBamTecOblasti podaci;
    const int boje[5] = {1, 2, 3, 4, 6};
    std::copy(boje, boje + 5, podaci.m_nBoja);
    auto crtaj = [&](int prepreka, int nizka, std::vector<CTacka2d> tacke)
    {
        CPregledUDijalogu pregled(CGabarit2d(CTacka2d(-0.5, -0.5), CTacka2d(6.5, 4.5)), 350, 250);
        o->CrtajSeURazgovoru(pregled.gc(), podaci, prepreka, eppDonjaZonaPravac1, nizka, -1, 1.0, 1.0,
                             CPropis::Ugradjeni(), 0, CToler::gDefltTol);
        return pregled.Boje(tacke);
    };
    // The contour's lower edge, the hole's right edge, the first obstacle's lower edge (beside
    // the carpet's binding strip at x 3 m), a bar at 0.20 m and empty space between bars.
    const std::vector<CTacka2d> tacke{{2, 0}, {0.6, 0.4}, {2.9, 1.8}, {4.5, 0.2}, {4.5, 2.12}};
    const COLORREF bela = RGB(255, 255, 255);
    EXPECT_EQ(
        (std::vector<COLORREF>{RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 255, 255), bela}),
        crtaj(-1, -1, tacke));
    EXPECT_EQ(
        (std::vector<COLORREF>{RGB(255, 0, 0), RGB(255, 255, 0), RGB(255, 0, 255), RGB(255, 0, 255), bela}),
        crtaj(0, 0, tacke));
}

class BamTecPodaciZaIspisTest : public CTempFolderTest
{
protected:
    static CBamTecPodaciZaIspis Podaci(const wchar_t* naziv, const wchar_t* tekst)
    {
        CBamTecPodaciZaIspis p;
        p.PostaviNaziv(naziv);
        EXPECT_TRUE(p.PostaviPodatak(4, 1, tekst));
        return p;
    }
};

// 34 items in five groups, each with its label; codes above 255 are refused; equality looks at
// the texts only.
TEST_F(BamTecPodaciZaIspisTest, ItemsLabelsAndEquality)
{
    CBamTecPodaciZaIspis p;
    int stavki = 0;
    for (int g = -1; g <= 5; ++g)
        for (int i = -1; i <= 8; ++i)
        {
            const bool ima = g >= 0 && g < 5 && i >= 0 && i < (g < 4 ? 8 : 2);
            EXPECT_EQ(ima, !CBamTecPodaciZaIspis::DajNazivZaIspis(g, i).IsEmpty()) << g << " " << i;
            EXPECT_EQ(ima, p.PostaviPodatak(g, i, L"x")) << g << " " << i;
            stavki += ima;
        }
    EXPECT_EQ(34, stavki);
    EXPECT_TRUE(p.DajPodatak(4, 2).IsEmpty());
    EXPECT_TRUE(p.PostaviPodatak(1, 2, L"caf\u00e9"));
    EXPECT_FALSE(p.PostaviPodatak(1, 2, L"\u010de"));
    EXPECT_EQ(CString(L"caf\u00e9"), p.DajPodatak(1, 2));
    CBamTecPodaciZaIspis q(p);
    q.PostaviNaziv(L"drugi");
    EXPECT_TRUE(p.Jednaki(q));
    q.PostaviPodatak(3, 7, L"y");
    EXPECT_FALSE(p.Jednaki(q));
}

// The list is saved whole and read back; a missing file gives an empty list; a damaged file
// leaves the list as it was and is set aside, and the next save writes a fresh file.
TEST_F(BamTecPodaciZaIspisTest, TheFileOfNamedSets)
{
    EXPECT_TRUE(std::wstring((const wchar_t*)CBamTecPodaciZaIspis::ImeFajla()).ends_with(L"Stavrix7.$btc"));
    const CString put = WidePath("Stavrix7.$btc");
    OCArray<CBamTecPodaciZaIspis> lista;
    lista.Add(Podaci(L"a", L"1"));
    ASSERT_TRUE(CBamTecPodaciZaIspis::Ucitaj(lista, put));
    EXPECT_EQ(0, lista.GetSize());

    lista.Add(Podaci(L"prvi", L"\u00ff"));
    lista.Add(Podaci(L"drugi \u010d", L""));
    ASSERT_TRUE(CBamTecPodaciZaIspis::Snimi(lista, put));
    OCArray<CBamTecPodaciZaIspis> procitana;
    ASSERT_TRUE(CBamTecPodaciZaIspis::Ucitaj(procitana, put));
    ASSERT_EQ(2, procitana.GetSize());
    EXPECT_EQ(CString(L"drugi \u010d"), procitana[1].DajNaziv());
    EXPECT_TRUE(procitana[0].Jednaki(lista[0]));
    EXPECT_EQ(CString(L"\u00ff"), procitana[0].DajPodatak(4, 1));

    const std::string ispravan = ReadFile(Path("Stavrix7.$btc"));
    WriteFile(Path("Stavrix7.$btc"), ispravan.substr(0, ispravan.size() - 3));
    host::ClearCommandLineOutput();
    EXPECT_FALSE(CBamTecPodaciZaIspis::Ucitaj(procitana, put));
    EXPECT_EQ(2, procitana.GetSize());
    EXPECT_TRUE(std::filesystem::exists(Path("Stavrix7.$btc.damaged")));
    EXPECT_FALSE(std::filesystem::exists(Path("Stavrix7.$btc")));
    EXPECT_FALSE(host::CommandLineOutput().empty());
    ASSERT_TRUE(CBamTecPodaciZaIspis::Snimi(lista, put));
    EXPECT_EQ(ispravan, ReadFile(Path("Stavrix7.$btc")));

    // A damaged file that cannot be set aside (its new name would be too long) is never saved
    // over; other files still are.
    const std::string dugo(250, 'x');
    WriteFile(Path(dugo), "damaged");
    EXPECT_FALSE(CBamTecPodaciZaIspis::Ucitaj(procitana, WidePath(dugo)));
    EXPECT_FALSE(CBamTecPodaciZaIspis::Snimi(lista, WidePath(dugo)));
    EXPECT_EQ("damaged", ReadFile(Path(dugo)));
    EXPECT_TRUE(CBamTecPodaciZaIspis::Snimi(lista, put));
}
} // namespace
} // namespace OblastZaBamTecZapisTests

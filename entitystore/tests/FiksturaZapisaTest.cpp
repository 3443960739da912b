// Every stored record kind of the entity model against committed bytes: the samples of
// testkit/UzorciEntiteta.h write exactly the entity seeds of the record fuzz harness (a DWG
// record of each kind, the drawings as DXF text), and each seed reads back into a new object (a
// new drawing) that writes it again.
#include "testkit/TempFolderTest.h"
#include "testkit/UzorciEntiteta.h"
#include "CrtezTest.h"
#include "entitystore/Dokument.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Simbol.h"
#include "host/DxfDrawingReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace FiksturaZapisaTests
{
namespace
{
using namespace UzorciEntiteta;

std::string Seme(const std::string& ime)
{
    std::ifstream in(std::filesystem::path(STV_SOURCE_DIR) / "fuzz/seeds/fuzz_records" / ("entity." + ime),
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FiksturaZapisaTest : public CTempFolderTest
{
};

TEST_F(FiksturaZapisaTest, EveryRecordKindWritesAndReadsTheBytesOfItsSeed)
{
    CUzorci uzorci;
    // Each DWG kind once, the wizard input twice (a kind with a factory and one without) and
    // three drawings.
    ASSERT_EQ(kBrojVrsta - 1 + 1 + 3, (int)uzorci.zapisi.size());
    for (const SZapis& z : uzorci.zapisi)
    {
        SCOPED_TRACE(z.ime);
        const std::string seme = Seme(z.ime);
        // The harness's group byte, then the kind.
        ASSERT_GE(seme.size(), 2u);
        EXPECT_EQ(z.vrsta, (int)(unsigned char)seme[1]);
        const std::string bajtovi = seme.substr(2);
        EXPECT_TRUE(bajtovi == z.bajtovi) << "the sample writes other bytes";
        if (z.vrsta == 0)
        {
            AcDbDatabase db(false);
            std::wstring zasto;
            ASSERT_EQ(Acad::eOk, DxfDrawingReader(db).read(bajtovi, &zasto));
            EXPECT_TRUE(Tekst(db) == bajtovi) << "the drawing read writes other text";
            continue;
        }
        std::unique_ptr<AcDbObject> objekat(Napravi(z.vrsta));
        ASSERT_TRUE(CitajDwg(objekat.get(), *z.db, bajtovi));
        EXPECT_TRUE(Dwg(objekat.get(), *z.db) == bajtovi) << "what was read writes other bytes";
    }
}
// The records of version 2 of a mesh position, of versions 2 and 3 of a mesh, of versions 1 to 3
// of a mesh in section (alone and in their drawing) and of version 1 of a bar position still read: their
// fields are taken, the schedule flag a position stored is dropped, the fields that came later take their
// defaults.
TEST_F(FiksturaZapisaTest, OlderMeshPositionsStillRead)
{
    auto ocekuj = [](const CPozicijaMreze& p)
    {
        EXPECT_EQ(2, p.GetRedniBroj());
        EXPECT_EQ(L"Q188+Q257", p.GetNazivMreze());
        EXPECT_EQ(2.96, p.GetKarakteristikeMreze1().GetTezina());
        // The older record holds L = 0 and no laps: unsound, they take the catalogue's sheet.
        EXPECT_EQ((std::vector<double>{2.15, 6.00, 0.30, 0.30}),
                  (std::vector<double>{p.GetB(), p.GetL(), p.GetDB(), p.GetDL()}));
    };
    auto ocekujPresek = [](const CMrezaUPreseku& s)
    {
        EXPECT_EQ(3, s.GetGeometriju().GetPoliLinija3d().BrojCvorova());
        EXPECT_EQ(CMrezaUPreseku::ebtUCvorovima, s.DajBocneTacke());
        EXPECT_EQ(
            (std::vector<double>{0, -1, 0, 0, 0}),
            (std::vector<double>{s.GetUpravnuDuzinu(), (double)s.GetIndeksSecenja(), (double)s.GetUpravno(),
                                 (double)s.GetObrnutiSmer(), (double)s.GetArrayTabli().GetSize()}));
    };
    CUzorci uzorci;
    for (const SZapis& z : uzorci.zapisi)
        if (z.ime == "mesh-position.dwg")
        {
            CPozicijaMreze p;
            ASSERT_TRUE(CitajDwg(&p, *z.db, Seme("mesh-position-v2.dwg").substr(2)));
            ocekuj(p);
            // Saved again in today's layout, the repaired record opens again.
            CPozicijaMreze ponovo;
            ASSERT_TRUE(CitajDwg(&ponovo, *z.db, Dwg(&p, *z.db)));
            ocekuj(ponovo);
        }
        else if (z.ime == "mesh.dwg")
        {
            CMreza m;
            ASSERT_TRUE(CitajDwg(&m, *z.db, Seme("mesh-v2.dwg").substr(2)));
            EXPECT_EQ(L"Stil", m.GetStilKotiranja());
            ASSERT_EQ(1, m.GetArrTabli().GetSize());
            EXPECT_EQ(1, m.GetArrTabli()[0].GetDijagonala());
            EXPECT_EQ(CTacka2d(), m.GetRefTablaR().GetRefTacka());
            EXPECT_EQ(0, m.GetRefTablaR().GetPravacNagiba());
            // Version 3: the corner and slope side taken; the sheets' corners and whole flags, the
            // diagonal, the switches and the tiling's results at their defaults.
            CMreza m3;
            ASSERT_TRUE(CitajDwg(&m3, *z.db, Seme("mesh-v3.dwg").substr(2)));
            EXPECT_EQ(CTacka2d(1, 2), m3.GetRefTablaR().GetRefTacka());
            EXPECT_EQ(1, m3.GetRefTablaR().GetPravacNagiba());
            ASSERT_EQ(1, m3.GetBrojTabli());
            EXPECT_EQ(1, m3.GetArrTabli()[0].GetIndexSecenja());
            EXPECT_EQ(CTacka2d(), m3.GetArrTabli()[0].GetRefTacka());
            EXPECT_EQ(
                (std::vector<int>{0, 0, 0, 0, 0, 0}),
                (std::vector<int>{m3.GetArrTabli()[0].GetCela(), m3.GetDijagonala(), m3.GetPravacNosenja(),
                                  m3.GetSvudaGlavnaKota(), m3.IsAuto(), m3.IsCikCak()}));
        }
        else if (z.ime == "mesh-in-section.dwg")
        {
            CMrezaUPreseku s;
            ASSERT_TRUE(CitajDwg(&s, *z.db, Seme("mesh-in-section-v1.dwg").substr(2)));
            ocekujPresek(s);
            CMrezaUPreseku s2;
            ASSERT_TRUE(CitajDwg(&s2, *z.db, Seme("mesh-in-section-v2.dwg").substr(2)));
            EXPECT_EQ(9999, s2.GetIndeksSecenja());
            ASSERT_EQ(1, s2.GetArrayTabli().GetSize());
            EXPECT_EQ(CTacka2d(), s2.GetArrayTabli()[0].GetRefTacka());
            EXPECT_EQ(0, s2.GetArrayTabli()[0].GetCela());
            // Version 3 reads without a tiling: never tiled, the default data; today's record
            // keeps both.
            CMrezaUPreseku s3;
            ASSERT_TRUE(CitajDwg(&s3, *z.db, Seme("mesh-in-section-v3.dwg").substr(2)));
            EXPECT_EQ(9999, s3.GetIndeksSecenja());
            EXPECT_EQ(0, s3.GetStanjePoplocanosti());
            EXPECT_EQ(CPodaciPoplocavanja().GetAutoB(), s3.GetPodatkePoplocavanja().GetAutoB());
            CMrezaUPreseku s4;
            ASSERT_TRUE(CitajDwg(&s4, *z.db, z.bajtovi));
            EXPECT_EQ(2, s4.GetStanjePoplocanosti());
            EXPECT_EQ(0.35, s4.GetPodatkePoplocavanja().GetDB());
            EXPECT_EQ(2, s4.GetPodatkePoplocavanja().GetAutoB());
            // A state or data no tiling leaves refuses the record.
            for (int stanje : {-1, 3})
            {
                s4.SetStanjePoplocanosti(stanje);
                CMrezaUPreseku procitana;
                EXPECT_FALSE(CitajDwg(&procitana, *z.db, Dwg(&s4, *z.db))) << stanje;
            }
            s4.SetStanjePoplocanosti(2);
            CPodaciPoplocavanja podaci;
            podaci.SetAutoB(7);
            s4.SetPodatkePoplocavanja(podaci);
            CMrezaUPreseku procitana;
            EXPECT_FALSE(CitajDwg(&procitana, *z.db, Dwg(&s4, *z.db)));
        }
        else if (z.ime == "position.dwg")
        {
            // Version 1 of a bar position has no typical shape's name.
            CPozicijaSipke p1;
            ASSERT_TRUE(CitajDwg(&p1, *z.db, Seme("position-v1.dwg").substr(2)));
            EXPECT_EQ(3, p1.GetRedniBroj());
            EXPECT_EQ(CString(), p1.GetStrTipskiNaziv());
            CPozicijaSipke p2;
            ASSERT_TRUE(CitajDwg(&p2, *z.db, z.bajtovi));
            EXPECT_EQ(CString(L"L1"), p2.GetStrTipskiNaziv());
        }

    AcDbDatabase db(false);
    std::wstring zasto;
    ASSERT_EQ(Acad::eOk, DxfDrawingReader(db).read(Seme("positions-v2.dxf").substr(2), &zasto));
    CBaseManager mgr(&db);
    auto* m = PrviUModelu<CMreza>(mgr);
    ASSERT_TRUE(m);
    auto* p = dynamic_cast<CPozicijaMreze*>(mgr.getobjR(m->GetParent()));
    mgr.closeent(m);
    ASSERT_TRUE(p);
    ocekuj(*p);
    mgr.closeobj(p);
    auto* s = PrviUModelu<CMrezaUPreseku>(mgr);
    ASSERT_TRUE(s);
    ocekujPresek(*s);
    mgr.closeent(s);
}

// A dimension of version 2 still reads: its entities by point with one-vertex lines, the text
// point and direction, the pointer on.
TEST_F(FiksturaZapisaTest, OlderDimensionsStillRead)
{
    CUzorci uzorci;
    int procitano = 0;
    for (const SZapis& z : uzorci.zapisi)
        if (z.ime == "reference-0.dwg")
        {
            CKota k;
            ASSERT_TRUE(CitajDwg(&k, *z.db, Seme("reference-0-v2.dwg").substr(2)));
            ASSERT_EQ(2, k.CountEntities());
            const AcGePoint3d tacke[] = {AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0)};
            for (int i = 0; i < 2; ++i)
            {
                EXPECT_TRUE(tacke[i].isEqualTo(k.GetEntityPos(i).GetAcGePoint())) << i;
                ASSERT_EQ(1, k.GetKotnaLinija(i).GetSize()) << i;
                EXPECT_TRUE(tacke[i].isEqualTo(k.GetKotnaLinija(i)[0].GetAcGePoint())) << i;
            }
            EXPECT_TRUE(AcGePoint3d(2, 5, 0).isEqualTo(k.GetPolozajTeksta()));
            EXPECT_TRUE(AcGeVector3d(0, 1, 0).isEqualTo(k.GetPravacTeksta()));
            EXPECT_TRUE(k.GetCrtajPokazivac());
            ++procitano;
        }
    EXPECT_EQ(1, procitano);
}

// The section symbols of version 1 still read: the links, label and style, and today's defaults
// for what came later (both marks, a one-part line along nothing, the target unscaled).
TEST_F(FiksturaZapisaTest, OlderSectionSymbolsStillRead)
{
    CUzorci uzorci;
    int procitano = 0;
    for (const SZapis& z : uzorci.zapisi)
        if (z.ime == "reference-3.dwg")
        {
            CSimbolPresekaIzvoriste s;
            ASSERT_TRUE(CitajDwg(&s, *z.db, Seme("reference-3-v1.dwg").substr(2)));
            EXPECT_EQ(ezSimbol, s.GetZavrsetak1());
            EXPECT_EQ(ezSimbol, s.GetZavrsetak2());
            EXPECT_FALSE(s.ImaRupu());
            EXPECT_EQ(0, s.GetUpravanTekst());
            ++procitano;
        }
        else if (z.ime == "reference-4.dwg")
        {
            CSimbolPresekaOdrediste s;
            ASSERT_TRUE(CitajDwg(&s, *z.db, Seme("reference-4-v1.dwg").substr(2)));
            EXPECT_EQ(L"A", s.GetLabela());
            EXPECT_EQ(L"Presek", s.GetStilKotiranja());
            EXPECT_FALSE(s.GetIzvoriste().IsNull());
            EXPECT_EQ(1.0, s.GetScaleFactor());
            ++procitano;
        }
    EXPECT_EQ(2, procitano);
}

// A table check of version 1, which held no fields, still reads: no placed page, a mesh table
// of no chapter; saved again it reads in today's layout.
TEST_F(FiksturaZapisaTest, OlderTableChecksStillRead)
{
    CUzorci uzorci;
    int procitano = 0;
    for (const SZapis& z : uzorci.zapisi)
        if (z.ime == "reference-2.dwg")
        {
            CIspravnostTabele stara;
            ASSERT_TRUE(CitajDwg(&stara, *z.db, Seme("reference-2-v1.dwg").substr(2)));
            EXPECT_TRUE(AcGePoint3d().isEqualTo(stara.m_tacka));
            EXPECT_EQ(0, stara.m_velicina.x);
            EXPECT_EQ(0, stara.m_bSipke);
            EXPECT_TRUE(stara.m_idPoglavlja.IsNull());
            CIspravnostTabele ponovo;
            ASSERT_TRUE(CitajDwg(&ponovo, *z.db, Dwg(&stara, *z.db)));
            EXPECT_EQ(0, ponovo.m_bSipke);
            CIspravnostTabele nova;
            ASSERT_TRUE(CitajDwg(&nova, *z.db, z.bajtovi));
            EXPECT_EQ(1, nova.m_bSipke);
            EXPECT_EQ(4500.5, nova.m_velicina.y);
            ++procitano;
        }
    EXPECT_EQ(1, procitano);
}
} // namespace

// A document of version 1 still reads: its fields are taken, the switches of the mesh cutting
// plan, which came later, are off; the sample of today's version has them on.
TEST_F(FiksturaZapisaTest, OlderDocumentReadsWithThePlanSwitchesOff)
{
    auto prekidaci = [](const CDokument& d)
    {
        return std::vector<int>{d.GetJedinstvenPlanSecenjaMreza(), d.GetIskoristiParcadUDrugojPoziciji(),
                                d.DajBoljiAliSporAlgZaPlanSec()};
    };
    auto duzina = [](const CDokument& d)
    {
        double l = 0;
        d.DajPodatkePlanaSecenja().NagjiDuzinu(L"B500B", L"12", l);
        return l;
    };
    CUzorci uzorci;
    for (const SZapis& z : uzorci.zapisi)
        if (z.ime == "document.dwg")
        {
            CDokument stari;
            ASSERT_TRUE(CitajDwg(&stari, *z.db, Seme("document-v1.dwg").substr(2)));
            EXPECT_EQ((std::vector<int>{0, 0, 0}), prekidaci(stari));
            EXPECT_EQ(50, stari.GetRazmera());
            EXPECT_EQ(14, duzina(stari));
            CDokument novi;
            ASSERT_TRUE(CitajDwg(&novi, *z.db, z.bajtovi));
            EXPECT_EQ((std::vector<int>{1, 1, 1}), prekidaci(novi));
            EXPECT_EQ(14, duzina(novi));
        }
}
} // namespace FiksturaZapisaTests

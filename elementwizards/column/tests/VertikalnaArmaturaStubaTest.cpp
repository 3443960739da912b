// The main and starter bars of a column row planned into the table: the bar shapes and their
// lengths, one position per splice group with its section and labels, the pieces added by
// levels, the reuse of an equal position and the starter bars' specifiers.
#include "coresvc/Assert.h"
#include "elementwizards/column/EtazniStub.h"
#include "elementwizards/column/StubMaterijalizator.h"
#include "elementwizards/column/StubPP.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "elementwizards/framework/tests/OplateUCrtezu.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/Propis.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Specifikator.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Tacka.h"
#include "host/AcDbText.h"
#include "host/DbSymbolTable.h"
#include "settings/KlasaStilaKotiranja.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace VertikalnaArmaturaStubaTests
{
namespace
{
// Metres per drawing unit. Storey data is in metres and planned geometry in drawing units, so
// expected lengths are divided by kM: 3.0 m becomes 300 units.
constexpr double kM = 0.01;

// Gives each test an empty drawing at 1:50, a formwork S1 of quantity 1 and a 0.4 by 0.3 column
// out of a wall. Tests change m_etaza and m_wizard directly, then call Etaza or Temelj to plan
// into a table they own. Planning alone leaves the drawing as it is; UpisiTabeluStubova and a
// commit put the table into it.
class VertikalnaArmaturaStubaTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, kM);
        PostaviOplate({});
        Novi();
        // The materialisers assert on a missing formwork, so it has to exist before any test plans
        // a bar.
        ASSERT_TRUE(m_wizard.NadjiIliNapraviOplatu(L"S1", 1));
        m_etaza.PostaviIzPropisa();
        // m_pPresek owns the section, and the dimensions belong to that object. A test that puts
        // in another section has to set m_dHc and m_dBc again.
        m_etaza.m_pPresek.reset(gfnNapraviStubPP(0));
        m_etaza.m_pPresek->m_dHc = 0.4;
        m_etaza.m_pPresek->m_dBc = 0.3;
    }
    void TearDown() override
    {
        // The materialiser is released while the drawing is still up; left to the member's
        // destructor it would go only after the base class has taken the drawing down.
        m_m.reset();
        CCrtezSaLokalnimFolderomTest::TearDown();
    }
    // A fresh context, as each run of the driver has.
    void Novi()
    {
        m_m = std::make_unique<CStubMaterijalizator>(&m_wizard);
        // 50 / 0.01 = 5000 drawing units per metre of paper, so a 0.04 by 0.17 m cell measures 200
        // by 850 units. The label and specifier positions below are worked out from it.
        m_m->m_dFaktor = 50 / kM;
        m_m->m_dT = 10;
    }
    // Plans one storey from 0 to h. The points are fixed, so two calls with unchanged settings ask
    // for the same bar, and calls on one table add up in it.
    void Etaza(double h, STabelaStuba& t, int q = 1)
    {
        m_m->MaterijalizujVertikalnuArmaturu(0, h, m_etaza, CTacka2d(0, 0), CTacka(100, -100, 0), 100, CId(),
                                             q, t);
    }
    // Plans the starter bars. No height is passed: their length comes from m_dHt, the lap length
    // and the cover in m_etaza.
    void Temelj(STabelaStuba& t, int q = 1)
    {
        m_m->MaterijalizujVertikalnuArmaturuUTemelju(m_etaza, CTacka2d(0, 0), CTacka(100, -100, 0), 100,
                                                     CId(), q, t);
    }
    static const CPoliLinija3d& Poli(const STabelaStuba& t, int i)
    {
        return t.plan.Pozicija(i)->GetGeometrijuSipke().GetPoliLinija3d();
    }
    // Null when the planned entity i is not a cross section.
    static const CPoprecniPresek* Presek(const STabelaStuba& t, int i)
    {
        return dynamic_cast<const CPoprecniPresek*>(t.plan.Entitet(i));
    }

    // Declared before m_m, which is given its address, so it is destroyed after it.
    CWizardStub m_wizard;
    CEtazniStub m_etaza;
    std::unique_ptr<CStubMaterijalizator> m_m;
};

// A storey bar with a crank is a straight part h - A, a slant hypot(A, B) and a lap L. With h = 3,
// A = 0.1 and B = 0.05 that is 2.9 + 0.1118 + L. The top storey has no lap, which takes away the
// last segment, and A = 0 gives one straight line although B stays 0.05. A starter bar measures
// m_dHt + L less one cover, plus the foot when m_dL3 is not zero.
TEST_F(VertikalnaArmaturaStubaTest, BarShapesAndTheirLengths)
{
    // Outside a wall all bars are spliced at L1, so m_dL2 plays no part in these lengths.
    const double h = 3.0, L = m_etaza.m_dL1, A = 0.1, B = 0.05;
    const struct
    {
        bool temelj, naVrhu;
        double a, l3;
        int segmenata;
        double duzina;
    } slucajevi[] = {
        {false, false, 0, 0, 1, h + L},
        {false, true, 0, 0, 1, h},
        {false, false, A, 0, 3, (h - A) + std::hypot(A, B) + L},
        {false, true, A, 0, 2, (h - A) + std::hypot(A, B)},
        {true, false, 0, 0, 1, m_etaza.m_dHt + L - m_etaza.m_dZastitniSloj},
        {true, false, 0, 0.15, 2, m_etaza.m_dHt + L - m_etaza.m_dZastitniSloj + 0.15},
    };
    for (const auto& c : slucajevi)
    {
        // The trace joins segment count and place: 12 is the starter bar with two segments.
        SCOPED_TRACE(c.segmenata + 10 * c.temelj);
        m_etaza.m_bNaVrhu = c.naVrhu;
        m_etaza.m_dL3 = c.l3;
        m_wizard.m_podesavanja.m_dA = c.a;
        m_wizard.m_podesavanja.m_dB = B;
        STabelaStuba t;
        Novi();
        c.temelj ? Temelj(t) : Etaza(h, t);
        ASSERT_EQ(1, t.plan.BrojPozicija());
        EXPECT_EQ(c.segmenata, Poli(t, 0).BrojSegmenata());
        EXPECT_NEAR(c.duzina / kM, Poli(t, 0).Duzina(), 1e-6);
        if (c.temelj && c.l3 != 0)
        {
            // The foot points along -y from the bar's start.
            const CTacka p0 = Poli(t, 0).GetCvor(0);
            // The bar's local origin is where its straight part begins, so the foot's free end is
            // node 0, at y = -0.15 / 0.01 = -15.
            EXPECT_NEAR(-c.l3 / kM, p0.GetY(), 1e-9);
            EXPECT_NEAR(0, p0.GetX(), 1e-9);
        }
    }
}

// Outside a wall the four bars form one splice group. In a wall they split into two groups of two,
// one lapped by L2 and one by L1, each with its own position, section and label.
TEST_F(VertikalnaArmaturaStubaTest, OnePositionOutOfAWallTwoInAWallL2First)
{
    STabelaStuba t;
    Etaza(3, t);
    ASSERT_EQ(1, t.plan.BrojPozicija());
    ASSERT_EQ(1, t.plan.BrojEntiteta());
    EXPECT_EQ(4, Presek(t, 0)->BrojPreseka());
    // The four pieces are counted from the section itself; the addition is only for further
    // columns, and q is 1 here.
    EXPECT_EQ(0, t.plan.Pozicija(0)->GetDeltaKomada());
    ASSERT_EQ(1u, t.oznake.size());
    EXPECT_EQ(4, t.oznake[0].brojKomada);
    // H = 200 and W = 850, so the label stands at x = 357, with its upper point at y = -100 + 12 =
    // -88 and its lower one at -100 - 2 = -102. The factor 10 is m_dT.
    const double H = 0.04 * m_m->m_dFaktor, W = 0.17 * m_m->m_dFaktor;
    EXPECT_NEAR(0.42 * W, t.oznake[0].tacka1.GetX(), 1e-9);
    EXPECT_NEAR(-0.5 * H + 1.2 * 10, t.oznake[0].tacka1.GetY(), 1e-9);
    EXPECT_NEAR(-0.5 * H - 0.2 * 10, t.oznake[0].tacka2.GetY(), 1e-9);

    m_etaza.m_bUZidu = true;
    STabelaStuba z;
    Novi();
    Etaza(3, z);
    ASSERT_EQ(2, z.plan.BrojPozicija());
    // L2 first: its bar is longer by L2 - L1.
    EXPECT_NEAR((m_etaza.m_dL2 - m_etaza.m_dL1) / kM, Poli(z, 0).Duzina() - Poli(z, 1).Duzina(), 1e-6);
    ASSERT_EQ(2u, z.oznake.size());
    EXPECT_EQ(2, z.oznake[0].brojKomada);
    EXPECT_EQ(2, z.oznake[1].brojKomada);
    // tacka2 is the lower point and tacka1 the upper one. The first label therefore lies wholly
    // above the middle of the row and the second wholly below it, and the two cannot overlap.
    EXPECT_GT(z.oznake[0].tacka2.GetY(), -0.5 * H);
    EXPECT_LT(z.oznake[1].tacka1.GetY(), -0.5 * H);
    EXPECT_EQ(2, Presek(z, 0)->BrojPreseka());
}

// The hook kind depends on both the end setting and the place: ekKuka gives kind 1 in the
// foundation and 2 in a storey, while 2 gives kind 0 in both. Both ends of the bar get the same
// kind.
TEST_F(VertikalnaArmaturaStubaTest, SectionSettingsAndHookKinds)
{
    const struct
    {
        bool temelj;
        int kraj, kuka;
    } kuke[] = {{true, CEtazniStub::ekKuka, 1}, {false, CEtazniStub::ekKuka, 2}, {true, 2, 0}, {false, 2, 0}};
    for (const auto& c : kuke)
    {
        SCOPED_TRACE(c.kraj + 10 * c.temelj);
        m_etaza.m_nKraj = c.kraj;
        Novi();
        STabelaStuba k;
        c.temelj ? Temelj(k) : Etaza(3, k);
        EXPECT_EQ(c.kuka, k.plan.Pozicija(0)->GetTipKuke(1));
        EXPECT_EQ(c.kuka, k.plan.Pozicija(0)->GetTipKuke(2));
    }
    STabelaStuba t;
    Etaza(3, t);
    const CPoprecniPresek* p = Presek(t, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(tkppPojedinacno, p->GetTipKotiranja());
    EXPECT_DOUBLE_EQ(1.0, p->GetScaleFactor());
    EXPECT_EQ(1, p->GetSpecifikacija());
    EXPECT_NEAR(1, p->GetNormala().GetZ(), 1e-12);
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    // The expected name is read from the document, so the test holds whatever the default style
    // for cross sections is called. The document is closed by hand once it has been compared.
    EXPECT_EQ(d->GetStilKoteR().DajDefaultNazivStila(EKlasaStilaKotiranja::PoprecniPresek, 0),
              p->GetStilKotiranja());
    mgr.closeobj(d);
}

// With grouping by levels one drawn column stands for q columns, so the position gets (q - 1)
// times the section's bars: (3 - 1) * 6 = 12. With q = 1 nothing is added, and without grouping q
// is ignored, as the formwork's quantity carries the number of columns.
TEST_F(VertikalnaArmaturaStubaTest, LevelsAddPiecesForEveryFurtherColumnAlsoToAReusedPosition)
{
    m_etaza.m_pPresek.reset(gfnNapraviStubPP(1));
    m_etaza.m_pPresek->m_dHc = 0.4;
    m_etaza.m_pPresek->m_dBc = 0.3;
    const struct
    {
        int grupisanje, q, delta;
    } slucajevi[] = {{1, 3, 12}, {1, 1, 0}, {0, 3, 0}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.q + 10 * c.grupisanje);
        m_wizard.m_podesavanja.m_nGrupisanjeOplata = c.grupisanje;
        Novi();
        STabelaStuba t;
        Etaza(3, t, c.q);
        ASSERT_EQ(1, t.plan.BrojPozicija());
        EXPECT_EQ(c.delta, t.plan.Pozicija(0)->GetDeltaKomada());
        // The same bar again: the position is reused and gets the same addition.
        Etaza(3, t, c.q);
        ASSERT_EQ(1, t.plan.BrojPozicija());
        // The position is shared but each call still plans its own section, so entities grow to 2
        // while positions stay at 1.
        EXPECT_EQ(2, t.plan.BrojEntiteta());
        EXPECT_EQ(2 * c.delta, t.plan.Pozicija(0)->GetDeltaKomada());
        // Both labels refer to the same planned position and so will show the same number.
        EXPECT_EQ(t.oznake[0].planirana, t.oznake[1].planirana);
    }
}

// Checks the specifiers twice: first their transforms in the table, then what is written to the
// model. The column is in a wall, so there are two splice groups and L2 comes first.
TEST_F(VertikalnaArmaturaStubaTest, StarterSpecifiersPlacedAndWritten)
{
    m_etaza.m_bUZidu = true;
    STabelaStuba t;
    Temelj(t);
    ASSERT_EQ(2u, t.specifikatori.size());
    const double H = 0.04 * m_m->m_dFaktor, W = 0.17 * m_m->m_dFaktor;
    const struct
    {
        // Fractions of the cell, with y downwards: the L2 bar starts at (212.5, -180) and the L1
        // bar at (246.5, -164).
        double cx, cy;
    } mesta[] = {{0.25, 0.9}, {0.29, 0.82}};
    for (int i = 0; i < 2; ++i)
    {
        CTacka o(0, 0, 0);
        // The transformed local origin is the place of the bar's start.
        o.Transformisi(t.specifikatori[i].transform);
        EXPECT_NEAR(mesta[i].cx * W, o.GetX(), 1e-6);
        EXPECT_NEAR(-mesta[i].cy * H, o.GetY(), 1e-6);
        // The straight part of the bar spans 0.8 H upright.
        const double L = i == 0 ? m_etaza.m_dL2 : m_etaza.m_dL1;
        // The straight part runs along local x, so this is its far end. The transform turns it
        // upright and scales it to 0.8 * 200 = 160 units, whatever the bar's real length; the
        // longer L2 bar is therefore drawn at a smaller scale.
        CTacka k((m_etaza.m_dHt + L - m_etaza.m_dZastitniSloj) / kM, 0, 0);
        k.Transformisi(t.specifikatori[i].transform);
        EXPECT_NEAR(o.GetX(), k.GetX(), 1e-6);
        EXPECT_NEAR(0.8 * H, k.GetY() - o.GetY(), 1e-6);
    }

    CBaseManager mgr(nullptr, etlLevel3);
    ASSERT_TRUE(UpisiTabeluStubova(mgr, t));
    // Committed before the model is walked, so that the count below is of what was stored.
    mgr.commit(true);
    int specifikatora = 0, tekstova = 0, praznih = 0, saDuzinom = 0;
    ZaSvakiEntitetModela(m_db,
                         [&](AcDbEntity* e)
                         {
                             if (dynamic_cast<CSpecifikator*>(e)) ++specifikatora;
                             if (auto* tekst = AcDbText::cast(e))
                             {
                                 ++tekstova;
                                 const std::wstring s = tekst->textString();
                                 if (s.empty()) ++praznih;
                                 if (s.find(L"L=") != std::wstring::npos) ++saDuzinom;
                                 EXPECT_DOUBLE_EQ(m_m->m_font.m_dVisina, tekst->height());
                                 EXPECT_EQ(AcDb::kTextRight, tekst->horizontalMode());
                             }
                         });
    EXPECT_EQ(2, specifikatora);
    // Two lines per group, the empty second template too.
    EXPECT_EQ(4, tekstova);
    EXPECT_EQ(2, praznih);
    EXPECT_EQ(2, saDuzinom);
}

// With m_dHt and m_dL1 both zero, taking off the cover leaves no positive length. The specifier is
// left out and one line goes into the report, but the group keeps its label.
TEST_F(VertikalnaArmaturaStubaTest, AStarterBarNotLongerThanZeroGetsNoSpecifierAndSaysSo)
{
    m_etaza.m_dHt = 0;
    m_etaza.m_dL1 = 0;
    STabelaStuba t;
    Temelj(t);
    EXPECT_TRUE(t.specifikatori.empty());
    EXPECT_EQ(1u, t.izvestaj.size());
    EXPECT_EQ(1u, t.oznake.size());
}

// A formwork never made, an id of another object and a drawing without its document: the
// check before the rows refuses them and says why; the materialisers then never run.
TEST_F(VertikalnaArmaturaStubaTest, NoDocumentOrFormworkIsARefusalBeforeTheRows)
{
    STabelaStuba t;
    // The fixture's own state has to pass first; otherwise the refusals below could come from the
    // set-up.
    EXPECT_TRUE(m_m->ProveriDokumentIOplatu(t));
    EXPECT_TRUE(t.izvestaj.empty());

    const CId oplata = m_wizard.m_idOplata;
    CId dokument;
    {
        CBaseManager mgr;
        // Fetches an id that is valid but belongs to the document, so the check is tried on an
        // object of the wrong type as well as on an empty id.
        ASSERT_TRUE(CDokument::exists(mgr, dokument));
    }
    for (const CId& id : {CId(), dokument})
    {
        m_wizard.m_idOplata = id;
        STabelaStuba r;
        EXPECT_FALSE(m_m->ProveriDokumentIOplatu(r));
        ASSERT_EQ(1u, r.izvestaj.size());
        EXPECT_NE(std::wstring::npos, std::wstring(r.izvestaj[0]).find(L"formwork"));
    }
    // The formwork id is put back so that the next refusal is down to the document alone.
    m_wizard.m_idOplata = oplata;

    AcDbDatabase bezDokumenta;
    acdbHostApplicationServices()->setWorkingDatabase(&bezDokumenta);
    STabelaStuba r;
    EXPECT_FALSE(m_m->ProveriDokumentIOplatu(r));
    // Restored before the ASSERT below, which would leave the test at once, and before
    // bezDokumenta goes out of scope while still the working database.
    acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    ASSERT_EQ(1u, r.izvestaj.size());
    EXPECT_NE(std::wstring::npos, std::wstring(r.izvestaj[0]).find(L"document"));
}

// Past the check a missing formwork or document is a broken store: the program's internal check.
TEST_F(VertikalnaArmaturaStubaTest, PastTheCheckAMissingFormworkOrDocumentIsAnInternalCheck)
{
    // In this style each death test starts the test program anew and runs this test, SetUp
    // included, up to its own EXPECT_EXIT.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string koren = ::testing::TempDir();
    // Called only inside the EXPECT_EXIT statements, so the variables change in the child process
    // and the parent's environment stays as it was.
    auto uPodfolderu = [&]
    {
        setenv("STV_DRIVE_ROOT", koren.c_str(), 1);
        setenv("TMP", koren.c_str(), 1);
    };
    m_wizard.m_idOplata = CId();
    // Both the exit code and the text on stderr have to match: the failed condition, then a line
    // that begins with the name StubMaterijalizatori.
    EXPECT_EXIT(
        {
            uPodfolderu();
            STabelaStuba t;
            Etaza(3, t);
        },
        ::testing::ExitedWithCode(kAssertExitCode), "ASSERT\\(pOplata\\)\n\\[StubMaterijalizatori : ");
    // The circular stirrup has its own materialiser, so its formwork check is tried separately.
    // The formwork id is still empty from above.
    m_etaza.m_pPresek.reset(gfnNapraviStubPP(7));
    EXPECT_EXIT(
        {
            uPodfolderu();
            STabelaStuba t;
            m_m->MaterijalizujKruznuUzengiju(0, 3, m_etaza, CTacka2d(0, 0), CId(), CTacka(100, -100, 0), 100,
                                             false, 1, t);
        },
        ::testing::ExitedWithCode(kAssertExitCode), "ASSERT\\(pOplata\\)\n\\[StubMaterijalizatori : ");
    // The formwork id is empty here too, yet pDoc is the condition expected, so the document has
    // to be checked before the formwork. The working database changes only in the child and needs
    // no restoring.
    AcDbDatabase bezDokumenta;
    EXPECT_EXIT(
        {
            uPodfolderu();
            acdbHostApplicationServices()->setWorkingDatabase(&bezDokumenta);
            STabelaStuba t;
            Temelj(t);
        },
        ::testing::ExitedWithCode(kAssertExitCode), "ASSERT\\(pDoc\\)\n\\[StubMaterijalizatori : ");
}
} // namespace
} // namespace VertikalnaArmaturaStubaTests

namespace VertikalnaArmaturaStubaTests
{
namespace
{
// Pieces of each position of the current formwork times its quantity, length and unit mass.
double MasaOplate()
{
    CBaseManager mgr;
    const CId id = TekucaOplata();
    TOtvoreno<const COplata> oplata(mgr, id);
    EXPECT_TRUE(oplata);
    if (!oplata) return 0;
    const CDokument* d = CDokument::getR(mgr);
    // The code and the unit are copied out because the document is closed before the loop that
    // needs them.
    const CPropis propis = d->GetPropis();
    const double m = d->GetKolikoJeMetaraACADUnit();
    mgr.closeobj(d);
    double masa = 0;
    // The array is owned here and may be null, in which case the mass stays 0.
    std::unique_ptr<AObjectIdArray> niz(oplata->ObjectArrayR(0));
    for (int i = 0; niz && i < niz->BrojElemenata(); ++i)
    {
        TOtvoreno<const APozicijaSipke> p(mgr, niz->DajId(i));
        if (!p) continue;
        // Duzina() is in drawing units and m turns it into metres before the mass per metre is
        // applied: 300 * 0.01 = 3 m.
        masa += p->BrojKomadaZaSpecifikaciju() * oplata->GetKolicina() *
                p->GetGeometrijuSipke().GetPoliLinija3d().Duzina() * m * propis.GetOblArm(*p).GetMasa();
    }
    return masa;
}

// Three equal columns are entered in two ways: as a formwork of quantity 3 with q = 1, and as a
// formwork of quantity 1 with q = 3. A group of 6 bars counts 6 * 3 = 18 in the first and (6 + 12)
// * 1 = 18 in the second, so the masses have to agree.
TEST_F(VertikalnaArmaturaStubaTest, FiveStoreysByColumnsAndByLevelsWeighTheSame)
{
    m_etaza.m_pPresek.reset(gfnNapraviStubPP(1));
    m_etaza.m_pPresek->m_dHc = 0.4;
    m_etaza.m_pPresek->m_dBc = 0.3;
    double mase[2] = {};
    for (int grupisanje : {0, 1})
    {
        PostaviOplate({});
        // The old id is dropped so that the second pass gets a formwork of its own and does not
        // add to the first one's bars.
        m_wizard.m_idOplata = CId();
        ASSERT_TRUE(m_wizard.NadjiIliNapraviOplatu(grupisanje ? L"Nivo" : L"S1", grupisanje ? 1 : 3));
        m_wizard.m_podesavanja.m_nGrupisanjeOplata = grupisanje;
        Novi();
        STabelaStuba t;
        const int q = grupisanje ? 3 : 1;
        Temelj(t, q);
        for (int k = 0; k < 5; ++k)
        {
            // Only the fifth storey, from 12 to 15, ends without a lap. The flag is cleared after
            // the loop because the next pass starts again from the foundation.
            m_etaza.m_bNaVrhu = k == 4;
            m_m->MaterijalizujVertikalnuArmaturu(3.0 * k, 3.0 * (k + 1), m_etaza, CTacka2d(0, -200.0 * k),
                                                 CTacka(100, -100 - 200.0 * k, 0), 100, CId(), q, t);
        }
        m_etaza.m_bNaVrhu = false;
        CBaseManager mgr(nullptr, etlLevel3);
        ASSERT_TRUE(UpisiTabeluStubova(mgr, t));
        mgr.commit(true);
        mase[grupisanje] = MasaOplate();
    }
    // Without this, two empty formworks would count as equal.
    EXPECT_GT(mase[0], 0);
    EXPECT_NEAR(mase[0], mase[1], 1e-9 * mase[0]);
}
// Reuse across runs: unlike a repeat within one table, the position now comes from the drawing.
// The second run therefore plans no new position and records its addition in t.delte for the write
// to apply.
TEST_F(VertikalnaArmaturaStubaTest, APositionOfTheDrawingIsReusedAndGetsTheLevelsAddition)
{
    m_wizard.m_podesavanja.m_nGrupisanjeOplata = 1;
    for (int prolaz = 0; prolaz < 2; ++prolaz)
    {
        SCOPED_TRACE(prolaz);
        Novi();
        STabelaStuba t;
        Etaza(3, t, 3);
        // The second run finds the first run's position in the formwork.
        EXPECT_EQ(prolaz == 0 ? 1 : 0, t.plan.BrojPozicija());
        EXPECT_EQ(prolaz == 0 ? 0u : 1u, t.delte.size());
        if (prolaz == 1)
        {
            // The label shows the number the existing position already has.
            EXPECT_EQ(1, t.oznake[0].broj);
        }
        CBaseManager mgr(nullptr, etlLevel3);
        ASSERT_TRUE(UpisiTabeluStubova(mgr, t));
        // The second pass can find the position only once the first has been committed.
        mgr.commit(true);
    }
    CBaseManager mgr;
    TOtvoreno<const COplata> oplata(mgr, TekucaOplata());
    ASSERT_TRUE(oplata);
    std::unique_ptr<AObjectIdArray> niz(oplata->ObjectArrayR(0));
    ASSERT_EQ(1, niz->BrojElemenata());
    TOtvoreno<const APozicijaSipke> p(mgr, niz->DajId(0));
    ASSERT_TRUE(p);
    // Each run adds (3 - 1) * 4 = 8 pieces.
    EXPECT_EQ(2 * 8, p->GetDeltaKomada());
    // Two sections of 4 bars and 2 * 2 further columns of 4.
    EXPECT_EQ(3 * 8, p->BrojKomadaZaSpecifikaciju());
}
} // namespace
} // namespace VertikalnaArmaturaStubaTests

namespace VertikalnaArmaturaStubaTests
{
namespace
{
// Counts by hand: a zone of length l at spacing e holds ceil(l / e) + 1 bars; a middle part
// leaves out each end bar it shares with a zone.
TEST_F(VertikalnaArmaturaStubaTest, StirrupCountsByZonesAndInTheFoundation)
{
    const struct
    {
        double hA, eA, hB, eB, e;
        int nA, n, nB;
    } slucajevi[] = {
        {0.6, 0.1, 0.6, 0.1, 0.2, 7, 8, 7}, {0, 0.1, 0.6, 0.1, 0.2, 0, 12, 7},
        {0.6, 0.1, 0, 0.1, 0.2, 7, 12, 0},  {0, 0.1, 0, 0.1, 0.2, 0, 16, 0},
        {0, 0.1, 0, 0.1, 0.25, 0, 13, 0},   {0, 0.1, 0, 0.1, 0.35, 0, 10, 0},
    };
    // Heights and spacings are in metres, so the counts must not change with the drawing unit.
    for (const double m : {0.01, 0.001})
        for (const auto& c : slucajevi)
        {
            SCOPED_TRACE(testing::Message() << c.hA << " " << c.hB << " " << c.e << " m " << m);
            m_m->m_dMetaraPoJedinici = m;
            m_etaza.m_dVisinaA = c.hA;
            m_etaza.m_dRazmakA = c.eA;
            m_etaza.m_dVisinaB = c.hB;
            m_etaza.m_dRazmakB = c.eB;
            m_etaza.m_dRazmak = c.e;
            // Five storeys of 3.0 give the same counts each.
            for (int k = 0; k < 5; ++k)
            {
                // Starting from -1 makes an output that was never set fail, even where 0 is
                // expected.
                int n = -1, nA = -1, nB = -1;
                m_m->BrojUzengijaPoZonama(3.0 * k, 3.0 * (k + 1), m_etaza, n, nA, nB);
                EXPECT_EQ(c.nA, nA);
                EXPECT_EQ(c.n, n);
                EXPECT_EQ(c.nB, nB);
            }
        }
    // Only one cover is taken off the depth: (0.5 - 0.05) / 0.1 = 4.5 rounds up to 5, so 6 bars,
    // and (0.45 - 0.05) / 0.1 = 4 gives 5.
    const struct
    {
        double ht, c, e;
        int n;
    } temelji[] = {{0.5, 0.05, 0.1, 6}, {1.05, 0.05, 0.3, 5}, {0.45, 0.05, 0.1, 5}};
    for (const auto& t : temelji)
    {
        SCOPED_TRACE(t.ht);
        // The loop above leaves the unit at 0.001, so it is set back.
        m_m->m_dMetaraPoJedinici = kM;
        m_etaza.m_dHt = t.ht;
        m_etaza.m_dZastitniSloj = t.c;
        m_etaza.m_dRazmak = t.e;
        EXPECT_EQ(t.n, m_m->BrojUzengijaUTemelju(m_etaza));
    }
}
} // namespace
} // namespace VertikalnaArmaturaStubaTests

/*
 * Runs the placing jig and its two commands with scripted point answers and dialog handlers, then
 * reads the results back from the document, the database or the recorded preview drawings. The
 * base fixture aims m_buf at the current formwork. A test queues answers, builds a jig from a
 * shape and m_buf, calls DoIt (1 when something was placed, 0 when not) and compares what
 * Postavljene or Tacke collects. Settings, default styles, the registered dimensioning, the UCS
 * and the drawing log are shared by the whole process, so tests clear or save them before a run
 * and put them back afterwards.
 */
#include "command/typical/KomandaTipskaSipkaJig.h"
#include "command/typical/TipskaMrezaUPresekuTrBuffer.h"
#include "command/typical/KomandaTipskaSipka.h"
#include "command/typical/DlgTipska.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PozicijaMreze.h"
#include "command/core/KotiranjeInterface.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "host/AcEdJig.h"
#include "host/CoordSystems.h"
#include "host/AcDbPolyline.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "coresvc/RegUtility.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "os/MessageBox.h"
#include "settings/Funkcionalnost.h"
#include "settings/EntityDrawSettings.h"
#include "uicontrols/StavrixMessageBox.h"
#include "testkit/DokumentFixture.h"
#include "testkit/ScratchFolder.h"
#include "ui/TestDriver.h"

#include <algorithm>
#include <memory>

namespace KomandaTipskaSipkaJigTests
{
namespace
{
// A straight bar whose length is free along X.
CTipskiLinEnt Prava()
{
    // The drawn length of 100 is just a starting value: the tests stretch the same shape to 250,
    // 120 or 80 by the second point, unless they first fix projection 0 with
    // DodeliProjekcijiKonstVrednost.
    CPoliLinija2d poli;
    poli.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), CToler::gDefltTol, false);
    OCArray<CPoliLinija2d> polies;
    polies.Add(poli);
    CTipskiLinEnt t;
    t.Init(polies, 1, CToler::gDefltTol);
    // This name comes back as the typical name of the placed position, where the tests compare it
    // with "S".
    t.SetIme(L"S");
    return t;
}

// Fixture for the jig tests. GoogleTest builds a new object for each test, so changes a test makes
// to the three members do not reach the next one; changes to process-wide settings do.
class KomandaTipskaSipkaJigTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only leaves that function. The wrapper makes this one
        // stop too, before the document is opened.
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        // The jig works in the formwork named by the buffer, and Postavljene reads that same id,
        // so both look at one place even when a test changes the current formwork.
        m_buf.m_idOplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        m_buf.m_nBrojPozicije = 1;
        // Neither 0 nor 1, so that the quantity read back from the bar shows it really came from
        // the buffer.
        m_buf.m_nKolicina = 2;
        m_buf.m_strCelik = L"B500B";
        m_buf.m_strOblArm = L"12";
    }
    // The positions of the formwork with the world polyline of their first bar.
    struct SPostavljena
    {
        // The defaults stand for a position that has no bar in its list: quantity 0 and an empty
        // polyline.
        int broj = 0;
        int kolicina = 0;
        CString tipskiNaziv;
        CPoliLinija3d poli;
    };
    // Reads back what is in the formwork of m_buf, one entry per position in list order, so the
    // newest is back() as long as positions are appended. It closes each object it opens and
    // returns plain values; nothing stays open for reading when the caller runs the next jig. The
    // document's current position goes out through tekuca.
    std::vector<SPostavljena> Postavljene(CId& tekuca)
    {
        std::vector<SPostavljena> v;
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        tekuca = d->GetTekucaPozicija();
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_buf.m_idOplata));
        // List 0 of a formwork holds the bar positions; mesh positions sit in list 1, as the mesh
        // test uses it. The returned array object belongs to the caller, hence the unique_ptr.
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
        for (int i = 0; i < pozicije->BrojElemenata(); ++i)
        {
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicije->DajId(i)));
            SPostavljena s;
            s.broj = p->GetRedniBroj();
            // The typical name is read from a CPozicijaSipke; a position of another class keeps
            // the empty string and still gets its entry.
            if (auto* k = dynamic_cast<CPozicijaSipke*>(p)) s.tipskiNaziv = k->GetStrTipskiNaziv();
            std::unique_ptr<AEntityIdArray> sipke(p->EntityArrayR(0));
            // Just the first bar is read. That is enough to find where a fresh position was
            // placed, but a second bar sharing the position would not show here.
            if (sipke->BrojElemenata() > 0)
                if (auto* b = dynamic_cast<ASipka*>(mgr.getentR(sipke->DajId(0))))
                {
                    s.kolicina = b->GetKolicina();
                    // The position keeps the geometry in its own coordinates and the bar keeps the
                    // transform. Both are needed to get world nodes that can be compared with the
                    // points typed.
                    s.poli = p->GetGeometrijuSipke().GetPoliLinija3d();
                    s.poli.Transformisi(b->GetTransform());
                    mgr.closeent(b);
                }
            mgr.closeobj(p);
            v.push_back(s);
        }
        mgr.closeobj(o);
        mgr.closeobj(d);
        return v;
    }
    // The jig run on the shape with the answers places a bar: its prompts hold upiti and the
    // placed polyline, into poli, has the nodes cvorovi.
    void Postavi(const char* ime, const CTipskiLinEnt& oblik, std::initializer_list<const wchar_t*> odgovori,
                 const std::wstring& upiti, const std::vector<CTacka>& cvorovi, CPoliLinija3d& poli);

    // Stands for what the dialog would have collected. Tests change it before they construct the
    // jig.
    STipskaTrBuffer m_buf;
    // Passed to each jig, but given values just by the mesh test; the bar and formwork tests leave
    // it as constructed.
    STipskaMrezaUPresekuTrBuffer m_mreza;
    // Left as constructed it bends nothing, so bars keep their two plain nodes. The hook and end
    // mark tests fill it with PopuniDefault.
    CSavijacGeometrijeSipke m_savijac;
};

// The free length follows the second point; a second point on the insertion point is not taken.
TEST_F(KomandaTipskaSipkaJigTest, TheSecondPointSetsTheFreeLengthAndTheNewPositionIsCurrent)
{
    const struct
    {
        // The list does not own its strings' array: that array lives as long as slucajevi itself,
        // so the loop takes each case by reference and must not keep a copy of the list beyond the
        // table.
        std::initializer_list<const wchar_t*> odgovori;
        CTacka kraj;
    } slucajevi[] = {
        {{L"pt 0,0", L"pt 250,0"}, CTacka(250, 0, 0)},
        {{L"pt 10,10", L"pt 10,10", L"drag 40,10", L"pt 10,90"}, CTacka(10, 90, 0)},
    };
    // Counts the placements, since both cases run in the same document and their positions pile
    // up: one after the first case, two after the second.
    int n = 0;
    for (const auto& c : slucajevi)
    {
        Answer(c.odgovori);
        CKomandaTipskaSipkaJig jig(Prava(), m_buf, m_mreza, CKomandaTipskaSipkaJig::evSipka, m_savijac);
        ASSERT_EQ(1, jig.DoIt(nullptr));
        ++n;
        CId tekuca;
        const auto v = Postavljene(tekuca);
        // One more position per run and no reuse: the bars are 250 and 80 long, so they cannot be
        // taken as equal. It also makes v.back() below valid.
        ASSERT_EQ((size_t)n, v.size());
        EXPECT_EQ(2, v.back().kolicina);
        EXPECT_EQ(CString(L"S"), v.back().tipskiNaziv);
        ASSERT_EQ(2, v.back().poli.BrojCvorova());
        // The second case starts at (10,10) and ends at (10,90). Its repeated (10,10) answer must
        // not be taken, or the bar would have no length.
        const CTacka pocetak = n == 1 ? CTacka(0, 0, 0) : CTacka(10, 10, 0);
        EXPECT_LT(v.back().poli.GetCvor(0).GetAcGePoint().distanceTo(pocetak.GetAcGePoint()), 1e-4) << n;
        EXPECT_LT(v.back().poli.GetCvor(1).GetAcGePoint().distanceTo(c.kraj.GetAcGePoint()), 1e-4) << n;
    }
    // With one free length along a single axis, the prompt for the second point follows the first
    // directly; there is no separate question for the angle.
    EXPECT_NE(std::wstring::npos, Output().find(L"\nTacka 1:\nTacka 2:"));
}

// The new position takes the number, steel, diameter, stirrup flag and end kinds the dialog set.
TEST_F(KomandaTipskaSipkaJigTest, TheNewPositionTakesTheDialogsData)
{
    // These values differ from those set in SetUp (1, B500B, 12), so a position made with the
    // earlier data would fail the checks below.
    m_buf.m_nBrojPozicije = 7;
    m_buf.m_strCelik = L"GA240/360";
    m_buf.m_strOblArm = L"16";
    m_buf.m_bUzengija = 1;
    m_buf.m_eTipKuke1 = etkNavoj;
    m_buf.m_eTipKuke2 = etkSpojnica;
    m_buf.m_strDodatnaOznaka = L"a";
    Answer({L"pt 0,0", L"pt 250,0"});
    CKomandaTipskaSipkaJig jig(Prava(), m_buf, m_mreza, CKomandaTipskaSipkaJig::evSipka, m_savijac);
    ASSERT_EQ(1, jig.DoIt(nullptr));
    CId tekuca;
    const auto v = Postavljene(tekuca);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(7, v[0].broj);
    CBaseManager mgr;
    // Opening the position by the document's current id, not by its place in the list, also proves
    // that the new position was made current.
    auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(tekuca));
    ASSERT_TRUE(p);
    EXPECT_EQ(CString(L"GA240/360"), p->GetStrCelik());
    EXPECT_EQ(CString(L"16"), p->GetStrOblArm());
    EXPECT_EQ(1, p->GetUzengija());
    // The ends are numbered from 1 here: end 1 takes m_eTipKuke1 and end 2 takes m_eTipKuke2. Two
    // different kinds are used so that swapped ends would show.
    EXPECT_EQ(etkNavoj, p->GetTipKuke(1));
    EXPECT_EQ(etkSpojnica, p->GetTipKuke(2));
    EXPECT_EQ(CString(L"a"), p->DajStrDodatnuOznaku());
    mgr.closeobj(p);
}

// Covers a cancel at the first prompt, a cancel after the insertion point, and answers that run
// out after the insertion point. The three share one document, so a position left by one of them
// would fail the later ones too.
TEST_F(KomandaTipskaSipkaJigTest, CancelInAnyStageMakesNothing)
{
    // The type is spelled out on the first entry because auto cannot be deduced from nested bare
    // braces; the other two entries then convert to it.
    for (auto odgovori : {std::initializer_list<const wchar_t*>{L"esc"}, {L"pt 0,0", L"esc"}, {L"pt 0,0"}})
    {
        Answer(odgovori);
        CKomandaTipskaSipkaJig jig(Prava(), m_buf, m_mreza, CKomandaTipskaSipkaJig::evSipka, m_savijac);
        EXPECT_EQ(0, jig.DoIt(nullptr));
        CId tekuca;
        EXPECT_TRUE(Postavljene(tekuca).empty());
    }
}

// A formwork placement writes its outline and fills the reference points and lengths.
TEST_F(KomandaTipskaSipkaJigTest, AFormworkFillsItsDimensionData)
{
    // The bar shape is drawn along X but dragged along Y, so the data must follow the placed
    // direction: the X end is expected at (0,120), not at (120,0).
    Answer({L"pt 0,0", L"pt 0,120"});
    CKomandaTipskaSipkaJig jig(Prava(), m_buf, m_mreza, CKomandaTipskaSipkaJig::evOplata, m_savijac);
    SDimensionData data;
    ASSERT_EQ(1, jig.DoIt(&data));
    EXPECT_TRUE(data.m_tIshodiste.GetAcGePoint().isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(data.m_tPravacX.GetAcGePoint().isEqualTo(AcGePoint3d(0, 120, 0)));
    // The shape has one projection along its own X, and its value is the stretched 120, not the
    // drawn 100. There is none along Y, so that array stays empty.
    ASSERT_EQ(1, data.m_nizX.GetSize());
    EXPECT_NEAR(120, data.m_nizX[0], 1e-6);
    EXPECT_EQ(0, data.m_nizY.GetSize());
    CId tekuca;
    // A formwork outline is a plain drawing entity. It must not leave a bar position in the
    // formwork's list.
    EXPECT_TRUE(Postavljene(tekuca).empty());
}

// The command refuses an empty database, a full current formwork and a document without one,
// before the dialog opens.
class KomandaTipskaSipkaOdbijanjeTest : public KomandaTipskaSipkaJigTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KomandaTipskaSipkaJigTest::SetUp());
        // The dialog opens on the shape and filter of its last OK: another test's.
        CDlgTipska::m_initTLE = CTipskiLinEnt();
        CDlgTipska::m_comboFilterSel = 3;
        wchar_t lokalni[260];
        // The user's path is read before it is replaced, because TearDown writes this value back.
        // The 260 passed is the size of the buffer in characters.
        CRegUtility().ReadText(L"Path", L"LocalPath", lokalni, 260, L"", 1);
        m_strLokalni = lokalni;
        const std::wstring folder = m_folder.Path().wstring() + L"/";
        // From here on the local path is the scratch folder, which is in place before a test body
        // saves its database of shapes. The trailing slash is added above because the folder's own
        // path comes without one.
        ASSERT_TRUE(CRegUtility().WriteText(L"Path", L"LocalPath", folder.c_str(), 2, 1));
    }
    // GoogleTest calls this even after a failed assertion in the test body, so the path is written
    // back then as well. It happens before the base fixture is taken down.
    void TearDown() override
    {
        CRegUtility().WriteText(L"Path", L"LocalPath", m_strLokalni, 2, 1);
        KomandaTipskaSipkaJigTest::TearDown();
    }
    // Created with the fixture object, so each test starts with its own folder.
    CScratchFolder m_folder;
    CString m_strLokalni;
};

// Each case saves a database, sets the current formwork, fills it if needed and runs the whole
// command. The message box is caught by the driver, so the text, title and icon are compared while
// it is open.
TEST_F(KomandaTipskaSipkaOdbijanjeTest, EmptyDatabaseFullOrMissingFormworkAreRefused)
{
    enum EStanje
    {
        PraznaBaza,
        PunaOplata,
        BezOplate
    };
    // The positions added for the full formwork are not removed. With that case last, the other
    // two run while the formwork still has room, and their refusal comes from their own state.
    const struct
    {
        EStanje stanje;
        const wchar_t* tekst;
        const wchar_t* naslov;
        unsigned ikona;
    } slucajevi[] = {
        {PraznaBaza, L"Baza tipskih sipki je prazna.", L"Upozorenje", MB_ICONWARNING},
        {BezOplate, L"$$U tekucoj oplati nema mesta za novu poziciju.", L"Greska", MB_ICONERROR},
        {PunaOplata, L"$$U tekucoj oplati nema mesta za novu poziciju.", L"Greska", MB_ICONERROR},
    };
    for (const auto& c : slucajevi)
    {
        CBazaTipskihObjekata baza;
        // A new object starts empty, and the empty one is saved as well. The first case therefore
        // leaves a database with no shapes, and the later cases save over it with one.
        if (c.stanje != PraznaBaza) baza.m_niz.Add(Prava());
        ASSERT_EQ(1, baza.Save(etoSipka));
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            // A null id means no current formwork. The other cases set the real id again, which
            // matters for the full formwork case: the one before it left the document without any.
            d->SetTekucaOplata(c.stanje == BezOplate ? CId() : m_buf.m_idOplata);
            // The inner block closes the document and ends the manager's life before the command
            // opens the same document itself.
            mgr.closeobj(d);
        }
        if (c.stanje == PunaOplata)
        {
            CBaseManager mgr;
            auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_buf.m_idOplata));
            ASSERT_TRUE(o);
            std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
            // The bound is inclusive: numbers 1 to m_cnMaxPozPoOplati are all taken, so neither a
            // free number nor a free place is left.
            for (int broj = 1; broj <= COplata::m_cnMaxPozPoOplati; ++broj)
            {
                auto* p = new CPozicijaSipke;
                // Positions get distinct numbers, as the marks within a formwork are unique; the
                // rest of their data is not needed to make the formwork full.
                p->SetRedniBr(broj);
                ASSERT_FALSE(pozicije->DodajNovi(p, mgr).IsNull());
            }
            mgr.closeobj(o);
        }
        // Declared before the driver, because the handler writes to it by reference and must not
        // outlive it.
        int prikazano = 0;
        ui::test::Driver vozac;
        // The handler has to be in place before the command starts, since the box is modal: the
        // call would not come back until something ends the dialog.
        vozac.ExpectDialog(CStavrixMessageBoxA::IDD,
                           [&](CDialog& d)
                           {
                               ++prikazano;
                               auto& box = static_cast<CStavrixMessageBoxA&>(d);
                               EXPECT_EQ(box.m_strPoruka, CString(c.tekst)) << c.stanje;
                               EXPECT_EQ(box.m_strNaslov, CString(c.naslov)) << c.stanje;
                               EXPECT_EQ(box.m_nStilIkone, c.ikona) << c.stanje;
                               d.EndDialog(IDOK);
                           });
        KomandaTipskaSipka();
        // Exactly one box: none would mean the command went on, two that it refused twice.
        EXPECT_EQ(1, prikazano) << c.stanje;
        // The dialog never opens: it would not match what the driver expects.
        EXPECT_TRUE(vozac.Failures().empty()) << c.stanje;
    }
}

// A shape of two polylines makes two positions; the second takes the first free number above
// the first one's, so that the marks stay unique.
TEST_F(KomandaTipskaSipkaJigTest, TwoPolylinesGiveTwoPositionsOfDifferentNumbers)
{
    // Two bars of the same length, 100 apart in Y. They differ just in place, which the bar's
    // transform carries, so their positions count as equal.
    CPoliLinija2d a, b;
    a.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), CToler::gDefltTol, false);
    b.DodajSegment(CDuz2d(CTacka2d(0, 100), CTacka2d(100, 100)), CToler::gDefltTol, false);
    OCArray<CPoliLinija2d> polies;
    polies.Add(a);
    polies.Add(b);
    CTipskiLinEnt t;
    t.Init(polies, 1, CToler::gDefltTol);
    // The polylines are equal: with the option on the second asks for the first's position.
    const struct
    {
        // postojeca is the option's value and odgovor the button to press, with 0 for no question
        // expected. With the option off both numbers 1 and 2 are made; with it on, IDNO still
        // gives 1 and 2, while IDYES puts the second bar into position 1 and leaves a single
        // number.
        int postojeca;
        int odgovor;
        std::vector<int> brojevi;
    } slucajevi[] = {{0, 0, {1, 2}}, {1, IDNO, {1, 2}}, {1, IDYES, {1}}};
    // The option belongs to the whole process, so its old value is kept for the last line of the
    // test.
    const int bilo = CFunkcionalnost::getR().m_Sipka.m_bPostojecaPozicija;
    for (const auto& c : slucajevi)
    {
        CFunkcionalnost::getW().m_Sipka.m_bPostojecaPozicija = c.postojeca;
        // The question check below compares the complete list, so messages of the previous case
        // must be gone first.
        os::ClearMessageBoxLog();
        // An answer is queued just where a question is expected. One left over would be ready for
        // a message box of some later test.
        if (c.odgovor) os::PushMessageBoxAnswer(c.odgovor);
        Answer({L"pt 0,0", L"pt 200,0"});
        CKomandaTipskaSipkaJig jig(t, m_buf, m_mreza, CKomandaTipskaSipkaJig::evSipka, m_savijac);
        ASSERT_EQ(1, jig.DoIt(nullptr));
        CId tekuca;
        auto v = Postavljene(tekuca);
        std::vector<int> brojevi;
        for (const auto& p : v)
            brojevi.push_back(p.broj);
        EXPECT_EQ(c.brojevi, brojevi) << c.postojeca << " " << c.odgovor;
        std::vector<std::wstring> pitanja;
        // Other messages may be in the log too; only the question about an existing position is of
        // interest here.
        for (const auto& m : os::MessageBoxLog())
            if (m.text.find(L"Zadata pozicija") != std::wstring::npos) pitanja.push_back(m.text);
        // One question, not two: the first polyline meets an empty formwork and has nothing to
        // match, the second meets position 1.
        EXPECT_EQ(c.postojeca
                      ? std::vector<std::wstring>{L"Zadata pozicija vec postoji, broj 1.\r\nDa li zelite da "
                                                  L"iskoristite postojecu poziciju ?"}
                      : std::vector<std::wstring>{},
                  pitanja);
        // A fresh formwork for the next case.
        CBaseManager mgr;
        // Without this the next case would find its polylines already placed: the first one would
        // ask as well, and the numbers would not start from 1.
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_buf.m_idOplata));
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
        // The list shrinks with each removal, so index 0 is always the next one to go. Counting an
        // index upwards would skip every other position.
        while (pozicije->BrojElemenata() > 0)
            pozicije->UkloniId(pozicije->DajId(0), mgr);
        // The array object is released while the formwork it was taken from is still open, and the
        // formwork is closed after it.
        pozicije.reset();
        mgr.closeobj(o);
    }
    CFunkcionalnost::getW().m_Sipka.m_bPostojecaPozicija = bilo;
}
} // namespace

namespace
{
// Builds a shape from lists of nodes, one list per polyline; n nodes give n - 1 straight segments.
// osaL is handed to Init: the tests leave it at 1 for shapes that start along X and pass 0 for
// those that start along Y.
CTipskiLinEnt Oblik(std::initializer_list<std::initializer_list<CTacka2d>> polilinije, int osaL = 1)
{
    OCArray<CPoliLinija2d> polies;
    for (auto const& tacke : polilinije)
    {
        CPoliLinija2d poli;
        // Null marks the first node, which has nothing before it to draw a segment from.
        const CTacka2d* prethodna = nullptr;
        for (CTacka2d const& t : tacke)
        {
            if (prethodna) poli.DodajSegment(CDuz2d(*prethodna, t), CToler::gDefltTol, false);
            // This address stays valid because t refers to the element in the caller's list. If
            // the loop took t by value, the pointer would dangle in the next pass.
            prethodna = &t;
        }
        polies.Add(poli);
    }
    CTipskiLinEnt t;
    t.Init(polies, osaL, CToler::gDefltTol);
    return t;
}

// Compares by distance with a limit of 1e-4 drawing units, since nodes that went through a bar's
// rotation do not come back bit for bit.
bool Blizu(CTacka const& a, CTacka const& b)
{
    return a.GetAcGePoint().distanceTo(b.GetAcGePoint()) < 1e-4;
}

// Runs one complete placement and checks the newest position. An ASSERT here leaves just this
// function, so a caller that goes on to use poli wraps the call in ASSERT_NO_FATAL_FAILURE. The
// expected nodes are in world coordinates, as those Postavljene returns.
void KomandaTipskaSipkaJigTest::Postavi(const char* ime, const CTipskiLinEnt& oblik,
                                        std::initializer_list<const wchar_t*> odgovori,
                                        const std::wstring& upiti, const std::vector<CTacka>& cvorovi,
                                        CPoliLinija3d& poli)
{
    Answer(odgovori);
    CKomandaTipskaSipkaJig jig(oblik, m_buf, m_mreza, CKomandaTipskaSipkaJig::evSipka, m_savijac);
    ASSERT_EQ(1, jig.DoIt(nullptr)) << ime;
    // The prompts are compared as one run of text, so their order and any repeats count, and a
    // prompt too many in between is caught.
    EXPECT_NE(std::wstring::npos, Output().find(upiti)) << ime;
    CId tekuca;
    const auto v = Postavljene(tekuca);
    // At least one, not exactly one, because callers may run several cases into the same formwork;
    // the newest is the one checked.
    ASSERT_FALSE(v.empty()) << ime;
    poli = v.back().poli;
    // Fatal, because the loop below indexes the polyline by the expected count.
    ASSERT_EQ((int)cvorovi.size(), poli.BrojCvorova()) << ime;
    for (int i = 0; i < (int)cvorovi.size(); ++i)
        EXPECT_TRUE(Blizu(cvorovi[i], poli.GetCvor(i))) << ime << " node " << i;
}

// The points of a drawing's primitives of the colour.
std::vector<AcGePoint3d> Tacke(std::vector<AcGiWorldGeometry::Primitive> const& crtez, int boja)
{
    // Points are appended in the order drawn, so for a drawing in a single colour front() and
    // back() are the two ends of the shape. An empty result means that nothing was drawn in that
    // colour.
    std::vector<AcGePoint3d> v;
    for (auto const& p : crtez)
        if (p.color == boja) v.insert(v.end(), p.points.begin(), p.points.end());
    return v;
}
} // namespace

// Each kind of shape asks for what it leaves free: constant lengths only the angle, both lengths
// free the far corner (a second point on the insertion point asks again).
TEST_F(KomandaTipskaSipkaJigTest, TheStagesFollowTheFreedomOfTheShape)
{
    // With its single projection fixed at 100 the shape can just be turned. The second point then
    // gives a direction and no length: from (5,5) towards (5,50) the bar still ends at (5,105).
    CTipskiLinEnt konst = Prava();
    ASSERT_EQ(1, konst.DodeliProjekcijiKonstVrednost(0, 100));
    // One free projection on each axis. The far corner (120,70) settles both, so no further point
    // is asked for.
    const CTipskiLinEnt L = Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 50)}});
    // Two projections along X and one along Y. The far corner (250,60) fixes the totals, but how
    // 250 splits is still open, so an inner point is asked for: 80 puts the step there and leaves
    // 170 for the last segment.
    const CTipskiLinEnt Z = Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 50), CTacka2d(250, 50)}});
    // A special shape rises from its first node to its start height, from its last to its end.
    CTipskiLinEnt specijalna = konst;
    // Each non-zero height adds a node. With 20 and 30 the two-node bar comes out with four:
    // (5,5,20), (5,5,0), (5,105,0), (5,105,30).
    specijalna.SetSpecijalna(1);
    specijalna.SetPocZ(20);
    specijalna.SetKrajZ(30);
    CTipskiLinEnt specijalnaKraj = konst;
    specijalnaKraj.SetSpecijalna(1);
    // Just the end height is set, and it is negative: the start gets no extra node, and the bar
    // goes down to -15 at its end, three nodes in all.
    specijalnaKraj.SetKrajZ(-15);
    const struct
    {
        const char* ime;
        CTipskiLinEnt oblik;
        std::initializer_list<const wchar_t*> odgovori;
        std::wstring upiti;
        // Given in UCS coordinates; the loop below turns them into world ones for each UCS.
        std::vector<CTacka> cvorovi;
    } slucajevi[] = {
        {"special, both heights",
         specijalna,
         {L"pt 5,5", L"pt 5,50"},
         L"\nTacka 1:\nTacka koja odredjuje ugao:",
         {CTacka(5, 5, 20), CTacka(5, 5, 0), CTacka(5, 105, 0), CTacka(5, 105, 30)}},
        {"special, end height only",
         specijalnaKraj,
         {L"pt 5,5", L"pt 5,50"},
         L"\nTacka 1:\nTacka koja odredjuje ugao:",
         {CTacka(5, 5, 0), CTacka(5, 105, 0), CTacka(5, 105, -15)}},
        {"constant",
         konst,
         {L"pt 5,5", L"pt 5,50"},
         L"\nTacka 1:\nTacka koja odredjuje ugao:",
         {CTacka(5, 5, 0), CTacka(5, 105, 0)}},
        {"both free",
         L,
         {L"pt 0,0", L"pt 0,0", L"pt 120,0", L"pt 120,70"},
         L"\nTacka 1:\nTacka koja odredjuje ugao:\nTacka koja odredjuje ugao:\nTacka 2:",
         {CTacka(0, 0, 0), CTacka(120, 0, 0), CTacka(120, 70, 0)}},
        {"inner point",
         Z,
         {L"pt 0,0", L"pt 250,0", L"pt 250,60", L"pt 80,0"},
         L"\nTacka 1:\nTacka koja odredjuje ugao:\nTacka 2:\nUnutrasnja tacka:",
         {CTacka(0, 0, 0), CTacka(80, 0, 0), CTacka(80, 60, 0), CTacka(250, 60, 0)}},
    };
    // The points are typed in the UCS: in one turned a quarter about its Z, moved off the origin
    // and raised, the bar lies where the same points and heights are in that UCS.
    const AcGeMatrix3d okrenut = AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
        AcGePoint3d(1000, 500, 40), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1));
    // The default matrix is the identity, so the first pass is the plain world case. In the second
    // pass the node (120,70,0) goes to (1000 - 70, 500 + 120, 40), that is (930,620,40), because
    // the UCS X axis runs along world Y and its Y axis along negative world X.
    for (const AcGeMatrix3d& ucs : {AcGeMatrix3d(), okrenut})
        for (const auto& c : slucajevi)
        {
            // Set before the jig runs, so that the answers are read in this UCS.
            host::SetUcsMatrix(ucs);
            std::vector<CTacka> cvorovi;
            for (const CTacka& t : c.cvorovi)
                cvorovi.push_back(CTacka(AcGePoint3d(t.GetX(), t.GetY(), t.GetZ()).transformBy(ucs)));
            CPoliLinija3d poli;
            Postavi(c.ime, c.oblik, c.odgovori, c.upiti, cvorovi, poli);
            // The UCS is global to the host. It goes back to the world one before anything else in
            // the loop and before the next test.
            host::SetUcsMatrix(AcGeMatrix3d());
            // The previews are of no interest here; taking them empties the log so that they do
            // not turn up in a later test.
            host::TakeJigDrawings();
            // A fresh formwork, so that an equal bar of the other UCS is not taken as its position.
            CBaseManager mgr;
            auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_buf.m_idOplata));
            std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
            // Removes the first position until none is left, as the list closes up after each
            // removal.
            while (pozicije->BrojElemenata() > 0)
                pozicije->UkloniId(pozicije->DajId(0), mgr);
            pozicije.reset();
            mgr.closeobj(o);
        }
}

// The preview runs towards the cursor: a shape whose end marker lies left of its start is turned
// by a further half turn, one whose free length is along Y by a quarter turn back; a distance
// the shape refuses draws it red.
TEST_F(KomandaTipskaSipkaJigTest, ThePreviewRunsTowardsTheCursorAndRefusalsAreRed)
{
    CTipskiLinEnt obrnuta = Prava();
    obrnuta.SetPocMarker(2, 0);
    obrnuta.SetKrajMarker(0, 0);
    // The same bar as Prava but standing along Y. Dragged to (100,0) it must lie along X, and
    // dragged to (0,100) it must stay upright.
    const CTipskiLinEnt uspravna = Oblik({{CTacka2d(0, 0), CTacka2d(0, 100)}}, 0);
    CTipskiLinEnt stepenik =
        Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 50), CTacka2d(250, 50)}});
    // Projections are counted along X first, then along Y: 0 is the first step of 100, 1 the
    // second run, 2 the rise of 50. Fixing 0 and 2 leaves projection 1 free. A drag to 300 makes
    // it 200, while a drag to 50 would need -50, which is refused.
    ASSERT_EQ(1, stepenik.DodeliProjekcijiKonstVrednost(0, 100));
    ASSERT_EQ(1, stepenik.DodeliProjekcijiKonstVrednost(2, 50));
    // The colour is read from a default sample rather than written as a number, so the test
    // follows the drawing settings in force.
    const int bojaSipke = CTipskiLinEntSample().Boja();
    const struct
    {
        const char* ime;
        CTipskiLinEnt oblik;
        const wchar_t* vuci;
        // Colour index 1 is red and marks a refusal; the end point of such a case is not looked
        // at.
        int boja;
        AcGePoint3d kraj;
    } slucajevi[] = {
        {"plain", Prava(), L"drag 100,0", bojaSipke, AcGePoint3d(100, 0, 0)},
        {"end left of start", obrnuta, L"drag 100,0", bojaSipke, AcGePoint3d(100, 0, 0)},
        {"free along Y", uspravna, L"drag 100,0", bojaSipke, AcGePoint3d(100, 0, 0)},
        {"free along Y upwards", uspravna, L"drag 0,100", bojaSipke, AcGePoint3d(0, 100, 0)},
        {"refused", stepenik, L"drag 50,0", 1, AcGePoint3d()},
        {"accepted", stepenik, L"drag 300,0", bojaSipke, AcGePoint3d(300, 50, 0)},
    };
    // The same in a UCS turned a quarter about its Z, moved off the origin and raised: the points
    // are those of the UCS.
    const AcGeMatrix3d okrenut = AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
        AcGePoint3d(1000, 500, 40), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1));
    for (const AcGeMatrix3d& ucs : {AcGeMatrix3d(), okrenut})
        for (const auto& c : slucajevi)
        {
            SCOPED_TRACE(ucs.isEqualTo(AcGeMatrix3d()) ? "world" : "turned UCS");
            host::SetUcsMatrix(ucs);
            // Drawings left by an earlier run are thrown away, so that back() below can come from
            // this run alone.
            host::TakeJigDrawings();
            // Ending with a cancel means nothing is placed, so unlike the placing tests this loop
            // has no formwork to empty between cases.
            Answer({L"pt 0,0", c.vuci, L"esc"});
            CKomandaTipskaSipkaJig jig(c.oblik, m_buf, m_mreza, CKomandaTipskaSipkaJig::evSipka, m_savijac);
            EXPECT_EQ(0, jig.DoIt(nullptr)) << c.ime;
            // Put back right after the run, ahead of the assertions that may leave the test early.
            host::SetUcsMatrix(AcGeMatrix3d());
            const auto crtezi = host::TakeJigDrawings();
            ASSERT_FALSE(crtezi.empty()) << c.ime;
            const auto tacke = Tacke(crtezi.back(), c.boja);
            ASSERT_FALSE(tacke.empty()) << c.ime;
            // Index 2 is the yellow of the guide line, which must not appear while the second
            // point is dragged.
            EXPECT_TRUE(Tacke(crtezi.back(), 2).empty()) << c.ime;
            if (c.boja != 1)
            {
                // The shape spans the insertion point and the cursor, in whichever order it runs.
                const AcGePoint3d pocetak = AcGePoint3d(0, 0, 0).transformBy(ucs);
                // The copy is needed because transformBy changes the point it is called on, and
                // the case is const.
                const AcGePoint3d kraj = AcGePoint3d(c.kraj).transformBy(ucs);
                // The reversed shape is drawn from the cursor to the insertion point. Finding out
                // which end comes first lets one pair of checks serve both orders.
                const bool napred = tacke.front().isEqualTo(pocetak, AcGeTol());
                EXPECT_TRUE((napred ? tacke.front() : tacke.back()).isEqualTo(pocetak, AcGeTol())) << c.ime;
                EXPECT_TRUE((napred ? tacke.back() : tacke.front()).isEqualTo(kraj, AcGeTol())) << c.ime;
            }
        }
}

// The cursor back on the insertion point gives the second point no direction: the shape is still
// shown, red, whether one of its lengths or both are free.
TEST_F(KomandaTipskaSipkaJigTest, TheCursorOnTheInsertionPointShowsTheShapeRefused)
{
    // The stepped shape with just its second run along X free, so that the second point alone
    // would settle it.
    CTipskiLinEnt stepenik =
        Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 50), CTacka2d(250, 50)}});
    ASSERT_EQ(1, stepenik.DodeliProjekcijiKonstVrednost(0, 100));
    ASSERT_EQ(1, stepenik.DodeliProjekcijiKonstVrednost(2, 50));
    const struct
    {
        const char* ime;
        CTipskiLinEnt oblik;
    } slucajevi[] = {
        {"one free length", stepenik},
        {"both free", Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 50)}})},
    };
    for (const auto& c : slucajevi)
    {
        host::TakeJigDrawings();
        // The first drag is a valid one and gives a normal preview. The last drawing must
        // therefore be a new one made on the way back, not the old preview left standing.
        Answer({L"pt 10,10", L"drag 200,10", L"drag 10,10", L"esc"});
        CKomandaTipskaSipkaJig jig(c.oblik, m_buf, m_mreza, CKomandaTipskaSipkaJig::evSipka, m_savijac);
        EXPECT_EQ(0, jig.DoIt(nullptr)) << c.ime;
        const auto crtezi = host::TakeJigDrawings();
        ASSERT_FALSE(crtezi.empty()) << c.ime;
        const auto crvene = Tacke(crtezi.back(), 1);
        EXPECT_FALSE(crvene.empty()) << c.ime;
        // Not one point may be in the normal colour: a refused shape is red as a whole.
        EXPECT_TRUE(Tacke(crtezi.back(), CTipskiLinEntSample().Boja()).empty()) << c.ime;
        // Some red point has to lie on the insertion point, which shows that the shape is drawn
        // where it would be placed and not somewhere else.
        EXPECT_TRUE(std::any_of(crvene.begin(), crvene.end(),
                                [](const AcGePoint3d& t)
                                { return t.isEqualTo(AcGePoint3d(10, 10, 0), AcGeTol()); }))
            << c.ime;
    }
}

// The display sample shows the bar bent by the bender; what is materialised is the plain one.
TEST_F(KomandaTipskaSipkaJigTest, HooksAreShownButNotMaterialised)
{
    // Without this call the bender changes nothing, and the plain and display samples could not be
    // told apart.
    ASSERT_TRUE(m_savijac.PopuniDefault(1, 0.01, 1, 0.1));
    Answer({L"pt 0,0", L"pt 250,0"});
    CKomandaTipskaSipkaJig jig(Prava(), m_buf, m_mreza, CKomandaTipskaSipkaJig::evSipka, m_savijac);
    ASSERT_EQ(1, jig.DoIt(nullptr));
    // The shape has one polyline, so each sample holds one geometry; the size is checked before
    // element 0 is read.
    ASSERT_EQ(1, jig.GetObican().m_geometrije.GetSize());
    ASSERT_EQ(1, jig.GetPrikaz().m_geometrije.GetSize());
    // The plain sample keeps the two nodes of the straight bar, while hooks add nodes to the
    // display one. The exact number depends on the bending, so just more than two is asked for.
    EXPECT_EQ(2, jig.GetObican().m_geometrije[0].m_geometrija.GetPoliLinija3d().BrojCvorova());
    EXPECT_GT(jig.GetPrikaz().m_geometrije[0].m_geometrija.GetPoliLinija3d().BrojCvorova(), 2);
    EXPECT_FALSE(jig.GetPrikaz().m_geometrije[0].m_mapa.IsEmpty());
    CId tekuca;
    const auto v = Postavljene(tekuca);
    ASSERT_EQ(1u, v.size());
    // The same rule checked at the other end of the path: the polyline stored in the document has
    // no hook nodes either.
    ASSERT_EQ(2, v[0].poli.BrojCvorova());
    EXPECT_TRUE(Blizu(CTacka(250, 0, 0), v[0].poli.GetCvor(1)));
}

// The yellow guide line shows only while an inner point is dragged, across the shape where the
// dragged projection ends.
TEST_F(KomandaTipskaSipkaJigTest, TheGuideLineShowsOnlyForInnerPoints)
{
    const CTipskiLinEnt Z = Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 50), CTacka2d(250, 50)}});
    host::TakeJigDrawings();
    // A drag moves the cursor without answering, a pt answers the prompt. There is one drag in
    // each of the four stages: insertion point, angle, far corner and inner point.
    Answer({L"drag 1,1", L"pt 0,0", L"drag 200,0", L"pt 250,0", L"drag 250,40", L"pt 250,60", L"drag 70,0",
            L"pt 80,0"});
    CKomandaTipskaSipkaJig jig(Z, m_buf, m_mreza, CKomandaTipskaSipkaJig::evSipka, m_savijac);
    ASSERT_EQ(1, jig.DoIt(nullptr));
    const auto crtezi = host::TakeJigDrawings();
    // One drawing per drag and none for the typed points, so the index below is the stage: 0 to 2
    // before the inner point, 3 while it is dragged.
    ASSERT_EQ(4u, crtezi.size());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Tacke(crtezi[i], 2).empty()) << i;
    const auto vodilja = Tacke(crtezi[3], 2);
    // The line stands at the dragged X of 70 and runs from Y = 0 to 60, the full height that the
    // far corner (250,60) gave the shape.
    ASSERT_EQ(2u, vodilja.size());
    EXPECT_NEAR(70, vodilja[0].x, 1e-6);
    EXPECT_NEAR(70, vodilja[1].x, 1e-6);
    EXPECT_NEAR(0, vodilja[0].y, 1e-6);
    EXPECT_NEAR(60, vodilja[1].y, 1e-6);
}

// Lengths left to inner points are picked on their own axis: along Y for a shape whose X is
// constant, along X and then Y for a shape free on both; the yellow guide line runs across the
// shape where the dragged projection ends. A pending arc takes its middle point last.
TEST_F(KomandaTipskaSipkaJigTest, InnerPointsOnEitherAxisAndAnArcsMiddlePoint)
{
    // The single X projection is fixed at 50, so just Y is free. The second point sets its total
    // to 300 without an angle question, and the inner point at 120 splits it into 120 and 180.
    CTipskiLinEnt uspravna =
        Oblik({{CTacka2d(0, 0), CTacka2d(0, 100), CTacka2d(50, 100), CTacka2d(50, 250)}}, 0);
    ASSERT_EQ(1, uspravna.DodeliProjekcijiKonstVrednost(0, 50));
    // Two free projections on each axis. The corner (300,200) sets the totals; then 80 splits X
    // into 80 and 220, and 60 splits Y into 60 and 140.
    const CTipskiLinEnt stepenice =
        Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 50), CTacka2d(250, 50), CTacka2d(250, 120)}});
    CTipskiLinEnt luk = Prava();
    // With the length fixed the second point just sets the angle: (50,5) turns the bar along X and
    // it ends at (105,5). The point after it, (55,25), is the arc's middle point.
    ASSERT_EQ(1, luk.DodeliProjekcijiKonstVrednost(0, 100));
    luk.GetSegmentTLE_W(0, 0).PostaviVrstuSegmenta(3);
    ASSERT_EQ(0, luk.ImaLiNeodregjenihSrednjihTacakaLukova());
    const struct
    {
        const char* ime;
        CTipskiLinEnt oblik;
        std::initializer_list<const wchar_t*> odgovori;
        std::wstring upiti;
        std::vector<CTacka> cvorovi;
        std::vector<AcGePoint3d> vodilja; // the last drawing's guide line, empty for none
        // Says whether the last three lines of the loop apply; sredinaLuka is left at its default
        // and not read for shapes without an arc.
        bool saLukom;
        CTacka sredinaLuka;
    } slucajevi[] = {
        {"inner point along Y",
         uspravna,
         {L"pt 0,0", L"pt 0,300", L"drag 0,70", L"pt 0,120"},
         L"\nTacka 1:\nTacka 2:\nUnutrasnja tacka:",
         {CTacka(0, 0, 0), CTacka(0, 120, 0), CTacka(50, 120, 0), CTacka(50, 300, 0)},
         {AcGePoint3d(0, 70, 0), AcGePoint3d(50, 70, 0)},
         false,
         CTacka()},
        {"inner points along X then Y",
         stepenice,
         {L"pt 0,0", L"pt 300,0", L"pt 300,200", L"pt 80,0", L"drag 0,70", L"pt 0,60"},
         L"\nTacka 1:\nTacka koja odredjuje ugao:\nTacka 2:\nUnutrasnja tacka:",
         {CTacka(0, 0, 0), CTacka(80, 0, 0), CTacka(80, 60, 0), CTacka(300, 60, 0), CTacka(300, 200, 0)},
         {AcGePoint3d(0, 70, 0), AcGePoint3d(300, 70, 0)},
         false,
         CTacka()},
        {"arc by its middle point",
         luk,
         {L"pt 5,5", L"pt 50,5", L"drag 55,15", L"pt 55,25"},
         L"\nTacka 1:\nTacka koja odredjuje ugao:",
         {CTacka(5, 5, 0), CTacka(105, 5, 0)},
         {},
         true,
         CTacka(55, 25, 0)},
    };
    for (const auto& c : slucajevi)
    {
        host::TakeJigDrawings();
        CPoliLinija3d poli;
        // Without the wrapper a failed placement would go on to read an unfilled polyline.
        ASSERT_NO_FATAL_FAILURE(Postavi(c.ime, c.oblik, c.odgovori, c.upiti, c.cvorovi, poli));
        const auto crtezi = host::TakeJigDrawings();
        ASSERT_FALSE(crtezi.empty()) << c.ime;
        // Typed points leave no drawing, so the last one belongs to the last drag. For the upright
        // shape that is (0,70), and the guide line spans the fixed width, from (0,70) to (50,70).
        const auto vodilja = Tacke(crtezi.back(), 2);
        // Fatal, as the loop indexes the expected points by the number found.
        ASSERT_EQ(c.vodilja.size(), vodilja.size()) << c.ime;
        for (size_t i = 0; i < vodilja.size(); ++i)
            EXPECT_TRUE(vodilja[i].isEqualTo(c.vodilja[i], AcGeTol())) << c.ime << " guide " << i;
        ASSERT_EQ(c.saLukom ? 1 : 0, poli.BrojLukova()) << c.ime;
        if (c.saLukom)
        {
            CDuz duz;
            CLuk l;
            // GetSegment fills either the line or the arc and tells by its return value which one,
            // so l may be read just after this check.
            ASSERT_EQ(ASegment3d::SG_LUK3D, poli.GetSegment(0, duz, l, CToler::gDefltTol)) << c.ime;
            EXPECT_TRUE(Blizu(c.sredinaLuka, l.SrednjaTacka())) << c.ime;
        }
    }
}

// The bar takes the display parameters that are set; a stirrup is always rounded.
TEST_F(KomandaTipskaSipkaJigTest, TheBarTakesTheDisplayParametersThatAreSet)
{
    const struct
    {
        // A value of -1 means not set, and the bar then keeps 0, 0 and 1.0. A factor of 0 counts
        // as not set too, as the last row shows. For a stirrup the rounding given is overruled: 0
        // in the fourth row still comes out as 1.
        int uzengija, zaobljen, debljina;
        double koef;
        int ocekZaobljen, ocekDebljina;
        double ocekKoef;
    } slucajevi[] = {
        {0, -1, -1, -1, 0, 0, 1.0}, {1, -1, -1, -1, 1, 0, 1.0}, {0, 1, 1, 2.5, 1, 1, 2.5},
        {1, 0, 0, 0.5, 1, 0, 0.5},  {0, 0, 1, 0, 0, 1, 1.0},
    };
    for (const auto& c : slucajevi)
    {
        m_buf.m_bUzengija = c.uzengija;
        m_buf.m_parametriPrikaza.m_bPrikazZaobljen = c.zaobljen;
        m_buf.m_parametriPrikaza.m_nPrikazSaDebljinom = c.debljina;
        m_buf.m_parametriPrikaza.m_dKoefVelKote = c.koef;
        Answer({L"pt 0,0", L"pt 100,0"});
        CKomandaTipskaSipkaJig jig(Prava(), m_buf, m_mreza, CKomandaTipskaSipkaJig::evSipka, m_savijac);
        ASSERT_EQ(1, jig.DoIt(nullptr));
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(d->GetTekucaPozicija()));
        ASSERT_TRUE(p);
        // The newest bar (an equal position may have taken it).
        std::unique_ptr<AEntityIdArray> sipke(p->EntityArrayR(0));
        // Counts back from the end, as the bars of several cases may share one position and the
        // first would be that of an earlier case.
        const CId id = sipke->DajId(sipke->BrojElemenata() - 1);
        sipke.reset();
        mgr.closeobj(p);
        mgr.closeobj(d);
        auto* b = dynamic_cast<ASipka*>(mgr.getentR(id));
        ASSERT_TRUE(b);
        EXPECT_EQ(c.ocekZaobljen, b->GetPrikazZaobljen()) << c.uzengija << c.zaobljen;
        EXPECT_EQ(c.ocekDebljina, b->GetPrikazSaDebljinom()) << c.uzengija << c.debljina;
        // An exact comparison of doubles is fine here: 0.5, 1.0 and 2.5 have exact binary values
        // and are passed on without arithmetic.
        EXPECT_EQ(c.ocekKoef, b->GetKoefVelKote()) << c.koef;
        mgr.closeent(b);
    }
}

// The new bar's dimension style becomes the default of bars; a stirrup's that of stirrups when
// the settings keep stirrups apart, else that of bars too.
TEST_F(KomandaTipskaSipkaJigTest, TheDimensionStyleBecomesTheDefaultOfItsKind)
{
    // One object for the whole process, so what it held is kept below and written back at the end.
    CDefaultStilKoteEntiteta& stilovi = CDefaultStilKoteEntiteta::Objekat();
    const auto sipke = EKlasaStilaKotiranja::Sipka;
    // Subkind 0 holds the default of bars and 1 that of stirrups.
    const CString bioSipke = stilovi.Daj(sipke, (EPodRazredStilaKotiranja)0);
    const CString bioUzengije = stilovi.Daj(sipke, (EPodRazredStilaKotiranja)1);
    const int biloOdvojeno = CFunkcionalnost::getR().m_Generalno.DajOdvojenPoslKoriscenUzengija();
    const struct
    {
        const char* ime;
        int uzengija, odvojeno;
        const wchar_t* zaSipke;
        const wchar_t* zaUzengije;
    } slucajevi[] = {
        {"bar", 0, 1, L"NOVI", L"U0"},
        {"stirrup kept apart", 1, 1, L"S0", L"NOVI"},
        {"stirrup with the bars", 1, 0, L"NOVI", L"U0"},
    };
    for (const auto& c : slucajevi)
    {
        // Both defaults are reset in each case to values that differ from each other and from
        // NOVI. A check then shows which of the two was written and that the other was left alone.
        stilovi.Postavi(sipke, L"S0", (EPodRazredStilaKotiranja)0);
        stilovi.Postavi(sipke, L"U0", (EPodRazredStilaKotiranja)1);
        CFunkcionalnost::getW().m_Generalno.PostaviOdvojenPoslKoriscenUzengija(c.odvojeno);
        m_buf.m_strStilKote = L"NOVI";
        m_buf.m_bUzengija = c.uzengija;
        Answer({L"pt 0,0", L"pt 100,0"});
        CKomandaTipskaSipkaJig jig(Prava(), m_buf, m_mreza, CKomandaTipskaSipkaJig::evSipka, m_savijac);
        // Not fatal on purpose of the lines after the loop: an ASSERT would leave the test and the
        // user's styles and setting would not be written back.
        EXPECT_EQ(1, jig.DoIt(nullptr)) << c.ime;
        EXPECT_EQ(CString(c.zaSipke), stilovi.Daj(sipke, (EPodRazredStilaKotiranja)0)) << c.ime;
        EXPECT_EQ(CString(c.zaUzengije), stilovi.Daj(sipke, (EPodRazredStilaKotiranja)1)) << c.ime;
    }
    CFunkcionalnost::getW().m_Generalno.PostaviOdvojenPoslKoriscenUzengija(biloOdvojeno);
    stilovi.Postavi(sipke, bioSipke, (EPodRazredStilaKotiranja)0);
    stilovi.Postavi(sipke, bioUzengije, (EPodRazredStilaKotiranja)1);
}

// A registered dimensioning receives the new bar; without one the bar is made undimensioned.
class CZapisnikKota : public AKotiranjeInterface
{
public:
    // Static because the objects are made by the factory during the run and the test has no hold
    // on them. The list outlives them and has to be cleared before each run.
    static std::vector<std::pair<CId, bool>> s_pozivi;
    // Keeps the id of the entity and the flag in the order of the calls, so a missing, repeated or
    // wrong call all show in one comparison.
    void Kotiraj(const CId& entitet, bool varijanta) override { s_pozivi.emplace_back(entitet, varijanta); }
    bool IzaberiStilKote(SEditRefInfo*, CString*) override { return false; }
};
std::vector<std::pair<CId, bool>> CZapisnikKota::s_pozivi;

TEST_F(KomandaTipskaSipkaJigTest, TheNewBarIsDimensionedByTheRegisteredFactory)
{
    for (bool registrovana : {true, false})
    {
        CZapisnikKota::s_pozivi.clear();
        // The cast sets the lambda's return type to the interface pointer. The explicit Fabrika on
        // the other side gives the conditional one common type, which a bare nullptr would not.
        AKotiranjeInterface::Register(registrovana ? []
                                          { return static_cast<AKotiranjeInterface*>(new CZapisnikKota); }
                                                   : AKotiranjeInterface::Fabrika(nullptr));
        Answer({L"pt 0,0", L"pt 100,0"});
        CKomandaTipskaSipkaJig jig(Prava(), m_buf, m_mreza, CKomandaTipskaSipkaJig::evSipka, m_savijac);
        ASSERT_EQ(1, jig.DoIt(nullptr));
        // The registration is global; taken back at once, it does not reach the next case or
        // another test.
        AKotiranjeInterface::Register(nullptr);
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(d->GetTekucaPozicija()));
        ASSERT_TRUE(p);
        // The temporary array lives until the end of this statement, long enough to read the id,
        // and is gone before the position is closed.
        const CId sipka = std::unique_ptr<AEntityIdArray>(p->EntityArrayR(0))->DajId(0);
        mgr.closeobj(p);
        mgr.closeobj(d);
        // The expected list has exactly one call, for the bar just made and with the flag false.
        // Without a factory the placement must still succeed, which DoIt returning 1 has shown
        // above.
        if (registrovana)
            EXPECT_EQ((std::vector<std::pair<CId, bool>>{{sipka, false}}), CZapisnikKota::s_pozivi);
        else
            EXPECT_TRUE(CZapisnikKota::s_pozivi.empty());
    }
}

// A formwork's outline goes by layer onto the current layer; the dimension data get one value
// per projection, and a shape without Y projections puts the Y end 1 unit from the origin.
TEST_F(KomandaTipskaSipkaJigTest, FormworkOutlinesAreByLayerOnTheCurrentLayer)
{
    // Starts away from the origin, so the Y end of (10,1,0) shows that the 1 unit is counted from
    // the insertion point and not from (0,0).
    Answer({L"pt 10,0", L"pt 110,0"});
    CKomandaTipskaSipkaJig jig(Prava(), m_buf, m_mreza, CKomandaTipskaSipkaJig::evOplata, m_savijac);
    SDimensionData data;
    ASSERT_EQ(1, jig.DoIt(&data));
    EXPECT_TRUE(data.m_tPravacY.GetAcGePoint().isEqualTo(AcGePoint3d(10, 1, 0)));
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getBlockTable(blocks, AcDb::kForRead));
    AcDbBlockTableRecord* model = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    // The block table is needed just to find model space, and can be closed once the record is
    // open.
    blocks->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    model->newIterator(it);
    int poli = 0;
    for (; !it->done(); it->step())
    {
        AcDbEntity* e = nullptr;
        // An entity that cannot be opened gives no pointer to close, so it is passed over.
        if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
        if (auto* p = AcDbPolyline::cast(e))
        {
            ++poli;
            // 256 is AutoCAD's colour index for ByLayer.
            EXPECT_EQ(256, p->colorIndex());
            EXPECT_EQ(m_db.clayer(), p->layerId());
        }
        e->close();
    }
    // newIterator hands the iterator to the caller, who deletes it, here before the record it
    // walks is closed.
    delete it;
    model->close();
    EXPECT_EQ(1, poli);
}

// A mesh in section joins list 1 of its mesh position, which becomes current; its cut indices
// are generated and its style becomes the default of meshes.
TEST_F(KomandaTipskaSipkaJigTest, AMeshInSectionJoinsItsMeshPosition)
{
    // The value also switches the rest of the case. With 0 the mesh has no tiling and no
    // dimensioning is registered; with 2.5 it has the tiling state 1, a DB of 0.25 and a
    // registered factory.
    for (double upravna : {0.0, 2.5})
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_buf.m_idOplata));
        ASSERT_TRUE(o);
        auto* nova = new CPozicijaMreze;
        // Both passes add to the same formwork, so each new mesh position gets its own number.
        nova->SetRedniBroj(upravna > 0 ? 2 : 1);
        // List 1 of the formwork is the one for mesh positions. The temporary array is gone by the
        // end of the statement, before the formwork is closed.
        const CId pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(nova, mgr);
        mgr.closeobj(o);
        ASSERT_FALSE(pozicija.IsNull());
        m_mreza.m_idOplata = m_buf.m_idOplata;
        m_mreza.m_idPozicijaMreze = pozicija;
        m_mreza.m_nIndeksSecenja = 7;
        m_mreza.m_strKomentar = L"k";
        m_mreza.m_strStilKote = L"MS";
        m_mreza.m_dUpravnaDuzina = upravna;
        m_mreza.m_nStanjePoplocanosti = upravna > 0 ? 1 : 0;
        m_mreza.m_poplocavanje.SetDB(upravna / 10);
        // A static list that runs add to; emptied here, it must hold exactly the one new mesh
        // afterwards.
        CMrezaUPreseku::gm_generisaniIndeksi.clear();
        // The registered dimensioning gets the new mesh; without one it stays undimensioned.
        CZapisnikKota::s_pozivi.clear();
        if (upravna > 0)
            AKotiranjeInterface::Register([]
                                          { return static_cast<AKotiranjeInterface*>(new CZapisnikKota); });
        Answer({L"pt 0,0", L"pt 100,0"});
        CKomandaTipskaSipkaJig jig(Prava(), m_buf, m_mreza, CKomandaTipskaSipkaJig::evMrezaUPreseku,
                                   m_savijac);
        ASSERT_EQ(1, jig.DoIt(nullptr));
        AKotiranjeInterface::Register(nullptr);

        CDokument* d = CDokument::getR(mgr);
        EXPECT_EQ(pozicija, d->GetTekucaPozicijaMreze());
        mgr.closeobj(d);
        auto* p = dynamic_cast<CPozicijaMreze*>(mgr.getobjR(pozicija));
        ASSERT_TRUE(p);
        // The position has two lists as well, and the mesh in section must not end up in list 0.
        EXPECT_EQ(0, std::unique_ptr<AEntityIdArray>(p->EntityArrayR(0))->BrojElemenata());
        std::unique_ptr<AEntityIdArray> lista(p->EntityArrayR(1));
        ASSERT_EQ(1, lista->BrojElemenata()) << upravna;
        const CId id = lista->DajId(0);
        lista.reset();
        mgr.closeobj(p);
        EXPECT_EQ(std::vector<CId>{id}, CMrezaUPreseku::gm_generisaniIndeksi);
        using Pozivi = std::vector<std::pair<CId, bool>>;
        const Pozivi ocekivani = upravna > 0 ? Pozivi{{id, false}} : Pozivi{};
        EXPECT_EQ(ocekivani, CZapisnikKota::s_pozivi);
        auto* m = dynamic_cast<CMrezaUPreseku*>(mgr.getentR(id));
        ASSERT_TRUE(m);
        EXPECT_EQ(7, m->GetIndeksSecenja());
        EXPECT_EQ(CString(L"k"), m->GetKomentar());
        EXPECT_EQ(upravna, m->GetUpravnuDuzinu());
        EXPECT_EQ(upravna > 0 ? 1 : 0, m->GetStanjePoplocanosti());
        // Exact equality holds because both sides come from the same division of the same value.
        EXPECT_EQ(upravna / 10, m->GetPodatkePoplocavanja().GetDB());
        CPoliLinija3d const& linija = m->GetGeometriju().GetPoliLinija3d();
        ASSERT_EQ(2, linija.BrojCvorova());
        EXPECT_TRUE(Blizu(CTacka(100, 0, 0), linija.GetCvor(1)));
        mgr.closeent(m);
        EXPECT_EQ(CString(L"MS"), CDefaultStilKoteEntiteta::Objekat().Daj(EKlasaStilaKotiranja::Mreza, 0));
    }
}

// For a series: a full formwork answers 0 silently, an empty database with its message; OK makes
// a position without a bar in the chosen formwork, and the transform maps its stored polyline
// onto the dialog's shape, a special shape rising at its first node to its start height.
TEST_F(KomandaTipskaSipkaOdbijanjeTest, ForASeriesOnlyAPositionIsMade)
{
    // The length is fixed at 200, so the shape has no free projection left that a point would have
    // to settle; the command for series asks for none.
    CTipskiLinEnt specijalna = Prava();
    ASSERT_EQ(1, specijalna.DodeliProjekcijiKonstVrednost(0, 200));
    specijalna.SetSpecijalna(1);
    specijalna.SetPocZ(50);
    enum EStanje
    {
        PunaOplata,
        PraznaBaza,
        Otkazano,
        Potvrdjeno
    };
    // The full formwork is an additional one made for that case, so the formwork of m_buf stays
    // empty and the later states can work in it.
    for (EStanje stanje : {PunaOplata, PraznaBaza, Otkazano, Potvrdjeno})
    {
        CBazaTipskihObjekata baza;
        if (stanje != PraznaBaza) baza.m_niz.Add(specijalna);
        ASSERT_EQ(1, baza.Save(etoSipka));
        CBaseManager mgr;
        CId puna;
        if (stanje == PunaOplata)
        {
            CDokument* d = CDokument::getW(mgr);
            auto* o = new COplata;
            // The document takes the new formwork and returns its id; the object is opened again
            // by that id to fill its list.
            puna = d->DodajOplatu(mgr, o);
            mgr.closeobj(d);
            auto* op = dynamic_cast<COplata*>(mgr.getobjW(puna));
            ASSERT_TRUE(op);
            std::unique_ptr<AObjectIdArray> pozicije(op->ObjectArrayW(0));
            for (int broj = 1; broj <= COplata::m_cnMaxPozPoOplati; ++broj)
            {
                auto* p = new CPozicijaSipke;
                p->SetRedniBr(broj);
                ASSERT_FALSE(pozicije->DodajNovi(p, mgr).IsNull());
            }
            pozicije.reset();
            mgr.closeobj(op);
        }
        int poruka = 0, dijalog = 0;
        ui::test::Driver vozac;
        if (stanje == PraznaBaza)
            vozac.ExpectDialog(CStavrixMessageBoxA::IDD,
                               [&](CDialog& d)
                               {
                                   ++poruka;
                                   EXPECT_EQ(static_cast<CStavrixMessageBoxA&>(d).m_strPoruka,
                                             CString(L"Baza tipskih sipki je prazna."));
                                   d.EndDialog(IDOK);
                               });
        if (stanje == Otkazano || stanje == Potvrdjeno)
            vozac.ExpectDialog(CDlgTipska::IDD,
                               [&](CDialog& d)
                               {
                                   ++dijalog;
                                   // OK is sent as a button click so that the dialog's own handler
                                   // runs and gathers its data. For a cancel, ending the dialog is
                                   // enough.
                                   if (stanje == Potvrdjeno)
                                       ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                                      (LPARAM)d.GetDlgItem(IDOK)->m_hWnd);
                                   else
                                       d.EndDialog(IDCANCEL);
                               });
        // Null except for the full formwork. With a null id the command falls back on the
        // document's current formwork, which the confirmed case finds in oplata afterwards.
        CId oplata = puna, pozicija;
        CTransform polozaj;
        // A shift of (1,2,3) instead of the identity, so it can be seen whether a refused or
        // cancelled call left the caller's transform alone.
        polozaj.Transliraj(CVektor(1, 2, 3));
        const CTransform bio = polozaj;
        const int r = gfnStartKomandaTipskaSipkaZaSerije(oplata, pozicija, polozaj, 0);
        EXPECT_TRUE(vozac.Failures().empty()) << stanje;
        EXPECT_EQ(stanje == PraznaBaza ? 1 : 0, poruka) << stanje;
        // Relies on the order of the enum: the two states in which the dialog opens come last.
        EXPECT_EQ(stanje >= Otkazano ? 1 : 0, dijalog) << stanje;
        // Whatever the reason for the 0, the three arguments must come back as they went in.
        if (stanje != Potvrdjeno)
        {
            EXPECT_EQ(0, r) << stanje;
            EXPECT_EQ(puna, oplata) << stanje;
            EXPECT_TRUE(pozicija.IsNull()) << stanje;
            EXPECT_TRUE(polozaj.GetAcGeMatrix3d().isEqualTo(bio.GetAcGeMatrix3d())) << stanje;
            continue;
        }
        ASSERT_EQ(1, r);
        EXPECT_EQ(m_buf.m_idOplata, oplata);
        CDokument* d = CDokument::getR(mgr);
        EXPECT_EQ(oplata, d->GetTekucaOplata());
        mgr.closeobj(d);
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
        ASSERT_TRUE(p);
        EXPECT_EQ(0, std::unique_ptr<AEntityIdArray>(p->EntityArrayR(0))->BrojElemenata());
        ASSERT_TRUE(dynamic_cast<CPozicijaSipke*>(p));
        EXPECT_EQ(CString(L"S"), static_cast<CPozicijaSipke*>(p)->GetStrTipskiNaziv());
        CPoliLinija3d poli = p->GetGeometrijuSipke().GetPoliLinija3d();
        mgr.closeobj(p);
        // The transform was overwritten, not combined with the one passed in: the nodes land on
        // (0,0,50), (0,0,0) and (200,0,0), with no trace of the (1,2,3) shift.
        poli.Transformisi(polozaj);
        ASSERT_EQ(3, poli.BrojCvorova());
        EXPECT_TRUE(Blizu(CTacka(0, 0, 50), poli.GetCvor(0)));
        EXPECT_TRUE(Blizu(CTacka(0, 0, 0), poli.GetCvor(1)));
        EXPECT_NEAR(0, poli.GetCvor(2).GetY(), 1e-6);
        EXPECT_NEAR(0, poli.GetCvor(2).GetZ(), 1e-6);
        EXPECT_NEAR(200, poli.GetCvor(2).GetX(), 1e-6);
    }
}

// Called for a whole section the dialog refuses a special shape: OK stays disabled for it and
// only for it.
TEST_F(KomandaTipskaSipkaOdbijanjeTest, ForAWholeSectionASpecialShapeIsRefused)
{
    const struct
    {
        // The three rows show that neither value alone disables OK, just the two together.
        int ceoPresek, specijalna;
        bool ok;
    } slucajevi[] = {{0, 1, true}, {1, 1, false}, {1, 0, true}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.ceoPresek << " " << c.specijalna);
        CTipskiLinEnt oblik = Prava();
        ASSERT_EQ(1, oblik.DodeliProjekcijiKonstVrednost(0, 200));
        oblik.SetSpecijalna(c.specijalna);
        CBazaTipskihObjekata baza;
        baza.m_niz.Add(oblik);
        ASSERT_EQ(1, baza.Save(etoSipka));
        int dijalog = 0;
        bool ok = false;
        ui::test::Driver vozac;
        vozac.ExpectDialog(CDlgTipska::IDD,
                           [&](CDialog& d)
                           {
                               ++dijalog;
                               // Read while the dialog is open, as the button's window is gone
                               // once it ends.
                               ok = ::IsWindowEnabled(d.GetDlgItem(IDOK)->m_hWnd);
                               // The series sets the quantity.
                               EXPECT_FALSE(::IsWindowEnabled(d.GetDlgItem(CDlgTipska::kIdKolicina)->m_hWnd));
                               // Each case ends with a cancel, so the result is 0 whether OK was
                               // enabled or not, and the enabled state is what tells the cases
                               // apart.
                               d.EndDialog(IDCANCEL);
                           });
        CId oplata, pozicija;
        CTransform polozaj;
        EXPECT_EQ(0, gfnStartKomandaTipskaSipkaZaSerije(oplata, pozicija, polozaj, c.ceoPresek));
        EXPECT_TRUE(vozac.Failures().empty());
        EXPECT_EQ(1, dijalog);
        EXPECT_EQ(c.ok, ok);
    }
}

// For a series the dialog works in the formwork it is given, not the current one: the position is
// made there and that formwork becomes the current one.
TEST_F(KomandaTipskaSipkaOdbijanjeTest, ForASeriesThePositionGoesIntoTheGivenFormwork)
{
    CTipskiLinEnt oblik = Prava();
    ASSERT_EQ(1, oblik.DodeliProjekcijiKonstVrednost(0, 200));
    CBazaTipskihObjekata baza;
    baza.m_niz.Add(oblik);
    ASSERT_EQ(1, baza.Save(etoSipka));
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    const CId druga = d->DodajOplatu(mgr, new COplata);
    // Sets the first formwork as current explicitly, so that the one passed to the command is
    // certainly another.
    d->SetTekucaOplata(m_buf.m_idOplata);
    mgr.closeobj(d);
    ASSERT_FALSE(druga.IsNull());
    ASSERT_NE(m_buf.m_idOplata, druga);
    ui::test::Driver vozac;
    vozac.ExpectDialog(CDlgTipska::IDD,
                       [&](CDialog& dlg)
                       {
                           ::SendMessageW(dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                          (LPARAM)dlg.GetDlgItem(IDOK)->m_hWnd);
                       });
    CId oplata = druga, pozicija;
    CTransform polozaj;
    ASSERT_EQ(1, gfnStartKomandaTipskaSipkaZaSerije(oplata, pozicija, polozaj, 0));
    EXPECT_TRUE(vozac.Failures().empty());
    EXPECT_EQ(druga, oplata);
    d = CDokument::getR(mgr);
    EXPECT_EQ(druga, d->GetTekucaOplata());
    mgr.closeobj(d);
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    ASSERT_TRUE(p);
    // The parent is checked as well as the lists below, so the link holds in both directions.
    EXPECT_EQ(druga, p->GetParent());
    mgr.closeobj(p);
    // One position in the given formwork and none in the one that was current when the command
    // started.
    for (const CId& id : {m_buf.m_idOplata, druga})
    {
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(id));
        ASSERT_TRUE(o);
        EXPECT_EQ(id == druga ? 1 : 0, std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(0))->BrojElemenata());
        mgr.closeobj(o);
    }
}

// The drawing settings the previews read, restored after each test.
class KomandaTipskaSipkaPrikazTest : public KomandaTipskaSipkaJigTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KomandaTipskaSipkaJigTest::SetUp());
        // Takes a copy of the complete set after the base set-up, so a test may change any of the
        // settings without noting which.
        m_sacuvano = gEntDrawSett.getR();
    }
    void TearDown() override
    {
        // The whole set is written back in one go, before the base fixture is taken down.
        gEntDrawSett.getW() = m_sacuvano;
        KomandaTipskaSipkaJigTest::TearDown();
    }
    // What the jig drew at the last drag of a straight shape to (250, 0).
    std::vector<AcGiWorldGeometry::Primitive> Prevuci(int vrsta, CTipskiLinEnt const& oblik = Prava(),
                                                      const wchar_t* vuci = L"drag 250,0")
    {
        // Empties the log first. Then the run places the insertion point, drags once and cancels,
        // so the last drawing is the one of that drag and the document stays unchanged.
        host::TakeJigDrawings();
        Answer({L"pt 0,0", vuci, L"esc"});
        CKomandaTipskaSipkaJig jig(oblik, m_buf, m_mreza, vrsta, m_savijac);
        SDimensionData data;
        EXPECT_EQ(0, jig.DoIt(&data));
        const auto crtezi = host::TakeJigDrawings();
        // The result is empty when nothing was drawn, so callers check it before they use front()
        // or back().
        return crtezi.empty() ? std::vector<AcGiWorldGeometry::Primitive>{} : crtezi.back();
    }
    CEntityPropertyDataSet m_sacuvano;
};

// Each kind draws in its own colour: bars and stirrups by their indices, the formwork by its
// RGB colour taken to the nearest index, the mesh in section by its symbol colour.
TEST_F(KomandaTipskaSipkaPrikazTest, EachKindDrawsInItsColour)
{
    CEntityPropertyDataSet& sett = gEntDrawSett.getW();
    // The indices of the kinds all differ, so a kind drawn in the colour of another fails.
    sett.m_Sipka.m_Boja.m_nBojaSipke = 4;
    sett.m_Sipka.m_Boja.m_nBojaUzengije = 6;
    sett.m_Mreza.m_Boja.m_nBojaSimbolaUPreseku = 5;
    // Close to pure green, which is index 3, but not equal to it, so the search for the nearest
    // index is really used.
    sett.m_BojaOplate = RGB(10, 250, 0);
    const struct
    {
        const char* ime;
        int vrsta;
        int uzengija;
        int boja;
    } slucajevi[] = {
        {"bar", CKomandaTipskaSipkaJig::evSipka, 0, 4},
        {"stirrup", CKomandaTipskaSipkaJig::evSipka, 1, 6},
        {"formwork", CKomandaTipskaSipkaJig::evOplata, 0, 3},
        {"mesh in section", CKomandaTipskaSipkaJig::evMrezaUPreseku, 0, 5},
    };
    for (const auto& c : slucajevi)
    {
        m_buf.m_bUzengija = c.uzengija;
        const auto crtez = Prevuci(c.vrsta);
        const auto tacke = Tacke(crtez, c.boja);
        // A straight bar is one line with two points; the second is the cursor position.
        ASSERT_EQ(2u, tacke.size()) << c.ime;
        EXPECT_TRUE(tacke.back().isEqualTo(AcGePoint3d(250, 0, 0))) << c.ime;
        EXPECT_EQ(tacke.size(), Tacke(crtez, crtez.front().color).size()) << c.ime;
    }
    // White, the default, is index 7.
    gEntDrawSett.getW().m_BojaOplate = CEntityPropertyDataSet().m_BojaOplate;
    EXPECT_EQ(2u, Tacke(Prevuci(CKomandaTipskaSipkaJig::evOplata), 7).size());
}

// With the switch on, the marks the bender adds at the ends of a bar are drawn in their own
// colour and the bar between them in its colour; off, the whole bar is in the bar colour; a
// refused shape is red all through.
TEST_F(KomandaTipskaSipkaPrikazTest, AddedPartsOfABentBarAreDrawnApart)
{
    ASSERT_TRUE(m_savijac.PopuniDefault(0, 0.01, 1, 0.1));
    // Both ends get a mark, so added parts are expected on either side of the bar.
    m_savijac.m_ePokazivacPocetak = m_savijac.m_ePokazivacKraj = 1;
    CEntityPropertyDataSet& sett = gEntDrawSett.getW();
    sett.m_Sipka.m_Boja.m_nBojaSipke = 4;
    sett.m_Sipka.m_nBojaDodatihDelova = 3;
    CTipskiLinEnt stepenik =
        Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 50), CTacka2d(250, 50)}});
    // With the first run fixed at 100 and the rise at 50, a drag to X = 50 leaves no room for the
    // second run and the shape is refused.
    ASSERT_EQ(1, stepenik.DodeliProjekcijiKonstVrednost(0, 100));
    ASSERT_EQ(1, stepenik.DodeliProjekcijiKonstVrednost(2, 50));
    const struct
    {
        const char* ime;
        int prikaz;
        CTipskiLinEnt oblik;
        const wchar_t* vuci;
        // The middle is the bar itself, the ends are what the bender added. With the switch off
        // both are 4; for a refused shape both are 1, whatever the switch says.
        int bojaSredine;
        int bojaKrajeva;
    } slucajevi[] = {
        {"split", 1, Prava(), L"drag 250,0", 4, 3},
        {"whole", 0, Prava(), L"drag 250,0", 4, 4},
        {"refused and split", 1, stepenik, L"drag 50,0", 1, 1},
    };
    for (const auto& c : slucajevi)
    {
        sett.m_Sipka.m_bPrikazDodatihDelova = c.prikaz;
        const auto crtez = Prevuci(CKomandaTipskaSipkaJig::evSipka, c.oblik, c.vuci);
        ASSERT_FALSE(crtez.empty()) << c.ime;
        // No third colour may appear. For the refused shape this one loop is the whole check, as
        // both its colours are red.
        for (auto const& p : crtez)
            EXPECT_TRUE(p.color == c.bojaSredine || p.color == c.bojaKrajeva) << c.ime << " " << p.color;
        if (c.bojaSredine == 1) continue;
        const auto sredina = Tacke(crtez, c.bojaSredine);
        const auto krajevi = Tacke(crtez, c.bojaKrajeva);
        ASSERT_FALSE(sredina.empty()) << c.ime;
        ASSERT_FALSE(krajevi.empty()) << c.ime;
        // The bar's own start has to be among the points in the bar colour, split or not.
        const bool imaPocetak = std::any_of(sredina.begin(), sredina.end(),
                                            [](auto const& t) { return t.isEqualTo(AcGePoint3d(0, 0, 0)); });
        EXPECT_TRUE(imaPocetak) << c.ime;
        if (c.prikaz)
        {
            // The middle is the bar itself: from the insertion point to the cursor.
            ASSERT_EQ(2u, sredina.size()) << c.ime;
            EXPECT_TRUE(sredina.back().isEqualTo(AcGePoint3d(250, 0, 0))) << c.ime;
            // At least three primitives: the bar and an added part at each end. In the unsplit
            // case the added nodes are in the bar colour instead, hence more than two points
            // there.
            EXPECT_GE(crtez.size(), 3u) << c.ime;
        }
        else
            EXPECT_GT(sredina.size(), 2u) << c.ime;
    }
}
} // namespace KomandaTipskaSipkaJigTests

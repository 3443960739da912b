// The specifier commands driven through the host's input queue on bars along x in a drawing of
// 1:50: Spec's placement and what the saved drawing keeps, the refused picks, ORTHO, TSpec with
// its dialog and the drawing's report set-up, MSpec along a section line, "Set", and the
// editing hook of specifiers with a table.
#include "cmdrefs/ui/DlgIzborStilaKote.h"
#include "cmdrefs/ui/KomandaEditSpecSaTablInterface.h"
#include "cmdrefs/ui/SpecifikatorJig.h"
#include "cmdrefs/ui/SpecifikatorSaTablicomDlg.h"
#include "cmdrefs/ui/StatusJiga.h"
#include "cmdrefs/ui/tests/KoteFixture.h"
#include "command/core/SelectionCondition.h"
#include "command/core/SelectionSetIterator.h"
#include "coresvc/RegUtility.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/creation/Otvoreno.h"
#include "host/DocManager.h"
#include "host/ScriptInput.h"
#include "host/ge/AcGePlane.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/ReportSettings.h"
#include "testkit/LokalniFolder.h"
#include "testkit/ScratchFolder.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SpecifikatorJigTests
{
namespace
{
// Queues script answers, runs a jig to its end on them, then compares three things: the returned
// code, the prompts gathered by Output() and the specifiers now found in model space. PokreniSpec
// and PokreniMSpec also require the queue to be used up, so a command that stops early or asks
// once too often fails its test. SVozac sits between the dialogs and the queue and records what
// was opened. Positions are checked as a shift from a specifier freshly made at the same point,
// through Postavka and Pomak. The dialog's statics, the default style and the driver outlive a
// test, so the fixture saves and restores them.
typedef CSpecifikatorSaTablicomDlg Dlg;

// The prompts are compared literally and joined in the order they appear, so a repeated prompt
// means the jig asked again. For example kIzbor + kPozicija + kIzbor is a pick, a placement and
// the question for the next pick.
const std::wstring kIzbor = L"\nSelektovanje objekta [Set/Izlaz]:";
const std::wstring kPozicija = L"\nPozicija specifikatora [Set]:";
const std::wstring kPrva = L"\nPrva tacka preseka [Set/Izlaz] <Izlaz>:";
const std::wstring kDruga = L"\nDruga tacka preseka [Set/Izlaz] <Izlaz>:";
const std::wstring kMPozicija = L"\nPozicija specifikatora [Set/Izlaz] <Izlaz>:";

// Answers dialogs from the input queue and notes what each style dialog was opened for.
struct SVozac : host::ScriptDriver
{
    // modovi and info run in parallel: entry i of both belongs to the i-th style dialog opened in
    // the test.
    std::vector<int> modovi;
    std::vector<SEditRefInfo> info;
    int specDijaloga = 0;
    void OnDialog(CDialog& d) override
    {
        // The template id is checked before the cast, which makes the static_cast valid. The
        // fields are copied before the base class plays the answers, so they show what the dialog
        // was opened with and not what the script changed.
        if (d.GetTemplateId() == CDlgIzborStilaKote::IDD)
        {
            modovi.push_back(static_cast<CDlgIzborStilaKote&>(d).m_nMod);
            info.push_back(static_cast<CDlgIzborStilaKote&>(d).m_refInfo);
        }
        // Counted before the answers are played, so a dialog that is then cancelled counts too.
        if (d.GetTemplateId() == Dlg::IDD) ++specDijaloga;
        host::ScriptDriver::OnDialog(d);
    }
};

// Text of the entity's handle, the form in which a "pick" line names the entity.
std::wstring Rucka(const CId& id)
{
    return id.GetObjectId().handle().text();
}

class SpecifikatorJigTest : public KoteFixture
{
protected:
    // The base fixture goes first because it provides the drawing used below. The second style
    // "Drugi" gives the tests a style that differs from the default one, and the driver is swapped
    // last, once the old values are noted.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KoteFixture::SetUp());
        ASSERT_NE(nullptr, Dlg::Modul());
        {
            CBaseManager mgr(&m_db);
            CDokument* d = CDokument::getW(mgr);
            AConfigList* lista = d->GetStilKoteW().ConfigListW(Specifikator);
            ASSERT_TRUE(lista && lista->Add(0));
            ASSERT_TRUE(lista->SetName(lista->Count() - 1, L"Drugi"));
            mgr.closeobj(d);
        }
        m_zapamcen = CDefaultStilKoteEntiteta::Objekat().Daj(Specifikator, 0);
        // The order here is a contract with TearDown, which reads the values back by index 0 to 7.
        // The two alignment enums are held as ints and cast back there.
        m_staticni = {Dlg::gm_bCrtajVodoravno, Dlg::gm_nBrojRedova, Dlg::gm_bGore,      Dlg::gm_bDole,
                      Dlg::gm_bLevo,           Dlg::gm_bDesno,      Dlg::gm_eVodoravno, Dlg::gm_eUspravno};
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_vozac);
    }
    void TearDown() override
    {
        // m_vozac is a member and dies with the fixture, so the previous driver has to be back in
        // place before that.
        ui::SetDriver(m_pre);
        // Switched off here and not in the ORTHO test, so that it is also reset when that test
        // stops at a failed ASSERT.
        m_db.setOrthomode(false);
        CDefaultStilKoteEntiteta::Objekat().Postavi(Specifikator, m_zapamcen, (EPodRazredStilaKotiranja)0);
        Dlg::gm_bCrtajVodoravno = m_staticni[0];
        Dlg::gm_nBrojRedova = m_staticni[1];
        Dlg::gm_bGore = m_staticni[2];
        Dlg::gm_bDole = m_staticni[3];
        Dlg::gm_bLevo = m_staticni[4];
        Dlg::gm_bDesno = m_staticni[5];
        Dlg::gm_eVodoravno = (EHorzRavnanjeUTablici)m_staticni[6];
        Dlg::gm_eUspravno = (EUspravnoRavnanjeUTablici)m_staticni[7];
        KoteFixture::TearDown();
    }

    static void Linije(const std::vector<std::wstring>& linije)
    {
        for (const std::wstring& l : linije)
            host::Input().Push(l, 1);
    }
    // Mode 0 places a plain specifier, mode 1 opens the table dialog after the pick. The whole
    // script is queued beforehand because Pokreni returns only when the command has ended. The
    // checks are EXPECTs, so the caller still gets the result code to compare.
    static int PokreniSpec(int mod, const std::vector<std::wstring>& linije)
    {
        Linije(linije);
        CSpecifikatorJig jig;
        jig.m_nMod = mod;
        const int rez = jig.Pokreni();
        EXPECT_FALSE(host::Input().Failed()) << host::Input().Failure();
        // A leftover line means the command ended before it had used its script.
        EXPECT_TRUE(host::Input().Empty());
        return rez;
    }
    // The same run for the section-line command, which has no mode to set.
    static int PokreniMSpec(const std::vector<std::wstring>& linije)
    {
        Linije(linije);
        CMultiSpecifikatorJig jig;
        const int rez = jig.Pokreni();
        EXPECT_FALSE(host::Input().Failed()) << host::Input().Failure();
        EXPECT_TRUE(host::Input().Empty());
        return rez;
    }

    // Lists the specifiers in the order the model space iterator meets them; the fence test relies
    // on that order. An entity of another class, such as a bar, gives an opening that tests false
    // and is skipped.
    std::vector<CId> Specifikatori(AcDbDatabase& db)
    {
        std::vector<CId> s;
        CBaseManager mgr(&db);
        for (CEntityIterator it(&db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
            if (TOtvoreno<const CSpecifikator> k{mgr, it.getId()}) s.push_back(it.getId());
        return s;
    }
    std::vector<CId> Specifikatori() { return Specifikatori(m_db); }

    // The placement of a plain specifier made at the point.
    static CTransform Postavka(const CId& entitet, const CTacka& tacka)
    {
        CSpecifikator* s = nullptr;
        CTransform t;
        int k = 0;
        double r = 0;
        EXPECT_TRUE(CSpecifikator::NapraviSpecifikatora(entitet, tacka, 0, 0, 0.0, 1, 1, 1, 1, 0, 1, L"",
                                                        ehrLevo, eurSredina, 0, 0.0, s, t, k, r, 0));
        // Only the transform is wanted. The object was not added to a drawing, so it is freed
        // here; s starts as null, for which delete does nothing.
        delete s;
        return t;
    }
    // Where the specifier's own origin lies, less where it lay when made at the point.
    CVektor Pomak(const CId& id, const CTacka& tacka)
    {
        CBaseManager mgr(&m_db);
        TOtvoreno<const CSpecifikator> s{mgr, id};
        EXPECT_TRUE(s);
        // A zero vector lets the calling test go on after the failed expectation above.
        if (!s) return CVektor(0, 0, 0);
        // Both points start at the local origin and are carried into the drawing, one by the
        // current transform and one by that of a fresh specifier. Any offset the factory itself
        // gives cancels out: made at 30,0 and dropped at 40,20 leaves 10,20.
        CTacka sada, tada;
        sada.Transformisi(s->GetTransform());
        tada.Transformisi(Postavka(s->GetEntity(), tacka));
        return sada - tada;
    }
    // Returns an empty id when the specifier can't be opened, so the caller's comparison fails
    // instead of the test crashing.
    CId Entitet(const CId& specifikator)
    {
        CBaseManager mgr(&m_db);
        TOtvoreno<const CSpecifikator> s{mgr, specifikator};
        return s ? s->GetEntity() : CId();
    }
    // The read opening is closed before returning, so none is left on the document when the next
    // command runs.
    int InitReport()
    {
        CBaseManager mgr(&m_db);
        const CDokument* d = CDokument::getR(mgr);
        const int init = d->GetInitReport();
        mgr.closeobj(d);
        return init;
    }
    // The table colour serves as the marker that tells which report settings the drawing holds.
    int BojaTabele()
    {
        CBaseManager mgr(&m_db);
        const CDokument* d = CDokument::getR(mgr);
        const int boja = d->GetReportSettingsR().m_BojeIFontovi.m_nAcadBojaTabele;
        mgr.closeobj(d);
        return boja;
    }
    // Sets the flag and the marker colour together, so that a case starts from a known state
    // although the cases share one drawing.
    void PostaviIzvestaj(int init, int boja)
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        d->SetInitReport(init);
        d->GetReportSettingsW().m_BojeIFontovi.m_nAcadBojaTabele = boja;
        mgr.closeobj(d);
    }

    SVozac m_vozac;
    // Not owned; only kept to be put back in TearDown.
    ui::Driver* m_pre = nullptr;
    CString m_zapamcen;
    std::vector<int> m_staticni;
};

TEST_F(SpecifikatorJigTest, SpecPlacesOnePlainSpecifierOfThePickedBarAndTheSavedDrawingKeepsIt)
{
    const CId bar = NovaSipka(m_pozicija, 0);
    EXPECT_EQ(0,
              PokreniSpec(0, {L"pick " + Rucka(bar) + L" @30,0", L"drag 40,20", L"pt 40,20", L"kw Izlaz"}));
    // The "drag" line adds no prompt. The second kIzbor shows that a finished placement loops back
    // to the selection, which is why the script has to end with "Izlaz".
    EXPECT_EQ(kIzbor + kPozicija + kIzbor, Output());
    const std::vector<CId> spec = Specifikatori();
    ASSERT_EQ(1u, spec.size());
    {
        // The inner block closes the specifier before Pomak opens it again and before the drawing
        // is written.
        CBaseManager mgr(&m_db);
        TOtvoreno<const CSpecifikator> s{mgr, spec[0]};
        ASSERT_TRUE(s);
        EXPECT_EQ(bar, s->GetEntity());
        EXPECT_EQ(0, s->DajSaTablicom());
        EXPECT_EQ(0, s->DajCrtajVodoravno());
        // With flags of 0 or 1 the sum reaches 1 only when the four sides are on: 4 - 3 = 1, while
        // three sides would give 0.
        EXPECT_EQ(1, s->DajCrtanjeOkviraLevo() + s->DajCrtanjeOkviraDesno() + s->DajCrtanjeOkviraGore() +
                         s->DajCrtanjeOkviraDole() - 3);
        EXPECT_EQ(1, s->DajBrojRedovaZaSliku());
        EXPECT_EQ(eurSredina, s->DajUspravnoRavnanjeSlike());
        EXPECT_TRUE(s->ManageLinkToEntity(&mgr, true));
    }
    const CVektor pomak = Pomak(spec[0], CTacka(30, 0, 0));
    EXPECT_NEAR(10, pomak.GetX(), 1e-9);
    EXPECT_NEAR(20, pomak.GetY(), 1e-9);
    // The drag drew the specifier.
    EXPECT_FALSE(host::TakeJigDrawings().empty());

    CScratchFolder folder;
    const std::wstring file = (folder.Path() / "spec.dxf").wstring();
    std::wstring why;
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(file.c_str(), &why)) << why;
    // false leaves the database without the default contents of a new drawing, as reading a file
    // into it requires.
    AcDbDatabase procitan(false);
    ASSERT_EQ(Acad::eOk, procitan.dxfIn(file.c_str(), &why)) << why;
    const std::vector<CId> ponovo = Specifikatori(procitan);
    ASSERT_EQ(1u, ponovo.size());
    CBaseManager mgr(&procitan);
    TOtvoreno<const CSpecifikator> s{mgr, ponovo[0]};
    ASSERT_TRUE(s);
    // Object ids belong to one open database, so the bar is recognised across the two by its
    // handle, which the file keeps.
    EXPECT_EQ(bar.GetObjectId().handle(), s->GetEntity().GetObjectId().handle());
    CTacka o;
    o.Transformisi(s->GetTransform());
    CTacka tada;
    // The reference comes from the bar in the first drawing, so the reread origin must be that
    // point shifted by 10,20. The comparison has a tolerance because the numbers went through the
    // file.
    tada.Transformisi(Postavka(bar, CTacka(30, 0, 0)));
    EXPECT_TRUE(o.IsEqual(tada + CVektor(10, 20, 0), CToler::gDefltTol));
}

// Refused picks ask again without a word; a circular bar goes on to TSpec's dialog.
TEST_F(SpecifikatorJigTest, MeshesInPlanAssemblyReinforcementAndSpiralBarsOfTSpecAreRefused)
{
    CGeometrijaSipke krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 5, CVektor::zVektor));
    // Created with new and handed to DodajNovi below; the test doesn't delete it.
    auto* kruzna = new CPozicijaSipke;
    kruzna->SetGeometrijuSipke(krug);
    CId kruznaPozicija;
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        // ObjectArrayW returns an array object that the caller has to free, hence the unique_ptr
        // around the temporary.
        kruznaPozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(kruzna, mgr);
        mgr.closeobj(o);
    }
    const CId mreza = U(m_mreze, 0, new CMreza);
    const CId armatura = U(m_oplata, 0, new CMontaznaArmatura);
    const CId spirala = U(m_spirala, 0, new CSipka);
    const CId krugSipka = U(kruznaPozicija, 0, new CSipka);
    struct Slucaj
    {
        int mod;
        CId id;
        bool prihvacen;
    };
    // The mesh is tried in both modes. The spiral bar is refused in mode 1 only; the "Set" test
    // below picks one in mode 0 and places a specifier on it.
    for (const Slucaj& s : {Slucaj{0, mreza, false}, Slucaj{1, mreza, false}, Slucaj{0, armatura, false},
                            Slucaj{1, spirala, false}, Slucaj{1, krugSipka, true}})
    {
        SCOPED_TRACE(Rucka(s.id));
        // The counter runs on through the cases, so the growth within this case is compared.
        const int dijaloga = m_vozac.specDijaloga;
        if (s.prihvacen)
        {
            // Cancelling the dialog ends the whole command with kCancel and doesn't return to the
            // selection, so one prompt is expected.
            EXPECT_EQ(AcEdJig::kCancel,
                      PokreniSpec(s.mod, {L"pick " + Rucka(s.id), L"dialog 1005", L"cancel"}));
            EXPECT_EQ(kIzbor, Output());
            EXPECT_EQ(dijaloga + 1, m_vozac.specDijaloga);
        }
        else
        {
            // A refused pick shows up only as the same prompt a second time; "Izlaz" then leaves
            // the loop with 0.
            EXPECT_EQ(0, PokreniSpec(s.mod, {L"pick " + Rucka(s.id), L"kw Izlaz"}));
            EXPECT_EQ(kIzbor + kIzbor, Output());
            EXPECT_EQ(dijaloga, m_vozac.specDijaloga);
        }
        EXPECT_TRUE(Specifikatori().empty());
    }
}

// With ORTHO on the specifier moves along the UCS x or y axis from the picked point (Spec) or
// from the crossing point (MSpec).
TEST_F(SpecifikatorJigTest, OrthoModeKeepsTheDraggedSpecifierOnAnAxisThroughItsPoint)
{
    const CId bar = NovaSipka(m_pozicija, 0);
    m_db.setOrthomode(true);
    struct Slucaj
    {
        bool multi;
        const wchar_t* tacka;
        CVektor pomak;
    };
    // The larger component of the drag wins and the other becomes 0. From the pick at 30,0 the
    // point 40,25 is a drag of 10,25 and gives 0,25, while 70,5 is 40,5 and gives 40,0. From the
    // crossing at 50,0 the point 90,-4 is 40,-4 and gives 40,0.
    for (const Slucaj& s :
         {Slucaj{false, L"pt 40,25", CVektor(0, 25, 0)}, Slucaj{false, L"pt 70,5", CVektor(40, 0, 0)},
          Slucaj{true, L"pt 60,30", CVektor(0, 30, 0)}, Slucaj{true, L"pt 90,-4", CVektor(40, 0, 0)}})
    {
        SCOPED_TRACE(s.tacka);
        if (s.multi)
            EXPECT_EQ(0, PokreniMSpec({L"pt 50,-10", L"pt 50,10", s.tacka, L"kw Izlaz"}));
        else
            EXPECT_EQ(0, PokreniSpec(0, {L"pick " + Rucka(bar) + L" @30,0", s.tacka, L"kw Izlaz"}));
        const std::vector<CId> spec = Specifikatori();
        ASSERT_EQ(1u, spec.size());
        const CVektor pomak = Pomak(spec[0], CTacka(s.multi ? 50 : 30, 0, 0));
        EXPECT_NEAR(s.pomak.GetX(), pomak.GetX(), 1e-9);
        EXPECT_NEAR(s.pomak.GetY(), pomak.GetY(), 1e-9);
        CBaseManager mgr(&m_db);
        // Removed so that the next case again finds exactly one specifier.
        mgr.removeent(spec[0]);
    }
}

// TSpec: the dialog's values make the specifier; OK sets up the report settings of a drawing
// that has none from the named set-up of the registry, and only then.
TEST_F(SpecifikatorJigTest, TSpecMakesTheSpecifierOfTheDialogAndSetsUpTheReportOnce)
{
    CScratchFolder folder;
    // Must exist before SaveToFile below, which takes no path of its own.
    CLokalniFolder lokalni(folder.Path());
    {
        CReportSettings moja;
        moja.m_BojeIFontovi.m_nAcadBojaTabele = 77;
        CTabelaHartija t;
        t.SetHartija(L"Moja", moja);
        ASSERT_TRUE(t.SaveToFile());
    }
    const int podrazumevana = CReportSettings().m_BojeIFontovi.m_nAcadBojaTabele;
    // The colours 77, 5 and the built-in default have to differ, or a case couldn't tell whether
    // the named set-up, the drawing's old value or the default was used.
    ASSERT_NE(77, podrazumevana);
    ASSERT_NE(5, podrazumevana);
    const CId bar = NovaSipka(m_pozicija, 0);
    const std::wstring pick = L"pick " + Rucka(bar) + L" @30,0";
    struct Slucaj
    {
        const wchar_t* registar;
        int init, boja;
        const wchar_t* odgovor;
        int initPosle, bojaPosle;
    };
    // In order: a known name brings its colour 77; an unknown name brings the default settings; a
    // drawing already set up keeps its 5; "cancel" and an end with code 7 leave both the flag and
    // the colour alone.
    for (const Slucaj& s :
         {Slucaj{L"Moja", 0, 5, L"ok", 1, 77}, Slucaj{L"Nepoznata", 0, 5, L"ok", 1, podrazumevana},
          Slucaj{L"Moja", 1, 5, L"ok", 1, 5}, Slucaj{L"Moja", 0, 5, L"cancel", 0, 5},
          Slucaj{L"Moja", 0, 5, L"end 7", 0, 5}})
    {
        SCOPED_TRACE(std::wstring(s.registar) + L" " + s.odgovor + L" " + std::to_wstring(s.init));
        // The cases share one drawing, so the specifier of the previous case is removed first.
        for (const CId& id : Specifikatori())
        {
            CBaseManager mgr(&m_db);
            mgr.removeent(id);
        }
        PostaviIzvestaj(s.init, s.boja);
        // The dialog starts from the statics and OK writes them back. Without this reset the click
        // on 21026 would switch the left side off in the first confirmed case and on again in the
        // second.
        Dlg::gm_bLevo = 1;
        ASSERT_TRUE(CRegUtility().WriteText(L"Init", L"ReportCfg", s.registar, 2, 1));
        const bool ok = std::wstring(s.odgovor) == L"ok";
        if (ok)
            EXPECT_EQ(0, PokreniSpec(1, {pick, L"dialog 1005", L"item 21002 \"Drugi\"", L"click 21026",
                                         L"set 21001 \"7\"", L"ok", L"pt 40,20", L"kw Izlaz"}));
        else
            EXPECT_EQ(AcEdJig::kCancel, PokreniSpec(1, {pick, L"dialog 1005", s.odgovor}));
        EXPECT_EQ(s.initPosle, InitReport());
        EXPECT_EQ(s.bojaPosle, BojaTabele());
        const std::vector<CId> spec = Specifikatori();
        ASSERT_EQ(ok ? 1u : 0u, spec.size());
        // Without OK there is no specifier to open; the two report checks above have already run.
        if (!ok) continue;
        CBaseManager mgr(&m_db);
        TOtvoreno<const CSpecifikator> t{mgr, spec[0]};
        ASSERT_TRUE(t);
        EXPECT_EQ(1, t->DajSaTablicom());
        EXPECT_EQ(CString(L"Drugi"), t->GetStilKotiranja());
        EXPECT_EQ(0, t->DajCrtanjeOkviraLevo());
        EXPECT_EQ(7, t->DajBrojRedovaZaSliku());
        // The values the script didn't touch must agree with the statics the dialog left behind.
        EXPECT_EQ(Dlg::gm_bCrtajVodoravno, t->DajCrtajVodoravno());
        EXPECT_EQ(Dlg::gm_bGore, t->DajCrtanjeOkviraGore());
        EXPECT_EQ(Dlg::gm_eVodoravno, t->DajVodoravnoRavnanjeSlike());
        EXPECT_EQ(Dlg::gm_eUspravno, t->DajUspravnoRavnanjeSlike());
        EXPECT_EQ(bar, t->GetEntity());
    }
}

// Three bars crossed by one line: a specifier each in the order of the fence selection, one
// placement prompt each; Enter or "Izlaz" during placement leaves the rest without.
TEST_F(SpecifikatorJigTest, MSpecPlacesASpecifierForEachCrossedBarInTheOrderOfTheFence)
{
    // The heights 10, 20, 0 are out of order on purpose of the comparison: neither rising nor
    // falling, so creation order differs from the order along the line.
    const CId bare[] = {NovaSipka(m_pozicija, 10), NovaSipka(m_pozicija, 20), NovaSipka(m_pozicija, 0)};
    const double visine[] = {10, 20, 0};
    std::vector<CId> redosled;
    {
        // The expected order is taken from a fence over the same two points that the script gives
        // to the command.
        CSelectionConditionFence uslov(AcGePoint3d(50, -10, 0), AcGePoint3d(50, 30, 0));
        for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
            redosled.push_back(it);
    }
    ASSERT_EQ(3u, redosled.size());
    struct Slucaj
    {
        std::vector<std::wstring> kraj;
        int rez;
        size_t broj;
    };
    // The first placement, at 80,-40, is common to the cases. Two more points finish the set and
    // the command returns 0 after "Izlaz" at the line prompt; an Enter or "Izlaz" at the second
    // placement returns kPrazanOdgovor or 2 with one specifier made.
    for (const Slucaj& s : {Slucaj{{L"pt 60,0", L"pt 70,0", L"kw Izlaz"}, 0, 3u},
                            Slucaj{{L"enter"}, kPrazanOdgovor, 1u}, Slucaj{{L"kw Izlaz"}, 2, 1u}})
    {
        SCOPED_TRACE(s.broj * 10 + s.kraj.size());
        for (const CId& id : Specifikatori())
        {
            CBaseManager mgr(&m_db);
            mgr.removeent(id);
        }
        std::vector<std::wstring> linije = {L"pt 50,-10", L"pt 50,30", L"pt 80,-40"};
        linije.insert(linije.end(), s.kraj.begin(), s.kraj.end());
        EXPECT_EQ(s.rez, PokreniMSpec(linije));
        std::wstring ocekivano = kPrva + kDruga;
        // Three placement prompts when the set is finished, otherwise two: the one answered and
        // the one that ended the command. The line prompt returns only after a finished set.
        for (size_t i = 0; i < (s.broj == 3u ? 3u : 2u); ++i)
            ocekivano += kMPozicija;
        if (s.broj == 3u) ocekivano += kPrva;
        EXPECT_EQ(ocekivano, Output());
        const std::vector<CId> spec = Specifikatori();
        ASSERT_EQ(s.broj, spec.size());
        const double x[] = {80, 60, 70};
        for (size_t i = 0; i < spec.size(); ++i)
        {
            SCOPED_TRACE(i);
            const CId e = Entitet(spec[i]);
            EXPECT_EQ(redosled[i], e);
            double y = -1;
            // Finds the crossed bar's height, which gives the crossing point 50,y that the shift
            // is measured from.
            for (int k = 0; k < 3; ++k)
                if (bare[k] == e) y = visine[k];
            const CVektor pomak = Pomak(spec[i], CTacka(50, y, 0));
            // The x values identify which answer went to which bar: 80, 60 and 70 give shifts of
            // 30, 10 and 20.
            EXPECT_NEAR(x[i] - 50, pomak.GetX(), 1e-9);
        }
    }
}

TEST_F(SpecifikatorJigTest, MSpecAsksForANewLineAtOnceWhenTheLineCrossesNothing)
{
    // The bar is there so that the empty selection comes from where the line lies and not from an
    // empty drawing.
    NovaSipka(m_pozicija, 0);
    EXPECT_EQ(AcEdJig::kCancel, PokreniMSpec({L"pt 200,-10", L"pt 200,30", L"esc"}));
    EXPECT_EQ(kPrva + kDruga + kPrva, Output());
    EXPECT_TRUE(Specifikatori().empty());
}

// "Set" at the selection prompt asks for the bare specifier class; at the placement prompt for
// the class of the sample's entity, whose specifier then takes the chosen default.
TEST_F(SpecifikatorJigTest, SetChoosesTheSpecifierStyleOfTheSampleOrOfTheBareClass)
{
    const CId spirala = U(m_spirala, 0, new CSipka);
    // The combo's control id is taken from the dialog's own group table, so the script follows the
    // table.
    const std::wstring izbor =
        L"item " + std::to_wstring(CDlgIzborStilaKote::kGrupe[Specifikator].idKombo) + L" \"Drugi\"";
    // The first "Set" is confirmed unchanged; the second, asked while the spiral bar's sample is
    // being placed, chooses "Drugi". Neither ends the command: the prompt it interrupted comes
    // again.
    EXPECT_EQ(0, PokreniSpec(0, {L"kw Set", L"dialog 1004", L"ok", L"pick " + Rucka(spirala) + L" @10,0",
                                 L"kw Set", L"dialog 1004", izbor, L"ok", L"pt 40,20", L"kw Izlaz"}));
    EXPECT_EQ(kIzbor + kIzbor + kPozicija + kPozicija + kIzbor, Output());
    // An ASSERT, because the entries 0 and 1 are indexed below.
    ASSERT_EQ((std::vector<int>{1, 1}), m_vozac.modovi);
    EXPECT_EQ(Specifikator, m_vozac.info[0].klasa);
    EXPECT_EQ(tiSipka, m_vozac.info[0].tipInstance);
    EXPECT_EQ(tgsPoli, m_vozac.info[0].tipGeometrije);
    EXPECT_EQ(Specifikator, m_vozac.info[1].klasa);
    EXPECT_EQ(tiSipka, m_vozac.info[1].tipInstance);
    // The geometry type is what tells the two openings apart: the bare class asks as tgsPoli, the
    // sample as tgsSpirala.
    EXPECT_EQ(tgsSpirala, m_vozac.info[1].tipGeometrije);
    const std::vector<CId> spec = Specifikatori();
    ASSERT_EQ(1u, spec.size());
    CBaseManager mgr(&m_db);
    TOtvoreno<const CSpecifikator> s{mgr, spec[0]};
    ASSERT_TRUE(s);
    EXPECT_EQ(CString(L"Drugi"), s->GetStilKotiranja());
}

TEST_F(SpecifikatorJigTest, TheSampleIsNotPlanar)
{
    CSpecifikatorJigSample uzorak;
    AcGePlane ravan;
    AcDb::Planarity p;
    // Both queries have to agree: not planar, and no plane to be had from getPlane.
    EXPECT_FALSE(uzorak.isPlanar());
    EXPECT_EQ(Acad::eNotApplicable, uzorak.getPlane(ravan, p));
}

// Editing type 14: one dialog for all the specifiers; false only when it is not confirmed.
TEST_F(SpecifikatorJigTest, TheEditingHookOpensOneDialogForAllTheSpecifiers)
{
    const CId bar = NovaSipka(m_pozicija, 0);
    OCArray<CId> ids;
    ids.Add(Spec(bar, 1));
    ids.Add(Spec(bar, 1));
    // Napravi hands over the object, which the unique_ptr then frees.
    std::unique_ptr<AKomandaEditInterface> kukica(CKomandaEditSpecSaTablInterface::Napravi());
    for (const wchar_t* odgovor : {L"cancel", L"ok"})
    {
        SCOPED_TRACE(odgovor);
        // Equal depth before and after shows that the resources pushed for the dialog are popped
        // on the cancelled path as well as on the confirmed one.
        const int dubina = acDocManager->resourceHandleDepth();
        const int dijaloga = m_vozac.specDijaloga;
        Linije({L"dialog 1005", odgovor});
        EXPECT_EQ(std::wstring(odgovor) == L"ok", kukica->Edit(ids, OCArray<SEditRefInfo>()));
        EXPECT_TRUE(host::Input().Empty());
        // Two ids go in and the count grows by one, so the dialog isn't repeated per specifier.
        EXPECT_EQ(dijaloga + 1, m_vozac.specDijaloga);
        EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
    }
}
} // namespace
} // namespace SpecifikatorJigTests

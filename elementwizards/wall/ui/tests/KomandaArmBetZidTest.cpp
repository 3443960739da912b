// The wall command as a script drives it from NElem: both pages, back and forward, cancel on
// either page (the drawing untouched), "Kraj" drawing the table at the picked point and storing
// one input however often it finishes, the resource stack on every path, and a stored input
// opened on page 1 in place of the current set.
#include "elementwizards/wall/ui/KomandaArmBetZid.h"
#include "elementwizards/wall/ui/ArmBetZid1Dlg.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "entitystore/Instanca.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/creation/Otvoreno.h"
#include "host/DbExtents.h"
#include "host/DbSymbolTable.h"
#include "testkit/DrawingTestClasses.h"
#include "testkit/ScratchFolder.h"
#include "testkit/VozacDijaloga.h"
#include "host/EdInput.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"
#include "ui/DialogTemplate.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace KomandaArmBetZidTests
{
namespace
{
class KomandaArmBetZidTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, 0.01);
        host::Input().Clear();
        CZapisnikUlaza::Uzmi();
    }
    void TearDown() override
    {
        CZapisnikUlaza::Uzmi();
        host::Input().Clear();
        CCrtezSaLokalnimFolderomTest::TearDown();
    }
    // NElem answered by the script: used up without a failure, the resource stack as deep as before.
    void NElem(std::vector<const wchar_t*> linije)
    {
        host::ScriptDriver skript;
        ui::Driver* pre = ui::GetDriver();
        ui::SetDriver(&skript);
        for (const wchar_t* l : {L"dialog 26005", L"item 26119 5", L"ok", L"dialog 26035"})
            host::Input().Push(l);
        for (const wchar_t* l : linije)
            host::Input().Push(l);
        const int dubina = ui::ResourceModuleDepth();
        WizardNew();
        EXPECT_EQ(dubina, ui::ResourceModuleDepth());
        ui::SetDriver(pre);
        EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
        EXPECT_TRUE(host::Input().Empty());
    }
    std::string Dxf(const char* ime)
    {
        const std::string put = m_dir + "/" + ime;
        std::wstring zasto;
        EXPECT_EQ(Acad::eOk, m_db.dxfOut(std::wstring(put.begin(), put.end()).c_str(), &zasto));
        std::ifstream f(put, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // A pick at the middle of the extents of the first drawn entity linked to a stored input whose
    // extents are flat in y (a horizontal bar); empty without one.
    std::wstring PickPovezane()
    {
        AcDbBlockTable* blokovi = nullptr;
        if (m_db.getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk) return L"";
        AcDbBlockTableRecord* model = nullptr;
        blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
        blokovi->close();
        if (!model) return L"";
        std::vector<AcDbObjectId> idovi;
        AcDbBlockTableRecordIterator* it = nullptr;
        model->newIterator(it);
        for (; !it->done(); it->step())
        {
            AcDbObjectId id;
            if (it->getEntityId(id) == Acad::eOk) idovi.push_back(id);
        }
        delete it;
        model->close();
        CBaseManager mgr(&m_db);
        for (const AcDbObjectId& id : idovi)
        {
            TOtvoreno<const AInstanca> i(mgr, CId(id));
            AcDbExtents e;
            if (!i || i->GetWizard().IsNull() || i->getGeomExtents(e) != Acad::eOk) continue;
            if (e.maxPoint().y - e.minPoint().y > 1e-6 || e.maxPoint().x - e.minPoint().x < 10) continue;
            wchar_t tekst[96];
            std::swprintf(tekst, 96, L"pick @%.6f,%.6f", (e.minPoint().x + e.maxPoint().x) / 2,
                          e.minPoint().y);
            return tekst;
        }
        return L"";
    }
    int BrojWizarda()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        std::unique_ptr<AObjectIdArray> niz(d->ObjectArrayR(1));
        const int n = niz ? niz->BrojElemenata() : 0;
        mgr.closeobj(d);
        return n;
    }
};
} // namespace

TEST_F(KomandaArmBetZidTest, CancelOnEitherPageLeavesTheDrawingAsItWas)
{
    const struct
    {
        const char* put;
        std::vector<const wchar_t*> linije;
    } slucajevi[] = {
        {"cancel on page 1", {L"cancel"}},
        {"cancel on page 2", {L"click 26000", L"dialog 26037", L"cancel"}},
        {"escape on page 2", {L"click 26000", L"dialog 26037", L"key esc"}},
        {"back, then cancel on page 1",
         {L"click 26000", L"dialog 26037", L"click 26001", L"dialog 26035", L"cancel"}},
        {"Kraj, then Escape at both frames",
         {L"click 26000", L"dialog 26037", L"click 26000", L"esc", L"esc"}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.put);
        const std::string pre = Dxf("pre.dxf");
        NElem(s.linije);
        EXPECT_EQ(pre, Dxf("posle.dxf"));
        EXPECT_EQ(0, BrojWizarda());
    }
}

TEST_F(KomandaArmBetZidTest, BackKeepsTheEditsAndKrajDrawsTheTableStoringOneInput)
{
    NElem({L"cell 26337 1 1 \"Z1\"", L"click 26000", L"dialog 26037", L"set 26004 \"20\"", L"focus 26005",
           L"click 26001", L"dialog 26035", L"cell 26337 1 2 \"3\"", L"click 26000", L"dialog 26037",
           L"click 26000", L"pt 0,0", L"esc"});
    EXPECT_EQ(1, BrojWizarda());
    const std::string tekst = Dxf("zid.dxf");
    EXPECT_EQ("", ValidateDxf(tekst));
    EXPECT_NE(std::string::npos, tekst.find("Z1 - 3kom"));
    // The same input finished again: a second table, the stored input reused.
    NElem({L"cell 26337 1 1 \"Z1\"", L"cell 26337 1 2 \"3\"", L"click 26000", L"dialog 26037",
           L"set 26004 \"20\"", L"focus 26005", L"click 26000", L"pt 1000,0", L"esc"});
    EXPECT_EQ(1, BrojWizarda());
    std::string audit;
    if (!AuditWithIndependentReader(m_dir + "/zid.dxf", audit))
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ("", audit);
}

// The scheme follows the table whenever "Prikaz sheme" is on, also after the table's frame was
// refused; with it off only the table is drawn.
TEST_F(KomandaArmBetZidTest, TheSchemeFollowsTheTableWhenItsSwitchIsOn)
{
    const auto entiteta = [&]
    {
        int n = 0;
        ZaSvakiEntitetModela(m_db, [&](AcDbEntity*) { ++n; });
        return n;
    };
    // The scheme's 15 + 4 lines, 94 dots, 29 dimensions, 28 bars and 5 captions.
    constexpr int kShema = 15 + 4 + 94 + 29 + 28 + 5;
    const int prazan = entiteta();
    NElem({L"click 26000", L"dialog 26037", L"click 26000", L"esc", L"pt 700,0"});
    EXPECT_EQ(prazan + kShema, entiteta());
    EXPECT_EQ(0, BrojWizarda());

    const int saShemom = entiteta();
    NElem({L"click 26000", L"dialog 26037", L"click 26377", L"click 26000", L"pt 0,-3000"});
    const int tabela = entiteta() - saShemom;
    EXPECT_GT(tabela, 0);
    EXPECT_EQ(1, BrojWizarda());
    // Switched twice it is on again: the same table, and the scheme beside it.
    NElem({L"click 26000", L"dialog 26037", L"click 26377", L"click 26377", L"click 26000", L"pt 0,-6000",
           L"pt 700,-6000"});
    EXPECT_EQ(saShemom + 2 * tabela + kShema, entiteta());
}

// Cancel after "Snimi" or "Brisi": the drawing stays, the named sets keep the change.
TEST_F(KomandaArmBetZidTest, NamedSetsChangedOnPage1AreKeptOnCancel)
{
    const auto imena = []
    {
        CConfigSetArmBetZid skup(true);
        CStringArray a;
        skup.CountDataSets(&a);
        std::vector<std::wstring> v;
        for (int i = 0; i < a.GetSize(); ++i)
            v.push_back(a[i].GetString());
        return v;
    };
    const auto ima = [&](const wchar_t* ime)
    {
        const std::vector<std::wstring> v = imena();
        return std::find(v.begin(), v.end(), ime) != v.end();
    };
    ASSERT_FALSE(ima(L"Moj"));
    const std::string pre = Dxf("pre.dxf");
    NElem({L"click 17001", L"dialog 15137", L"set 15007 \"Moj\"", L"ok", L"cancel"});
    EXPECT_TRUE(ima(L"Moj"));
    NElem({L"click 26000", L"dialog 26037", L"click 26001", L"dialog 26035", L"item 17000 \"Moj\"",
           L"click 17002", L"msgbox yes", L"click 26000", L"dialog 26037", L"cancel"});
    EXPECT_FALSE(ima(L"Moj"));
    EXPECT_EQ(pre, Dxf("posle.dxf"));
    EXPECT_EQ(0, BrojWizarda());
}

TEST_F(KomandaArmBetZidTest, AStoredInputFillsPage1InPlaceOfTheCurrentSet)
{
    CWizardArmBetZid sacuvan;
    sacuvan.NapuniPodrazumevano();
    sacuvan.m_zidovi[0].m_strNaziv = L"Sacuvani";
    sacuvan.NapuniPodrazumevano();
    sacuvan.m_zidovi[1].m_strNaziv = L"Drugi";
    vozacdijaloga::TVozac<CArmBetZid1Dlg> vozac(true);
    std::vector<std::wstring> nazivi;
    vozac.m_koraci.push_back(
        [&](CArmBetZid1Dlg& d)
        {
            for (int r = 1; r < d.m_gridZidovi.GetRowCount(); ++r)
                nazivi.push_back(d.m_gridZidovi.GetItemText(r, 1).GetString());
            vozacdijaloga::Klik(d, IDCANCEL);
        });
    const int dubina = ui::ResourceModuleDepth();
    KomandaArmBetZid(&sacuvan);
    EXPECT_EQ(dubina, ui::ResourceModuleDepth());
    EXPECT_TRUE(vozac.m_koraci.empty());
    EXPECT_EQ((std::vector<std::wstring>{L"Sacuvani", L"Drugi"}), nazivi);
}

TEST_F(KomandaArmBetZidTest, EElemOnADrawnWallOpensItsStoredInputAndKrajReusesIt)
{
    NElem({L"cell 26337 1 1 \"Z7\"", L"click 26000", L"dialog 26037", L"click 26000", L"pt 0,0", L"esc"});
    ASSERT_EQ(1, BrojWizarda());
    const std::wstring pick = PickPovezane();
    ASSERT_FALSE(pick.empty());
    // The named sets' working data is another wall now.
    {
        CConfigSetArmBetZid skup(true);
        skup.getW().m_zidovi.RemoveAll();
        skup.getW().NapuniPodrazumevano();
        skup.getW().m_zidovi[0].m_strNaziv = L"Drugi";
    }
    host::ScriptDriver skript;
    ui::Driver* pre = ui::GetDriver();
    ui::SetDriver(&skript);
    for (const wchar_t* l : {pick.c_str(), L"dialog 26035", L"click 26000", L"dialog 26037", L"click 26000",
                             L"pt 1000,0", L"esc"})
        host::Input().Push(l);
    const int dubina = ui::ResourceModuleDepth();
    WizardEdit();
    EXPECT_EQ(dubina, ui::ResourceModuleDepth());
    ui::SetDriver(pre);
    EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
    EXPECT_TRUE(host::Input().Empty());
    // Nothing filed changed: the stored input is reused for the second table.
    EXPECT_EQ(1, BrojWizarda());
    const std::string tekst = Dxf("dva.dxf");
    size_t n = 0;
    for (size_t i = tekst.find("Z7 - 1kom"); i != std::string::npos; i = tekst.find("Z7 - 1kom", i + 1))
        ++n;
    EXPECT_EQ(2u, n);
}

TEST_F(KomandaArmBetZidTest, TheResourceStackIsRestoredWhenAPageThrows)
{
    vozacdijaloga::TVozac<CArmBetZid1Dlg> vozac(true);
    vozac.m_koraci.push_back([](CArmBetZid1Dlg&) { throw std::runtime_error("page 1"); });
    const int dubina = ui::ResourceModuleDepth();
    EXPECT_THROW(KomandaArmBetZid(nullptr), std::runtime_error);
    EXPECT_EQ(dubina, ui::ResourceModuleDepth());
}
} // namespace KomandaArmBetZidTests

// The control group of one bar direction: the bar list of the grade, the spacing and angle edits
// and the pick button, writing the record and reporting each real change once.
#include "cmdbarseries/APodaciSerPoplCtrlGroupNotificationHandler.h"
#include "cmdbarseries/PodaciSerPoplCtrlGroup.h"
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "testkit/CrtezFixture.h"
#include "entitystore/Propis.h"
#include "testkit/UiFixture.h"
#include "ui/CDialog.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <numbers>
#include <utility>
#include <vector>

namespace PodaciSerPoplCtrlGroupTests
{
namespace uit = ui::test;

enum : int
{
    kSpisak = 23050,
    kRazmak = 23053,
    kUgao = 2047,
    kDugme = 22007,
    kDrugo = 400
};

// A dialog holding the group of the second direction; it records the group's reports.
class Dijalog : public CDialog, public APodaciSerPoplCtrlGroupNotificationHandler
{
public:
    explicit Dijalog(CPodaciArmatureSerZaPopl* armatura)
        : group(kSpisak, kRazmak, kUgao, kDugme, armatura, this)
    {
        CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr);
        uitest::Control(m_hWnd, L"ComboBox", L"", kSpisak, CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_TABSTOP,
                        RECT{10, 10, 150, 30});
        uitest::Control(m_hWnd, L"Edit", L"", kRazmak, WS_TABSTOP, RECT{10, 40, 100, 60});
        uitest::Control(m_hWnd, L"Edit", L"", kUgao, WS_TABSTOP, RECT{10, 70, 100, 90});
        uitest::Control(m_hWnd, L"Button", L"<", kDugme, BS_PUSHBUTTON, RECT{120, 70, 160, 90});
        uitest::Control(m_hWnd, L"Edit", L"", kDrugo, WS_TABSTOP, RECT{200, 10, 260, 30});
        CDataExchange dx(this, FALSE);
        group.PoveziKontrole(&dx);
    }
    ~Dijalog() override { DestroyWindow(); }
    void OnPodaciSerPoplChanged(CPodaciSerPoplCtrlGroup* g, int code) override
    {
        EXPECT_EQ(g, &group);
        javljeno.push_back(code);
    }
    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
    void Upisi(int id, const wchar_t* tekst)
    {
        uit::Focus(Item(id));
        uit::ReplaceText(Item(id), tekst);
        uit::Focus(Item(kDrugo));
    }
    std::vector<std::wstring> Stavke()
    {
        std::vector<std::wstring> s;
        for (int i = 0; i < group.GetSpisak().GetCount(); ++i)
        {
            CString t;
            group.GetSpisak().GetLBText(i, t);
            s.push_back((const wchar_t*)t);
        }
        return s;
    }

    CPodaciSerPoplCtrlGroup group;
    std::vector<int> javljeno;
};

class PodaciSerPoplCtrlGroupTest : public CrtezFixture
{
protected:
    CCelikItem const& Celik() { return *CPropis::Ugradjeni().GetCelikExample(); }
    std::vector<std::wstring> StavkeCelika()
    {
        std::vector<std::wstring> s;
        for (int i = 0; i < Celik().m_oaiArr.GetSize(); ++i)
            s.push_back((const wchar_t*)Celik().m_oaiArr[i].GetNaziv());
        return s;
    }
    CPodaciArmatureSerZaPopl armatura;
};

TEST_F(PodaciSerPoplCtrlGroupTest, TheListSelectsTheRecordsBarOrTheFirstWithoutReporting)
{
    ASSERT_GE(Celik().m_oaiArr.GetSize(), 3);
    COblikovanjeArmatureItem const& treca = Celik().m_oaiArr[2];
    COblikovanjeArmatureItem const& prva = Celik().m_oaiArr[0];
    for (auto [ime, ocekivana] : {std::pair{treca.GetNaziv(), &treca}, std::pair{CString(L"nema"), &prva}})
    {
        armatura.m_strOblArm = ime;
        armatura.PostaviFi(0);
        Dijalog d(&armatura);
        d.group.Inicijalizuj(Celik().GetNaziv());
        EXPECT_EQ(d.Stavke(), StavkeCelika());
        EXPECT_EQ(d.group.GetSpisak().GetCurSel(), ocekivana == &treca ? 2 : 0);
        EXPECT_EQ(armatura.m_strOblArm, ocekivana->GetNaziv());
        EXPECT_EQ(armatura.DajFi(), ocekivana->GetPrecnik());
        EXPECT_TRUE(d.javljeno.empty());
    }
}

TEST_F(PodaciSerPoplCtrlGroupTest, AGradeWithoutBarsOrUnknownLeavesTheListEmptyAndTheRecord)
{
    CPropis propis = CPropis::Ugradjeni();
    CCelikItem prazan;
    prazan.m_strNaziv = L"PRAZAN";
    propis.m_celikItemArr.Add(prazan);
    {
        CBaseManager mgr;
        CDokument* dok = CDokument::getW(mgr);
        dok->SetPropis(propis);
        mgr.closeobj(dok);
    }
    for (const wchar_t* celik : {L"PRAZAN", L"nepoznat"})
    {
        Dijalog d(&armatura);
        d.group.Inicijalizuj(Celik().GetNaziv());
        armatura.m_strOblArm = L"R12";
        armatura.PostaviFi(12);
        d.group.PostaviCelik(celik);
        EXPECT_EQ(d.group.GetSpisak().GetCount(), 0);
        EXPECT_EQ(armatura.m_strOblArm, CString(L"R12"));
        EXPECT_EQ(armatura.DajFi(), 12);
        EXPECT_TRUE(d.javljeno.empty());
    }
}

TEST_F(PodaciSerPoplCtrlGroupTest, EditsKeepTheirRangesAndReportOnlyRealChanges)
{
    armatura.m_dUgao = std::numbers::pi / 2;
    Dijalog d(&armatura);
    d.group.Inicijalizuj(Celik().GetNaziv());
    EXPECT_EQ(d.group.GetRazmak().GetMinRange(), 0.02);
    EXPECT_EQ(d.group.GetRazmak().GetMaxRange(), 1000000.0);
    EXPECT_EQ(d.group.GetUgao().GetMinRange(), 0.0);
    EXPECT_EQ(d.group.GetUgao().GetMaxRange(), 360.0);
    EXPECT_DOUBLE_EQ(d.group.GetUgao().GetValue(), 90.0);

    // The drawing shows lengths in centimetres; the record keeps metres.
    d.Upisi(kRazmak, L"25");
    EXPECT_DOUBLE_EQ(armatura.m_dRazmak, 0.25);
    d.Upisi(kRazmak, L"25");
    EXPECT_EQ(d.javljeno, std::vector<int>{1});

    d.Upisi(kRazmak, L"1");
    EXPECT_DOUBLE_EQ(armatura.m_dRazmak, 0.02);

    d.javljeno.clear();
    d.Upisi(kUgao, L"90.0000000001");
    EXPECT_TRUE(d.javljeno.empty());
    d.Upisi(kUgao, L"300");
    EXPECT_NEAR(armatura.m_dUgao, 5.23599, 1e-5);
    EXPECT_EQ(d.javljeno, std::vector<int>{2});

    armatura.m_dUgao = std::numbers::pi;
    d.group.OsveziUgao();
    EXPECT_DOUBLE_EQ(d.group.GetUgao().GetValue(), 180.0);
}

TEST_F(PodaciSerPoplCtrlGroupTest, ChoosingAnotherBarAndThePickButtonReport)
{
    Dijalog d(&armatura);
    d.group.Inicijalizuj(Celik().GetNaziv());
    const int izabran = d.group.GetSpisak().GetCurSel();
    d.group.OnExtComboBoxSelChanged(kSpisak, izabran);
    EXPECT_TRUE(d.javljeno.empty());
    COblikovanjeArmatureItem const& druga = Celik().m_oaiArr[1];
    d.group.OnExtComboBoxSelChanged(kSpisak, 1);
    EXPECT_EQ(armatura.m_strOblArm, druga.GetNaziv());
    EXPECT_EQ(armatura.DajFi(), druga.GetPrecnik());
    EXPECT_EQ(d.javljeno, std::vector<int>{0});

    d.group.OnButtonClicked(kDugme);
    d.group.OnButtonClicked(kDrugo);
    EXPECT_EQ(d.javljeno, (std::vector<int>{0, 2}));
}
} // namespace PodaciSerPoplCtrlGroupTests

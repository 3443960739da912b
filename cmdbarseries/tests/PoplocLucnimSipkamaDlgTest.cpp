// The arc-bar tiling dialog run headless on a drawing in centimetres whose standard has two
// grades: "Kuka" (hook flag set) with bar types R10 and R12, "Glatka" (flag clear) with
// G8, G12 and G16.
#include "cmdbarseries/PoplocLucnimSipkamaDlg.h"
#include "testkit/VozacDijaloga.h"
#include "testkit/CrtezFixture.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "ui/Driver.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace PoplocLucnimSipkamaDlgTests
{
namespace uit = ui::test;
typedef CPoplocLucnimSipkamaDlg Dlg;
typedef std::function<void(Dlg&)> Koraci;

const int kModul = 0;

class Vozac : public ui::Driver
{
public:
    Vozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~Vozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog& dialog) override
    {
        if (dialog.GetTemplateId() != Dlg::IDD || !m_koraci) return;
        m_koraci(static_cast<Dlg&>(dialog));
        uit::Pump();
    }
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 0; }
    Koraci m_koraci;

private:
    ui::Driver* m_pre;
};

using vozacdijaloga::Item;
using vozacdijaloga::Klik;
using vozacdijaloga::Omogucen;

void Izaberi(Dlg& d, int id, int i)
{
    uit::SelectItem(Item(d, id), i);
}

CString Izabrano(CComboBox& c)
{
    CString t;
    if (c.GetCurSel() >= 0) c.GetLBText(c.GetCurSel(), t);
    return t;
}

int Cekiran(Dlg& d, int id)
{
    return (int)::SendMessageW(Item(d, id), BM_GETCHECK, 0, 0);
}

class PoplocLucnimSipkamaDlgTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        m_razmak = CLinijaSerije::gm_dPoslednjiZadatRazmak;
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(0.01));
        m_oplata = d->GetTekucaOplata();
        CPropis propis = d->GetPropis();
        propis.m_celikItemArr.RemoveAll();
        CCelikItem kuka(L"Kuka", 240000.0, 1, L"U");
        kuka.m_oaiArr.Add(COblikovanjeArmatureItem(L"R10", 0.010, 0.617));
        kuka.m_oaiArr.Add(COblikovanjeArmatureItem(L"R12", 0.012, 0.888));
        CCelikItem glatka(L"Glatka", 400000.0, 0, L"U");
        glatka.m_oaiArr.Add(COblikovanjeArmatureItem(L"G8", 0.008, 0.395));
        glatka.m_oaiArr.Add(COblikovanjeArmatureItem(L"G12", 0.012, 0.888));
        glatka.m_oaiArr.Add(COblikovanjeArmatureItem(L"G16", 0.016, 1.58));
        propis.m_celikItemArr.Add(kuka);
        propis.m_celikItemArr.Add(glatka);
        d->SetPropis(propis);
        mgr.closeobj(d);
    }
    void TearDown() override
    {
        CLinijaSerije::gm_dPoslednjiZadatRazmak = m_razmak;
        CrtezFixture::TearDown();
    }

    // A 300 cm series line with the spacing 10.
    static CLinijaSerije Linija()
    {
        CLinijaSerije l;
        EXPECT_TRUE(l.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(300, 0, 0)), CVektor::zVektor, CToler::gDefltTol));
        l.SetRazmakNaSegmentu(0, 10.0);
        return l;
    }

    // Shows the dialog once with the steps; its result.
    int Prikazi(Dlg& dlg, Koraci koraci)
    {
        Vozac v;
        v.m_koraci = koraci;
        return (int)dlg.DoModal();
    }
    int Prikazi(Koraci koraci)
    {
        Dlg dlg;
        dlg.m_linijaSerije = Linija();
        return Prikazi(dlg, koraci);
    }

    // A formwork, made current, with positions of these numbers.
    CId OplataSa(std::vector<int> brojevi)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        const CId id = d->DodajOplatu(mgr, new COplata);
        d->SetTekucaOplata(id);
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(id));
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
        for (int b : brojevi)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(b);
            pozicije->DodajNovi(p, mgr);
        }
        pozicije.reset();
        mgr.closeobj(o);
        return id;
    }

    double m_razmak = 0.0;
    CId m_oplata;
};

TEST_F(PoplocLucnimSipkamaDlgTest, FreeNumbersOfTheChosenFormwork)
{
    struct Slucaj
    {
        std::vector<int> korisceni;
        std::vector<const wchar_t*> prvi;
        const wchar_t* izabran;
    };
    const Slucaj slucajevi[] = {
        {{}, {L"    1", L"    2"}, L"    1"},
        {{1, 2, 5}, {L"    3", L"    4", L"    6"}, L"    6"},
        {{9999}, {L"    1"}, L"    1"},
        {{3, 9999}, {L"    1", L"    2", L"    4"}, L"    1"},
    };
    for (const Slucaj& s : slucajevi)
    {
        const CId id = OplataSa(s.korisceni);
        Prikazi(
            [&](Dlg& d)
            {
                EXPECT_EQ(id, d.m_idOplata);
                EXPECT_EQ(9999 - (int)s.korisceni.size(), d.m_cbBroj.GetCount());
                for (int i = 0; i < (int)s.prvi.size(); ++i)
                {
                    CString t;
                    d.m_cbBroj.GetLBText(i, t);
                    EXPECT_EQ(CString(s.prvi[i]), t);
                }
                EXPECT_EQ(CString(s.izabran), Izabrano(d.m_cbBroj));
                EXPECT_TRUE(Omogucen(d, IDOK));
            });
    }
}

TEST_F(PoplocLucnimSipkamaDlgTest, AFullFormworkIsNotListedAndAnEmptyListKeepsOkDisabled)
{
    std::vector<int> svi;
    for (int i = 1; i <= COplata::m_cnMaxPozPoOplati; ++i)
        svi.push_back(i);
    OplataSa(svi);
    // The current formwork is full: the first listed one is chosen.
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_EQ(1, d.m_cbOplata.GetCount());
            EXPECT_EQ(m_oplata, d.m_idOplata);
            EXPECT_TRUE(Omogucen(d, IDOK));
        });
    // Only full formworks: nothing to choose, OK stays disabled and ends nothing.
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->UkloniId(m_oplata, mgr);
        mgr.closeobj(d);
    }
    EXPECT_EQ(IDCANCEL, Prikazi(
                            [&](Dlg& d)
                            {
                                EXPECT_EQ(0, d.m_cbOplata.GetCount());
                                EXPECT_FALSE(Omogucen(d, IDOK));
                                Klik(d, 1025);
                                d.SendMessage(WM_COMMAND, IDOK);
                            }));
}

TEST_F(PoplocLucnimSipkamaDlgTest, EndsFollowTheStirrupTheGradeAndTheTurnDownButtons)
{
    Dlg dlg;
    dlg.m_linijaSerije = Linija();
    ASSERT_EQ(IDOK, Prikazi(dlg,
                            [&](Dlg& d)
                            {
                                // "Kuka" has the hook flag.
                                EXPECT_EQ(0, d.m_cbKraj1.GetCurSel());
                                Izaberi(d, 1010, 1);
                                EXPECT_EQ(2, d.m_cbKraj1.GetCurSel());
                                EXPECT_EQ(2, d.m_cbKraj2.GetCurSel());
                                EXPECT_FALSE(Omogucen(d, 1014));
                                Klik(d, 1009);
                                EXPECT_EQ(0, d.m_cbKraj1.GetCurSel());
                                EXPECT_EQ(0, d.m_cbKraj2.GetCurSel());
                                EXPECT_TRUE(Omogucen(d, 1014));
                                Klik(d, 1009);
                                EXPECT_EQ(2, d.m_cbKraj1.GetCurSel());
                                Klik(d, 1009);
                                // End 1: a hook turned down; end 2: a pointer turned down.
                                Klik(d, 1014);
                                EXPECT_EQ(BST_CHECKED, Cekiran(d, 1014));
                                Izaberi(d, 1004, 1);
                                EXPECT_TRUE(Omogucen(d, 1015));
                                Klik(d, 1015);
                                Klik(d, IDOK);
                            }));
    EXPECT_EQ(1, dlg.m_bUzengija);
    EXPECT_EQ(2, dlg.m_eTipKuke1);
    EXPECT_EQ(0, dlg.m_eTipKuke2);

    // A free end releases its pressed button.
    Prikazi(
        [&](Dlg& d)
        {
            Klik(d, 1014);
            EXPECT_EQ(BST_CHECKED, Cekiran(d, 1014));
            Izaberi(d, 1003, 2);
            EXPECT_EQ(BST_UNCHECKED, Cekiran(d, 1014));
            EXPECT_FALSE(Omogucen(d, 1014));
        });
}

TEST_F(PoplocLucnimSipkamaDlgTest, AGradeChangeKeepsTheDiameter)
{
    Dlg dlg;
    dlg.m_linijaSerije = Linija();
    ASSERT_EQ(IDOK, Prikazi(dlg,
                            [&](Dlg& d)
                            {
                                // The remembered names are of the built-in standard: the first ones.
                                EXPECT_EQ(CString(L"R10"), Izabrano(d.m_cbOblArm));
                                Izaberi(d, 1011, 1);
                                Izaberi(d, 1010, 1);
                                EXPECT_EQ(CString(L"G12"), Izabrano(d.m_cbOblArm));
                                Izaberi(d, 1011, 2);
                                // No 16 in the first grade: its first bar type.
                                Izaberi(d, 1010, 0);
                                EXPECT_EQ(CString(L"R10"), Izabrano(d.m_cbOblArm));
                                Klik(d, IDOK);
                            }));
    EXPECT_EQ(CString(L"Kuka"), dlg.m_strCelik);
    EXPECT_EQ(CString(L"R10"), dlg.m_strOblArm);
}

TEST_F(PoplocLucnimSipkamaDlgTest, AStandardWithoutGradesKeepsOkDisabled)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        CPropis propis = d->GetPropis();
        propis.m_celikItemArr.RemoveAll();
        d->SetPropis(propis);
        mgr.closeobj(d);
    }
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_EQ(-1, d.m_cbCelik.GetCurSel());
            EXPECT_EQ(2, d.m_cbKraj1.GetCurSel());
            EXPECT_FALSE(Omogucen(d, IDOK));
            Klik(d, 1009);
            EXPECT_EQ(0, d.m_cbKraj1.GetCurSel());
        });
}

TEST_F(PoplocLucnimSipkamaDlgTest, SpacingEditAndTheDisplayBoxes)
{
    Dlg dlg;
    dlg.m_linijaSerije = Linija();
    ASSERT_EQ(IDOK, Prikazi(dlg,
                            [&](Dlg& d)
                            {
                                EXPECT_FALSE(Omogucen(d, 23085));
                                Klik(d, 1012);
                                EXPECT_EQ(1, d.m_bPunPrikaz);
                                EXPECT_TRUE(Omogucen(d, 23085));
                                Klik(d, 23085);
                                EXPECT_EQ(1, d.m_bSavijanjeURavni);
                                Klik(d, 1012);
                                EXPECT_FALSE(Omogucen(d, 23085));
                                Klik(d, 1012);
                                Klik(d, 1016);

                                // Under 5 mm is refused; Enter in the edit closes nothing.
                                uit::Focus(Item(d, 1110));
                                uit::ReplaceText(Item(d, 1110), L"0.2");
                                uit::Focus(Item(d, 1001));
                                EXPECT_GE(d.m_edRazmak.GetValue(), 0.5);
                                uit::Focus(Item(d, 1110));
                                uit::ReplaceText(Item(d, 1110), L"20");
                                uit::Key(VK_RETURN);
                                EXPECT_TRUE(::IsWindow(d.m_hWnd));
                                uit::Focus(Item(d, 1001));
                                EXPECT_DOUBLE_EQ(20.0, d.m_linijaSerije.GetSegmenteLS()[0].GetRazmak());
                                Klik(d, 1071);
                                Klik(d, 1008);
                                Klik(d, IDOK);
                            }));
    EXPECT_DOUBLE_EQ(20.0, dlg.m_linijaSerije.GetSegmenteLS()[0].GetRazmak());
    EXPECT_DOUBLE_EQ(20.0, CLinijaSerije::gm_dPoslednjiZadatRazmak);

    // The next opening shows the values of the last OK; a Cancel changes none of them.
    auto Zapamceno = [&](Dlg& d)
    {
        EXPECT_EQ(BST_UNCHECKED, Cekiran(d, 1071));
        EXPECT_EQ(BST_CHECKED, Cekiran(d, 1008));
        EXPECT_EQ(BST_CHECKED, Cekiran(d, 1016));
        EXPECT_EQ(BST_CHECKED, Cekiran(d, 1012));
        EXPECT_EQ(BST_CHECKED, Cekiran(d, 23085));
        EXPECT_EQ(BST_UNCHECKED, Cekiran(d, 1009));
        EXPECT_DOUBLE_EQ(20.0, d.m_edRazmak.GetValue());
    };
    EXPECT_EQ(IDCANCEL, Prikazi(
                            [&](Dlg& d)
                            {
                                Zapamceno(d);
                                Klik(d, 1071);
                                Klik(d, 1016);
                                Klik(d, 1012);
                                d.EndDialog(IDCANCEL);
                            }));
    Prikazi(Zapamceno);
}
} // namespace PoplocLucnimSipkamaDlgTests

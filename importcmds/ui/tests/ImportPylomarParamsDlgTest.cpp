// The anchorage type dialog: the regulation's concretes in order, the stored choice selected
// (its last match, else the first entry), OK storing the selection in both branches, Cancel
// storing nothing, and the icons.
#include "coresvc/RegUtility.h"
#include "entitystore/Propis.h"
#include "importcmds/ui/ImportPylomarParamsDlg.h"
#include "testkit/DokumentFixture.h"
#include "testkit/VozacDijaloga.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ResourceScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ImportPylomarParamsDlgTests
{
namespace
{
using namespace vozacdijaloga;
typedef CImportPylomarParamsDlg Dlg;
const int kModul = 0;

class ImportPylomarParamsDlgTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
    }
    // The regulation's concretes replaced by these names in order.
    static void Betoni(const std::vector<const wchar_t*>& nazivi)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        CPropis propis = d->GetPropis();
        ASSERT_GT(propis.m_betonArr.GetSize(), 0);
        const CBeton uzor = propis.m_betonArr[0];
        propis.m_betonArr.RemoveAll();
        for (const wchar_t* naziv : nazivi)
        {
            CBeton b = uzor;
            b.m_strNaziv = naziv;
            propis.m_betonArr.Add(b);
        }
        d->SetPropis(propis);
        mgr.closeobj(d);
    }
    // The current user's copy, or the value as a read finds it.
    static std::wstring Zapamceno(bool korisnika)
    {
        wchar_t tekst[256] = L"";
        if (korisnika)
            CRegUtility().ReadTextCurrentUser(L"Init", L"Default sidrenje", tekst, 256, L"<none>", 1);
        else
            CRegUtility().ReadText(L"Init", L"Default sidrenje", tekst, 256, L"<none>", 1);
        return tekst;
    }
    // The dialog opened: what the combo lists and selects, then closed by the button after the
    // selection (-1 keeps it).
    int Pokreni(int dugme, int izbor = -1)
    {
        m_vozac.m_koraci.push_back(
            [&, dugme, izbor](Dlg& d)
            {
                CComboBox* combo = static_cast<CComboBox*>(d.GetDlgItem(Dlg::kSidrenje));
                m_lista.clear();
                for (int i = 0; i < combo->GetCount(); ++i)
                {
                    CString s;
                    combo->GetLBText(i, s);
                    m_lista.push_back(s.GetString());
                }
                m_izabran = combo->GetCurSel();
                m_ikona = (HICON)d.SendMessage(WM_GETICON, ICON_SMALL);
                if (izbor >= 0) combo->SetCurSel(izbor);
                d.SendMessage(WM_COMMAND, MAKEWPARAM(dugme, BN_CLICKED), (LPARAM)d.GetDlgItem(dugme)->m_hWnd);
            });
        CResourceScope scope((HINSTANCE)&kModul);
        Dlg dlg;
        const int kraj = (int)dlg.DoModal();
        m_tip = dlg.DajTipSidrenja().GetString();
        return kraj;
    }

    TVozac<Dlg> m_vozac{true};
    std::vector<std::wstring> m_lista;
    int m_izabran = -2;
    HICON m_ikona = nullptr;
    std::wstring m_tip;
};
} // namespace

TEST_F(ImportPylomarParamsDlgTest, SelectsTheStoredConcreteAndStoresTheChoice)
{
    struct Case
    {
        const char* name;
        const wchar_t* zapamceno;
        int izabran;
    };
    const Case cases[] = {
        {"nothing stored", L"", 0},
        {"the first", L"C20/25", 0},
        {"two entries of the name: the later", L"C25/30", 3},
        {"case counts", L"c30/37", 0},
        {"unknown", L"C99/99", 0},
        {"longer than 200 characters", nullptr, 0},
    };
    Betoni({L"C20/25", L"C25/30", L"C30/37", L"C25/30"});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // 200 characters are read of a longer value, which matches no name.
        const std::wstring dugo = std::wstring(L"C20/25") + std::wstring(250, L' ');
        const wchar_t* tekst = c.zapamceno ? c.zapamceno : dugo.c_str();
        CRegUtility().WriteText(L"Init", L"Default sidrenje", tekst, 1 | 2, 1);
        ASSERT_EQ(IDOK, Pokreni(IDOK));
        EXPECT_EQ((std::vector<std::wstring>{L"C20/25", L"C25/30", L"C30/37", L"C25/30"}), m_lista);
        EXPECT_EQ(c.izabran, m_izabran);
        EXPECT_EQ(m_lista[c.izabran], m_tip);
        EXPECT_EQ(m_tip, Zapamceno(true));
        EXPECT_EQ(m_tip, Zapamceno(false));
        EXPECT_EQ(CButtonST::hIconStavrix, m_ikona);
    }
    // Another entry chosen is stored; Cancel stores nothing.
    ASSERT_EQ(IDOK, Pokreni(IDOK, 2));
    EXPECT_EQ(L"C30/37", m_tip);
    EXPECT_EQ(L"C30/37", Zapamceno(true));
    EXPECT_EQ(IDCANCEL, Pokreni(IDCANCEL, 0));
    EXPECT_EQ(2, m_izabran);
    EXPECT_EQ(L"C30/37", Zapamceno(true));
    EXPECT_EQ(L"C30/37", Zapamceno(false));
}

// A regulation without concretes: the list is empty and OK stores and returns an empty name.
TEST_F(ImportPylomarParamsDlgTest, NoConcretesGiveAnEmptyName)
{
    Betoni({});
    CRegUtility().WriteText(L"Init", L"Default sidrenje", L"C25/30", 1 | 2, 1);
    ASSERT_EQ(IDOK, Pokreni(IDOK));
    EXPECT_TRUE(m_lista.empty());
    EXPECT_EQ(L"", m_tip);
    EXPECT_EQ(L"", Zapamceno(true));
}
} // namespace ImportPylomarParamsDlgTests

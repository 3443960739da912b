// The format dialog opened over a report window on one of its pages, worked by the test's
// steps and then cancelled unless they ended it; with helpers that act as the user does.
#pragma once

#include "report/ui/FormatHartijeDlg.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "settings/ReportSettings.h"
#include "ui/TestDriver.h"
#include "uicontrols/ResourceScope.h"

#include <functional>
#include <string>

class StraneFormataFixture : public ProzorIzvestajaFixture
{
protected:
    class Vozac : public ui::Driver
    {
    public:
        Vozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
        ~Vozac() override { ui::SetDriver(m_pre); }
        void OnDialog(CDialog& dialog) override
        {
            if (auto* f = dynamic_cast<CFormatHartijeDlg*>(&dialog))
            {
                koraci(*f);
                if (!f->IsEnded()) f->SendMessage(WM_COMMAND, IDCANCEL, 0);
                return;
            }
            dialog.EndDialog(IDCANCEL);
        }
        int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return IDCANCEL; }

        std::function<void(CFormatHartijeDlg&)> koraci;

    private:
        ui::Driver* m_pre;
    };

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        ASSERT_TRUE(CreateReportFrame(nullptr));
        CFormatHartijeDlg::PostaviPoslednjuStranu(CPage::EPageID('A'));
    }
    void TearDown() override
    {
        if (CReportFrm* f = GetReportFrame()) f->DestroyWindow();
        CFormatHartijeDlg::PostaviPoslednjuStranu(CPage::EPageID('A'));
        ProzorIzvestajaFixture::TearDown();
    }

    // The dialog opened on the page; the result of the dialog.
    INT_PTR Otvori(char strana, std::function<void(CFormatHartijeDlg&, CPageDialog&)> koraci)
    {
        CFormatHartijeDlg::PostaviPoslednjuStranu(CPage::EPageID(strana));
        Vozac vozac;
        vozac.koraci = [&](CFormatHartijeDlg& f) { koraci(f, *Strana(f, strana)); };
        CResourceScope resursi(g_hReportModule);
        CFormatHartijeDlg dijalog(nullptr);
        return dijalog.DoModal();
    }
    static CReportSettings& Prozor() { return GetReportFrame()->GetReportSettings(); }

    static CPageDialog* Strana(CFormatHartijeDlg& f, char id)
    {
        CPage* strana = f.m_PageManager.GetPage(CPage::EPageID(id));
        return strana ? strana->GetDialog() : nullptr;
    }
    // The user clicks the page's row in the page grid; its dialog.
    static CPageDialog& Idi(CFormatHartijeDlg& f, char id)
    {
        const int red = int(std::string("ABCDEFGHIJPKLTMNOQR").find(id));
        f.m_Grid.EnsureVisible(red, 0);
        CRect celija;
        f.m_Grid.GetCellRect(red, 0, &celija);
        CPoint centar = celija.CenterPoint();
        f.m_Grid.ClientToScreen(&centar);
        ui::test::ClickAt(centar, f.m_hWnd);
        return *Strana(f, id);
    }
    // The user replaces the edit's text and moves on to another control.
    static void Upisi(CWnd& strana, int id, const wchar_t* tekst, int sledeci)
    {
        ui::test::ReplaceText(strana.GetDlgItem(id)->m_hWnd, tekst);
        ui::test::Focus(strana.GetDlgItem(sledeci)->m_hWnd);
    }
    static std::wstring Tekst(CWnd& strana, int id)
    {
        CString tekst;
        strana.GetDlgItem(id)->GetWindowText(tekst);
        return tekst.GetString();
    }
    static void Klik(CWnd& strana, int id) { ui::test::Click(strana.GetDlgItem(id)->m_hWnd); }
    static bool Cekirano(CWnd& strana, int id) { return strana.IsDlgButtonChecked(id) == BST_CHECKED; }
    static bool Omoguceno(CWnd& strana, int id) { return strana.GetDlgItem(id)->IsWindowEnabled() != 0; }
    static bool Vidljivo(CWnd& strana, int id)
    {
        return ::IsWindowVisible(strana.GetDlgItem(id)->m_hWnd) != 0;
    }
};

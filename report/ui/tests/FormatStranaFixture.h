// The format dialog opened on one page over the report window's settings, with answer lines
// run on it while it shows; its other dialogs and message boxes take the script's answers.
#pragma once

#include "report/ui/FormatHartijeDlg.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "testkit/LokalniFolder.h"
#include "testkit/ScratchFolder.h"
#include "uicontrols/ResourceScope.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FormatStranaFixture : public ProzorIzvestajaFixture
{
protected:
    class Vozac : public host::ScriptDriver
    {
    public:
        void OnDialog(CDialog& dialog) override
        {
            auto* f = dynamic_cast<CFormatHartijeDlg*>(&dialog);
            if (!f) return host::ScriptDriver::OnDialog(dialog);
            koraci(*f);
            if (!f->IsEnded()) f->SendMessage(WM_COMMAND, IDCANCEL, 0);
        }
        std::function<void(CFormatHartijeDlg&)> koraci;
    };

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        m_lokalni = std::make_unique<CLokalniFolder>(m_mapa.Path());
        ASSERT_TRUE(CreateReportFrame(nullptr));
        ui::SetDriver(&m_dijalog);
    }
    void TearDown() override
    {
        ui::SetDriver(&m_vozac);
        CFormatHartijeDlg::PostaviPoslednjuStranu(CPage::EPageID('A'));
        ProzorIzvestajaFixture::TearDown();
        m_lokalni.reset();
    }
    static CReportSettings& Prozor() { return GetReportFrame()->GetReportSettings(); }
    // The dialog opened on the page; the steps run while it shows.
    template <class Strana> void Otvori(char strana, std::function<void(CFormatHartijeDlg&, Strana&)> koraci)
    {
        CFormatHartijeDlg::PostaviPoslednjuStranu(CPage::EPageID(strana));
        m_dijalog.koraci = [&](CFormatHartijeDlg& f)
        { koraci(f, static_cast<Strana&>(*f.m_PageManager.GetPage(CPage::EPageID(strana))->GetDialog())); };
        CResourceScope resursi(g_hReportModule);
        CFormatHartijeDlg dijalog(nullptr);
        dijalog.DoModal();
    }
    // Each answer line on the dialog; a "msgbox", "rgb" or "color" line waits in the queue for
    // the box or dialog that opens.
    static void Linije(CFormatHartijeDlg& f, const std::vector<std::wstring>& linije)
    {
        for (const std::wstring& l : linije)
        {
            if (l.rfind(L"msgbox", 0) == 0 || l.rfind(L"rgb", 0) == 0 || l.rfind(L"color", 0) == 0)
            {
                host::Input().Push(l);
                continue;
            }
            EXPECT_TRUE(host::AnswerLine(f, l)) << l;
            ASSERT_FALSE(host::Input().Failed()) << host::Input().Failure();
        }
    }

    CScratchFolder m_mapa;
    std::unique_ptr<CLokalniFolder> m_lokalni;
    Vozac m_dijalog;
};

// A driver put in front of a dialog test's own: it works the small dialogs that the tested
// dialog or command opens, each by its template id with the next queued steps, keeps the style
// of every product message box, and hands everything else on to the driver behind it.
#pragma once

#include "ui/CDialog.h"
#include "ui/Driver.h"
#include "ui/TestDriver.h"
#include "uicontrols/StavrixMessageBox.h"

#include <functional>
#include <utility>
#include <vector>

struct SPodVozacDijaloga : ui::Driver
{
    explicit SPodVozacDijaloga(ui::Driver* dalje) : m_dalje(dalje) { ui::SetDriver(this); }
    ~SPodVozacDijaloga() override { ui::SetDriver(m_dalje); }
    void OnDialog(CDialog& dialog) override
    {
        if (!m_koraci.empty() && m_koraci.front().first == (int)dialog.GetTemplateId())
        {
            auto k = m_koraci.front().second;
            m_koraci.erase(m_koraci.begin());
            k(dialog);
            ui::test::Pump();
            return;
        }
        m_dalje->OnDialog(dialog);
    }
    bool TakesDialog(const CDialog& d) const override
    {
        // The buttons and icon each product message box was asked with.
        if (const auto* box = dynamic_cast<const CStavrixMessageBoxA*>(&d)) m_stilovi.push_back(box->m_nStil);
        return m_dalje->TakesDialog(d);
    }
    int OnNumberedMessageBox(const wchar_t* c) override { return m_dalje->OnNumberedMessageBox(c); }
    int OnMessageBox(const wchar_t* t, const wchar_t* n, UINT s) override
    {
        return m_dalje->OnMessageBox(t, n, s);
    }
    ui::Driver* m_dalje;
    std::vector<std::pair<int, std::function<void(CDialog&)>>> m_koraci;
    mutable std::vector<UINT> m_stilovi;
};

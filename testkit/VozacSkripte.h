// A script driver that works one dialog of the type D with the test's steps, the first time it
// shows; every other dialog and box answers from the input queue, and the product's message
// boxes are kept with their message and caption.
#pragma once

#include "host/ScriptInput.h"
#include "ui/CDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

template <class D> class CVozacSkripte : public host::ScriptDriver
{
public:
    std::function<void(D&)> koraci;
    void OnDialog(CDialog& dialog) override
    {
        auto* dlg = dynamic_cast<D*>(&dialog);
        if (dlg && koraci)
        {
            auto k = std::move(koraci);
            koraci = nullptr;
            k(*dlg);
            return;
        }
        host::ScriptDriver::OnDialog(dialog);
    }
    // The product's boxes: their message and caption are kept.
    bool TakesDialog(const CDialog& dialog) const override
    {
        if (CWnd* poruka = dialog.GetDlgItem(15002)) poruka->GetWindowText(m_tekst);
        return host::ScriptDriver::TakesDialog(dialog);
    }
    int OnNumberedMessageBox(const wchar_t* caption) override
    {
        poruke.push_back({m_tekst.GetString(), caption ? caption : L""});
        return host::ScriptDriver::OnNumberedMessageBox(caption);
    }

    std::vector<std::pair<std::wstring, std::wstring>> poruke;

private:
    mutable CString m_tekst;
};

// One script line answered in the dialog.
inline void RedSkripte(CWnd& dijalog, const std::wstring& red)
{
    EXPECT_TRUE(host::AnswerLine(dijalog, red)) << std::string(red.begin(), red.end());
}

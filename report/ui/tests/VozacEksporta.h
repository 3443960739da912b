// The script driver of the export tests: it keeps the product message boxes shown (caption,
// flags, text) and lets a test look at each other dialog as it opens, before the script drives it.
#pragma once

#include "uicontrols/StavrixMessageBox.h"
#include "host/ScriptInput.h"

#include <gtest/gtest.h>
#include "ui/CDialog.h"

#include <functional>
#include <string>
#include <vector>

class CVozacEksporta : public host::ScriptDriver
{
public:
    struct SPoruka
    {
        std::wstring naslov;
        UINT stil;
        std::wstring tekst;
    };
    bool TakesDialog(const CDialog& d) const override
    {
        if (const auto* box = dynamic_cast<const CStavrixMessageBoxA*>(&d))
            m_poruke.push_back(
                {(const wchar_t*)box->m_strNaslov, box->m_nStil, (const wchar_t*)box->m_strPoruka});
        return host::ScriptDriver::TakesDialog(d);
    }
    void OnDialog(CDialog& d) override
    {
        if (m_uvid && !dynamic_cast<CStavrixMessageBoxA*>(&d)) m_uvid(d);
        host::ScriptDriver::OnDialog(d);
    }
    // The boxes with this text; each must have the caption and the flags.
    int Broj(const wchar_t* tekst, const wchar_t* naslov, UINT stil) const
    {
        int n = 0;
        for (const SPoruka& p : m_poruke)
            if (p.tekst == tekst)
            {
                EXPECT_EQ(naslov, p.naslov);
                EXPECT_EQ(stil, p.stil);
                ++n;
            }
        return n;
    }

    mutable std::vector<SPoruka> m_poruke;
    std::function<void(CDialog&)> m_uvid;
};

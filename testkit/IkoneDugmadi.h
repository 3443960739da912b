// A dialog's icons: the window's small icon is the product's, and each button shows its own (its
// picture as opened is the one with that icon set again, and another with none).
#pragma once

#include "testkit/StanjeDijaloga.h"
#include "ui/TestDriver.h"
#include "uicontrols/ButtonST.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

inline void ProveriIkone(HWND dijalog, const std::vector<std::pair<int, HICON>>& dugmad)
{
    EXPECT_EQ(CButtonST::hIconStavrix, (HICON)::SendMessageW(dijalog, WM_GETICON, ICON_SMALL, 0));
    for (const auto& dugme : dugmad)
    {
        const int id = dugme.first;
        const HICON ikona = dugme.second;
        const HWND h = ::GetDlgItem(dijalog, id);
        auto* b = dynamic_cast<CButtonST*>(CWnd::FromHandlePermanent(h));
        ASSERT_NE(nullptr, b) << id;
        ASSERT_NE(nullptr, ikona) << id;
        const auto slika = [&]
        {
            ::InvalidateRect(h, nullptr, TRUE);
            ui::test::Pump();
            stanje::SOpcije o;
            o.slike = {id};
            o.slikeOstalih = false;
            for (const std::string& l : stanje::Stanje(dijalog, o))
                if (l.rfind(std::to_string(id) + " picture ", 0) == 0) return l;
            return std::string();
        };
        const std::string pre = slika();
        b->SetIcon(ikona);
        EXPECT_EQ(pre, slika()) << id;
        b->SetIcon(nullptr);
        EXPECT_NE(pre, slika()) << id;
    }
}

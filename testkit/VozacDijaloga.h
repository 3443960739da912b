// The driver of the series dialog tests and the reach of a dialog's controls. The driver works
// each opening of dialog D with the next queued steps, keeps the product's numbered boxes (the
// text their message item showed, and the caption) and answers each with the next queued
// button, 0 when none is left; plain message boxes are answered 0 and kept when asked.
#pragma once

#include "ui/CDialog.h"
#include "ui/Driver.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vozacdijaloga
{
template <class D> class TVozac : public ui::Driver
{
public:
    using Koraci = std::function<void(D&)>;

    explicit TVozac(bool pamtiObicne) : m_pre(ui::GetDriver()), m_pamtiObicne(pamtiObicne)
    {
        ui::SetDriver(this);
    }
    ~TVozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog& dialog) override
    {
        if (dialog.GetTemplateId() != D::IDD || m_koraci.empty()) return;
        Koraci k = m_koraci.front();
        m_koraci.erase(m_koraci.begin());
        k(static_cast<D&>(dialog));
        ui::test::Pump();
    }
    bool TakesDialog(const CDialog& dialog) const override
    {
        const int kPoruka = 15002;
        if (dialog.GetTemplateId() != D::IDD && dialog.GetDlgItem(kPoruka))
            dialog.GetDlgItem(kPoruka)->GetWindowText(m_tekst);
        return false;
    }
    int OnNumberedMessageBox(const wchar_t* caption) override
    {
        m_poruke.push_back({m_tekst.GetString(), caption ? caption : L""});
        if (m_odgovori.empty()) return 0;
        const int odgovor = m_odgovori.front();
        m_odgovori.erase(m_odgovori.begin());
        return odgovor;
    }
    int OnMessageBox(const wchar_t* tekst, const wchar_t* naslov, UINT) override
    {
        if (m_pamtiObicne) m_poruke.push_back({tekst ? tekst : L"", naslov ? naslov : L""});
        return 0;
    }

    std::vector<Koraci> m_koraci;
    // Button numbers: 1 yes, 2 no.
    std::vector<int> m_odgovori;
    std::vector<std::pair<std::wstring, std::wstring>> m_poruke;
    mutable CString m_tekst;

private:
    ui::Driver* m_pre;
    bool m_pamtiObicne;
};

template <class D> HWND Item(D& d, int id)
{
    CWnd* w = d.GetDlgItem(id);
    EXPECT_NE(nullptr, w) << id;
    return w ? w->m_hWnd : nullptr;
}

template <class D> bool Vidljiv(D& d, int id)
{
    return ::IsWindowVisible(Item(d, id));
}

template <class D> bool Omogucen(D& d, int id)
{
    return ::IsWindowEnabled(Item(d, id));
}

template <class D> void Klik(D& d, int id)
{
    ui::test::Click(Item(d, id));
}

// The text as the control gives it (a mixed-font static keeps its own).
template <class D> std::wstring Tekst(D& d, int id)
{
    CWnd* w = d.GetDlgItem(id);
    if (!w) return std::wstring();
    const int n = (int)w->SendMessage(WM_GETTEXTLENGTH);
    std::wstring t(n + 1, L'\0');
    w->SendMessage(WM_GETTEXT, (WPARAM)(n + 1), (LPARAM)t.data());
    t.resize(n);
    return t;
}

// Types the text into the edit and moves the focus on to `dalje`, so that it commits.
template <class D> void Kucaj(D& d, int id, const wchar_t* tekst, int dalje)
{
    ui::test::Focus(Item(d, id));
    ui::test::ReplaceText(Item(d, id), tekst);
    ui::test::Focus(Item(d, dalje));
}

template <class D> void Izaberi(D& d, int id, int indeks)
{
    ui::test::SelectItem(Item(d, id), indeks);
}
} // namespace vozacdijaloga

// The beam wizard's pages shown modally in a drawing with the built-in standard: the page
// templates registered, the sets in memory only, typing into edits and leaving them, clicks.
#pragma once

#include "elementwizards/beam/SkupoviKontGrede.h"
#include "elementwizards/beam/tests/GredaFixture.h"
#include "elementwizards/beam/ui/KontGreda1Dlg.h"
#include "elementwizards/beam/ui/KontGreda3Dlg.h"
#include "elementwizards/beam/ui/KontGreda4Dlg.h"
#include "elementwizards/beam/ui/KontGredaKonz2Dlg.h"
#include "elementwizards/beam/ui/KontGredaSekGrDlg.h"
#include "coresvc/Translator.h"
#include "testkit/LokalniFolder.h"
#include "testkit/ScratchFolder.h"
#include "uicontrols/NazivComboDlg.h"
#include "uicontrols/StavrixMessageBox.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class StraniceFixture : public GredaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GredaFixture::SetUp());
        static const int modul = 0;
        CKontGreda1Dlg::RegistrujResurse((HINSTANCE)&modul);
        CKontGredaKonz2Dlg::RegistrujResurse((HINSTANCE)&modul);
        CKontGreda4Dlg::RegistrujResurse((HINSTANCE)&modul);
        CKontGreda3Dlg::RegistrujResurse((HINSTANCE)&modul);
        CKontGredaSekGrDlg::RegistrujResurse((HINSTANCE)&modul);
        m_lokalni = std::make_unique<CLokalniFolder>(m_lokalniFolder.Path());
        m_skupovi = std::make_unique<CConfigSetKontGreda>(false);
        Greda() = GredaFixture::Greda(3);
    }
    void TearDown() override
    {
        m_skupovi.reset();
        m_lokalni.reset();
        GredaFixture::TearDown();
    }
    CWizardKontGreda& Greda() { return m_skupovi->getW(); }
    // The drawing's metres per unit and its length unit for the host (0 m, 1 cm, 2 mm).
    static void PostaviJedinice(double metaraPoJedinici, int jedinica)
    {
        PostaviRazmeru(50, metaraPoJedinici);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetJedinicaDuzineZaAcu(jedinica);
        mgr.closeobj(d);
    }

    static CPropis Propis()
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        CPropis p = d ? d->GetPropis() : CPropis();
        if (d) mgr.closeobj(d);
        return p;
    }

    // Shows the page with the steps; its result field after it closed.
    template <class Dlg> int Pokreni(Dlg& dlg, std::function<void(Dlg&)> koraci)
    {
        ui::test::Driver driver;
        driver.ExpectDialog(Dlg::IDD, [&](CDialog& d) { koraci(static_cast<Dlg&>(d)); });
        dlg.DoModal();
        EXPECT_EQ(driver.Pending(), 0u);
        EXPECT_TRUE(driver.Failures().empty());
        return dlg.m_nRezultat;
    }
    // Through the window-text messages, which controls that keep their own text answer.
    static std::wstring Tekst(CDialog& d, int id)
    {
        const HWND w = d.GetDlgItem(id)->m_hWnd;
        std::wstring t((size_t)::SendMessageW(w, WM_GETTEXTLENGTH, 0, 0) + 1, L'\0');
        t.resize((size_t)::SendMessageW(w, WM_GETTEXT, t.size(), (LPARAM)t.data()));
        return t;
    }
    static bool Omogucen(CDialog& d, int id) { return ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd); }
    static bool Cekiran(CDialog& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }
    // Types the text into the control and moves the focus to naKraju, so that it commits.
    static void Kucaj(CDialog& d, int id, const wchar_t* tekst, int naKraju)
    {
        ui::test::Focus(d.GetDlgItem(id)->m_hWnd);
        ui::test::ReplaceText(d.GetDlgItem(id)->m_hWnd, tekst);
        ui::test::Focus(d.GetDlgItem(naKraju)->m_hWnd);
    }
    static void Klik(CDialog& d, int id) { ui::test::Click(d.GetDlgItem(id)->m_hWnd); }
    static void Izaberi(CDialog& d, int id, int indeks)
    {
        ui::test::SelectItem(d.GetDlgItem(id)->m_hWnd, indeks);
    }
    static int Izabran(CDialog& d, int id)
    {
        return (int)::SendMessageW(d.GetDlgItem(id)->m_hWnd, CB_GETCURSEL, 0, 0);
    }
    static std::wstring IzabranTekst(CDialog& d, int id)
    {
        const int i = Izabran(d, id);
        if (i < 0) return L"";
        CString t;
        static_cast<CComboBox*>(d.GetDlgItem(id))->GetLBText(i, t);
        return t.GetString();
    }
    // Expects the product's message box with the text (and the caption when given), and presses OK.
    static void OcekujPoruku(ui::test::Driver& driver, const wchar_t* tekst, const wchar_t* naslov = nullptr)
    {
        const std::wstring t = gPyLang.Do(tekst), n = naslov ? gPyLang.Do(naslov) : L"";
        driver.ExpectDialog(CStavrixMessageBoxA::IDD,
                            [t, n](CDialog& d)
                            {
                                EXPECT_EQ(Tekst(d, 15002), t);
                                CString naslovKutije;
                                d.GetWindowText(naslovKutije);
                                if (!n.empty())
                                {
                                    EXPECT_EQ(std::wstring(naslovKutije.GetString()), n);
                                }
                                ui::test::Click(::GetDlgItem(d.m_hWnd, IDOK));
                            });
    }

    CScratchFolder m_lokalniFolder;
    std::unique_ptr<CLokalniFolder> m_lokalni;
    std::unique_ptr<CConfigSetKontGreda> m_skupovi;
};

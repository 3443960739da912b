// The retaining wall's pages shown modally over a drawing with the built-in standard: the page
// templates registered, the sets in memory only (the local folder a scratch one), the factory
// wall as the working data, the view mode and the typical meshes put back after each test.
#pragma once

#include "elementwizards/retainingwall/SkupoviPotpornogZida.h"
#include "elementwizards/retainingwall/ui/KomandaPotporniZid.h"
#include "elementwizards/retainingwall/ui/StranicaPotpornogZida.h"
#include "elementwizards/framework/ui/tests/StranaWizarda.h"
#include "entitystore/BazaTipskihMreza.h"
#include "testkit/DokumentFixture.h"
#include "testkit/LokalniFolder.h"
#include "testkit/ScratchFolder.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class StranicePotpornogZidaFixture : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        static const int modul = 0;
        RegistrujStranicePotpornogZida((HINSTANCE)&modul);
        m_lokalni = std::make_unique<CLokalniFolder>(m_lokalniFolder.Path());
        m_skup = std::make_unique<CConfigSetPotporniZid>(false);
        Podaci().PostaviPodrazumevano();
        m_nSacuvanNacin = gNacinPrikazaPotpornogZida;
        m_mreze = gBazaTipskihMreza;
        ASSERT_NO_FATAL_FAILURE(PostaviJedinice(0.01, 1));
    }
    void TearDown() override
    {
        gBazaTipskihMreza = m_mreze;
        gNacinPrikazaPotpornogZida = m_nSacuvanNacin;
        m_skup.reset();
        m_lokalni.reset();
        DokumentFixture::TearDown();
    }
    CWizardPotporniZid& Podaci() { return m_skup->getW(); }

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
        CPropis p;
        if (d) p = d->GetPropis();
        if (d) mgr.closeobj(d);
        return p;
    }
    static std::wstring OcekivanNaslov(const wchar_t* tekst, int strana)
    {
        return std::wstring(tekst) + L" (" + Propis().GetNaziv().GetString() + L") - (" +
               std::to_wstring(strana) + L"/7)";
    }

    // Shows the page with the steps; its result after it closed.
    template <class Dlg> int Pokreni(Dlg& dlg, std::function<void(Dlg&)> koraci)
    {
        ui::test::Driver driver;
        driver.ExpectDialog(Dlg::IDD, [&](CDialog& d) { koraci(static_cast<Dlg&>(d)); });
        dlg.DoModal();
        EXPECT_EQ(driver.Pending(), 0u);
        EXPECT_TRUE(driver.Failures().empty());
        return dlg.m_nRezultat;
    }
    static std::wstring Naslov(CDialog& d)
    {
        CString t;
        d.GetWindowText(t);
        return t.GetString();
    }
    // The value an edit shows, in its unit's global value.
    static double Vrednost(CDialog& d, int id)
    {
        auto* e = dynamic_cast<CEditDoubleWithRange*>(d.GetDlgItem(id));
        EXPECT_TRUE(e) << id;
        return e ? e->GetValue() : -1;
    }
    static CComboBox& Kombo(CDialog& d, int id) { return *static_cast<CComboBox*>(d.GetDlgItem(id)); }
    // The page as a picture beside the binaries, for a person to look at; the preview drew.
    static void Slikaj(CDialog& d, const char* ime)
    {
        ui::test::Pump();
        EXPECT_TRUE(ui::test::SavePng(d.m_hWnd, (std::filesystem::path(STV_BIN_DIR) / ime).string()));
    }

    CScratchFolder m_lokalniFolder;
    std::unique_ptr<CLokalniFolder> m_lokalni;
    std::unique_ptr<CConfigSetPotporniZid> m_skup;
    int m_nSacuvanNacin = 0;
    CBazaTipskihMreza m_mreze;
};

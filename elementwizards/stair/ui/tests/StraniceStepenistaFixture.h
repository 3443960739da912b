// The stair wizard's pages shown modally over a drawing with the built-in standard: the page
// templates registered, the sets in memory only (the local folder a scratch one), the factory
// stair as the working data, the view mode put back after each test.
#pragma once

#include "elementwizards/stair/SkupoviStepenista.h"
#include "elementwizards/stair/ui/KomandaJednokrakoStepeniste.h"
#include "elementwizards/framework/ui/tests/StranaWizarda.h"
#include "testkit/DokumentFixture.h"
#include "testkit/LokalniFolder.h"
#include "testkit/ScratchFolder.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class StraniceStepenistaFixture : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        static const int modul = 0;
        RegistrujStraniceStepenista((HINSTANCE)&modul);
        m_lokalni = std::make_unique<CLokalniFolder>(m_lokalniFolder.Path());
        m_skup = std::make_unique<CConfigSetJednokrakoStepeniste>(false);
        Podaci().SetFabrickeVrednosti();
        m_nSacuvanNacin = gnNacinPrikazaStepenista;
    }
    void TearDown() override
    {
        gnNacinPrikazaStepenista = m_nSacuvanNacin;
        m_skup.reset();
        m_lokalni.reset();
        DokumentFixture::TearDown();
    }
    CWizardJednokrakoStepeniste& Podaci() { return m_skup->getW(); }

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
    static CString NazivPropisa()
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        CString n = d ? d->GetPropis().GetNaziv() : CString();
        if (d) mgr.closeobj(d);
        return n;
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
    static std::wstring Naslov(CDialog& d)
    {
        CString t;
        d.GetWindowText(t);
        return t.GetString();
    }
    // The value an edit shows, in metres.
    static double Vrednost(CDialog& d, int id)
    {
        auto* e = dynamic_cast<CEditDoubleWithRange*>(d.GetDlgItem(id));
        EXPECT_TRUE(e) << id;
        return e ? e->GetValue() : -1;
    }

    CScratchFolder m_lokalniFolder;
    std::unique_ptr<CLokalniFolder> m_lokalni;
    std::unique_ptr<CConfigSetJednokrakoStepeniste> m_skup;
    int m_nSacuvanNacin = 0;
};

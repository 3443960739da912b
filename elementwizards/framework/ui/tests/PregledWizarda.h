// The wizard pages' previews painted into windows of their own over the working drawing's
// document, read back from the recorded output calls. The entity drawing settings a test changes
// are restored after it.
#pragma once

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "settings/EntityDrawSettings.h"
#include "settings/ReportSettings.h"
#include "testkit/CmndPreview.h"
#include "testkit/DokumentFixture.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A preview destroyed with its window, its graphic context open to the test.
template <class T> class TPregled : public T
{
public:
    using T::GetGC;
    using T::T;
    ~TPregled() override
    {
        if (this->m_hWnd) this->DestroyWindow();
    }
};

inline std::string TekstPoziva(const gfx::SOutputCall& c)
{
    std::string s;
    for (wchar_t ch : c.text.text)
        s += (char)ch;
    return s;
}

class PregledWizardaFixture : public DokumentFixture
{
protected:
    PregledWizardaFixture(int sirina, int visina) : m_nSirina(sirina), m_nVisina(visina) {}
    void SetUp() override
    {
        DokumentFixture::SetUp();
        m_sacuvana = gEntDrawSett.getR();
        ASSERT_TRUE(m_roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, m_nSirina + 20,
                                        m_nVisina + 20, nullptr, nullptr));
    }
    void TearDown() override
    {
        m_roditelj.DestroyWindow();
        gEntDrawSett.getW() = m_sacuvana;
        DokumentFixture::TearDown();
    }
    // The report table colour of the working drawing.
    static void PostaviBojuTabele(int boja)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->GetReportSettingsW().m_BojeIFontovi.m_nAcadBojaTabele = boja;
        mgr.closeobj(d);
    }
    // The preview of the data as control id of the parent, zoomed to all and painted once.
    template <class T, class D> std::unique_ptr<TPregled<T>> Napravi(D* podaci, int id)
    {
        auto p = std::make_unique<TPregled<T>>(podaci);
        EXPECT_TRUE(p->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, m_nSirina, m_nVisina), &m_roditelj, id));
        p->SetZoomAllGabarit(1);
        ui::test::Paint(p->m_hWnd);
        return p;
    }
    // The output calls of one Draw in the preview's current view.
    template <class T> static std::vector<gfx::SOutputCall> Pozivi(TPregled<T>& p)
    {
        return cmnd_preview::OutputCallsOfPass(*p.GetGC(), p, [&] { p.Draw(); });
    }
    static std::vector<std::string> Tekstovi(const std::vector<gfx::SOutputCall>& pozivi)
    {
        std::vector<std::string> r;
        for (const auto& c : pozivi)
            if (c.name == "TextOut") r.push_back(TekstPoziva(c));
        return r;
    }
    // A clean paint written beside the binaries: the recording passes draw over the buffer.
    template <class T> static void Sacuvaj(TPregled<T>& p, const char* ime)
    {
        p.RequestRedraw();
        ui::test::Paint(p.m_hWnd);
        EXPECT_TRUE(ui::test::SavePng(p.m_hWnd, (std::filesystem::path(STV_BIN_DIR) / ime).string()));
    }

    int m_nSirina, m_nVisina;
    CWnd m_roditelj;
    CEntityPropertyDataSet m_sacuvana;
};

#pragma once

#include "report/ui/ReportFrm.h"
#include "report/Rtf/RTFHeader.h"
#include "report/Rtf/RtfPaper.h"
#include "report/Rtf/RtfTabela.h"
#include "report/tables/CrtezTabele.h"
#include "coresvc/Translator.h"
#include "testkit/DokumentFixture.h"
#include "host/ScriptInput.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

// A drawing's document for the report window: texts stay as they are, the script driver answers
// the window's dialogs, and a window left open is closed after the test; the hooks a window sets
// for the lower floors are put back as they were.
class ProzorIzvestajaFixture : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        // The report language leaves texts as they are.
        m_podjezik = gPySubLang;
        gPySubLang = ClTranslator();
        m_header = g_pfnRtfHeaderPicture;
        m_cellText = g_pfnRtfHeaderCellText;
        m_settings = g_pfnRtfReportSettings;
        m_plans = g_pfnPlanoviPoOplatamaOkvira;
        m_sketches = g_pfnRtfSketchPicture;
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_vozac);
        // Each translator without a dictionary says so once; here, before any answer is queued.
        gPyLang.Do(L"Izvestaj");
        gPySubLang.Do(L"Izvestaj");
    }
    void TearDown() override
    {
        if (CReportFrm* f = GetReportFrame()) f->DestroyWindow();
        ui::SetDriver(m_pre);
        g_pfnRtfHeaderPicture = m_header;
        g_pfnRtfHeaderCellText = m_cellText;
        g_pfnRtfReportSettings = m_settings;
        g_pfnPlanoviPoOplatamaOkvira = m_plans;
        g_pfnRtfSketchPicture = m_sketches;
        gPySubLang = m_podjezik;
        DokumentFixture::TearDown();
    }

    host::ScriptDriver m_vozac;
    ui::Driver* m_pre = nullptr;
    ClTranslator m_podjezik;
    decltype(g_pfnRtfHeaderPicture) m_header = nullptr;
    decltype(g_pfnRtfHeaderCellText) m_cellText = nullptr;
    decltype(g_pfnRtfReportSettings) m_settings = nullptr;
    decltype(g_pfnPlanoviPoOplatamaOkvira) m_plans = nullptr;
    decltype(g_pfnRtfSketchPicture) m_sketches = nullptr;
};

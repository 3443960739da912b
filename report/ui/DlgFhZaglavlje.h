// The page of the page header.
#pragma once

#include "uicontrols/DlgPage/PageDialog.h"

class CReportSettings;

// Stands for the header's layout preview until the page has one: it keeps the settings it is
// given, as the preview does, which selects the first cell of their header.
class CZaglavljePreviewZamena
{
public:
    void SetReportSettings(CReportSettings* settings)
    {
        m_pSettings = settings;
        ++m_nPostavljanja;
    }
    CReportSettings* m_pSettings = nullptr;
    int m_nPostavljanja = 0;
};

class CDlgFhZaglavlje : public CPageDialog
{
public:
    enum
    {
        IDD = 2002
    };
    CDlgFhZaglavlje();

    // The page template.
    static void RegistrujResurse(HINSTANCE module);

    CZaglavljePreviewZamena m_Preview;
};

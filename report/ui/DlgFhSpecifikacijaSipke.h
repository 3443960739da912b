// The page of the first or the second bar schedule: inclusion, order against the
// recapitulations, the bar sketch switches, the formwork factor and the reinforcement filter of
// the selected column, the asterisk on bent bars, a new page and an empty row per formwork, and
// the sorting conditions between the two schedules.
#pragma once

#include "report/ui/DlgFhBaseIzvestaj.h"
#include "report/ui/EditVrstaArmature.h"

class CReportSettings;

class CDlgFhSpecifikacijaSipke : public CDlgFhBaseIzvestaj
{
public:
    enum
    {
        kUlazi = 25058,
        kIspredRekapitulacije = 25046,
        kZaobljenost = 25047,
        kSveDuzine = 25059,
        kRadijalno = 25060,
        kPrecnikPovijanja = 25048,
        kPolarno = 25049,
        kZvezdica = 25023,
        kFaktorOplate = 25045,
        kFilter = 25014,
        kFilterDugme = 25015,
        kNovaStrana = 25071,
        kRazdvojeno = 25050,
        kUslovi = 25016,
    };

    explicit CDlgFhSpecifikacijaSipke(bool second);

    // The page template and that of the sorting conditions.
    static void RegistrujResurse(HINSTANCE module);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    int GetSelectedMark(int& mark) const override;
    void OnColumnShown(int column) override;
    void OnEditNKillFocus(int id) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The sorting conditions: the modal dialog over the working settings.
    void UsloviRazvrstavanja();

    const bool m_bDruga;
    CButton m_chkUlazi, m_chkIspred, m_chkZaobljenost, m_chkSveDuzine, m_chkRadijalno, m_chkPrecnik,
        m_chkPolarno, m_chkZvezdica, m_chkFaktorOplate, m_chkNovaStrana, m_chkRazdvojeno;
    CEditVrstaArmature m_edFilter;

private:
    CReportSettings& Podesavanja() const;
    int& Ukljucena() const;
    bool Klik(int id);
    // The drawing's steel names, read with the edit.
    OCArray<CString> m_NaziviCrteza;
};

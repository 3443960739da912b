// The choice of dimension styles (dialog 1004): one group per style class, each with a list of
// the drawing's styles of the class and a sample dimensioned in the chosen one. Mode 0 sets the
// current styles of all classes, mode 1 chooses the style of the caller's class, mode 2 the
// styles of the classes met among edited entities.
#pragma once

#include "command/core/BiracStilaKoteSaPreviewom.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"

constexpr int kBrojKlasaStilaKotiranja = 9;

// Per style class: whether an edited entity is of the class, and the entity that represents it.
struct SKlaseStilaKotiranja
{
    bool bPrisutna[kBrojKlasaStilaKotiranja] = {};
    SEditRefInfo refInfo[kBrojKlasaStilaKotiranja];
};

class CDlgIzborStilaKote : public CDialog
{
public:
    enum
    {
        IDD = 1004,
    };
    // The group caption, preview and combo of each class.
    struct SGrupa
    {
        int idGrupe, idPregleda, idKombo;
        const wchar_t* naslov;
    };
    static const SGrupa kGrupe[kBrojKlasaStilaKotiranja];

    // Mode 0 or 1 for the caller's kind.
    CDlgIzborStilaKote(int mod, const SEditRefInfo& refInfo, CWnd* parent = nullptr);
    // Mode 2: the classes of the edited entities and their style names.
    CDlgIzborStilaKote(const SKlaseStilaKotiranja& klase, const CString (&stilovi)[kBrojKlasaStilaKotiranja],
                       CWnd* parent = nullptr);

    // The template registered in the module, whose handle the openings push.
    static void RegistrujResurse(HINSTANCE module);
    static HINSTANCE Modul() { return s_hModul; }

    // Whether the caller's class is one of the nine.
    bool ImaKlasu() const;

    const int m_nMod;
    const SEditRefInfo m_refInfo;
    // In and out in mode 1.
    CString m_strStil;
    const SKlaseStilaKotiranja m_klase;
    // In and out in mode 2, by class.
    CString m_stilovi[kBrojKlasaStilaKotiranja];
    CButtonST m_btnOK, m_btnCancel;
    CBiracStilaKoteSaPreviewom m_biraci[kBrojKlasaStilaKotiranja];

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CBiracStilaKoteSaPreviewom Birac(int klasa) const;

    static HINSTANCE s_hModul;
};

// Mode 0: the current styles of all classes, the caller's class focused; true on OK.
bool gfnIzaberiTekuceStiloveKote(const SEditRefInfo& refInfo);
// Mode 1: the style of the caller's class, stil shown first and replaced on OK; true on OK.
bool gfnIzaberiStilKote(const SEditRefInfo& refInfo, CString& stil);
// Mode 2: the styles of the classes present, stilovi shown first and all nine replaced on OK;
// true on OK.
bool gfnIzaberiStiloveKote(const SKlaseStilaKotiranja& klase, CString (&stilovi)[kBrojKlasaStilaKotiranja]);

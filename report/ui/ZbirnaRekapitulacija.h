// The summary recapitulation over several drawing files: the command "ZbRek", the drawings it
// opens beside the open ones and releases, and the file lists it keeps.
#pragma once

#include "report/model/SpisakDatoteka.h"
#include "coresvc/OCArray.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ExtGridCtrl.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"

class AcDbDatabase;

// Read from the registry when the module loads, written when it unloads.
extern CPodaciZbirneRekapitulacije* gpPodaciZbirneRekapitulacije;

void ZbRek();
// The drawings chosen in the dialog; true on OK.
bool IzaberiCrteze(CStringArray& putanje);
// A file the host can read, or the drawing of an open document.
bool DaLiSeCrtezMozeProcitati(const CString& putanja);
// A new database the caller owns, the working database or an open document's; null when the
// file cannot be read.
AcDbDatabase* OtvoriCrtez(const CString& putanja);
// Deletes what OtvoriCrtez made; the drawings of open documents stay.
void OslobodiCrtez(AcDbDatabase* baza);
// The summary over the chosen files (ZbRek once they are chosen): opens them, compares their
// standards, tells the formwork groups and opens the report window over them.
void NapraviZbirnuRekapitulaciju(const CStringArray& putanje);

// The choice of the drawings: a numbered list with each file's availability, files added from a
// file dialog, removed, or edited to a recent file.
class CDlgZbirnaRekapitulacija : public CDialog, public AExtGridCtrlNotificationHandler
{
public:
    enum
    {
        IDD = 25005
    };
    static constexpr int kDodaj = 25004;
    static constexpr int kBrisi = 25005;
    static constexpr int kTabela = 25042;
    // The grid's pictures: the header, a readable file, one that cannot be read.
    static constexpr int kSlike = 25004;

    explicit CDlgZbirnaRekapitulacija(CWnd* parent = nullptr);
    static void RegistrujResurse(HINSTANCE module);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDodaj();
    void OnBrisi();
    // Row r takes the text unless it is no file row or another row holds that path.
    bool GridEndEdit(int id, int row, int col, CString text) override;
    void GridFocusChanged(int, int, int) override {}
    void GridRClick(int, int) override {}

    // Appends the paths not listed yet (letter case ignored); true when one was.
    bool DodajPutanje(const CStringArray& putanje);

    CStringArray m_Fajlovi;
    CDWordArray m_Dostupnost;
    CButtonST m_btnOK, m_btnCancel, m_btnDodaj, m_btnBrisi;
    CExtGridCtrl m_Tabela;

private:
    void NapraviTabelu();
    // red: the file to select, -1 the selected row.
    void PopuniTabelu(int red);
    void PopuniRed(int i);
    void OsveziDugmad();
    CImageList m_slike;
};

// The modeless formwork browser (dialog 24007, command Preopl): the formworks of the current
// drawing in a drop-down list, the current one selected, with buttons that show or hide one or
// all of them, start the report of the selected one and find the formwork of an entity picked in
// the drawing. Database and document reactors keep the list in step with the drawing.
#pragma once

#include "command/CommandApi.h"
#include "command/formworks/PodaciOplate.h"
#include "classlib/CArray.h"
#include "classlib/CPoint.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"

class AcDbDatabase;
class AcDbObject;

class COMMAND_API CIzborOplateNemodDlg : public CDialog
{
public:
    enum
    {
        IDD = 24007,
        kLista = 1276,
        kKolicina = 1266,
        kVidljivost = 1277,
        kIzvestaj = 1279,
        kSveVidljive = 1280,
        kSveNevidljive = 1281,
        kIzvestajJednog = 1282,
        kSaCrteza = 1283,
        kPodrazumevano = 1284,
    };

    // A kit button that tells which icon it shows.
    class CDugme : public CButtonST
    {
    public:
        HICON Ikona() const { return m_hIconIn; }
    };

    explicit CIzborOplateNemodDlg(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    // Reads the formworks of the current drawing; with the changed object (or null) that the
    // database reactor was told of.
    void OsveziListu(const AcDbObject* promenjen);
    // Empties the drop-down and the rows.
    void IsprazniListu();
    // The pick flag; the control states follow a change.
    void PostaviIzborUToku(int izbor);
    int IzborUToku() const { return m_bIzborUToku; }
    // Selects the row of the formwork and makes it current; false when no row has it or it is
    // selected already.
    bool IzaberiOplatu(const CId& oplata);

    const CArray<CPodaciOplate, CPodaciOplate const&>& Redovi() const { return m_arrRedovi; }
    int TekucaVidljiva() const { return m_bTekucaVidljiva; }
    // How often the drop-down was rebuilt.
    int BrojPopuna() const { return m_nPopuna; }

    CComboBox m_lista;
    CDugme m_btnVidljivost, m_btnIzvestaj, m_btnSveVidljive, m_btnSveNevidljive, m_btnIzvestajJednog,
        m_btnSaCrteza;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Esc and Enter never close the browser.
    void OnCancel() override {}
    void OnOK() override {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnClose() override;

private:
    void OsveziStanjaKontrola();
    void OsveziIkoneIKolicinu();
    // Selects the row of the current formwork (-1: none) with its icon and quantity.
    void PrikaziTekucu(int tekuci);
    void OnIzborUListi();
    void OnVidljivost();
    void OnSve(int vidljive);
    void OnIzvestaj(int jedanKomad);
    void OnSaCrteza();

    CArray<CPodaciOplate, CPodaciOplate const&> m_arrRedovi;
    int m_bTekucaVidljiva = 0;
    int m_bIzborUToku = 0;
    int m_nPopuna = 0;
};

// The handler of Preopl: opens the browser unless it is active already.
COMMAND_API void KomandaPregledacOplata();
// The handler of the transparent $$ZVXPKOPL: the pick that button 1283 starts.
COMMAND_API void KomandaIzborOplateSaCrteza();

// Creates and shows the browser when it is not open; 1 when it is open afterwards.
COMMAND_API int OpenFormworkBrowser();
// CloseFormworkBrowser and RemoveEditorReactor: command/DocReactor.h.
// Moves the database reactor to the drawing (closes the browser when it is not active).
COMMAND_API void AttachDatabaseReactor(AcDbDatabase* db);
// Removes the database reactor when it is attached to this drawing.
COMMAND_API void DetachDatabaseReactor(AcDbDatabase* db);
// Refreshes the open browser's list; nothing without a browser.
COMMAND_API void RefreshFormworkList(const AcDbObject* promenjen);
// Empties the open browser's list.
COMMAND_API void ClearFormworkList();
// The position and formwork of an entity (a specifier: of the entity it labels; assembly
// reinforcement: its formwork only); non-zero when the formwork was found.
COMMAND_API int ResolveFormworkOfEntity(const CId& entitet, CId& pozicija, CId& oplata);

// The open browser, null when there is none.
COMMAND_API CIzborOplateNemodDlg* PregledacOplata();
// Where the browser opens next (screen point).
COMMAND_API CPoint& PolozajPregledacaOplata();
// The database the browser's reactor is attached to, null when none is.
COMMAND_API AcDbDatabase* BazaReaktoraPregledaca();
// Whether the browser's editor reactor exists.
COMMAND_API bool PostojiReaktorEditoraPregledaca();
// The browser is active (opened by Preopl and not closed by the user).
COMMAND_API bool& AktivanPregledacOplata();

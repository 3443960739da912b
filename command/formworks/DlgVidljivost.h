// The entity visibility dialog: the formworks of the drawing and the bar or mesh positions of
// the chosen one, each with its visible, locked and dimensions-locked switches, toggled by
// right clicks on copies; OK writes every switch, Cancel nothing. A preview shows the chosen
// reinforcement.
#pragma once

#include "command/CommandApi.h"
#include "command/formworks/DlgIzborPrecnikov.h"
#include "command/formworks/EditWithCmndGCVidljivost.h"
#include "entitystore/Id.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/grid/GridCtrl.h"

#include <map>
#include <set>
#include <vector>

// The handler of the command Vident.
COMMAND_API void KomandaVidljivostEntiteta();

// The additional filter of the visibility dialog: its index (0 to 15), the length L in metres
// of filter 8, the steel grade of filter 11 (empty: every bar position) and the names of its
// selected diameters.
struct SDodatniFilter
{
    int nFilter = 0;
    double dDuzina = 1;
    CString strCelik;
    std::vector<CString> izabraniPrecnici;
};

class COMMAND_API CDlgVidljivost : public CDialog, public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 1015,
        kGridOplate = 2035,
        kGridSipke = 2037,
        kGridMreze = 2036,
        kSipke = 1184,
        kMreze = 1185,
        kOpseg = 1032,
        kPregled = 1183,
        kFilter = 1187,
        kLabelaL = 1125,
        kDuzinaL = 1109,
        kCelik = 1010,
        kPrecnici = 3,
        kBitmapaIkona = 15024,
        // Posted after a selection change of the formwork, bar and mesh lists.
        kOplateIzabrane = 1224,
        kPozicijeSipkiIzabrane = 1225,
        kPozicijeMrezaIzabrane = 1226,
    };
    // The lists, and the three switches of a row.
    enum
    {
        kListaOplata = 0,
        kListaSipki = 1,
        kListaMreza = 2,
    };
    enum
    {
        kVidljiv = 0,
        kZakljucan = 1,
        kKoteZakljucane = 2,
    };
    static constexpr COLORREF kSivo = RGB(128, 128, 128);

    explicit CDlgVidljivost(CWnd* parent);

    static void RegistrujResurse(HINSTANCE module);

    void PopuniListuOplata();
    void NapraviNizPozicijaSipki();
    void NapraviNizPozicijaMreza();
    void PopuniListuPozicijaSipki(CId izbor);
    void PopuniListuPozicijaMreza();
    void PopuniPozicijeUSpecifikatorima();
    void PopuniPrecnike(bool vrati);
    // Applies the filter chosen in the dialog to every instance of the working drawing.
    void PrimeniDodatniFilter();
    // Sets every instance's own visibility of model space by the filter; an instance is written
    // only when its visibility changes, but under filters 8 and 12 always. The number written.
    static int PrimeniDodatniFilter(const SDodatniFilter& filter);
    void OsveziTekstPrecnika();
    CId DajIzabranuPozicijuSipke() const;
    void OnOplateIzabrane();
    void OnPozicijeSipkiIzabrane();
    void OnPozicijeMrezaIzabrane();
    void OnRClick(int lista, int red, int kolona);
    void OnEditNChange(int) override {}

    // Whether the switch k of the id is on in the copies.
    bool Ukljucen(int lista, int k, const CId& id) const;
    CGridCtrl& Grid(int lista)
    {
        return lista == kListaOplata ? m_gridOplate : lista == kListaSipki ? m_gridSipke : m_gridMreze;
    }

    static int gm_nDodatniFilter;
    static int gm_nSipkeIliMreze;
    static CString gm_strCelik;
    static OCArray<CPrecnikSipke> gm_arrPrecnici;

    CGridCtrl m_gridOplate, m_gridSipke, m_gridMreze;
    CEditWithCmndGCVidljivost m_pregled;
    CImageList m_imageList;
    CComboBox m_cmbOpseg, m_cmbFilter, m_cmbCelik;
    CButtonST m_btnOk, m_btnCancel;
    CEditDoubleWithRange m_editDuzina;
    CArray<CId> m_arrOplate;
    CArray<CId> m_arrPozicijeSipki, m_arrPozicijeMreza;
    // Formworks switched hidden, locked, dimensions locked.
    std::set<CId> m_arrSakriveneOplate, m_arrZakljucaneOplate, m_arrOplateSaZakljucanimKotama;
    // Positions switched so, to their formwork.
    std::map<CId, CId> m_mapSakrivenePozicijeSipki, m_mapZakljucanePozicijeSipki,
        m_mapPozicijeSipkiSaZakljucanimKotama;
    std::map<CId, CId> m_mapSakrivenePozicijeMreza, m_mapZakljucanePozicijeMreza,
        m_mapPozicijeMrezaSaZakljucanimKotama;
    std::set<CId> m_mapPozicijeUSpecifikatorima;
    OCArray<CPrecnikSipke> m_arrPrecnici;
    int m_bViseOplata = 0, m_bViseSipki = 0, m_bViseMreza = 0;
    int m_nIzabranihOplata = 1, m_nIzabranihSipki = 1, m_nIzabranihMreza = 1;
    double m_dMetaraPoJedinici = 1.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void NapraviGrid(CGridCtrl& grid, int id, int kolona);
    void IzaberiRed(CGridCtrl& grid, int red, int poslednja);
    void PopuniOpseg(bool mreze);
    void OnOpseg();
    void OnFilter();
    void OnRadio(bool mreze);
    void OnIzborPrecnika();
    void PostaviPrekidac(int lista, int k, const CId& id, bool ukljucen);
    // The set of switch k of the formworks, the map of switch k of the positions of the list.
    std::set<CId>& Oplate(int k);
    std::map<CId, CId>& Pozicije(int lista, int k);
    void SlikaPrekidaca(int lista, int red, int k);
    // The rows (from 1) whose cell in the column is selected.
    CArray<int> IzabraniRedovi(int lista, int kolona);
    CArray<CId>& Niz(int lista)
    {
        return lista == kListaOplata  ? m_arrOplate
               : lista == kListaSipki ? m_arrPozicijeSipki
                                      : m_arrPozicijeMreza;
    }
    void NapraviNizPozicija(int lista);

    int m_bPunjenje = 0;
};

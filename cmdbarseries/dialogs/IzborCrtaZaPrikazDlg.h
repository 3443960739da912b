// The dialog that chooses the drawn bars of a series in sparse display: a grid with a row per
// bar, the list of drawn bars as text, six presets from a popup menu and the series-line
// preview in choice mode. The choice goes into the segments of its working series line.
#pragma once

#include "cmdbarseries/previews/AInterfaceKaDijalogu.h"
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
#include "classlib/CArray.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "ui/CMenu.h"
#include "uicontrols/grid/GridCtrl.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditN.h"

class CIzborCrtaZaPrikazDlg : public CDialog, public CEditNNotificationHandler, public AInterfaceKaDijalogu
{
public:
    enum
    {
        IDD = 23004,
        // The strip of 16-pixel images of the position lists and of this grid.
        kBitmapaSlika = 22000,
        kGrid = 10001,
        kPrikaz = 1105,
        kSpisak = 23098,
    };
    // The presets of the popup menu.
    enum
    {
        kDodeliSvima = 7880,
        kObrisiSvima = 7881,
        kJedanIzSredine = 7882,
        kDvaIzSredine = 7883,
        kPrviIPoslednji = 7884,
        kPrvaIPoslednjaDva = 7885,
    };

    explicit CIzborCrtaZaPrikazDlg(CWnd* parent = nullptr);

    // The dialog template and the image strip, into the module's resources.
    static void RegistrujResurse(HINSTANCE module);

    // Before DoModal: the working copy of the line, the kind the preview shows it as, and the
    // bars with their drawn flags.
    void SetLinijaSerije(CLinijaSerije const& linija, EtipSerije tip);
    // After OK: the line with its lists of drawn bars.
    CLinijaSerije const& GetLinijaSerije() const { return m_linija; }

    // The popup menu of the presets.
    static void NapraviMeniIzboraCrta(CMenu& meni);
    // A preset over the bars: izabrani the chosen bars (indices), segmenti the segment of each
    // bar, crtane its drawn flag (changed here), krajnje its first-or-last flag. True when a
    // drawn flag changed.
    static bool PrimeniIzborCrta(int komanda, CArray<int> const& izabrani, CArray<int> const& segmenti,
                                 CArray<int>& crtane, CArray<int> const& krajnje);

    // The dialog as the preview sees it.
    void PromenjenSegment(int) override {}
    double DajOfsetPocetka() override { return 0.0; }
    double DajOfsetKraja() override { return 0.0; }
    double DajOfsetGore() override { return 0.0; }
    double DajOfsetDole() override { return 0.0; }
    CLinijaSerije* DajLinijuSerije() override { return &m_linija; }
    void PostaviLinijuSerije(CLinijaSerije const& linija) override { m_linija = linija; }
    ASerija* DajSerijuUOsnovi() override { return nullptr; }
    ASerija* DajSerijuUPreseku() override { return nullptr; }
    int ViseSerija() override { return 0; }
    int Uredjivanje() override { return 0; }
    void ZumirajOstalePrikaze(int) override {}
    void ZumirajLinijuSerije(int recompute) override;
    double DajUgaoPreseka() override { return 0.0; }

    void OnEditNKillFocus(int id) override;

    // The grid's rows anew from the bars.
    void PopuniTabelu();
    // The text of the drawn bars anew.
    void OsveziTekst();
    // The text read over the bar count into flags; the reader's result (1 read whole).
    int ProcitajTekst(CArray<int, int>& crtane) const;
    // The bars whose check-box cell is selected.
    void OznaceneSipke(CArray<int>& izabrani) const;
    // The drawn flags into the working line and the preview.
    void OsveziPrikaz();

    CEditWithCmndGCLinijaSerije m_prikaz;
    CButtonST m_btnOk, m_btnCancel;
    CGridCtrl m_grid;
    CLinijaSerije m_linija;
    EtipSerije m_eTip = eKonstSerijaUOsnovi;
    CMenu m_meni;
    CEditN m_spisak;
    CArray<int> m_segmenti;
    CArray<int> m_sipkeUSegmentu;
    CArray<double> m_mesta;
    CArray<int> m_crtane;
    CArray<int> m_krajnje;
    int m_nFokusRed = -1;
    CImageList m_slike;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

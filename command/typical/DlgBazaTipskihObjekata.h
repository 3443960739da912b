// The dialog of the typical objects databases (bars, formworks, meshes in section): the entries
// of a copy of the caller's list in pages of 16 small previews, moved, copied, deleted and edited
// in place; OK and "Dodaj" hand the list back, Cancel drops it.
#pragma once

#include "command/CommandApi.h"
#include "command/typical/EditWithCmndGCTipskaGeometrija.h"
#include "command/typical/GCMatrixNotifier.h"
#include "coresvc/OCArray.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "ui/CDialog.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"

class COMMAND_API CDlgBazaTipskihObjekata : public CDialog, public CGCMatrixNotifier
{
    DECLARE_DYNAMIC(CDlgBazaTipskihObjekata)

public:
    enum
    {
        IDD = 1003,
        kIdLevo = 1033,
        kIdDesno = 1034,
        kIdBrisi = 1041,
        kIdUredi = 1042,
        kIdDodaj = 1043,
        kIdPrethodna = 1044,
        kIdSledeca = 1045,
        kIdMatrica = 1047,
        kIdKopiraj = 1050,
        kIdPrvaCelija = 11300,
        kIdTajmera = 10100,
    };
    static constexpr int nMatrixRows = 4;
    static constexpr int nMatrixCols = 4;
    static constexpr int kBrojCelija = nMatrixRows * nMatrixCols;

    // How the dialog was closed.
    enum ERezultat
    {
        erOk = 0,
        erOdustao = 1,
        erDodaj = 2,
    };

    // An active index not below the number of entries opens on the first cell.
    CDlgBazaTipskihObjekata(OCArray<CTipskiLinEnt> const& list, int active, ETipskiObjekat kind,
                            CWnd* parent);
    ~CDlgBazaTipskihObjekata() override;

    static void RegistrujResurse(HINSTANCE module);

    int GetRezultat() const { return m_nRezultat; }
    int GetIzabrani() const { return m_nPocetakStrane + m_idxActive; }
    OCArray<CTipskiLinEnt> const& GetNiz() const { return m_arr; }
    // The colour of an entry's lines in a cell of the kind.
    static COLORREF BojaCelije(ETipskiObjekat kind, CTipskiLinEnt const& tle);

    // Controls.
    CButtonST m_btnOk, m_btnCancel, m_btnLevo, m_btnDesno, m_btnDodaj, m_btnKopiraj, m_btnUredi, m_btnBrisi,
        m_btnPrethodna, m_btnSledeca;
    CStatic m_stMatrica;

    // State.
    OCArray<CTipskiLinEnt> m_arr;
    ETipskiObjekat m_eTip;
    OCArray<int> m_idCelija;
    CEditWithCmndGCTipskaGeometrija m_celije[kBrojCelija];
    int m_nPocetakStrane = 0;
    int m_idxActive = 0;
    int m_nRezultat = erOdustao;

    // Internals.
    void CreateGCMatrix();
    void InitGCMatrix();
    void UpdateButtons();
    void PromenaSelektovanog(int celija);
    // The selection one cell back or forward, across a page border.
    void Nazad();
    void Napred();
    void PosleIzmene();
    void OnBnClickedLevo();
    void OnBnClickedDesno();
    void OnBnClickedKopiraj();
    void OnBnClickedBrisi();
    void OnBnClickedUredi();
    void OnBnClickedDodaj();
    void OnStrana(unsigned long long key);

    // CGCMatrixNotifier.
    void GCNotify_OnLeftMouseButton(int celija) override;
    void GCNotify_OnKeyPressed(int celija, unsigned long long key) override;
    void GCNotify_OnSetFocus(int celija) override;
    void GCNotify_OnLButtonDblClk(int celija) override;
    int JeDijalogBaze() override { return 1; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
};

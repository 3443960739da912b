// The mesh positions dialog: the mesh positions of every formwork of the drawing, one formwork
// at a time in a grid, with the mesh types, quantities, sheet size, added quantity and note of
// the selected positions and a preview of the type's sheet or of the drawing's meshes. The
// dialog holds one transaction for its life: every edit goes into the positions at once, Cancel
// rolls all of them back, OK keeps them (committed when the object goes) and brings the cutting
// plan up to date. "Take from the drawing" ends the dialog with the transaction open; the
// command picks a mesh and shows the same object again on its position.
#pragma once

#include "cmdmeshes/EditWithCmndGCBazaPozMreza.h"
#include "cmdmeshes/MenadzerPozicijaMreza.h"
#include "classlib/CArray.h"
#include "coresvc/ComplexUnit.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Id.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/grid/GridCtrl.h"

#include <functional>
#include <vector>

class CPozicijaMreze;
class CRazliciteVrednostiGamaDlg;

class CBazaPozicijaMrezaDlg : public CDialog,
                              public CEditNNotificationHandler,
                              public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 2001,
        kBitmapaSlika = 15024,
        // Posted by the grid's selection notice; the refresh runs when the queue reaches it.
        WM_OSVEZI_IZBOR = WM_USER + 200,
    };
    // How the dialog was left.
    enum
    {
        kIzlazOK = 0,
        kIzlazCancel = 1,
        kIzlazSaCrteza = 2,
    };
    // The row images.
    enum
    {
        kSlikaURedu = 0,
        kSlikaBezSpecifikacije = 1,
        kSlikaPrazna = 2,
        kSlikaZaglavlje = 3,
        kSlikaRazlikaOdBaze = 4,
    };
    // Shown for values on which the selected positions disagree.
    static constexpr double kRazliciteVrednosti = 1000000;

    explicit CBazaPozicijaMrezaDlg(CWnd* parent = nullptr);
    ~CBazaPozicijaMrezaDlg() override;

    // The templates of the dialog and of the small dialogs it opens, and its strip of row images,
    // into the module's resources.
    static void RegistrujResurse(HINSTANCE module);

    void FillPositionGrid();
    // Grid row r (1-based) alone selected, the focus moved to it with notification.
    void SelectRow(int row);
    // 0-based indices into m_PozIdArr of the selected rows, ascending; their number.
    int GetSelectedRows(CArray<int, int>& rows) const;
    bool HasPositions() const { return m_PozIdArr.GetSize() > 0; }

    // The editing controls from the selected positions; zoom goes to the preview.
    void RefreshFromSelection(bool zoom);
    void UpdateButtons();
    // Disabling also empties the controls.
    void EnableEditing(bool on);
    CId GetFocusedPositionId() const;

    void FillM1List();
    // With pravila also the enabling of n2 and M3 (n3).
    void FillM2List(bool pravila);
    void FillM3List(bool pravila);
    // tip 0, 1, 2 for M1, M2, M3; indeks a combined index.
    void ShowMeshWeight(int tip, int indeks);
    void ShowDimensionWarning(int indeks);
    // True when no selected position of the same type (of that kind) has another weight;
    // prikazana the differing position's weight, else the type's.
    bool CompareWeights(const CKarakteristikeMreze& tip, int vrsta, double& tezinaTipa, double& prikazana);
    // True when no selected position whose M1 is the type has another L or B.
    bool CompareDimensions(const CKarakteristikeMreze& tip, double& LTipa, double& BTipa, double& L,
                           double& B);
    // The type of the combined index (m_bntm, then gBazaTipskihMreza); true when from m_bntm.
    bool GetCombinedType(int indeks, CKarakteristikeMreze& out) const;
    // m_bntm first, then the base; indeks the combined index, -1 when neither has it.
    void FindTypeByName(const CString& naziv, CKarakteristikeMreze& out, int& indeks) const;

    void UpdatePreview(bool zoom);
    void OnPreviewModeChanged();

    // The mesh types chosen in combos M1, M2 and M3 given to the selected positions.
    void OnM1Changed();
    void OnM2Changed();
    void OnM3Changed();
    // A weight (tip 0, 1, 2) or the sheet size settled between the positions and the base.
    void OnWeightDifference(int tip);
    void OnDimensionDifference();
    // The cutting-plan settings of the drawing (button 2028).
    void OnPodesavanjePlana();
    // The selected positions to another ordinal or formwork (button 1102).
    void OnPromeni();
    void PromeniIzabranePozicije(const CId& oplata, int redniBroj);
    // The current formwork's positions tidied or sorted (button 1103).
    void OnSort();
    // The exchange sort of the listed positions by the catalogue index of their first type
    // (poTipu) or by its area across each direction: the ordinals are redistributed in key order.
    void SortirajPoKljucu(bool poTipu, bool obrnuto);
    // The ordinals of the current formwork's positions, in the order of m_PozIdArr.
    std::vector<int> RedniBrojeviOplate();

    void OnExtComboBoxSelChanged(int id, int index) override;

    // The editing of the selected formwork's positions, each change into m_transakcija at once.
    void OnDodaj();
    void OnBrisi();
    void OnGore();
    void OnDole();
    void OnEndLabelEdit(NMHDR* hdr, LRESULT* result);
    void OnEditNKillFocus(int id) override;
    // After B or L of the position (open for write) changed: its meshes adapted and re-tiled.
    void RetilePositionMeshes(CPozicijaMreze* pozicija);
    void RenewCuttingIndices(const CId& pozicija);

    CGridCtrl m_grid;
    CImageList m_slike;
    CButtonST m_btnOK, m_btnCancel, m_btnDodaj, m_btnBrisi, m_btnGore, m_btnDole, m_btnPromeni, m_btnSort;
    CButtonST m_btnUpozorenje[4], m_btnPodesavanje, m_btnSaCrteza;
    CExtComboBox m_cbOplata;
    CComboBox m_cbM1, m_cbM2, m_cbM3, m_cbPrikaz;
    CEditIntegerWithRange m_edN1, m_edN2, m_edN3, m_edDodata;
    CEditDoubleWithRange m_edB, m_edL;
    CEditN m_edNapomena;
    CEditWithCmndGCBazaPozMreza m_pregled;
    CEditDoubleWithRange m_edTezina[3];

    CId m_idEntitetaSaCrteza;
    int m_nNacinIzlaza = kIzlazOK;
    CBaseManager m_transakcija;
    CBazaTipskihMreza m_bntm;
    CMenadzerPozicijaMreza m_menadzerPozicija;
    CArray<CId, const CId&> m_OplateIdArr;
    CArray<CId, const CId&> m_PozIdArr;
    double m_dMetaraPoJedinici = 0.01;
    int m_nPrethodniM1 = 0, m_nPrethodniM2 = 0, m_nPrethodniM3 = 0;
    double m_dPrikazanoN1 = 0, m_dPrikazanoN2 = 0, m_dPrikazanoN3 = 0, m_dPrikazanaDodataKolicina = 0;
    int m_bVisestrukiIzbor = 0;
    int m_nBrojIzabranih = 1;
    bool m_bIstaM3 = false, m_bSviImajuM2 = false, m_bSviImajuM3 = false, m_bIstoN2 = false,
         m_bIstoN3 = false;
    bool m_bPromenjenRedosled = false, m_bPromenjenaPodesavanjaPlana = false, m_bPromenjenePozicije = false,
         m_bPromenjenaDodatnaOznaka = false, m_bPromenjenaBazaTipskihMreza = false;
    CComplexUnit m_jedinicaTezine;
    CString m_strM1, m_strM2, m_strM3;
    int m_nAlgoritamPlanaSecenja = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Combo M2 (k 2) or M3 filled and m_nPrethodniM2 or M3 renewed; true when an entry other than
    // the empty one is selected.
    bool PopuniDruguIliTrecu(int k);
    void FillFormworkCombo();
    void OnFormworkChanged();
    void BuildPositionList();
    void OnTakeFromDrawing();
    // One of the position's types has the geometry of the base's type of its name but another
    // weight (for M1 also another B or L than the position).
    bool RazlikujeSeOdBaze(const CPozicijaMreze& p) const;
    // The combined index of the last entry of that name: m_bntm first, then the base; -1.
    int PoslednjiIndeks(const CString& naziv) const;
    void Prikazi(int id, bool prikazi);
    void Omoguci(int id, bool omoguci);
    // The two positions of list indices a and b exchange their ordinals.
    void ZameniRedneBrojeve(int a, int b);
    // B (duzina 0) or L (1), in metres, on each selected position.
    void PrimeniDimenziju(int duzina, double vrednost);
    // The meshes in section of the position (open for write) re-tiled after the bending switch.
    void RetileSectionMeshes(CPozicijaMreze* pozicija);
    // M2 (k 2) or M3 (3) of the selected positions from its combo.
    void OnDrugaIliTrecaChanged(int k);
    // The base's entry of that name (its index, -1 when only m_bntm or neither holds it).
    int IndeksUBazi(const CString& naziv) const;
    // The settled type into the base at i; false with the warning when the base lacks it.
    bool UBazu(int i, const CKarakteristikeMreze& tip);
    // The type of that name as a difference is settled with: the last entry of m_bntm, else the
    // first of the base (i its index there, -1 when the base lacks it).
    CKarakteristikeMreze TipZaRazliku(const CString& naziv, int& i) const;
    // Dialog 10045 settles a difference: uPoziciju on each selected position (true when it
    // changed one) or uBazu (false when the base took nothing), then the grid and the controls.
    void Razresi(CRazliciteVrednostiGamaDlg& dlg, const std::function<bool(const CId&)>& uPoziciju,
                 const std::function<bool()>& uBazu);

    // The typical-mesh base as the dialog found it; Cancel puts it back.
    CBazaTipskihMreza m_bazaPriOtvaranju;

public:
    // The four cutting-plan settings the settings dialog saved last; the rollback of Cancel does
    // not take them back (they take effect at once).
    bool m_bSnimljenaPodesavanjaPlana = false;
    int m_podesavanjaPlana[4] = {};
};

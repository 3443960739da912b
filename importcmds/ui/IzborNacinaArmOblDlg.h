// The reinforcement method per mesh set of a slab zone (template 27003): one grid row per set,
// its mesh and bars read-only, "Mreza" or "Serija" chosen in the last column.
#pragma once

#include "classlib/CArray.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/grid/GridCtrl.h"

class CIzborNacinaArmOblDlg : public CDialog
{
public:
    enum
    {
        IDD = 27003,
        kGrid = 10001,
    };
    // The highlight of the selected row (light blue).
    static constexpr COLORREF kIstaknut = 0xFFE0E0;

    explicit CIzborNacinaArmOblDlg(CWnd* parent = nullptr);
    static void RegistrujResurse(HINSTANCE module);

    void PostaviPodatke(CArray<CSkupIstihPodatakaMreze> const& skupovi) { m_nizSkupova.Copy(skupovi); }
    CArray<CSkupIstihPodatakaMreze> const& DajPodatke() const { return m_nizSkupova; }
    CGridCtrl& Grid() { return m_grid; }
    int IstaknutiRed() const { return m_nIstaknutiRed; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void Popuni();
    void ObojiRed(int red, COLORREF boja);

    CArray<CSkupIstihPodatakaMreze> m_nizSkupova;
    CButtonST m_btnOk, m_btnCancel;
    CGridCtrl m_grid;
    int m_nIstaknutiRed = -1;
    CArray<CString> m_strNacini;
};

// "Uslovi za razvrstavanje": the rules that split the bar positions between the bar schedule and
// the second bar schedule (bending, thread, BS 8666 shape), each on or off with the kind of bar
// that goes to the first schedule, and the joining of the rules that are on. The caller loads
// the seven values before DoModal and reads them after IDOK.
#pragma once

#include "uicontrols/ButtonST.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CStatic.h"

class CDlgPodesavanjaSpecifikacijaSipke : public CDialog
{
public:
    enum
    {
        IDD = 25013,
        kPovijenost = 25073,
        kIzborPovijenosti = 25003,
        kSpec2Povijenost = 25074,
        kNavoj = 25075,
        kIzborNavoja = 25004,
        kSpec2Navoj = 25076,
        kBritanskiKod = 25077,
        kIzborBritanskogKoda = 25005,
        kSpec2BritanskiKod = 25079,
        kIzborPravila = 25006,
        kSpec2Pravilo = 25080,
    };

    explicit CDlgPodesavanjaSpecifikacijaSipke(CWnd* parent);
    static void RegistrujResurse(HINSTANCE module);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // Switches (rule on) and choices (1: the first text of the rule goes to "Specifikacija").
    int m_bPoPovijenosti = 0;
    int m_bPraveUSpec1 = 0;
    int m_bPoNavoju = 0;
    int m_bSaNavojemUSpec1 = 0;
    int m_bPoBritanskomKodu = 0;
    int m_bSaBritanskimKodomUSpec1 = 0;
    // 1: the rules of "Specifikacija" joined by OR, 0 by AND.
    int m_bIliPravilo = 0;

    CButton m_chkPovijenost, m_chkNavoj, m_chkBritanskiKod;
    CComboBox m_cbPovijenost, m_cbNavoj, m_cbBritanskiKod, m_cbPravilo;
    CStatic m_stPovijenost, m_stNavoj, m_stBritanskiKod, m_stPravilo;
    CButtonST m_btnOK, m_btnCancel;

private:
    struct SPravilo
    {
        CButton* prekidac;
        CComboBox* lista;
        CStatic* oznaka;
        int* ukljuceno;
        int* izbor;
        // The index of the rule's first text.
        int tekst;
    };
    SPravilo Pravilo(int i);
    // The label of each rule on: the text "Specifikacija" does not take.
    void PrikaziOznake();
    // The joining list applies only to two rules or more.
    void OmoguciPravilo();
};

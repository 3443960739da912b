// How many whole sheets cover the area in direction B (or L) of the series dialog's first
// record, with which overlap and where the reference point moves so that the first sheet
// starts at the edge of the area. The construction computes everything; the caller runs the
// dialog only when a range of counts exists. Lengths in drawing units.
#pragma once

#include "cmdmeshes/EditMrezeData.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"

class CSerijaMrezeDlg;

class CZadavanjeCelogBrojaTabliDlg : public CDialog, public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 2006
    };

    // pravac 0 along B (the sheet orientation), 1 along L. The parent's preview must hold a
    // record; without one nothing is valid.
    CZadavanjeCelogBrojaTabliDlg(int pravac, CSerijaMrezeDlg* roditelj);
    // The same for a record of its own (metres per drawing unit u, overlap step korak, the
    // current overlap and the typical mesh's standard one).
    CZadavanjeCelogBrojaTabliDlg(int pravac, const CEditMrezeData& zapis, double u, double korak,
                                 double tekuciPreklop, double standardniPreklop, CWnd* roditelj = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    // The overlap with which n sheets cover the span exactly.
    double PreklopZaBrojTabli(int n) const;
    // The count the dialog opens with.
    int PocetniBroj() const;
    // After OK: the chosen overlap, and the reference point moved onto the sheet grid (in the
    // area's plane).
    double Preklop() const { return m_dPreklop; }
    CTacka2d NovaRefTacka() const;

    void OnEditNKillFocus(int id) override;

    int m_nPravac;
    bool m_bIspravno = false;
    int m_nMin = 0, m_nMax = 0;
    double m_dNajveciPreklop = 0;
    double m_dS = 0;
    double m_dRaspon = 0;
    CGabarit2d m_gabarit;
    CTransform2d m_okvir;
    CTacka2d m_refTacka;
    int m_nBroj = 0;

    CEditIntegerWithRange m_edBroj;
    CEditDoubleWithRange m_edPreklop;
    CButtonST m_btnOK, m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void Izracunaj(const CEditMrezeData& zapis);

    double m_dU;
    double m_dKorak;
    double m_dTekuciPreklop;
    double m_dStandardniPreklop;
    double m_dPreklop = 0;
};

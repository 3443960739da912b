// The alignment of several stirrup sections cut by one line: the current section moved by typed
// offsets or by snapping in the preview, flipped about X or Y, a constant series turned by 90
// degrees in the drawing, and a step through the sections. A change is kept only while the
// sections stay connected; Cancel gives the turned series their angles back.
#pragma once

#include "classlib/CArray.h"
#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/EditWithCmndGCravnanjeVisePreseka.h"
#include "cmdsections/IDijalogVisePreseka.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditN.h"

class CDuz;

class CMDSECTIONS_API CSlaganjeVisePresekaDlg : public CDialog,
                                                public CEditNNotificationHandler,
                                                public IDijalogVisePreseka
{
public:
    enum
    {
        IDD = 24001,
        kPregled = 1105,
        kXp = 1074,
        kYp = 1075,
        kOkoX = 1076,
        kOkoY = 1077,
        kRotacija = 24032,
        kPrethodni = 24034,
        kSledeci = 24033,
    };

    explicit CSlaganjeVisePresekaDlg(CWnd* parent = nullptr);

    // The template registered in the module, whose handle the modal run pushes.
    static void RegistrujResurse(HINSTANCE module);
    // DoModal with the module's resources found first.
    INT_PTR Prikazi();

    // Before the run: the sorted cut parameters, the series of each, the series records, the
    // cutting line and the first cut series. The angles of the constant series are remembered
    // and the bars the line cuts between the first and the last parameter are found.
    void PostaviPodatke(const CArray<double>& sortirani, const CArray<int>& serije,
                        const OCArray<CPodaciSerijeZaPresek>& podaci, const CDuz& linija, const CId& prva);
    // The aligned records, for the command after OK.
    const OCArray<CPodaciSerijeZaPresek>& DajSerije() const { return m_pregled.DajSerije(); }
    // The angle of every series when the dialog was loaded (0 for other than constant series).
    const CArray<double>& DajPocetneUglove() const { return m_uglovi; }

    void OnEditNKillFocus(int id) override;
    void PromenjenTekuciPresek() override;

    CEditWithCmndGCravnanjeVisePreseka m_pregled;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void PrikaziZastave();
    void Rotiraj();

    CButtonST m_btnOK, m_btnCancel, m_btnRotacija, m_btnPrethodni, m_btnSledeci;
    CEditDoubleWithRange m_edXp, m_edYp;
    CArray<double> m_uglovi;
    // The offsets last applied to the current section.
    double m_dXp = 0, m_dYp = 0;
    static HINSTANCE s_hModul;
};

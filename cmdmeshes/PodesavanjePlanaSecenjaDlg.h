// The drawing's four cutting-plan settings, and the search for an arrangement of the current
// formwork's position ordinals that needs fewer stock sheets. The settings are written in short
// transactions of their own and take effect at once; the renumbering goes through the opener's
// transaction.
#pragma once

#include "entitystore/Id.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"

class CBaseManager;
template <class T, class A> class CArray;

class CPodesavanjePlanaSecenjaDlg : public CDialog
{
public:
    enum
    {
        IDD = 2012,
        kJedinstven = 2001,
        kParcad = 2002,
        kBoljiAlgoritam = 2003,
        kSavijanje = 2004,
        kBoljiRedosled = 3,
    };

    explicit CPodesavanjePlanaSecenjaDlg(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    // The settings written when a check box differs from what the dialog read.
    void SacuvajPodesavanja();
    void OnPotraziBoljiRedosled();
    // Position arrangement[i] of the formwork's list takes the i-th smallest of their ordinals.
    void PostaviNoviRedosled(const CArray<int, int>& raspored);

    // Set by the opener.
    CId m_idOplate;
    CBaseManager* m_pTransakcija = nullptr;
    // The settings in the order of the check boxes, as read and as last written.
    int m_procitana[4] = {};
    int m_snimljena[4] = {};
    bool m_bImaPozicija = false;
    // Results read by the opener.
    bool m_bPromenjenRaspored = false;
    bool m_bPromenjenaPodesavanja = false;

    CButtonST m_btnOK, m_btnCancel, m_btnRedosled;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Iskljucivanje();
    void OmoguciRedosled();
    bool Oznacen(int id) const;
};

// The one-line description of the drawing's cutting-plan settings into control 2144 of prozor.
void OsveziOpisPlanaSecenja(CWnd* prozor);
// The four settings in the order of the check boxes into the drawing, in a transaction of its own.
void UpisiPodesavanjaPlanaSecenja(const int podesavanja[4]);

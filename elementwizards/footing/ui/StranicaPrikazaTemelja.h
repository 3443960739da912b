// What the display pages of the footing wizards share: the check boxes with the flags of the
// wizard data they show, the dimension style combos with the names they set, the named sets and
// the display view, which paints what the creation then uses. A page names its boxes and combos,
// fills the combos and enables its controls.
#pragma once

#include "elementwizards/footing/ui/StranicaTemelja.h"
#include "ui/CComboBox.h"
#include "uicontrols/ConfigCtrlGroup.h"

#include <initializer_list>
#include <span>

// A check box and the flag it shows.
template <class W> struct SPrekidacTemelja
{
    int id;
    bool W::*polje;
};

template <class W, class Pregled, int N>
class CStranicaPrikazaTemelja : public CStranicaTemelja, public AConfigCtrlGroupNotificationHandler
{
public:
    // A style combo with the name it sets.
    struct SStil
    {
        int id;
        CString W::*polje;
        int podrazumevani = -1;
    };

    template <class Skupovi>
    CStranicaPrikazaTemelja(UINT idd, CWnd* parent, bool saPropisom, Skupovi* skupovi,
                            std::span<const SPrekidacTemelja<W>> prekidaci,
                            std::initializer_list<SStil> stilovi)
        : CStranicaTemelja(idd, parent, L" - (4/4)", saPropisom, true, false), m_pWizard(&skupovi->getW()),
          m_preview(m_pWizard), m_cfgGroup(kSkupovi, kSnimi, kBrisi, skupovi, this), m_prekidaci(prekidaci)
    {
        int i = 0;
        for (const SStil& s : stilovi)
            m_stilovi[i++] = s;
    }

    W* m_pWizard;
    Pregled m_preview;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        CStranicaTemelja::DoDataExchange(dx);
        m_cfgGroup.DoDataExchange(dx);
        DDX_Control(dx, kPregled, m_preview);
        for (int i = 0; i < N; ++i)
            DDX_Control(dx, m_stilovi[i].id, m_cbStilovi[i]);
    }

    BOOL OnInitDialog() override
    {
        PocniStranicu();
        m_pWizard->ProveriNazive();
        m_cfgGroup.OnInitDialog();
        PopuniStilove();
        Prikazi();
        m_preview.m_nNacinPrikaza = 3;
        m_preview.SetZoomAllGabarit(1);
        return TRUE;
    }

    // A style picked sets its name; a box clicked sets its flag. The first combo, the formwork's
    // host style, leaves the view as it is.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const int id = LOWORD(wParam), kod = HIWORD(wParam);
        W& w = *m_pWizard;
        if (kod == CBN_SELCHANGE)
            for (int i = 0; i < N; ++i)
                if (m_stilovi[i].id == id)
                {
                    CComboBox& kombo = m_cbStilovi[i];
                    if (kombo.GetCurSel() >= 0) kombo.GetLBText(kombo.GetCurSel(), w.*m_stilovi[i].polje);
                    if (i != 0) m_preview.RequestRedraw();
                    return TRUE;
                }
        if (kod == BN_CLICKED)
            for (const SPrekidacTemelja<W>& p : m_prekidaci)
                if (p.id == id)
                {
                    w.*p.polje = IsDlgButtonChecked(id) == BST_CHECKED;
                    Kliknut(id);
                    m_preview.RequestRedraw();
                    return TRUE;
                }
        return CStranicaTemelja::OnCommand(wParam, lParam);
    }

    // "Kraj" asks nothing; a paint still pending is made first, for the creation uses what the
    // display view wrote.
    bool MozeNapred() override
    {
        m_preview.UpdateWindow();
        return true;
    }

    // The data shown again after the named set changed; "Kraj" as the bars' positions allow
    // (dodeli assigns them).
    template <class F> void PosleSkupa(F&& dodeli)
    {
        if (CWnd* kraj = GetDlgItem(kNapred)) kraj->EnableWindow(dodeli());
        m_pWizard->IzracunajSerije(false);
        Prikazi();
        m_preview.SetZoomAllGabarit(1);
        m_preview.RequestRedraw();
    }

    // The boxes and the combos from the data.
    void Prikazi()
    {
        W& w = *m_pWizard;
        for (const SPrekidacTemelja<W>& p : m_prekidaci)
            CheckDlgButton(p.id, w.*p.polje ? BST_CHECKED : BST_UNCHECKED);
        for (int i = 0; i < N; ++i)
            IzaberiStil(m_cbStilovi[i], m_stilovi[i].podrazumevani, w.*m_stilovi[i].polje);
        Omoguci();
    }

    void OmoguciKontrolu(int id, bool da)
    {
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(da);
    }

    // The combos filled, each style's default index set.
    virtual void PopuniStilove() = 0;
    // The controls enabled as the flags say.
    virtual void Omoguci() = 0;
    // After the flag of the box was set.
    virtual void Kliknut(int) { Omoguci(); }

    CConfigCtrlGroup m_cfgGroup;
    std::span<const SPrekidacTemelja<W>> m_prekidaci;
    SStil m_stilovi[N];
    CComboBox m_cbStilovi[N];
};

// The page "Tekst": the fonts of the report's texts, printed and in the drawing, the colours and
// line widths of the sketches, the colour indexes of the drawing's tables and marks, and the
// number of the first page.
#pragma once

#include "report/ui/PropertyPageColorBtnST.h"
#include "report/ui/ZvxTooltipManager.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/ExtComboBox.h"

#include <memory>

class CDlgFhText : public CPageDialog,
                   public CEditNNotificationHandler,
                   public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 2008,
        kPrvaStrana = 25047,
        kPodrazumevano = 25078,
        kFontova = 8,
        kLinija = 4,
        kIndeksa = 6,
    };
    // The controls of one font row: face, size, bold, italic, underline, colour, width factor.
    struct SRedFonta
    {
        int lice, velicina, podebljan, kurziv, podvucen, boja, sirina;
    };
    // The four printing rows (title, page header, table, sketches), then the four of the drawing.
    static const SRedFonta kRedovi[kFontova];
    // Printing: bar, dimension, whole mesh, cut mesh: colour and line width.
    static const int kBojeLinija[kLinija];
    static const int kDebljineLinija[kLinija];
    // Drawing: bar, dimension, whole mesh, cut mesh, table, report mismatch.
    static const int kIndeksiBoja[kIndeksa];

    CDlgFhText();
    ~CDlgFhText() override;

    // The page template.
    static void RegistrujResurse(HINSTANCE module);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool show, CPage* page) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

    std::unique_ptr<CZvxTooltipManager_Text> m_pTooltip;
    std::unique_ptr<CExtComboBox> m_cbLice[kFontova];
    std::unique_ptr<CEditDoubleWithRange> m_edVelicina[kFontova], m_edSirina[kFontova], m_edDebljina[kLinija];
    CButtonST m_chkStil[kFontova][3];
    CPropertyPageColorBtnST m_btnBojaFonta[4], m_btnBojaLinije[kLinija];
    CPropertyPageAcadColorBtnST m_btnIndeksFonta[4], m_btnIndeks[kIndeksa];
    CEditIntegerWithRange m_edPrvaStrana;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

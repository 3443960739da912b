#include "uicontrols/FontCtrlGroup.h"

#include "ui/CDialog.h"

namespace
{
const unsigned int kSpinIzPula = 11000;
const int kMilimetar = 2;
const int kDuzina = 0;
const int kProcenat = 1;
const int kVrstaProcenat = 6;
} // namespace

CFontCtrlGroup::CFontCtrlGroup(unsigned int fontId, unsigned int heightId, unsigned int widthId,
                               unsigned int colourId, unsigned int style1Id, unsigned int style2Id,
                               unsigned int style3Id, unsigned int applyToAllId,
                               AFontCtrlGroupNotificationHandler* handler)
    : m_nFontId(fontId), m_nVisinaId(heightId), m_nBojaId(colourId), m_nStil1Id(style1Id),
      m_nStil2Id(style2Id), m_nStil3Id(style3Id), m_nZaSveId(applyToAllId), m_nSirinaId(widthId),
      m_comboFont(this), m_editVisina(this, 0, kSpinIzPula), m_btnBoja(this), m_chkStil1(this),
      m_chkStil2(this), m_chkStil3(this), m_btnZaSve(this), m_editSirina(this, 0, kSpinIzPula),
      m_pHandler(handler)
{
}

void CFontCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, (int)m_nFontId, m_comboFont);
    DDX_Control(dx, (int)m_nVisinaId, m_editVisina);
    DDX_Control(dx, (int)m_nBojaId, m_btnBoja);
    DDX_Control(dx, (int)m_nStil1Id, m_chkStil1);
    DDX_Control(dx, (int)m_nStil2Id, m_chkStil2);
    DDX_Control(dx, (int)m_nStil3Id, m_chkStil3);
    DDX_Control(dx, (int)m_nZaSveId, m_btnZaSve);
    DDX_Control(dx, (int)m_nSirinaId, m_editSirina);
}

BOOL CFontCtrlGroup::OnInitDialog()
{
    m_editVisina.SetShowUnitInsideControl(1);
    m_editVisina.SetComplexUnit(CComplexUnit(CMeasurementUnit(kMilimetar, kDuzina)));
    m_editVisina.SetRange(0.001, 0.02);
    m_editVisina.SetSpinStep(0.5);
    m_editVisina.SetFormat(CEditDoubleWithRange::Fixed, 1);
    m_editSirina.SetShowUnitInsideControl(1);
    m_editSirina.SetComplexUnit(CComplexUnit(CMeasurementUnit(kProcenat, kVrstaProcenat)));
    m_editSirina.SetRange(0.2, 2);
    m_editSirina.SetSpinStep(5);
    m_editSirina.SetFormat(CEditDoubleWithRange::Fixed, 0);
    m_btnZaSve.SetIcon(CButtonST::hApplyToAll);
    m_btnZaSve.SetWindowText(L"");
    return TRUE;
}

void CFontCtrlGroup::SetFontSource(epgFont* font)
{
    m_pFont = font;
    if (!font)
    {
        m_btnBoja.SetColorSource(nullptr);
        return;
    }
    m_comboFont.SetSelection(font->m_strImeFonta);
    m_editVisina.SetValue(font->m_dVisina);
    m_editSirina.SetValue(font->m_dFaktorSirine);
    m_btnBoja.SetColorSource(&font->m_nBoja);
    m_chkStil1.SetCheck(font->m_bPodebljan);
    m_chkStil2.SetCheck(font->m_bKurziv);
    m_chkStil3.SetCheck(font->m_bPodvucen);
    UpdateCheckBoxes(font->m_nKlasaFonta == 0);
}

void CFontCtrlGroup::UpdateCheckBoxes(int enable)
{
    if (!enable)
    {
        m_chkStil1.SetCheck(0);
        m_chkStil2.SetCheck(0);
        m_chkStil3.SetCheck(0);
    }
    m_chkStil1.EnableWindow(enable);
    m_chkStil2.EnableWindow(enable);
    m_chkStil3.EnableWindow(FALSE);
    m_chkStil3.ShowWindow(SW_HIDE);
}

void CFontCtrlGroup::OnFontSelected(int id, const CString& name, EFontClass fontClass)
{
    if (id != (int)m_nFontId || !m_pFont) return;
    m_pFont->m_strImeFonta = name;
    m_pFont->m_nKlasaFonta = (int)fontClass;
    const bool trueType = fontClass == 0;
    if (trueType != (m_chkStil1.IsWindowEnabled() != FALSE)) UpdateCheckBoxes(trueType);
    if (m_pHandler) m_pHandler->OnFontChanged(this, m_pFont);
}

void CFontCtrlGroup::OnEditNKillFocus(int id)
{
    if (!m_pFont) return;
    if (id == (int)m_nVisinaId)
        m_pFont->m_dVisina = m_editVisina.GetValue();
    else if (id == (int)m_nSirinaId)
        m_pFont->m_dFaktorSirine = m_editSirina.GetValue();
    else
        return;
    if (m_pHandler) m_pHandler->OnFontChanged(this, m_pFont);
}

void CFontCtrlGroup::OnEditDWRSpinDeltaPos(int id)
{
    OnEditNKillFocus(id);
}

void CFontCtrlGroup::OnAcadColorChosen(int, int)
{
    if (m_pFont && m_pHandler) m_pHandler->OnFontChanged(this, m_pFont);
}

void CFontCtrlGroup::OnButtonClicked(int id)
{
    if (!m_pFont) return;
    const struct
    {
        unsigned int id;
        CButtonST* box;
        int* flag;
    } stilovi[] = {{m_nStil1Id, &m_chkStil1, &m_pFont->m_bPodebljan},
                   {m_nStil2Id, &m_chkStil2, &m_pFont->m_bKurziv},
                   {m_nStil3Id, &m_chkStil3, &m_pFont->m_bPodvucen}};
    for (const auto& stil : stilovi)
        if (id == (int)stil.id)
        {
            *stil.flag = stil.box->GetCheck();
            if (m_pHandler) m_pHandler->OnFontChanged(this, m_pFont);
            return;
        }
    if (id == (int)m_nZaSveId && m_pHandler) m_pHandler->OnFontApplyToAll(this, m_pFont);
}

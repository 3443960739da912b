#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "coresvc/Translator.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"

void CIkoneDijaloga::Otvori(CDialog& dijalog, int prevod, CButtonST& ok, CButtonST& cancel)
{
    dijalog.CDialog::OnInitDialog();
    gPyLang.TranslateDialog(dijalog.m_hWnd, prevod);
    Ikone(dijalog, true, ok, cancel);
}

void CIkoneDijaloga::Ikone(CWnd& dijalog, bool prozor, CButtonST& ok, CButtonST& cancel)
{
    if (prozor) dijalog.SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    ok.SetIcon(CButtonST::hIconOk);
    cancel.SetIcon(CButtonST::hIconCancel);
}

void CIkoneDijaloga::StiloviOplateIzgled(CButtonST& stilovi, CButtonST& oplate, CButtonST& izgled)
{
    stilovi.SetIcon(CButtonST::hIconStiloviKot);
    oplate.SetIcon(CButtonST::hIconOplata);
    izgled.SetIcon(CButtonST::hIconIzgledEnt);
}

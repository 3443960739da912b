// The opening the dialogs of every module share: the class library's initialisation, the
// translation and the icons of the window and of the buttons most of them have.
#pragma once

#include "uicontrols/UiControlsApi.h"

class CButtonST;
class CDialog;
class CWnd;

class UICONTROLS_API CIkoneDijaloga
{
public:
    // The dialog initialised and translated (prevod as CTranslator::TranslateDialog takes it), then
    // its Ikone with the window's.
    static void Otvori(CDialog& dijalog, int prevod, CButtonST& ok, CButtonST& cancel);
    // The product icon on the window when prozor, the icons on OK and Cancel.
    static void Ikone(CWnd& dijalog, bool prozor, CButtonST& ok, CButtonST& cancel);
    // The icons on the buttons of the dimension styles, the formworks and the appearance.
    static void StiloviOplateIzgled(CButtonST& stilovi, CButtonST& oplate, CButtonST& izgled);
};

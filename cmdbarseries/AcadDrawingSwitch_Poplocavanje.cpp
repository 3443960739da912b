/*
 * Starts the switch from the registry value it is later saved under, any nonzero value showing the
 * host drawing behind the preview.
 */
#include "cmdbarseries/AcadDrawingSwitch_Poplocavanje.h"
#include "coresvc/RegUtility.h"

const wchar_t* const CAcadDrawingSwitch_Poplocavanje::s_szKljuc = L"Default Pozadinski Crtez";

CAcadDrawingSwitch_Poplocavanje::CAcadDrawingSwitch_Poplocavanje(CWnd* ctrl) : AAcadDrawingSwitch(ctrl)
{
    int prikazan = 0;
    CRegUtility().ReadInt(L"Init", s_szKljuc, prikazan, 0, 1);
    InitializeDrawStatus(prikazan != 0);
}

#include "settingsdialogs/StilKoteIzDijaloga.h"

int gfnStartDlgStilKoteIzDijaloga(EKlasaStilaKotiranja, CString const&)
{
    return -1;
}

/*
 * Answers SB_GETBORDERS with fixed borders of 0, 2 and 2, refusing a null array; DefWindowProcW
 * handles other messages.
 */
#include "ui/StatusBar.h"

LRESULT CALLBACK ui::StatusBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == SB_GETBORDERS)
    {
        int* borders = (int*)lParam;
        if (!borders) return FALSE;
        borders[0] = 0;
        borders[1] = 2;
        borders[2] = 2;
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The caret of the edit control: the character under a point, the length of a line, scrolling
// the caret into view, and the thread's caret position. A single-line edit draws its text from
// the left without scrolling, so the caret of character i stands right after the first i
// characters in the edit's font.
#pragma once

#include "ui/WindowProc.h"

// wParam 0, lParam MAKELPARAM(x, y) in client coordinates: MAKELONG(the character boundary
// nearest to x on the line, the line 0).
#define EM_CHARFROMPOS 0x00D7
// wParam a character index: the length of its line; -1 the characters of the selection's lines
// that are not selected.
#define EM_LINELENGTH 0x00C1
// Nothing to scroll: TRUE.
#define EM_SCROLLCARET 0x00B7

// The caret of the edit that has the focus, or had it last (the caret stays where it was when
// the focus left), in that edit's client coordinates; FALSE (0, 0) when that edit is gone or no
// edit had the focus yet.
BOOL GetCaretPos(POINT* point);

// The driver of modal dialogs and message boxes: a test, or the host program's script. Nothing
// is shown on a screen; a modal dialog, once initialised and shown, is handed to the driver.
#pragma once

#include "classlib/Types.h"
#include "ui/Menu.h"

#include <vector>

class CDialog;

namespace ui
{
struct SPrinterProfile;

class Driver
{
public:
    virtual ~Driver() = default;
    // The live modal dialog: the driver works it and may end it; one left open gets IDCANCEL.
    virtual void OnDialog(CDialog& dialog) = 0;
    // The answer of a box marked with numbered buttons: the number of the button pressed (from 1),
    // kEscapeAnswer for Escape, 0 for none (as by Enter).
    virtual int OnNumberedMessageBox(const wchar_t*) { return 0; }
    // Whether the driver works the dialog itself even when it is marked as a message box.
    virtual bool TakesDialog(const CDialog&) const { return false; }
    // A message box's answer, 0 for none (the box takes its default button).
    virtual int OnMessageBox(const wchar_t* text, const wchar_t* caption, UINT type) = 0;
    // The index of the item picked from the popup menu; -1 dismisses it.
    virtual int OnPopupMenu(const ShownMenu&) { return -1; }
    // The colour dialog, starting from the colour: true with the colour picked, false for Cancel.
    virtual bool OnColorDialog(COLORREF&) { return false; }
    // The host's colour-index dialog, starting from the index (0 by block and 256 by layer may
    // be picked when allowed): true with the index picked, false for Cancel.
    virtual bool OnColorIndexDialog(int&, bool) { return false; }
    // The print dialog: true with the printer profile, false for Cancel.
    virtual bool OnPrintDialog(SPrinterProfile&) { return false; }
};

// The driver of this thread's dialogs (null: none; every modal dialog then ends with Cancel).
void SetDriver(Driver* driver);
Driver* GetDriver();

// Makes the modal dialog answered like a message box: by a message-box answer (one of the
// buttons), else as by Enter.
void MarkAsMessageBox(CDialog* dialog, const std::vector<int>& buttonIds);
// Makes the modal dialog answered like a message box whose buttons, in order, are numbered from 1:
// yes and ok press the first, no the second, cancel is Escape, a number presses that button;
// anything else is as by Enter.
void MarkAsNumberedMessageBox(CDialog* dialog, const std::vector<int>& buttonIds);
const int kEscapeAnswer = -1;
// Forgets the mark of a dialog that goes.
void UnmarkAsMessageBox(const CDialog* dialog);
// For a dialog marked as a message box: answers it and gives true; false for any other.
bool AnswerAsMessageBox(CDialog& dialog);
// Sends the dialog Escape, as a user would press it, and pumps the queue.
void CancelAsByEscape(CDialog& dialog);
} // namespace ui

// Headless message boxes. A box takes the next queued answer; with none queued it answers
// with its default button, as a user pressing Enter would. Every box is recorded and
// echoed to standard error.
#pragma once

#include "classlib/Types.h"
#include "ui/Window.h"

#include <string>
#include <vector>

#define MB_OK 0x0u
#define MB_OKCANCEL 0x1u
#define MB_ABORTRETRYIGNORE 0x2u
#define MB_YESNOCANCEL 0x3u
#define MB_YESNO 0x4u
#define MB_RETRYCANCEL 0x5u
#define MB_ICONERROR 0x10u
#define MB_ICONHAND 0x10u
#define MB_ICONQUESTION 0x20u
#define MB_ICONWARNING 0x30u
#define MB_ICONEXCLAMATION 0x30u
#define MB_ICONINFORMATION 0x40u
#define MB_DEFBUTTON1 0x0u
#define MB_DEFBUTTON2 0x100u
#define MB_DEFBUTTON3 0x200u
#define MB_APPLMODAL 0x0u
#define MB_SYSTEMMODAL 0x1000u
#define MB_TASKMODAL 0x2000u

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

int MessageBoxW(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
// A box of the application, captioned with the running program's name.
int AfxMessageBox(const wchar_t* text, UINT type = MB_OK);
// The system's sound of the type; here only counted (os::BeepCount).
BOOL MessageBeep(UINT type);

namespace os
{
struct SMessageBoxRecord
{
    std::wstring text;
    std::wstring caption;
    UINT type;
    int answer;
};

void PushMessageBoxAnswer(int answer);
// Takes the first queued answer; false when none is queued.
bool TakeMessageBoxAnswer(int& answer);
void ClearMessageBoxAnswers();
const std::vector<SMessageBoxRecord>& MessageBoxLog();
void ClearMessageBoxLog();
// The answer of a box of this type when nothing is queued.
int DefaultMessageBoxAnswer(UINT type);
// The beeps since the start of the program.
int BeepCount();
} // namespace os

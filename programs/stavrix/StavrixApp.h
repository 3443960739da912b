// The launcher: checks and repairs the installation for all users and for the current user,
// leaves the start marks in the registry and starts the host with the product's template and
// profile.
#pragma once

#include "os/System.h"
#include "ui/Window.h"

#include <string>
#include <vector>

// Runs the launcher as its program does; the process's exit code.
int StavrixMain(int argc, char** argv);

namespace stavrix
{
// The command-line tail rebuilt from the arguments: blank-joined, an argument holding a blank
// or a tab (or an empty one) quoted.
std::wstring CommandTail(int argc, char** argv);
// "reinstall", "uninstall", "repair" or any other text after a leading "-" or "/", lower case;
// empty without the sign.
std::wstring CommandWord(const std::wstring& tail);
// The host's command line for the folder "AcadLocation" holds: the quoted program "acad.exe"
// in it (a separator added unless it ends with one), the template and the profile.
std::wstring HostCommandLine(const std::wstring& location);
// The start stamp: "%04d%02d%2d%02d%2d%2d" of the time.
std::wstring StartStamp(const SYSTEMTIME& time);
// A command line split by the rules of the Windows start-up code.
std::vector<std::wstring> SplitCommandLine(const std::wstring& line);

// Tests: the local time the launcher reads (null: the machine's).
void SetLocalTimeForTest(const SYSTEMTIME* time);
// Tests: every host start fails with this system error (0: starts are real).
void SetStartErrorForTest(DWORD error);
// The splash window while the launcher waits before the host start; null otherwise.
HWND SplashWindow();
} // namespace stavrix

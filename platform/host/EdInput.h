// The host's command-line input. Each request prints its prompt and takes one line of the
// input queue as the user's answer (the words are in tools/cadhost/SCRIPT.md); a line it cannot
// use prints "Invalid input." and the prompt again, and the next line is taken. With the queue
// empty the request is cancelled, as by Esc. Results: RTNORM, RTNONE (Enter), RTCAN (Esc),
// RTKWORD (a keyword, or any text where arbitrary input is allowed).
#pragma once

#include "host/AcDb.h"

#include <string>
#include <vector>

// Flags of acedInitGet.
#define RSG_NONULL 1
#define RSG_OTHER 128

// Sets the input control and keyword list ("KEYWORD,abbreviation " or "keyword ", blank
// separated) of the next request only.
int acedInitGet(int flags, const wchar_t* keywordList);
int acedGetInt(const wchar_t* prompt, int* result);
int acedGetReal(const wchar_t* prompt, double* result);
// A text answer; without cronly the text ends at its first blank. Enter gives an empty text.
// The text is cut to fit bufLen characters with the terminator.
int acedGetString(int cronly, const wchar_t* prompt, wchar_t* result, size_t bufLen);
// One keyword of the list set by acedInitGet, in its full form.
int acedGetKword(const wchar_t* prompt, wchar_t* result, size_t bufLen);
// The keyword or text of the last request that answered RTKWORD.
int acedGetInput(wchar_t* result, size_t bufLen);
// Runs a host command given as value pairs (RTSTR text, RTSHORT int, RTREAL double) ended by
// RTNONE or 0; the host records it.
int acedCommand(int rtype, ...);

namespace host
{
// The commands run through acedCommand, each as its words joined by blanks.
std::vector<std::wstring> TakeRecordedCommands();
} // namespace host

// The command-line input of every command: an integer, a real number, a text or one keyword of
// a list. Prompts and keywords are source texts, translated here; the host's result codes
// pass through.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CString.h"

class COMMAND_API CAds
{
public:
    // Non-zero when a value was given (stored) or the input was empty (the value kept, as
    // shown in the prompt); zero when cancelled or in error.
    static int GetInt(CString prompt, int& value);
    static int GetDouble(CString prompt, double& value);
    // Non-zero only when a text was given (it may be empty); text is replaced only then.
    static int GetText(CString prompt, int spacesAllowed, CString& text);
    // One keyword of the list: non-zero when one was chosen (index set) or the input was empty
    // (index kept, the default); with index -1 empty input is not taken.
    static int GetOption(CString prompt, CString keywords, int& index);
};

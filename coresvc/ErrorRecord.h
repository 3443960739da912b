// A failure recorded as a failed check records it (in "s4error.log", with a stack dump), for a
// caller that refuses the one operation and goes on.
#pragma once

void gfnErrorRecord(const wchar_t* message, const char* file, int line);

// The shared checking facility: fatal checks, fatal errors and internal warnings.
// A failed check appends a record to "s4error.log", tells the user and ends the process
// with exit status kAssertExitCode; a warning lets the user go on.
#pragma once

const int kAssertExitCode = 3;

[[noreturn]] void gfnAssertFailed(const char* condition, const char* file, int line);
[[noreturn]] void gfnFatalError(const wchar_t* message, const char* file, int line);
// Returns when the user chooses to go on; otherwise records the failure and ends the process.
void gfnInternalWarning(const char* message, const char* file, int line);
void gfnInternalWarning(const wchar_t* message, const char* file, int line);

#define S4_ASSERT(cond) ((cond) ? (void)0 : gfnAssertFailed(#cond, __FILE__, __LINE__))
#define S4_FATAL(message) gfnFatalError(message, __FILE__, __LINE__)
#define S4_WARNING(message) gfnInternalWarning(message, __FILE__, __LINE__)

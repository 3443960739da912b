// The host's fatal stop: an application that meets data it cannot go on with ends the host.
#pragma once

// Exit status of a host ended by acrx_abort.
const int kHostAbortExitCode = 4;

// Formats the message (%s takes a wide string), prints it on the command line and in a box,
// and ends the process with kHostAbortExitCode.
[[noreturn]] void acrx_abort(const wchar_t* format, ...);

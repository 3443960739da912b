// Setup: finds the installation library beside itself, loads it and hands the installation to
// its start, passing its own path.
#pragma once

#include "os/System.h"

#include <cstdint>
#include <string>
#include <vector>

// Runs Setup as its program does; the process's exit code.
int SetupMain(int argc, char** argv);

namespace setup
{
// The value Setup passes to the installation's start, the same in every run.
constexpr uint32_t kStartValue = 0x53377124;
// The installation libraries beside the program, in the order they are tried: "InstallAidC",
// then "InstallAidY", with the platform's library suffix; those that exist.
std::vector<std::wstring> FindInstallLibraries(const std::wstring& programPath);
// Tests: the path Setup takes for its own (empty: the program's).
void SetProgramPathForTest(const std::wstring& path);
// Tests: the attempts to load a library the last run made.
int AttemptsForTest();
} // namespace setup

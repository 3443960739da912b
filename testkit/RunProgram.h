// Runs a program of the build for a test, through the shell.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

// What the command line printed on standard output; exitCode gets its exit status (-1 when it
// could not start).
inline std::string RunProgram(const std::string& command, int& exitCode)
{
    std::string out;
    exitCode = -1;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    int status = pclose(pipe);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

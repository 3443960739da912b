// What the host program's script tests share: a script of the sources run by the host program in
// a temporary folder that also holds its registry, and the lines of the files the run leaves.
#pragma once

#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The file's lines, without carriage returns.
inline std::vector<std::string> RedoviFajla(const std::filesystem::path& p)
{
    std::ifstream in(p);
    std::vector<std::string> l;
    for (std::string r; std::getline(in, r);)
        l.push_back(!r.empty() && r.back() == '\r' ? r.substr(0, r.size() - 1) : r);
    return l;
}

// Copies the script (a path below the sources) into the folder and runs the host program on it
// there, with the registry in the folder (and the home and application data folders too when
// asked); what it printed, kod its exit status.
inline std::string PokreniSkriptuHosta(const CScratchFolder& folder, const std::string& skripta, int& kod,
                                       bool lokalniHome = false)
{
    const std::filesystem::path izvor = std::filesystem::path(STV_SOURCE_DIR) / skripta;
    std::filesystem::copy_file(izvor, folder.Path() / izvor.filename());
    const std::string f = folder.Path().string();
    const std::string home = lokalniHome ? "HOME='" + f + "' STV_FOLDER_APPDATA='" + f + "' " : "";
    kod = -1;
    return RunProgram("cd '" + f + "' && STV_REGISTRY_DIR='" + f + "/registry' " + home + STV_BIN_DIR +
                          "/cadhost " + izvor.filename().string() + " 2>&1",
                      kod);
}

// A small dictionary of the user-interface language for tests: loaded into the translator
// while the object lives.
#pragma once

#include "coresvc/Translator.h"
#include "testkit/ScratchFolder.h"
#include "tools/ulngen/UlnWriter.h"

#include <filesystem>
#include <string>
#include <vector>

// The user-interface language read from a small dictionary while it lives.
class CMaliRecnik
{
public:
    explicit CMaliRecnik(const std::vector<SUlnEntry>& stavke)
    {
        std::vector<std::wstring> odbaceno;
        std::string greska;
        const std::filesystem::path putanja = m_folder.Path() / "Jezik.uln";
        m_spreman =
            gfnWriteUln(putanja, {{L"Serbian", 0, 1250}, {L"English", 9, 1252}}, stavke, odbaceno, greska) &&
            gPyLang.Init(1, putanja.wstring().c_str()) == 1;
    }
    ~CMaliRecnik() { gPyLang = ClTranslator(); }
    bool Spreman() const { return m_spreman; }

private:
    CScratchFolder m_folder;
    bool m_spreman = false;
};

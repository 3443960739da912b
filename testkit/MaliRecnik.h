// A small dictionary of the user-interface language (or of another translator, such as the
// report language's) for tests: loaded into the translator while the object lives.
#pragma once

#include "coresvc/Translator.h"
#include "testkit/ScratchFolder.h"
#include "tools/ulngen/UlnWriter.h"

#include <filesystem>
#include <string>
#include <vector>

// The user-interface language read from a small dictionary while it lives: its second language
// unless told (0: the source language).
class CMaliRecnik
{
public:
    explicit CMaliRecnik(const std::vector<SUlnEntry>& stavke, ClTranslator& prevodilac = gPyLang,
                         int jezik = 1)
        : m_prevodilac(prevodilac)
    {
        std::vector<std::wstring> odbaceno;
        std::string greska;
        const std::filesystem::path putanja = m_folder.Path() / "Jezik.uln";
        m_spreman =
            gfnWriteUln(putanja, {{L"Serbian", 0, 1250}, {L"English", 9, 1252}}, stavke, odbaceno, greska) &&
            m_prevodilac.Init(jezik, putanja.wstring().c_str()) == 1;
    }
    ~CMaliRecnik() { m_prevodilac = ClTranslator(); }
    bool Spreman() const { return m_spreman; }

private:
    ClTranslator& m_prevodilac;
    CScratchFolder m_folder;
    bool m_spreman = false;
};

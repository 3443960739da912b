// The RTF tests' world: a scratch folder, the report language Serbian in code page 1250
// (character set 238, LCID 2074), a fonts folder with Liberation Sans (which answers for Arial),
// and the bytes of written files.
#pragma once

#include "report/Rtf/RtfWriter.h"
#include "coresvc/Translator.h"
#include "gfx/Gdi.h"
#include "testkit/FontFolder.h"
#include "testkit/ScratchFolder.h"
#include "tools/ulngen/UlnWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Replaces two things shared by the whole process, the translator gPySubLang and the
// STV_FOLDER_FONTS variable, and puts them back in TearDown. A derived fixture with its own SetUp
// or TearDown must call these as well.
class RtfFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copied before the first assertion, so TearDown has the old translator to put back
        // whichever assertion ends SetUp.
        m_podjezik = gPySubLang;
        std::vector<std::wstring> dropped;
        std::string error;
        const std::filesystem::path uln = m_folder.Path() / "Jezik.uln";
        ASSERT_TRUE(gfnWriteUln(uln, {{L"Serbian", 0, 1250}, {L"English", 9, 1252}}, {{L"Kom", L"Pcs"}},
                                dropped, error))
            << error;
        // Index 0 is the Serbian entry of the list just written, which the next three assertions
        // confirm.
        ASSERT_EQ(gPySubLang.Init(0, uln.wstring().c_str()), 1);
        ASSERT_EQ(gPySubLang.GetCurrentCodePage(), 1250);
        ASSERT_EQ(gPySubLang.GetCurrentCharacterSet(), 238);
        ASSERT_EQ(gPySubLang.GetCurrentLCID(), 2074u);

        const char* fonts = std::getenv("STV_FOLDER_FONTS");
        // Copies the text, since setenv below may invalidate the pointer from getenv. An empty
        // optional means the variable was not set, which differs from set but empty.
        m_fontsBefore = fonts ? std::optional<std::string>(fonts) : std::nullopt;
        ASSERT_TRUE(test_fonts::Link(m_folder.Path() / "fonts", "LiberationSans-Regular.ttf"));
        setenv("STV_FOLDER_FONTS", (m_folder.Path() / "fonts").c_str(), 1);
    }
    void TearDown() override
    {
        m_fontsBefore ? setenv("STV_FOLDER_FONTS", m_fontsBefore->c_str(), 1) : unsetenv("STV_FOLDER_FONTS");
        gPySubLang = m_podjezik;
    }

    std::filesystem::path Path(const char* name) const { return m_folder.Path() / name; }

    static std::string Bytes(const std::filesystem::path& path)
    {
        // Binary mode leaves the \r\n pairs as written, and tests compare them. A file that cannot
        // be opened gives an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // A writer of a new file; the bytes it wrote once Close ran.
    std::unique_ptr<CRtfWriter> NewWriter(const char* name = "w.rtf")
    {
        // Only the latest path is kept, and the default name is the same for every writer, so
        // Written has to be called before the next NewWriter.
        m_writerPath = Path(name);
        return std::unique_ptr<CRtfWriter>(CRtfWriter::Open(m_writerPath.wstring().c_str()));
    }
    std::string Written(CRtfWriter& writer)
    {
        writer.Close();
        return Bytes(m_writerPath);
    }

    CScratchFolder m_folder;
    std::filesystem::path m_writerPath;

private:
    ClTranslator m_podjezik;
    std::optional<std::string> m_fontsBefore;
};

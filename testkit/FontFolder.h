// Fixture font folders for tests: links to the system's Liberation and DejaVu fonts and a small
// bitmap font written on the spot.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace test_fonts
{
// Links the system's font file of that name (found under /usr/share/fonts) into the folder.
inline bool Link(const std::filesystem::path& folder, const std::string& file)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().filename() == file)
        {
            std::filesystem::create_symlink(it->path(), folder / file, ec);
            return !ec;
        }
    return false;
}

// Writes a bitmap font of one glyph with that face name.
inline void WriteBitmapFont(const std::filesystem::path& folder, const std::string& face)
{
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (face + ".bdf"))
        << "STARTFONT 2.1\nFONT -misc-" << face << "-medium-r-normal--8-80-75-75-c-80-iso10646-1\n"
        << "SIZE 8 75 75\nFONTBOUNDINGBOX 8 8 0 -1\nSTARTPROPERTIES 16\nFOUNDRY \"misc\"\n"
        << "FAMILY_NAME \"" << face << "\"\nWEIGHT_NAME \"Medium\"\nSLANT \"R\"\n"
        << "SETWIDTH_NAME \"Normal\"\nADD_STYLE_NAME \"\"\nPIXEL_SIZE 8\nPOINT_SIZE 80\n"
        << "RESOLUTION_X 75\nRESOLUTION_Y 75\nSPACING \"C\"\nAVERAGE_WIDTH 80\n"
        << "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nFONT_ASCENT 7\nFONT_DESCENT 1\n"
        << "ENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 1000 0\nDWIDTH 8 0\n"
        << "BBX 8 8 0 -1\nBITMAP\n18\n24\n42\n7E\n42\n42\n42\n00\nENDCHAR\nENDFONT\n";
}
} // namespace test_fonts

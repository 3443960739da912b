/*
 * Puts empty .shx files in two folders, names the folders in an environment variable and looks the
 * files up through the host's findFile. The table of cases fixes the folder order, the match
 * regardless of case and when an extension is added. One lookup is then repeated with a buffer
 * length one short, one that just fits, and no search path.
 */
#include "host/HostAppServices.h"
#include "testkit/TempFolderTest.h"

namespace HostFindFileTests
{
namespace
{
class HostFindFileTest : public CTempFolderTest
{
protected:
    // The buffer starts empty, so a lookup that writes nothing gives an empty found; length must
    // not exceed the 260 characters it holds.
    Acad::ErrorStatus Find(const wchar_t* name, AcDbHostApplicationServices::FindFileHint hint,
                           CString& found, int length = 260)
    {
        wchar_t buffer[260] = L"";
        Acad::ErrorStatus es = acdbHostApplicationServices()->findFile(buffer, length, name, nullptr, hint);
        found = buffer;
        return es;
    }
};

TEST_F(HostFindFileTest, SupportFoldersAreSearchedInOrderIgnoringCase)
{
    using S = AcDbHostApplicationServices;
    WriteFile(Path("a/romans.shx"), "");
    WriteFile(Path("a/txt.shx"), "");
    WriteFile(Path("b/ISOCP.SHX"), "");
    WriteFile(Path("b/txt.shx"), "");
    // A folder that does not exist comes first and the last one ends in a slash: neither may stop
    // the search.
    SetEnv("STV_HOST_SUPPORT_PATH", Path("missing") + ";" + Path("a") + ";" + Path("b") + "/");

    struct SCase
    {
        const wchar_t* name;
        S::FindFileHint hint;
        Acad::ErrorStatus status;
        std::string found;
    } cases[] = {
        {L"ISOCP", S::kCompiledShapeFile, Acad::eOk, "b/ISOCP.SHX"},
        {L"isocp.shx", S::kDefault, Acad::eOk, "b/ISOCP.SHX"},
        {L"ROMANS", S::kCompiledShapeFile, Acad::eOk, "a/romans.shx"},
        {L"txt", S::kCompiledShapeFile, Acad::eOk, "a/txt.shx"}, // the first folder wins
        {L"romans", S::kDefault, Acad::eFileNotFound, ""},       // no extension added
        {L"Arial", S::kCompiledShapeFile, Acad::eFileNotFound, ""},
        {L"", S::kCompiledShapeFile, Acad::eInvalidInput, ""},
    };
    for (const SCase& c : cases)
    {
        CString found;
        EXPECT_EQ(Find(c.name, c.hint, found), c.status) << os::WideToUtf8(c.name);
        EXPECT_EQ(found, c.found.empty() ? CString() : WidePath(c.found)) << os::WideToUtf8(c.name);
    }

    CString found;
    // One more than the path's length, for the terminating null.
    int fits = WidePath("b/ISOCP.SHX").GetLength() + 1;
    EXPECT_EQ(Find(L"ISOCP", S::kCompiledShapeFile, found, fits - 1), Acad::eBufferTooSmall);
    EXPECT_EQ(Find(L"ISOCP", S::kCompiledShapeFile, found, fits), Acad::eOk);

    unsetenv("STV_HOST_SUPPORT_PATH");
    EXPECT_EQ(Find(L"ISOCP", S::kCompiledShapeFile, found), Acad::eFileNotFound);
}
} // namespace

} // namespace HostFindFileTests

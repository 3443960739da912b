/*
 * Fixes the byte layout of the filer's files and the rules for saving and loading them. Filled()
 * builds a closed memory filer, savefile() or a disk filer turns such data into a file, and the
 * file is then compared byte by byte or loaded back through Contents() and BookmarkPosition().
 * Files put together by hand stand for older versions and damaged input, and go through both the
 * memory loader and the disk loader. The last tests cover the CRC-only filer and the calls that
 * stop the program. A filer has to be closed before it is saved, loaded or compared, which is why
 * the helpers close what they open.
 */
#include "coresvc/Assert.h"
#include "coresvc/CfgUtility.h"
#include "coresvc/CrcFiler.h"
#include "coresvc/DiskFiler.h"
#include "coresvc/Filer.h"
#include "testkit/ScratchFolder.h"
#include "testkit/TempFolderTest.h"

#include <cstring>
#include <functional>

namespace FilerFileTests
{
namespace
{
std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += (char)v;
    return s;
}

// Copies the number in the machine's own byte order. The expected files match only where that is
// also the order in the file, lowest byte first as in the version bytes.
std::string Int32(int32_t v)
{
    return std::string((const char*)&v, 4);
}

// Bookmarks are given as number and position. SetBookmark() marks the current position, so each
// one needs a seek first. All the data is written before that, because the seeks move the position
// back into it.
CFiler Filled(const std::string& bytes, std::initializer_list<std::pair<LONG, LONG>> bookmarks = {})
{
    CFiler filer;
    filer.open(AFiler::omReadWrite);
    filer.write(bytes.data(), 1, (LONG)bytes.size());
    for (const auto& [number, position] : bookmarks)
    {
        filer.seek(AFiler::soBegin, position);
        filer.SetBookmark(number);
    }
    filer.close();
    return filer;
}

std::string Contents(CFiler& filer)
{
    // GetEOF() gives the length of the data, so the read asks for exactly that much; asking for
    // more would be an error.
    std::string bytes(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    EXPECT_EQ(AFiler::rOk, filer.read(bytes.data(), 1, (LONG)bytes.size()));
    filer.close();
    return bytes;
}

LONG BookmarkPosition(CFiler& filer, LONG number)
{
    filer.open(AFiler::omRead);
    // -1 cannot be mistaken for a position, since positions start at 0.
    LONG position = filer.GotoBookmark(number) == AFiler::rOk ? filer.GetCurrentPosition() : -1;
    filer.close();
    return position;
}

// Holds a preview picture in memory. Saving takes the bytes through GetSize() and GetData(), and
// loading hands them back through SetData(). The size is passed along separately, so the bytes may
// contain zeros.
class CPreview : public APreviewDataForFiler
{
public:
    void SetData(const void* bytes, LONG size) override { data.assign((const char*)bytes, size); }
    LONG GetSize() const override { return (LONG)data.size(); }
    const void* GetData() const override { return data.data(); }
    std::string data;
};

class FilerFileTest : public CTempFolderTest
{
protected:
    // The 44-byte file of the bytes 01 02 03 with the comment "x".
    const std::string kHeader = std::string("Torvanex\r\n") + Bytes({4, 0, 0, 0, 0, 0}) + Int32(1) +
                                "\r\nx\r\n" + Int32(0) + Int32(0) + Int32(0) + Int32(3);
    // Offsets used by the tests below: signature 0, version 10 and 12, file type 14, comment
    // length 16, comment 22, preview length 25, bookmark count 29, extra length 33, data length
    // 37, data 41, end 44. A longer comment, a preview or extra bytes would shift whatever follows
    // them.
    const std::string kSmallFile = kHeader + Bytes({1, 2, 3});

    std::vector<std::string> Folder()
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        // A directory iterator gives names in no fixed order, so they are sorted before being
        // compared with a list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FilerFileTest, SavesTheFileLayout)
{
    // The major version sits in the upper 16 bits: 4.0 is 0x40000, matching the 4 in the header.
    EXPECT_EQ(0x40000, CFiler::GetVersion());
    CFiler filer = Filled(Bytes({1, 2, 3}));
    ASSERT_EQ(AFiler::rOk, filer.savefile(WidePath("a.bin"), "x", 0));
    EXPECT_EQ(kSmallFile, ReadFile(Path("a.bin")));
    EXPECT_EQ(44u, kSmallFile.size());

    CFiler marked = Filled(Bytes({1, 2, 3}), {{5, 2}});
    ASSERT_EQ(AFiler::rOk, marked.savefile(WidePath("b.bin"), "x", 0));
    std::string file = ReadFile(Path("b.bin"));
    EXPECT_EQ(Int32(1), file.substr(29, 4)); // the bookmark count
    // Apart from the count at 29 the first 44 bytes equal those of the file without bookmarks: 29
    // bytes, the count set back to 0, then the remaining 11.
    EXPECT_EQ(kSmallFile, file.substr(0, 29) + Int32(0) + file.substr(33, 11));
    // The table follows the data: its size 5, then bookmark 5 at position 2. The two fives are
    // unrelated.
    EXPECT_EQ(Int32(5) + Int32(5) + Int32(2), file.substr(44));

    // The default comment and the extra bytes.
    CFiler::SSaveInfo info;
    info.path = WidePath("c.bin");
    info.extra.Add('e');
    ASSERT_EQ(AFiler::rOk, filer.savefile(info));
    std::string comment = CFiler::SSaveInfo::s_lpszDefaultComment;
    // substr(16) leaves out the signature and version. The extra bytes stand between their own
    // length and the data length, so 'e' comes before the 3.
    EXPECT_EQ(Int32((int32_t)comment.size()) + "\r\n" + comment + "\r\n" + Int32(0) + Int32(0) + Int32(1) +
                  "e" + Int32(3) + Bytes({1, 2, 3}),
              ReadFile(Path("c.bin")).substr(16));
}

TEST_F(FilerFileTest, LoadsWhatWasSaved)
{
    // Covers a negative number and both ends of the data: position 0, and position 9, which is the
    // length of "some data" and still valid.
    CFiler saved = Filled("some data", {{5, 2}, {-7, 9}, {100, 0}});
    CPreview preview;
    preview.data = "picture";
    ASSERT_EQ(AFiler::rOk, saved.savefilewithpreview(&preview, WidePath("a.bin"), "comment", 0));

    CFiler loaded;
    EXPECT_EQ(0, loaded.IsPozvanaFjaLoadfile());
    ASSERT_EQ(AFiler::rOk, loaded.loadfile(WidePath("a.bin")));
    EXPECT_EQ(1, loaded.IsPozvanaFjaLoadfile());
    EXPECT_EQ("some data", Contents(loaded));
    EXPECT_EQ(2, BookmarkPosition(loaded, 5));
    EXPECT_EQ(9, BookmarkPosition(loaded, -7));
    EXPECT_EQ(0, BookmarkPosition(loaded, 100));
    EXPECT_EQ(saved.GetCRC(), loaded.GetCRC());

    CPreview read;
    EXPECT_EQ(AFiler::rOk, loaded.loadpreview(WidePath("a.bin"), read));
    EXPECT_EQ("picture", read.data);

    // The extra bytes come back in the load information.
    CFiler::SSaveInfo info;
    info.path = WidePath("b.bin");
    info.extra.Add(7);
    info.extra.Add(8);
    ASSERT_EQ(AFiler::rOk, saved.savefile(info));
    CFiler::SLoadInfo load;
    load.path = info.path;
    // Loading through SLoadInfo returns the extra bytes as well, which the call with a path alone
    // has no place to return.
    ASSERT_EQ(AFiler::rOk, loaded.loadfile(load));
    ASSERT_EQ(2, load.extra.GetSize());
    EXPECT_EQ(8, load.extra[1]);
}

// Files of every version load with exactly the bookmarks they store: a file before version 3
// stores none, so none of the filer's earlier ones survive.
TEST_F(FilerFileTest, LoadsFilesOfEveryVersion)
{
    const std::string kComment = Int32(1) + "\r\nx\r\n";
    // The part that versions 1 to 4 have in common. What follows grows with the version: version 2
    // adds a preview length, version 3 a bookmark count and version 4 an extra length, each placed
    // before the data length.
    auto header = [&](int major) {
        return std::string("Torvanex\r\n") + Bytes({major, 0, 0, 0, 0, 0}) + kComment;
    };
    const std::string kMarks = Int32(5) + Int32(7) + Int32(1); // table size, bookmark 7 at 1
    struct
    {
        const char* what;
        std::string file;
        LONG bookmark7;
    } const kCases[] = {
        {"version 1", header(1) + Int32(2) + "ab", -1},
        {"version 2", header(2) + Int32(3) + "pic" + Int32(2) + "ab", -1},
        {"version 3 without bookmarks", header(3) + Int32(0) + Int32(0) + Int32(2) + "ab", -1},
        {"version 3 with a bookmark", header(3) + Int32(0) + Int32(1) + Int32(2) + "ab" + kMarks, 1},
        {"version 4 with a bookmark", header(4) + Int32(0) + Int32(1) + Int32(0) + Int32(2) + "ab" + kMarks,
         1},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.what);
        WriteFile(Path("old.bin"), c.file);
        // Bookmark 3 is there to be lost. If loading merged the old bookmarks with the file's, it
        // would still be found afterwards.
        CFiler filer = Filled("old", {{3, 1}});
        ASSERT_EQ(AFiler::rOk, filer.loadfile(WidePath("old.bin")));
        EXPECT_EQ("ab", Contents(filer));
        EXPECT_EQ(-1, BookmarkPosition(filer, 3));
        EXPECT_EQ(c.bookmark7, BookmarkPosition(filer, 7));

        // A disk filer that wrote a bookmark of its own, then reads the file.
        CDiskFiler disk(WidePath("disk.bin"), "x");
        ASSERT_EQ(AFiler::rOk, disk.open(AFiler::omWrite));
        disk.write("old", 1, 3);
        disk.SetBookmark(3);
        disk.close();
        ASSERT_EQ(AFiler::rOk, disk.GetCloseResult());
        // The file is replaced behind the disk filer's back. The same object then opens it for
        // reading and has to take its bookmarks from the file, not from its own earlier writing.
        WriteFile(Path("disk.bin"), c.file);
        ASSERT_EQ(AFiler::rOk, disk.open(AFiler::omRead));
        EXPECT_EQ(AFiler::rNoBookmark, disk.GotoBookmark(3));
        EXPECT_EQ(c.bookmark7 < 0 ? AFiler::rNoBookmark : AFiler::rOk, disk.GotoBookmark(7));
        char byte = 0;
        EXPECT_EQ(AFiler::rOk, disk.read(&byte, 1, 1));
        // A failed GotoBookmark() leaves the position at 0, so 'a' is read. With bookmark 7 at
        // position 1 the byte is 'b'.
        EXPECT_EQ(c.bookmark7 < 0 ? 'a' : 'b', byte);
        disk.close();

        // A byte after the file's last block: damaged, for both loaders.
        WriteFile(Path("old.bin"), c.file + "z");
        EXPECT_EQ(AFiler::rBadFile, filer.loadfile(WidePath("old.bin")));
        CDiskFiler dalje(WidePath("old.bin"), "x");
        EXPECT_EQ(AFiler::rBadFile, dalje.open(AFiler::omRead));
        // close() is also called after an open() that failed.
        dalje.close();
    }
}

// Damaged files are refused by both loaders, and the filer keeps what it had.
TEST_F(FilerFileTest, RefusesDamagedFiles)
{
    // The file has 56 bytes: 44 as in the small file, then 12 for the bookmark table, with its
    // size at 44, the bookmark's number at 48 and its position at 52.
    CFiler saved = Filled(Bytes({1, 2, 3}), {{5, 2}});
    ASSERT_EQ(AFiler::rOk, saved.savefile(WidePath("good.bin"), "x", 0));
    const std::string good = ReadFile(Path("good.bin"));
    // Overwrites bytes in place and keeps the length, so each case differs from a good file in
    // just the field it names.
    auto patched = [&](size_t at, const std::string& bytes)
    { return good.substr(0, at) + bytes + good.substr(at + bytes.size()); };
    using R = AFiler::EResult;
    // The two loaders are listed separately because they differ twice: a file of type 1 and one
    // with data length 0 open in the disk filer but give rDataError in memory. Broken structure
    // gives rBadFile, while data cut short gives rDataError: with 43 bytes only two of the three
    // promised data bytes are there. Bookmark position 4 is refused because the data ends at 3.
    struct
    {
        const char* what;
        std::string file;
        R memory, disk;
    } const kCases[] = {
        {"version 5.0", patched(10, Bytes({5, 0})), AFiler::rBadFile, AFiler::rBadFile},
        {"version 0.0", patched(10, Bytes({0, 0})), AFiler::rBadFile, AFiler::rBadFile},
        {"version 4.1", patched(12, Bytes({1, 0})), AFiler::rBadFile, AFiler::rBadFile},
        {"signature", patched(0, "Torvanix"), AFiler::rBadFile, AFiler::rBadFile},
        {"negative comment length", patched(16, Int32(-4)), AFiler::rBadFile, AFiler::rBadFile},
        {"negative preview length", patched(25, Int32(-1)), AFiler::rBadFile, AFiler::rBadFile},
        {"negative bookmark count", patched(29, Int32(-1)), AFiler::rBadFile, AFiler::rBadFile},
        {"extra past the end", patched(33, Int32(1 << 30)), AFiler::rBadFile, AFiler::rBadFile},
        {"negative data length", patched(37, Int32(-3)), AFiler::rBadFile, AFiler::rBadFile},
        {"short header", good.substr(0, 30), AFiler::rBadFile, AFiler::rBadFile},
        {"file type 1", patched(14, Bytes({1, 0})), AFiler::rDataError, AFiler::rOk},
        {"data length 0", kHeader.substr(0, 37) + Int32(0), AFiler::rDataError, AFiler::rOk},
        {"data past the end", patched(37, Int32(INT32_MAX)), AFiler::rDataError, AFiler::rDataError},
        {"truncated data", good.substr(0, 43), AFiler::rDataError, AFiler::rDataError},
        {"no bookmark table", good.substr(0, 44), AFiler::rBadFile, AFiler::rBadFile},
        {"short bookmark table", good.substr(0, 52), AFiler::rBadFile, AFiler::rBadFile},
        {"bookmark table without buckets", patched(44, Int32(0)), AFiler::rBadFile, AFiler::rBadFile},
        {"bookmark past the data", patched(52, Int32(4)), AFiler::rBadFile, AFiler::rBadFile},
        {"bookmark before the data", patched(52, Int32(-1)), AFiler::rBadFile, AFiler::rBadFile},
    };
    for (const auto& c : kCases)
    {
        WriteFile(Path("bad.bin"), c.file);
        // Gives the filer contents and a bookmark of its own. A loader that cleared or filled the
        // filer before it had checked the whole file would lose them.
        CFiler filer = Filled("kept", {{9, 1}});
        CFiler::SLoadInfo info;
        info.path = WidePath("bad.bin");
        info.extra.Add(1);
        EXPECT_EQ(c.memory, filer.loadfile(info)) << c.what;
        if (c.memory != AFiler::rOk)
        {
            EXPECT_EQ("kept", Contents(filer)) << c.what;
            EXPECT_EQ(1, BookmarkPosition(filer, 9)) << c.what;
            EXPECT_EQ(0, filer.IsPozvanaFjaLoadfile()) << c.what;
            // The caller's extra bytes must survive too: the one byte put in before the call is
            // still the only one.
            EXPECT_EQ(1, info.extra.GetSize()) << c.what;
        }
        CDiskFiler disk(WidePath("bad.bin"), "x");
        EXPECT_EQ(c.disk, disk.open(AFiler::omRead)) << c.what;
        // After a refused open() the filer must not count as open.
        EXPECT_EQ(c.disk == AFiler::rOk, disk.IsOpened() != 0) << c.what;
        disk.close();
    }
    CFiler filer;
    EXPECT_EQ(AFiler::rCantOpen, filer.loadfile(WidePath("missing.bin")));
    EXPECT_EQ(AFiler::rCantOpen, filer.loadfile(WidePath("")));
}

// A save that fails leaves the old file as it was and no temporary file behind.
TEST_F(FilerFileTest, FailedSaveKeepsTheOldFile)
{
    CFiler filer = Filled("abc");
    ASSERT_EQ(AFiler::rOk, filer.savefile(WidePath("a.bin"), "x", 0));
    const std::string old = ReadFile(Path("a.bin"));

    CFiler empty;
    // A filer without contents and a nonzero last argument both give rWriteError. A folder that
    // does not exist gives rCantOpen.
    EXPECT_EQ(AFiler::rWriteError, empty.savefile(WidePath("a.bin"), "x", 0));
    EXPECT_EQ(AFiler::rWriteError, filer.savefile(WidePath("a.bin"), "x", 1));
    EXPECT_EQ(AFiler::rCantOpen, filer.savefile(WidePath("missing/a.bin"), "x", 0));
    EXPECT_EQ(AFiler::rCantOpen, filer.savefile(WidePath(""), "x", 0));
    {
        // The inner block destroys the filer before the checks below. Destroying it without
        // close() has to drop the new data and leave "a.bin" alone.
        CDiskFiler disk(WidePath("a.bin"), "x");
        ASSERT_EQ(AFiler::rOk, disk.open(AFiler::omWrite));
        disk.write("new", 1, 3);
    } // never closed
    EXPECT_EQ(old, ReadFile(Path("a.bin")));
    // The whole folder is compared, so a temporary file under whatever name would show up.
    EXPECT_EQ(std::vector<std::string>{"a.bin"}, Folder());

    // The disk filer tells its caller when the closing commit fails: here a folder has taken
    // the target's name meanwhile.
    CDiskFiler disk(WidePath("b.bin"), "x");
    ASSERT_EQ(AFiler::rOk, disk.open(AFiler::omWrite));
    disk.write("new", 1, 3);
    // Until close() has done its work the result reads as a failure, so a caller who asks too
    // early cannot take it for success.
    EXPECT_EQ(AFiler::rWriteError, disk.GetCloseResult()); // not closed yet
    // Opening has already succeeded at this point, so the failure can come only from close(), and
    // GetCloseResult() is what reports it.
    std::filesystem::create_directory(Path("b.bin"));
    disk.close();
    EXPECT_EQ(AFiler::rWriteError, disk.GetCloseResult());
    EXPECT_TRUE(std::filesystem::is_directory(Path("b.bin")));
    EXPECT_EQ((std::vector<std::string>{"a.bin", "b.bin"}), Folder());
    std::filesystem::remove(Path("b.bin"));
    // A failed commit does not spoil the object: once the folder is gone, the same filer writes
    // the file and the result turns to rOk.
    ASSERT_EQ(AFiler::rOk, disk.open(AFiler::omWrite));
    disk.write("new", 1, 3);
    disk.close();
    EXPECT_EQ(AFiler::rOk, disk.GetCloseResult());
}

TEST_F(FilerFileTest, ImportedConfigurationFilesAreNotWritten)
{
    // The list is static and outlives the test, so it has to be emptied again below or later saves
    // under this name would be refused.
    CCfgUtility::strImportedCfgFileArr.Add(L"Stavrix7.$bk");
    CFiler filer = Filled("abc");
    // The name differs from the listed one only in case and is still refused. The next one is a
    // letter longer and is allowed, so the whole name has to match.
    EXPECT_EQ(AFiler::rCantOpen, filer.savefile(WidePath("STAVRIX7.$BK"), "x", 0)); // not success
    EXPECT_EQ(AFiler::rOk, filer.savefile(WidePath("Stavrix7.$bkx"), "x", 0));
    CCfgUtility::strImportedCfgFileArr.RemoveAll();
    EXPECT_EQ(std::vector<std::string>{"Stavrix7.$bkx"}, Folder());
}

TEST_F(FilerFileTest, DiskFilerWritesAndReadsTheSameFile)
{
    CFiler memory = Filled("abcdef", {{5, 2}});
    ASSERT_EQ(AFiler::rOk, memory.savefile(WidePath("memory.bin"), "note", 0));

    CDiskFiler disk(WidePath("disk.bin"), "note");
    ASSERT_EQ(AFiler::rOk, disk.open(AFiler::omWrite));
    EXPECT_EQ(AFiler::rOk, disk.write("ab", 1, 2));
    EXPECT_EQ(1, disk.SetBookmark(5));
    // The size of an item comes before the count: two items of two bytes write all of "cdef",
    // which brings the length to 6.
    EXPECT_EQ(AFiler::rOk, disk.write("cdef", 2, 2));
    EXPECT_EQ(6, disk.GetEOF());
    // The target appears only on close(). Until then a reader finds the old file, or none.
    EXPECT_FALSE(std::filesystem::exists(Path("disk.bin")));
    disk.close();
    EXPECT_EQ(ReadFile(Path("memory.bin")), ReadFile(Path("disk.bin")));

    // The comment may be null for a filer that only reads.
    CDiskFiler reader(WidePath("memory.bin"), nullptr);
    ASSERT_EQ(AFiler::rOk, reader.open(AFiler::omRead));
    // Opening a disk filer for reading counts as a load, just as loadfile() does for a memory
    // filer.
    EXPECT_EQ(1, reader.IsPozvanaFjaLoadfile());
    EXPECT_EQ(6, reader.GetEOF());
    char buffer[8] = {};
    EXPECT_EQ(AFiler::rOk, reader.GotoBookmark(5));
    EXPECT_EQ(AFiler::rOk, reader.read(buffer, 1, 3));
    EXPECT_STREQ("cde", buffer);
    // The position is 5 of 6, so one byte is left and two are asked for. The read fails as a whole
    // and the position stays at 5.
    EXPECT_EQ(AFiler::rDataError, reader.read(buffer, 1, 2)); // past the end of the data
    EXPECT_EQ(5, reader.GetCurrentPosition());
    // Five back from 5 is the start, which shows that the failed read moved nothing.
    EXPECT_EQ(AFiler::rOk, reader.seek(AFiler::soCurrent, -5));
    EXPECT_EQ(AFiler::rOk, reader.read(buffer, 2, 1));
    EXPECT_EQ(std::string("ab"), std::string(buffer, 2));
    reader.close();

    // A disk filer written again starts a new file.
    ASSERT_EQ(AFiler::rOk, disk.open(AFiler::omWrite));
    disk.write("xyz", 1, 3);
    disk.close();
    CFiler loaded;
    ASSERT_EQ(AFiler::rOk, loaded.loadfile(WidePath("disk.bin")));
    EXPECT_EQ("xyz", Contents(loaded));
    // The bookmark belonged to the first writing of "disk.bin" and must not pass into the second.
    EXPECT_EQ(-1, BookmarkPosition(loaded, 5));
}

TEST_F(FilerFileTest, CrcOfContents)
{
    // The last argument is the CRC to continue from, and 0 starts a new one.
    EXPECT_EQ(0xCA6598D0u, CFiler::CalcCRC((const unsigned char*)"abc", 3, 0));
    EXPECT_EQ(0u, CFiler().GetCRC());
    EXPECT_EQ(0xCA6598D0u, Filled("abc").GetCRC());

    // A CRC filer fed the same bytes in pieces agrees with the memory filer.
    CFiler memory = Filled("abcdef");
    CCrcFiler crc;
    crc.open(AFiler::omWrite);
    crc.write("abc", 1, 3);
    crc.close();
    // omAppend goes on from the CRC and length of the first three bytes, where omWrite would start
    // again from nothing.
    crc.open(AFiler::omAppend);
    crc.write("def", 3, 1);
    crc.close();
    EXPECT_EQ(memory.GetCRC(), crc.GetCRC());
    // The CRC filer keeps no bytes to compare, so equality rests on CRC and length, whichever of
    // the two filers is asked.
    EXPECT_EQ(1, crc.IsBufferEqualTo(memory));
    EXPECT_EQ(1, memory.IsBufferEqualTo(crc));
    EXPECT_EQ(0, Filled("abcdeg").IsBufferEqualTo(crc));

    // The CRC alone does not make equal contents: the lengths must agree too.
    CFiler zeros = Filled(std::string(4, '\0'));
    CCrcFiler none;
    // Zero bytes leave a CRC that starts from 0 at 0, so four of them look like no data at all.
    // Only the lengths, 4 and 0, tell the two apart.
    EXPECT_EQ(0u, zeros.GetCRC());
    EXPECT_EQ(0, zeros.IsBufferEqualTo(none));

    // A copy takes the state and the CRC, never a buffer or bookmarks.
    CCrcFiler copy(Filled("abcdef", {{1, 1}}));
    EXPECT_EQ(memory.GetCRC(), copy.GetCRC());
    EXPECT_EQ(6, copy.GetEOF());
    EXPECT_EQ(1, copy.IsBufferEqualTo(crc));
    // Opening for writing drops the copied state: the position goes from the end back to 0, and
    // after close() the CRC is that of no data.
    copy.open(AFiler::omWrite);
    EXPECT_EQ(0, copy.GetCurrentPosition());
    copy.close();
    EXPECT_EQ(0u, copy.GetCRC());
}

// Each lambda makes one forbidden call, which has to end the process with the assert exit code and
// the given message. EXPECT_EXIT runs the call in a child process, so the loop can go on to the
// next case.
TEST(FilerFileDeathTest, MisuseStops)
{
    struct
    {
        std::function<void()> misuse;
        // Matched as a regular expression against the error output, which is why the brackets and
        // bars of the quoted conditions are escaped.
        const char* message;
    } const kCases[] = {
        {[] { CCrcFiler().read(nullptr, 1, 1); }, "CCrcFiler::read nije dozvoljeno!!!"},
        {[] { CCrcFiler().seek(AFiler::soBegin, 0); }, "CCrcFiler::seek nije dozvoljeno!!!"},
        {[] { CCrcFiler().savefile(L"x", "", 0); }, "CCrcFiler::savefile nije dozvoljeno!!!"},
        {[] { CCrcFiler().loadfile(L"x"); }, "CCrcFiler::loadfile nije dozvoljeno!!!"},
        {[] { CCrcFiler().SetBookmark(1); }, "CCrcFiler::SetBookmark nije dozvoljeno!!!"},
        {[] { CCrcFiler().GotoBookmark(1); }, "CCrcFiler::GotoBookmark nije dozvoljeno!!!"},
        {[] { CCrcFiler().open(AFiler::omRead); }, "CTrFiler::open\nFiler otvoren u nedozvoljenom modu!"},
        {[]
         {
             // Comparing needs both filers closed. Here the one asked is open, and in the next
             // case the one passed in, and each has its own message.
             CCrcFiler a, b;
             a.open(AFiler::omWrite);
             a.IsBufferEqualTo(b);
         },
         "ASSERT\\(!m_otvoren\\)"},
        {[]
         {
             CCrcFiler a, b;
             b.open(AFiler::omWrite);
             a.IsBufferEqualTo(b);
         },
         "ASSERT\\(!original.m_otvoren\\)"},
        {[] { CDiskFiler(L"x", "").open(AFiler::omAppend); }, "ASSERT\\(r==omRead \\|\\| r==omWrite\\)"},
        {[] { CDiskFiler(L"x", "").savefile(L"x", "", 0); },
         "CDiskFiler::savefile nije dozvoljeno pozivati."},
        {[] { CDiskFiler(L"x", "").loadfile(L"x"); }, "CDiskFiler::loadfile nije dozvoljeno pozivati."},
        {[] { CDiskFiler(L"x", "").read(nullptr, 1, 1); },
         "CDiskFiler::read\nFiler nije otvoren za citanje!"},
        {[] { CDiskFiler(L"x", "").write("a", 1, 1); }, "CTrFiler::write\nFiler nije otvoren za upis!"},
        {[]
         {
             CFiler f;
             f.open(AFiler::omWrite);
             f.savefile(L"x", "", 0);
         },
         "CFiler::savefile\nFiler nije zatvoren pre poziva ove funkcije!"},
        {[]
         {
             // Open for reading counts as open too: loading replaces the contents, so it is
             // refused in that mode as well.
             CFiler f;
             f.open(AFiler::omRead);
             f.loadfile(L"x");
         },
         "CFiler::loadfile\nFiler nije zatvoren pre poziva ove funkcije!"},
    };
    CScratchFolder folder;
    for (const auto& c : kCases)
        EXPECT_EXIT(c.misuse(), ::testing::ExitedWithCode(kAssertExitCode), c.message) << c.message;
}
} // namespace

} // namespace FilerFileTests

/*
 * Checks the copying, comparing and versioned reading that CFilerUser builds on a class's own
 * ToFiler and FromFiler. Two small classes stand in for real users: one has a current and a 2005
 * layout and can be made to fail, the other produces images that only their length tells apart. A
 * global switch, held on by scope objects, makes ToFiler choose the 2005 layout, so it changes
 * what a comparison sees. The scope objects must end in reverse order of their creation.
 */
#include "coresvc/Assert.h"
#include "coresvc/FilerUser.h"
#include "testkit/ScratchFolder.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

namespace FilerUserTests
{
namespace
{
// A value of version 2 whose 2005 layout is version 1 without the note.
class CValue : public CFilerUser
{
public:
    static const int kVersion = 2;

    CValue(int32_t n = 0, int32_t note = 0) : number(n), note(note) {}

    int ToFiler(AFiler& filer) const override
    {
        // Counted before anything can fail, so zero means that ToFiler was not even called. The
        // member is mutable because writing is const.
        ++writes;
        if (GetSaveTo2005Format()) return ToFiler2005(filer);
        if (failing) return 0;
        int32_t version = kVersion;
        // The chain stops at the first failed write and the result is 1 only if all three succeed.
        // The image is 3 * 4 = 12 bytes, against 8 in the 2005 layout.
        return filer.write(&version, 4, 1) == AFiler::rOk && filer.write(&number, 4, 1) == AFiler::rOk &&
               filer.write(&note, 4, 1) == AFiler::rOk;
    }
    int ToFiler2005(AFiler& filer) const override
    {
        int32_t version = 1;
        return filer.write(&version, 4, 1) == AFiler::rOk && filer.write(&number, 4, 1) == AFiler::rOk;
    }
    int FromFiler(AFiler& filer) override
    {
        int32_t version = 0;
        if (filer.read(&version, 4, 1) != AFiler::rOk) return 0;
        // An unknown version is refused before any member changes, so the object keeps its old
        // values.
        if (version != 1 && version != kVersion)
        {
            S4_OBJECT_VERSION_ERROR(version);
            return 0;
        }
        // A version 1 record has no note, so without this reset the object would keep the note it
        // had before.
        note = 0;
        return filer.read(&number, 4, 1) == AFiler::rOk &&
               (version == 1 || filer.read(&note, 4, 1) == AFiler::rOk);
    }

    int32_t number, note;
    bool failing = false;
    mutable int writes = 0;
};

// Writes its count of zero bytes: every such image has the CRC 0.
class CZeros : public CFilerUser
{
public:
    explicit CZeros(int n) : count(n) {}
    int ToFiler(AFiler& filer) const override
    {
        return filer.write(std::string(count, '\0').data(), 1, count) == AFiler::rOk;
    }
    int ToFiler2005(AFiler& filer) const override { return ToFiler(filer); }
    // Objects of this class can be compared but not copied, since reading always reports failure.
    int FromFiler(AFiler&) override { return 0; }
    int count;
};

// With as2005 false the layout still depends on the global switch; with true the 2005 layout is
// written directly, whatever the switch says.
std::string Image(const CFilerUser& value, bool as2005 = false)
{
    CFiler filer;
    filer.open(AFiler::omWrite);
    as2005 ? value.ToFiler2005(filer) : value.ToFiler(filer);
    filer.close();
    std::string bytes(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    filer.read(bytes.data(), 1, filer.GetEOF());
    filer.close();
    return bytes;
}

TEST(FilerUserTest, CopyAndCompareThroughAFiler)
{
    CValue a(5, 9), b;
    EXPECT_FALSE(b.generic_is_equal(a));
    EXPECT_TRUE(b.generic_copy(a));
    EXPECT_EQ(5, b.number);
    EXPECT_EQ(9, b.note);
    EXPECT_TRUE(b.generic_is_equal(a));

    // An object with itself: true without writing anything.
    a.writes = 0;
    EXPECT_TRUE(a.generic_copy(a));
    EXPECT_TRUE(a.generic_is_equal(a));
    EXPECT_EQ(0, a.writes);

    // A value that cannot be written is copied nowhere and equals no other value.
    CValue broken(5, 9), alsoBroken(5, 9);
    // Both hold the same numbers and both fail to write, so two failures must not pass for two
    // equal images. Comparing an object with itself is still true because no image is needed.
    broken.failing = alsoBroken.failing = true;
    EXPECT_FALSE(b.generic_copy(broken));
    EXPECT_FALSE(broken.generic_is_equal(alsoBroken));
    EXPECT_FALSE(a.generic_is_equal(broken));
    EXPECT_TRUE(broken.generic_is_equal(broken));

    // Images with the same CRC but different lengths differ.
    EXPECT_FALSE(CZeros(4).generic_is_equal(CZeros(8)));
    EXPECT_TRUE(CZeros(4).generic_is_equal(CZeros(4)));
}

TEST(FilerUserTest, SwitchTo2005LayoutNestsAndRestores)
{
    // The two differ only in the note, which the 2005 layout omits: they are equal while the
    // switch is on and different once it is off.
    CValue a(5, 9), b(5, 1);
    const std::string current = Image(a);
    EXPECT_EQ(12u, current.size());
    EXPECT_EQ(0, CFilerUser::GetSaveTo2005Format());
    {
        CPrebacivacFileraNaFormat2005 outer;
        EXPECT_EQ(1, CFilerUser::GetSaveTo2005Format());
        {
            // When the inner object ends it has to put back the state it found, which is on, and
            // not simply turn the switch off under the outer one.
            CPrebacivacFileraNaFormat2005 inner;
            EXPECT_EQ(Image(a, true), Image(a));
        }
        EXPECT_EQ(1, CFilerUser::GetSaveTo2005Format());
        // The comparison sees the 2005 images, which leave the note out.
        EXPECT_TRUE(a.generic_is_equal(b));
    }
    EXPECT_EQ(0, CFilerUser::GetSaveTo2005Format());
    EXPECT_EQ(current, Image(a));
    EXPECT_FALSE(a.generic_is_equal(b));
}

TEST(FilerUserTest, UnknownVersionAsksTheUser)
{
    CScratchFolder folder;
    os::ClearMessageBoxLog();
    // The answer has to be queued before FromFiler runs, as the version error brings up a message
    // box during the call.
    os::PushMessageBoxAnswer(IDYES);
    CFiler filer;
    filer.open(AFiler::omReadWrite);
    // The version is 7. Only these four bytes are consumed, so the position ends at 4 and the
    // value stays at 3.
    const int32_t record[] = {7, 1, 2};
    filer.write(record, 4, 3);
    filer.seek(AFiler::soBegin, 0);
    CValue value(3, 4);
    EXPECT_EQ(0, value.FromFiler(filer));
    EXPECT_EQ(4, filer.GetCurrentPosition());
    EXPECT_EQ(3, value.number);
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"\nObject version error! Version: 7\n"));
    EXPECT_EQ(L"INTERNAL WARNING", os::MessageBoxLog()[0].caption);

    // The 2005 layout reads back.
    CValue old;
    CFiler image;
    image.open(AFiler::omReadWrite);
    // The note 9 is not written in this layout, so 0 comes back.
    CValue(8, 9).ToFiler2005(image);
    image.seek(AFiler::soBegin, 0);
    EXPECT_EQ(1, old.FromFiler(image));
    EXPECT_EQ(8, old.number);
    EXPECT_EQ(0, old.note);
}

// A scope object that ends with the switch off (a copy ended first) is a failed check.
TEST(FilerUserDeathTest, SwitchFoundOffStops)
{
    CScratchFolder folder;
    // Creating the first object on the heap lets it end before its copy. Its end turns the switch
    // off again, and the copy, ending at the closing brace, then finds it off. All of this happens
    // in the child process, so the switch of the test run is unaffected.
    EXPECT_EXIT(
        {
            auto* first = new CPrebacivacFileraNaFormat2005;
            CPrebacivacFileraNaFormat2005 copy(*first);
            delete first;
        },
        ::testing::ExitedWithCode(kAssertExitCode), "ASSERT\\(CFilerUser::GetSaveTo2005Format\\(\\)\\)");
}
} // namespace

} // namespace FilerUserTests

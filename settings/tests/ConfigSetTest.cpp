#include "settings/ConfigSet.h"
#include "hostcadsvc/ZapisPolja.h"
#include "settings/tests/GroupRecords.h"
#include "testkit/ScratchFolder.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// A small named value. A value of kNeZapisuje cannot be written; its 2005 layout leaves the
// value out.
struct SProba : public CFilerUser
{
    static constexpr int kNeZapisuje = -1;

    int ToFiler(AFiler& filer) const override
    {
        if (GetSaveTo2005Format()) return ToFiler2005(filer);
        if (m_nVrednost == kNeZapisuje) return 0;
        return ZapisPolja::Zapisi(filer, 1, m_strNaziv, m_nVrednost);
    }
    int ToFiler2005(AFiler& filer) const override { return ZapisPolja::Zapisi(filer, 1, m_strNaziv); }
    int FromFiler(AFiler& filer) override
    {
        return CZapisPolja::IzFileraUMestu(
            filer, *this, 1,
            [](SProba& p, int, auto& citac) { return citac(p.m_strNaziv) && citac(p.m_nVrednost); }, __FILE__,
            __LINE__);
    }

    CString m_strNaziv;
    int m_nVrednost = 0;
};

std::wstring gFajlSkupa;
} // namespace

template <> CString TConfigSet<SProba>::DefaultFileName(const SProba*)
{
    return gFajlSkupa.c_str();
}

template <> const SProba& TConfigSet<SProba>::DefaultDataSet()
{
    static SProba skup = []
    {
        SProba s;
        s.m_nVrednost = 42;
        return s;
    }();
    return skup;
}

namespace ConfigSetTests
{
namespace
{
using Skupovi = TConfigSet<SProba>;

// The stored form of one value.
std::string Vrednost(const std::u16string& naziv, int vrednost)
{
    return CZapis().i(1).s(naziv).i(vrednost);
}

class ConfigSetTest : public ::testing::Test
{
protected:
    void SetUp() override { gFajlSkupa = (m_folder.Path() / "Proba.$set").wstring(); }

    // A filer file whose data block is the given bytes.
    void ZapisiFajl(const std::string& podaci)
    {
        CLoadedFiler filer;
        filer.Load(podaci);
        ASSERT_EQ(AFiler::rOk, filer.savefile(gFajlSkupa.c_str(), "proba", 0));
    }
    std::string Sadrzaj() const
    {
        std::ifstream in(fs::path(gFajlSkupa), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    ino_t Inode() const
    {
        struct stat st = {};
        stat(fs::path(gFajlSkupa).c_str(), &st);
        return st.st_ino;
    }
    // Three sets, the last current.
    static void Popuni(Skupovi& skup)
    {
        for (int i = 0; i < 3; ++i)
        {
            skup.getW().m_nVrednost = i + 1;
            ASSERT_TRUE(skup.ArrayAdd(CString(L"S") + CString(std::to_wstring(i).c_str())));
        }
    }

    CScratchFolder m_folder;
};

TEST_F(ConfigSetTest, MissingFileGivesTheDefaultAndWritesNothing)
{
    {
        Skupovi skup;
        EXPECT_EQ(0, skup.CountDataSets(nullptr));
        EXPECT_EQ(-1, skup.GetCurrentConfigIndex());
        EXPECT_EQ(42, skup.getR().m_nVrednost);
        EXPECT_FALSE(skup.IsModified());
        EXPECT_FALSE(skup.IsCurrentModified());
    }
    EXPECT_FALSE(fs::exists(gFajlSkupa));
}

TEST_F(ConfigSetTest, SavedCollectionLoadsAsStored)
{
    Skupovi prazan(false);
    ASSERT_TRUE(prazan.Save(nullptr));
    EXPECT_EQ(CZapis().i(1).i(-1).i(0).Bytes(), Zapisi(prazan).bytes);
    {
        Skupovi ucitan;
        EXPECT_EQ(0, ucitan.CountDataSets(nullptr));
        EXPECT_EQ(-1, ucitan.GetCurrentConfigIndex());
        EXPECT_FALSE(ucitan.IsModified());
    }

    Skupovi skup(false);
    Popuni(skup);
    ASSERT_TRUE(skup.SetCurrent(1));
    EXPECT_TRUE(skup.IsModified());
    ASSERT_TRUE(skup.Save(nullptr));
    EXPECT_FALSE(skup.IsModified());
    skup.getW().m_nVrednost = 9; // the working copy is not stored
    EXPECT_FALSE(skup.IsModified());
    EXPECT_TRUE(skup.IsCurrentModified());
    EXPECT_EQ(CZapis()
                  .i(1)
                  .i(1)
                  .i(3)
                  .raw(Vrednost(u"S0", 1))
                  .raw(Vrednost(u"S1", 2))
                  .raw(Vrednost(u"S2", 3))
                  .Bytes(),
              Zapisi(skup).bytes);

    std::string sadrzaj = Sadrzaj();
    ino_t inode = Inode();
    {
        Skupovi ucitan;
        CStringArray imena;
        EXPECT_EQ(3, ucitan.CountDataSets(&imena));
        ASSERT_EQ(3, imena.GetSize());
        EXPECT_EQ(CString(L"S2"), imena[2]);
        EXPECT_EQ(1, ucitan.GetCurrentConfigIndex());
        EXPECT_EQ(2, ucitan.getR().m_nVrednost);
        EXPECT_EQ(CString(L"S1"), ucitan.GetConfigName(-1));
        EXPECT_FALSE(ucitan.IsModified());
        ucitan.getW().m_nVrednost = 5;
    }
    // Neither loading nor editing the working copy rewrites the file.
    EXPECT_EQ(sadrzaj, Sadrzaj());
    EXPECT_EQ(inode, Inode());

    {
        Skupovi ucitan;
        ASSERT_TRUE(ucitan.ArrayDelete(0));
    }
    Skupovi posle(false);
    ASSERT_TRUE(posle.Load(nullptr));
    EXPECT_EQ(2, posle.CountDataSets(nullptr));
    EXPECT_EQ(CString(L"S1"), posle.GetConfigName(posle.GetCurrentConfigIndex()));
}

TEST_F(ConfigSetTest, AddReplaceAndNames)
{
    Skupovi skup(false);
    skup.getW().m_nVrednost = 1;
    ASSERT_TRUE(skup.ArrayAdd(L"Ploca"));
    EXPECT_EQ(0, skup.GetCurrentConfigIndex());
    EXPECT_EQ(CString(L"Ploca"), skup.GetConfigName(-1));

    // A name that differs only in letter case is another set.
    skup.getW().m_nVrednost = 2;
    ASSERT_TRUE(skup.ArrayAdd(L"ploca"));
    EXPECT_EQ(2, skup.CountDataSets(nullptr));
    EXPECT_EQ(1, skup.GetCurrentConfigIndex());

    EXPECT_FALSE(skup.ArrayAdd(L"Ploca"));
    EXPECT_EQ(CString(L"ploca"), skup.GetConfigName(-1));
    EXPECT_EQ(2, skup.CountDataSets(nullptr));
    EXPECT_FALSE(skup.ArrayReplace(L"PLOCA"));
    EXPECT_FALSE(skup.ArrayDelete(L"PLOCA"));

    skup.getW().m_nVrednost = 7;
    ASSERT_TRUE(skup.ArrayReplace(L"Ploca"));
    EXPECT_EQ(0, skup.GetCurrentConfigIndex());
    EXPECT_FALSE(skup.IsCurrentModified());
    ASSERT_TRUE(skup.SetCurrent(1));
    ASSERT_TRUE(skup.SetCurrent(0));
    EXPECT_EQ(7, skup.getR().m_nVrednost);
    EXPECT_EQ(CString(L"Ploca"), skup.GetConfigName(-1));
}

TEST_F(ConfigSetTest, DeleteAndSelect)
{
    Skupovi skup(false);
    Popuni(skup);
    ASSERT_EQ(2, skup.GetCurrentConfigIndex());

    EXPECT_FALSE(skup.SetCurrent(3));
    EXPECT_FALSE(skup.SetCurrent(-2));
    EXPECT_EQ(2, skup.GetCurrentConfigIndex());
    EXPECT_FALSE(skup.ArrayDelete(-1));
    EXPECT_FALSE(skup.ArrayDelete(L"nema"));

    // The last set deleted: the one before it becomes current.
    ASSERT_TRUE(skup.ArrayDelete(2));
    EXPECT_EQ(1, skup.GetCurrentConfigIndex());
    EXPECT_EQ(2, skup.getR().m_nVrednost);
    EXPECT_FALSE(skup.IsCurrentModified());

    // A set before the current one: the current set stays current.
    ASSERT_TRUE(skup.ArrayDelete(L"S0"));
    EXPECT_EQ(0, skup.GetCurrentConfigIndex());
    EXPECT_EQ(CString(L"S1"), skup.GetConfigName(0));

    // The only set: the built-in default.
    ASSERT_TRUE(skup.ArrayDelete(0));
    EXPECT_EQ(-1, skup.GetCurrentConfigIndex());
    EXPECT_EQ(42, skup.getR().m_nVrednost);

    Popuni(skup);
    ASSERT_TRUE(skup.SetCurrent(0));
    ASSERT_TRUE(skup.ArrayDelete(0)); // the following set becomes current
    EXPECT_EQ(0, skup.GetCurrentConfigIndex());
    EXPECT_EQ(2, skup.getR().m_nVrednost);
    skup.getW().m_nVrednost = 8;
    ASSERT_TRUE(skup.SetCurrent(-1));
    EXPECT_EQ(42, skup.getR().m_nVrednost);
}

TEST_F(ConfigSetTest, StoredCurrentIndexOutOfRangeLoadsAsDefault)
{
    for (int tekuci : {5, 2, -2})
    {
        ZapisiFajl(CZapis().i(1).i(tekuci).i(2).raw(Vrednost(u"A", 1)).raw(Vrednost(u"B", 2)));
        Skupovi skup(false);
        ASSERT_TRUE(skup.Load(nullptr)) << tekuci;
        EXPECT_EQ(2, skup.CountDataSets(nullptr));
        EXPECT_EQ(-1, skup.GetCurrentConfigIndex()) << tekuci;
        EXPECT_EQ(42, skup.getR().m_nVrednost);
    }
}

// A file that does not read whole changes nothing when loaded by name. The default file is set
// aside as "<name>.damaged" and a fresh one is written at the next save.
TEST_F(ConfigSetTest, DamagedFileIsSetAsideAndNotLost)
{
    const std::string dva = CZapis().raw(Vrednost(u"A", 1)).raw(Vrednost(u"B", 2));
    const struct
    {
        const char* ime;
        std::string podaci;
    } kSlucajevi[] = {
        {"collection version 2", CZapis().i(2).i(0).i(2).raw(dva)},
        {"negative count", CZapis().i(1).i(0).i(-1)},
        {"set of a newer version", CZapis().i(1).i(0).i(2).raw(Vrednost(u"A", 1)).i(2).s(u"B").i(2)},
        {"truncated set", CZapis().i(1).i(0).i(2).raw(Vrednost(u"A", 1)).i(1).s(u"B")},
        {"count beyond the data", CZapis().i(1).i(0).i(0x7FFFFFFF).raw(dva)},
        {"short header", CZapis().i(1).i(0)},
    };
    const fs::path ostecen = fs::path(gFajlSkupa + L".damaged");
    for (const auto& slucaj : kSlucajevi)
    {
        SCOPED_TRACE(slucaj.ime);
        fs::remove(ostecen);
        ZapisiFajl(slucaj.podaci);
        std::string sadrzaj = Sadrzaj();
        {
            Skupovi drugi(false);
            drugi.getW().m_nVrednost = 3;
            ASSERT_TRUE(drugi.ArrayAdd(L"X"));
            EXPECT_FALSE(drugi.Load(nullptr));
            EXPECT_EQ(1, drugi.CountDataSets(nullptr));
            EXPECT_EQ(0, drugi.GetCurrentConfigIndex());
            EXPECT_EQ(3, drugi.getR().m_nVrednost);
            EXPECT_TRUE(drugi.IsModified());
        }
        EXPECT_EQ(sadrzaj, Sadrzaj());

        host::ClearCommandLineOutput();
        {
            Skupovi skup;
            EXPECT_EQ(0, skup.CountDataSets(nullptr));
            EXPECT_EQ(42, skup.getR().m_nVrednost);
            EXPECT_FALSE(skup.IsModified());
            EXPECT_FALSE(fs::exists(fs::path(gFajlSkupa)));
            std::ifstream in(ostecen, std::ios::binary);
            EXPECT_EQ(sadrzaj, std::string(std::istreambuf_iterator<char>(in), {}));
            EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"could not be read"));
            skup.getW().m_nVrednost = 9;
            ASSERT_TRUE(skup.ArrayAdd(L"N"));
        }
        Skupovi novi(false);
        ASSERT_TRUE(novi.Load(nullptr));
        EXPECT_EQ(1, novi.CountDataSets(nullptr));
        EXPECT_EQ(9, novi.getR().m_nVrednost);
    }
}

// A collection that cannot be written leaves the file as it was and still counts as modified.
TEST_F(ConfigSetTest, FailedWriteKeepsTheFile)
{
    ZapisiFajl(CZapis().i(1).i(0).i(1).raw(Vrednost(u"A", 1)));
    std::string sadrzaj = Sadrzaj();
    {
        Skupovi skup;
        skup.getW().m_nVrednost = SProba::kNeZapisuje;
        ASSERT_TRUE(skup.ArrayAdd(L"B"));
        EXPECT_TRUE(skup.IsModified());
        EXPECT_FALSE(skup.Save(nullptr));
        EXPECT_TRUE(skup.IsModified());
    }
    EXPECT_EQ(sadrzaj, Sadrzaj());
}

// Sets the run's end cannot save: one line names the file, and what stood there stays byte for
// byte. Root writes into a folder whose mode forbids it, but not below a regular file nor over a
// file whose mode forbids it, so those rows run under every user.
TEST_F(ConfigSetTest, AFailedSaveAtTheRunsEndTellsAndKeepsTheFile)
{
    enum EKako
    {
        ReadOnlyFolder,
        FolderUnderAFile,
        ReadOnlyFile,
        SetNotWritable
    };
    const struct
    {
        const char* ime;
        EKako kako;
    } slucajevi[] = {
        {"read-only folder", ReadOnlyFolder},
        {"the folder's path passes through a regular file", FolderUnderAFile},
        {"read-only file", ReadOnlyFile},
        {"a set that cannot be written", SetNotWritable},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        if (c.kako == ReadOnlyFolder && geteuid() == 0) continue; // root writes there all the same
        gFajlSkupa = (m_folder.Path() / "Proba.$set").wstring();
        fs::remove(fs::path(gFajlSkupa));
        ZapisiFajl(CZapis().i(1).i(0).i(1).raw(Vrednost(u"A", 1)));
        const std::string sadrzaj = Sadrzaj();
        // Below the regular file the sets file cannot be, nor be made: the regular file stands
        // in its place.
        if (c.kako == FolderUnderAFile) gFajlSkupa = (fs::path(gFajlSkupa) / "Proba.$set").wstring();
        host::ClearCommandLineOutput();
        if (c.kako == ReadOnlyFolder)
            fs::permissions(m_folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        if (c.kako == ReadOnlyFile) fs::permissions(fs::path(gFajlSkupa), fs::perms::owner_read);
        {
            Skupovi skup;
            skup.getW().m_nVrednost = c.kako == SetNotWritable ? SProba::kNeZapisuje : 5;
            ASSERT_TRUE(skup.ArrayAdd(L"B"));
        }
        const std::wstring izlaz = host::CommandLineOutput();
        EXPECT_NE(std::wstring::npos, izlaz.find(gFajlSkupa + L" could not be saved"));
        EXPECT_EQ(1, std::count(izlaz.begin(), izlaz.end(), L'\n'));
        fs::permissions(m_folder.Path(), fs::perms::owner_all);
        gFajlSkupa = (m_folder.Path() / "Proba.$set").wstring();
        fs::permissions(fs::path(gFajlSkupa), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(sadrzaj, Sadrzaj());
        EXPECT_EQ(1, std::distance(fs::directory_iterator(m_folder.Path()), fs::directory_iterator()));
        Skupovi sledeci(false);
        ASSERT_TRUE(sledeci.Load(nullptr));
        EXPECT_EQ(1, sledeci.CountDataSets(nullptr));
    }
}

TEST_F(ConfigSetTest, CopiesLiveInMemory)
{
    {
        Skupovi skup(false);
        ASSERT_TRUE(skup.ArrayAdd(L"A"));
        {
            Skupovi automatski;
            Skupovi kopija(automatski);
            ASSERT_TRUE(kopija.ArrayAdd(L"B"));
            EXPECT_TRUE(kopija.IsModified());
        }
        EXPECT_FALSE(fs::exists(gFajlSkupa));
        // Assignment keeps the target's own flag.
        {
            Skupovi automatski;
            automatski = skup;
            EXPECT_EQ(1, automatski.CountDataSets(nullptr));
        }
    }
    Skupovi ucitan(false);
    ASSERT_TRUE(ucitan.Load(nullptr));
    EXPECT_EQ(1, ucitan.CountDataSets(nullptr));
    EXPECT_EQ(CString(L"A"), ucitan.GetConfigName(0));
}

TEST_F(ConfigSetTest, The2005Layout)
{
    Skupovi skup(false);
    skup.getW().m_nVrednost = 1;
    ASSERT_TRUE(skup.ArrayAdd(L"A"));
    ASSERT_TRUE(skup.Save(nullptr));
    EXPECT_EQ(CZapis().i(1).i(0).i(1).i(1).s(u"A").Bytes(), Zapisi(skup, 0, true).bytes);
    CPrebacivacFileraNaFormat2005 format2005;
    EXPECT_EQ(CZapis().i(1).i(0).i(1).i(1).s(u"A").Bytes(), Zapisi(skup).bytes);
    // The CRC follows the layout.
    EXPECT_TRUE(skup.IsModified());
}
} // namespace

} // namespace ConfigSetTests

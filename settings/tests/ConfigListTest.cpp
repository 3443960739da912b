#include "settings/ConfigList.h"
#include "settings/ZajednickiPodaciStilaKote.h"
#include "settings/tests/ZapisStila.h"
#include "testkit/TempFolderTest.h"

#include <functional>
#include <vector>

namespace
{
// A small data set: one number in every form.
class CSkup : public CFilerUser, public AAcadFilerUser
{
public:
    bool operator==(const CSkup& o) const { return m_n == o.m_n; }
    // Version 2, or 1 in the 2005 layout, then the number.
    int ToFiler(AFiler& f) const override { return Zapisi(f, 2); }
    int ToFiler2005(AFiler& f) const override { return Zapisi(f, 1); }
    int FromFiler(AFiler& f) override
    {
        int32_t v[2];
        if (f.read(v, sizeof v, 1) != AFiler::rOk) return 0;
        m_n = v[1];
        return 1;
    }
    int Zapisi(AFiler& f, int32_t verzija) const
    {
        int32_t v[2] = {verzija, m_n};
        return f.write(v, sizeof v, 1) == AFiler::rOk;
    }
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* f) const override { return f->writeInt32(m_n); }
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* f) const override { return f->writeInt32(m_n); }
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* f) override { return f->readInt32(&m_n); }
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* f) const override
    {
        return (CDxfWriteStream(f, nullptr, 0) << (int)m_n).Status();
    }
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* f) override
    {
        int n = 0;
        CDxfReadStream s(f, nullptr, nullptr);
        s >> n;
        if (s.Status() == Acad::eOk) m_n = n;
        return s.Status();
    }
    int32_t m_n = 7;
    CZajednickiPodaciStilaKote m_zajednicki;
};

CString gFajlListe;
} // namespace

template <> CString TConfigList<CSkup>::DefaultFileName(const CSkup*)
{
    return gFajlListe;
}

template <> const CSkup& TConfigList<CSkup>::DefaultDataSet()
{
    static CSkup skup;
    return skup;
}

namespace ConfigListTests
{
namespace
{
class CLista : public TConfigList<CSkup>
{
public:
    using TConfigList<CSkup>::TConfigList;
    EKlasaStilaKotiranja Class() const override { return Sipka; }
    AConfigList* Clone() const override { return new CLista(*this); }
    using TConfigList<CSkup>::UniqueName;
};

class ConfigListTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        gFajlListe = WidePath("lista.$");
    }
    // The list's filer image as the file holds it, read back through a list.
    CString Fajl() const { return gFajlListe; }
};

std::string Slika(const CLista& l, bool u2005 = false)
{
    return Filer(l, u2005);
}
} // namespace

TEST_F(ConfigListTest, NewFileListHoldsDefaultAndDumps)
{
    CLista l;
    ASSERT_EQ(1, l.Count());
    EXPECT_EQ(L"Default", l.Name(0).Str());
    EXPECT_TRUE(l.IsModified());
    EXPECT_TRUE(l.Serialize());
    EXPECT_FALSE(l.IsModified());
    ASSERT_TRUE(l.Add(-1));
    l.SetName(1, L"Default_1");
    ASSERT_TRUE(l.SaveFile(nullptr));
    EXPECT_EQ(L"CfgList<Sipka> P:ConfigFile N:2 {Default[FA], Default_1[FA]}\n", l.Dump(L"").Str());
    EXPECT_EQ(L"CfgList<Sipka>(T) P:ConfigFile N:2 {Default[FA], Default_1[FA]}\n", l.Dump(L"T").Str());
    l.DataSetW(1).m_n = 3;
    EXPECT_EQ(L"CfgList<Sipka> P:ConfigFile N:2 {Default[FA]*, Default_1[FA]*}\n", l.Dump(L"").Str());
    ASSERT_TRUE(l.Add(-1));
    EXPECT_EQ(L"Default_2", l.Name(2).Str());
    CLista kopija(l);
    EXPECT_EQ(0, kopija.Dump(L"").Find(L"CfgList<Sipka> P:None N:3 {"));
}

TEST_F(ConfigListTest, UniqueNames)
{
    CLista l(EConfigListPersistence::None);
    const wchar_t* zauzeta[] = {L"Stil9", L"A09", L"007", L"", L"Stil", L"S99999999999", L"X", L"X_1"};
    for (const wchar_t* ime : zauzeta)
    {
        l.Add(-1);
        l.SetName(l.Count() - 1, ime);
    }
    struct
    {
        const wchar_t* osnova;
        const wchar_t* ime;
    } slucajevi[] = {{L"Stil9", L"Stil10"}, {L"A09", L"A10"},     {L"007", L"8"},
                     {L"", L"1"},           {L"Stil", L"Stil_1"}, {L"S99999999999", L"S100000000000"},
                     {L"X", L"X_2"},        {L"Novo", L"Novo"}};
    for (auto& s : slucajevi)
        EXPECT_EQ(s.ime, l.UniqueName(s.osnova).Str()) << s.osnova;
    // Add of an entry copies it under the unique name.
    ASSERT_TRUE(l.Add(0));
    EXPECT_EQ(L"Stil10", l.Name(l.Count() - 1).Str());
    EXPECT_FALSE(l.Add(l.Count()));
    EXPECT_FALSE(l.Add(-2));
}

TEST_F(ConfigListTest, EntriesChangeWithinBounds)
{
    CLista l(EConfigListPersistence::None);
    l.Add(-1);
    EXPECT_FALSE(l.SetName(0, l.Name(0)));
    EXPECT_TRUE(l.SetName(0, L"default"));
    EXPECT_FALSE(l.SetName(1, L"x"));
    EXPECT_FALSE(l.SetOrigin(1, coDocument));
    EXPECT_TRUE(l.SetRefStatus(0, crsReferenced));
    EXPECT_TRUE(l.OnInitDocument());
    EXPECT_EQ(L"CfgList<Sipka> P:None N:1 {default[FD]}\n", l.Dump(L"").Str());
    CSkup s;
    EXPECT_EQ(0, l.Match(s));
    s.m_n = 1;
    EXPECT_EQ(-1, l.Match(s));
    CZajednickiPodaciStilaKote drugi;
    EXPECT_EQ(-1, l.Match(drugi));
    EXPECT_FALSE(l.Remove(1));
    EXPECT_TRUE(l.Remove(0));
    EXPECT_EQ(0, l.Count());
    EXPECT_EQ(-1, l.Find(L"default"));
}

TEST_F(ConfigListTest, FilerImage)
{
    CLista l(EConfigListPersistence::None);
    EXPECT_EQ(CZapis().i(1).i(0).Bytes(), Slika(l));
    l.Add(-1);
    l.SetName(0, L"AB");
    EXPECT_EQ(CZapis().i(1).i(1).i(2).i(7).i(-2).i(2).Bytes() + std::string("A\0B\0", 4), Slika(l));
    EXPECT_EQ(CZapis().i(1).i(1).i(1).i(7).i(-2).i(2).Bytes() + std::string("A\0B\0", 4), Slika(l, true));
}

TEST_F(ConfigListTest, SaveAndLoadRoundTrip)
{
    CLista l(EConfigListPersistence::None);
    l.Add(-1);
    l.Add(0);
    l.DataSetW(1).m_n = 42;
    l.SetOrigin(0, coDocument);
    ASSERT_TRUE(l.SaveFile(Fajl()));
    EXPECT_FALSE(l.IsModified());
    CLista p(EConfigListPersistence::None);
    ASSERT_TRUE(p.LoadFile(Fajl()));
    EXPECT_FALSE(p.IsModified());
    EXPECT_EQ(L"CfgList<Sipka> P:None N:2 {Default[FA], Default_1[FA]}\n", p.Dump(L"").Str());
    EXPECT_EQ(42, p.DataSetR(1).m_n);
}

TEST_F(ConfigListTest, File2005IsRewritten)
{
    {
        CLista l(EConfigListPersistence::None);
        l.Add(-1);
        CPrebacivacFileraNaFormat2005 f;
        ASSERT_TRUE(l.SaveFile(Fajl()));
    }
    {
        CLista l;
        EXPECT_TRUE(l.IsModified());
    }
    CLista l;
    EXPECT_FALSE(l.IsModified());
}

// A file that does not read whole leaves the list as it was. A file list sets its default file
// aside as "<name>.damaged" (an older one keeps a number) and writes a fresh one.
TEST_F(ConfigListTest, DamagedFileIsSetAsideAndNotLost)
{
    CLista l(EConfigListPersistence::None);
    l.Add(-1);
    l.Add(-1);
    ASSERT_TRUE(l.SaveFile(Fajl()));
    // Version 2 and a truncated list, each in a sound frame.
    std::vector<std::string> osteceni;
    for (std::string slika : {CZapis().i(2).i(0).Bytes(), CZapis().i(1).i(3).i(2).i(5).Bytes()})
    {
        CFiler w;
        w.open(AFiler::omWrite);
        w.write(slika.data(), 1, slika.size());
        w.close();
        ASSERT_EQ(AFiler::rOk, w.savefile(Fajl(), CFiler::SSaveInfo::s_lpszDefaultComment, 0));
        osteceni.push_back(ReadFile(Path("lista.$")));
        CLista p(EConfigListPersistence::None);
        p.Add(-1);
        EXPECT_FALSE(p.LoadFile(Fajl()));
        EXPECT_EQ(L"CfgList<Sipka> P:None N:1 {Default[FA]*}\n", p.Dump(L"").Str());
        EXPECT_EQ(osteceni.back(), ReadFile(Path("lista.$")));
        {
            CLista g;
            EXPECT_EQ(1, g.Count());
            EXPECT_TRUE(g.IsModified());
            EXPECT_FALSE(std::filesystem::exists(Path("lista.$")));
        }
        CLista n(EConfigListPersistence::None);
        EXPECT_TRUE(n.LoadFile(Fajl()));
        EXPECT_EQ(1, n.Count());
    }
    EXPECT_EQ(osteceni[1], ReadFile(Path("lista.$.damaged")));
    EXPECT_EQ(osteceni[0], ReadFile(Path("lista.$.damaged.1")));
}

TEST_F(ConfigListTest, DocumentListTouchesNoFile)
{
    CLista l(EConfigListPersistence::Document);
    EXPECT_EQ(0, l.Count());
    l.Add(-1);
    EXPECT_TRUE(l.Serialize());
    EXPECT_TRUE(l.Deserialize());
    EXPECT_FALSE(std::filesystem::exists(Fajl().Str()));
}

TEST_F(ConfigListTest, DrawingRoundTrips)
{
    CLista l(EConfigListPersistence::None);
    l.Add(-1);
    l.Add(0);
    l.DataSetW(1).m_n = 9;
    l.OnInitDocument();
    CLista p(EConfigListPersistence::None);
    ASSERT_EQ(Acad::eOk, IzDwg(p, Dwg(l)));
    EXPECT_EQ(L"CfgList<Sipka> P:None N:2 {Default[FA]*, Default_1[FA]*}\n", p.Dump(L"").Str());
    EXPECT_EQ(9, p.DataSetR(1).m_n);
    CLista d(EConfigListPersistence::None);
    ASSERT_EQ(Acad::eOk, IzDxf(d, Dxf(l)));
    EXPECT_EQ(9, d.DataSetR(1).m_n);
    EXPECT_EQ(L"Default_1", d.Name(1).Str());

    std::vector<AcDbDxfFiler::SGroup> dobro = Dxf(l);
    struct
    {
        std::vector<AcDbDxfFiler::SGroup> grupe;
        Acad::ErrorStatus status;
    } slucajevi[] = {
        {{Grupa(70, 1), Grupa(90, 0)}, Acad::eInvalidDxfCode},
        {{Grupa(100, 0, L"TConfigList<TDataSet>"), Grupa(70, 2), Grupa(90, 0)}, Acad::eMakeMeProxy},
        {{Grupa(100, 0, L"TConfigList<TDataSet>"), Grupa(70, 1), Grupa(90, -1)}, Acad::eNegativeValue},
        {{Grupa(100, 0, L"TConfigList<TDataSet>"), Grupa(70, 1), Grupa(1, 0, L"x")}, Acad::eInvalidDxfCode},
        {{dobro.begin(), dobro.end() - 1}, Acad::eEndOfFile},
    };
    for (auto& s : slucajevi)
    {
        EXPECT_EQ(s.status, IzDxf(d, s.grupe));
        EXPECT_EQ(2, d.Count());
    }
    EXPECT_EQ(Acad::eNegativeValue, IzDwg(d, CDwgZapis(1).i(-1)));
    EXPECT_EQ(Acad::eMakeMeProxy, IzDwg(d, CDwgZapis(2).i(0)));
    EXPECT_NE(Acad::eOk, IzDwg(d, CDwgZapis(1).i(0x7FFFFFFF).i(1)));
    EXPECT_EQ(2, d.Count());
}

// The CRC a list is compared by is the one of its image in a filer: whether it writes in order,
// writes nothing, or moves back in the filer to write over what it wrote.
TEST(ConfigListCRC, IsTheCRCOfTheImageHoweverItIsWritten)
{
    struct CZapis : public CFilerUser
    {
        std::function<void(AFiler&)> zapisi;
        int ToFiler(AFiler& f) const override
        {
            zapisi(f);
            return 1;
        }
        int ToFiler2005(AFiler& f) const override { return ToFiler(f); }
        int FromFiler(AFiler&) override { return 0; }
    };
    const std::vector<BYTE> bajtovi(10000, 0x5A);
    const std::vector<std::function<void(AFiler&)>> slucajevi = {
        [](AFiler&) {},
        [](AFiler& f) { f.write("a", 1, 1); },
        [&](AFiler& f)
        {
            f.write("ab", 1, 2);
            f.write(bajtovi.data(), 1, (LONG)bajtovi.size());
            f.write("", 1, 0);
            f.write("cd", 2, 1);
        },
        [](AFiler& f)
        {
            f.write("abcdef", 3, 2);
            f.write("gh", 1, -1);
            f.write("gh", -1, 2);
            f.write("ijkl", 2, 2);
        },
        [](AFiler& f)
        {
            f.write("abcd", 1, 4);
            f.seek(AFiler::soBegin, 1);
            f.write("X", 1, 1);
        },
        [](AFiler& f)
        {
            f.write("ab", 1, 2);
            f.SetBookmark(1);
            f.write("cd", 1, 2);
            f.GotoBookmark(1);
            f.write("Y", 1, 1);
            f.seek(AFiler::soEnd, 0);
            f.write("e", 1, 1);
        },
    };
    for (size_t i = 0; i < slucajevi.size(); ++i)
    {
        SCOPED_TRACE(i);
        CZapis z;
        z.zapisi = slucajevi[i];
        CFiler slika;
        ASSERT_EQ(AFiler::rOk, slika.open(AFiler::omWrite));
        z.ToFiler(slika);
        slika.close();
        EXPECT_EQ(slika.GetCRC(), ConfigListDetail::CRCSlike(z));
    }
}

} // namespace ConfigListTests

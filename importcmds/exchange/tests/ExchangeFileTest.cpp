// The exchange file of the analysis program: the fixture writer's sizes, the smallest blocks of
// each kind, the field order of the structures, the mesh sets, and bad files (versions,
// truncations, impossible counts, files the filer refuses).
#include "geometryzvx/primitives/Toler.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "os/MessageBox.h"
#include "testkit/LoadedFiler.h"
#include "testkit/PisacRazmene.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace ExchangeFileTests
{
namespace
{
using W = CPisacRazmene;
using C = CPisacRazmene::Cvor;

const std::vector<C> kKvadrat = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};
const std::vector<C> kRupa = {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}};

// Reads bytes as a structure or record does from a loaded file; the result and the position.
template <class T> int Citaj(const std::string& bytes, T& v, long* pozicija = nullptr)
{
    CLoadedFiler filer;
    filer.Load(bytes);
    if (filer.open(AFiler::omRead) != AFiler::rOk) return -1;
    int r = v.FromFiler(filer);
    if (pozicija) *pozicija = filer.GetCurrentPosition();
    filer.close();
    return r;
}

W Oblast(int zona, const std::u16string& mreza, double ugao1, double ugao2, double precnik = 0.008)
{
    W w;
    w.Int(1).Int(zona).Povrsina(kKvadrat, {}).Int(0).Int(0).Tekst(mreza);
    w.Doubles({ugao1, ugao2, precnik, precnik, 0.15, 0.15, 0.2, 500e6}).Ints({1, 0});
    return w;
}

std::string PlocaBlok(const std::vector<W>& oblasti, int gornjaMrezama = 1, int donjaMrezama = 0)
{
    W w;
    w.Int(7).Int(1).Tekst(u"ploca").Gabarit(0, 0, 4, 4).Int(0).Int((int)oblasti.size());
    for (const W& o : oblasti)
        w.bajtovi += o.bajtovi;
    w.Ints({1, 1, gornjaMrezama, donjaMrezama}).Doubles({0.025, 0.006, 0.25, 0});
    return w.bajtovi;
}

std::string GredaBlok(std::vector<size_t>* granice = nullptr)
{
    return W::PrimerGrede(granice);
}

struct VersionWarning
{
    VersionWarning()
    {
        os::ClearMessageBoxAnswers();
        os::ClearMessageBoxLog();
    }
    bool Shown(int version) const
    {
        std::wstring text = L"Object version error! Version: " + std::to_wstring(version);
        for (const auto& r : os::MessageBoxLog())
            if (r.text.find(text) != std::wstring::npos) return true;
        return false;
    }
};
} // namespace

TEST(ExchangeFileTest, WriterSizesFollowTheBinaryForms)
{
    EXPECT_EQ(60u, W().SegmentDuz({0, 0, 0}, {1, 0, 0}).bajtovi.size());
    EXPECT_EQ(84u, W().SegmentLuk({0, 0, 0}, {2, 0, 0}, {1, 1, 0}).bajtovi.size());
    EXPECT_EQ(76u, W().Poli({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).bajtovi.size());
    EXPECT_EQ(8u, W().Tekst(u"").bajtovi.size());
    EXPECT_EQ(36u, W::MinimalniBlok(0).size());
    EXPECT_EQ(32u, W::MinimalniBlok(2).size());
    EXPECT_EQ(108u, W::MinimalniBlok(1).size());
}

TEST(ExchangeFileTest, SmallestFilesOfEachKindLoad)
{
    CScratchFolder folder;
    for (int tip : {0, 1, 2, 3, -1})
    {
        SCOPED_TRACE(tip);
        std::string path = (folder.Path() / "min.ps4").string();
        std::wstring wpath(path.begin(), path.end());
        ASSERT_EQ(AFiler::rOk, W::Snimi(W::MinimalniBlok(tip), wpath.c_str()));
        CPodaciZaImport r;
        ASSERT_EQ(1, r.UcitajFajl(CString(wpath.c_str())));
        EXPECT_EQ(tip, r.m_nTip);
        EXPECT_EQ(0, r.m_nizSegmenataOplate.GetSize() + r.m_nizSipki.GetSize() +
                         r.m_nizSerijaUzengija.GetSize() + r.m_nizOblasti.GetSize());
        EXPECT_EQ(0, r.m_nizSkupovaGornje.GetSize() + r.m_nizSkupovaDonje.GetSize() +
                         r.m_nizSkupGornje.GetSize() + r.m_nizSkupDonje.GetSize());
        EXPECT_EQ(5.0, r.m_dNabavnaDuzina);
        EXPECT_EQ(-1, r.m_nNacinNastavljanja);
    }
    // An 8-bit comment reads as the -2 form does; the comment takes no part in the record.
    std::string blok8 = W().Int(0).Int(2).Tekst8(std::string("kom\0xyz", 7)).Ints({1, 0, 0, 0}).bajtovi;
    std::string blok16 = W().Int(0).Int(2).Tekst(u"drugi komentar").Ints({1, 0, 0, 0}).bajtovi;
    for (const std::string* b : {&blok8, &blok16})
    {
        CPodaciZaImport r;
        long kraj = 0;
        EXPECT_EQ(1, Citaj(*b, r, &kraj));
        EXPECT_EQ((long)b->size(), kraj);
        EXPECT_EQ(1, r.m_bKolicineUSpecifikaciji);
    }
}

TEST(ExchangeFileTest, StructuresReadInTheirFieldOrder)
{
    // m_bDuz 0: an arc, the line keeps its default; 5: a line.
    CSegment luk;
    EXPECT_EQ(1, Citaj(W().SegmentLuk({0, 0, 0}, {2, 0, 0}, {1, 1, 0}).bajtovi, luk));
    EXPECT_EQ(0, luk.m_bDuz);
    EXPECT_NEAR(1.0, luk.GetLuk().GetRadius(), 1e-9);
    EXPECT_TRUE(luk.GetDuz().GetTeme1().IsEqual(CDuz().GetTeme1(), CToler::gDefltTol));
    EXPECT_TRUE(luk.GetDuz().GetTeme2().IsEqual(CDuz().GetTeme2(), CToler::gDefltTol));
    CSegment duz;
    EXPECT_EQ(1, Citaj(W().SegmentDuz({0, 0, 0}, {3, 4, 0}, 5).bajtovi, duz));
    EXPECT_EQ(5, duz.m_bDuz);
    EXPECT_DOUBLE_EQ(5.0, duz.DajSegment().Duzina());
    // Three collinear points read as read; the next field follows them.
    std::string kolinearan = W().SegmentLuk({0, 0, 0}, {2, 0, 0}, {1, 0, 0}).Int(42).bajtovi;
    CSegment prav;
    long pozicija = 0;
    EXPECT_EQ(1, Citaj(kolinearan, prav, &pozicija));
    EXPECT_EQ(84, pozicija);

    // An empty anchorage path still carries its four trailing fields.
    CPutanjaSidrenja p;
    std::string putanja = W().Putanja(2, {}, 3, 4, 5, 0.125).bajtovi;
    EXPECT_EQ(1, Citaj(putanja, p, &pozicija));
    EXPECT_EQ((long)putanja.size(), pozicija);
    EXPECT_EQ(2, p.m_nVrstaDuzine);
    EXPECT_EQ(3, p.m_nMinBrojSegmenata);
    EXPECT_EQ(4, p.m_nGranicaAlternativnogKraja);
    EXPECT_EQ(5, p.m_nSegmentAlternativnogKraja);
    EXPECT_EQ(0.125, p.m_dDodatnaDuzina);

    // m_nDodatak follows the neighbour list: reading it before the list would give 2.
    CPodaciSegmentaOblArmImp s;
    EXPECT_EQ(1, Citaj(W().PodaciSegmenta(0, 3, {2, 5}, 9).bajtovi, s));
    EXPECT_EQ(9, s.m_nDodatak);
    ASSERT_EQ(2, s.m_nizSusednihOblasti.GetSize());
    EXPECT_EQ(5, s.m_nizSusednihOblasti[1]);
    EXPECT_EQ(0, s.m_nKontura);
    EXPECT_EQ(3, s.m_nSegment);
    CPodaciSegmentaOblArmImp kopija(s);
    EXPECT_EQ(2, kopija.m_nizSusednihOblasti.GetSize());

    // A node with arc flag 1 carries two more doubles.
    CSerijaUzengijaZaExport serija;
    W sw;
    sw.Int(1)
        .Doubles({0.01, 500})
        .Poli({{0, 0}, {1, 0, true, 1.5, 0.5}, {1, 1}})
        .Int(1)
        .Poli({{0, 0}, {2, 0}});
    sw.Int(1).Double(2).Int(11).Int(-2).Double(0.3);
    EXPECT_EQ(1, Citaj(sw.bajtovi, serija, &pozicija));
    EXPECT_EQ((long)sw.bajtovi.size(), pozicija);
    EXPECT_EQ(11, serija.m_nizBrojKomada[0]);
    EXPECT_EQ(-2, serija.m_nStrana);
}

TEST(ExchangeFileTest, SlabAreasCloseExactlyAndTheCommentTakesNoPart)
{
    // The last nodes lie within the tolerance of the first ones and are made equal.
    std::vector<C> spolja = kKvadrat, rupa = kRupa;
    spolja.back() = {1e-9, -1e-9};
    rupa.back() = {1 + 1e-9, 1};
    W o;
    o.Int(1).Int(0).Povrsina(spolja, {rupa}).Int(1).PodaciSegmenta(-1, 0, {}, 0).Int(0).Tekst(u"Q188");
    o.Doubles({0, 1.5708, 0.006, 0.006, 0.15, 0.15, 0.2, 500}).Ints({1, 0});
    CPodaciZaImport r;
    ASSERT_EQ(1, Citaj(PlocaBlok({o}), r));
    const CPovrsina2d& a = r.m_nizOblasti[0].m_povrsina;
    EXPECT_EQ(1, a.BrojRupa());
    for (const CPoliLinija2d* k : {a.GetKontura(), a.GetRupu(0)})
    {
        ASSERT_EQ(5, k->BrojCvorova());
        EXPECT_EQ(k->GetCvor(0).GetX(), k->GetCvor(4).GetX());
        EXPECT_EQ(k->GetCvor(0).GetY(), k->GetCvor(4).GetY());
    }
    EXPECT_EQ(0.0, a.GetKontura()->GetCvor(4).GetX());
    EXPECT_EQ(CString(L"Q188"), r.m_nizOblasti[0].DajNazivMreze());
    EXPECT_EQ(1, r.m_nizOblasti[0].m_nizPodaciSegmenata.GetSize());
    EXPECT_EQ(0.25, r.m_dRazmakPodeone);

    // Two files that differ only in the comment give the same record.
    std::string drugi = PlocaBlok({o});
    std::string prvi = drugi;
    W zamena;
    zamena.Tekst(u"jedan sasvim drugi komentar");
    std::string stari = W().Tekst(u"ploca").bajtovi;
    drugi.replace(8, stari.size(), zamena.bajtovi);
    CPodaciZaImport r2;
    ASSERT_EQ(1, Citaj(drugi, r2));
    EXPECT_TRUE(r2.m_nizOblasti[0].m_povrsina == a);
    EXPECT_EQ(r.m_nizSkupGornje[0], r2.m_nizSkupGornje[0]);
    EXPECT_EQ(r.m_dZastitniSloj, r2.m_dZastitniSloj);
}

TEST(ExchangeFileTest, MeshSets)
{
    struct Case
    {
        const char* name;
        std::vector<W> oblasti;
        std::vector<int> gornje, donje;
        int brojGornjih, brojDonjih;
    };
    const Case cases[] = {
        {"equal data within the point tolerance",
         {Oblast(0, u"Q188", 0, 1.5708), Oblast(0, u"Q188", 0, 1.5708, 0.008 + 5e-5)},
         {0, 0},
         {-1, -1},
         1,
         0},
        {"turned against each other",
         {Oblast(0, u"Q188", 0.0, 1.5708), Oblast(0, u"Q188", 0.3, 1.8708)},
         {0, 0},
         {-1, -1},
         1,
         0},
        {"letter case counts",
         {Oblast(0, u"Q188", 0, 1.5708), Oblast(0, u"q188", 0, 1.5708)},
         {0, 1},
         {-1, -1},
         2,
         0},
        {"beyond the tolerance",
         {Oblast(0, u"Q188", 0, 1.5708), Oblast(0, u"Q188", 0, 1.5708, 0.0082)},
         {0, 1},
         {-1, -1},
         2,
         0},
        {"one set per zone",
         {Oblast(0, u"Q188", 0, 1.5708), Oblast(1, u"Q188", 0, 1.5708)},
         {0, -1},
         {-1, 0},
         1,
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPodaciZaImport r;
        ASSERT_EQ(1, Citaj(PlocaBlok(c.oblasti), r));
        EXPECT_EQ(c.brojGornjih, r.m_nizSkupovaGornje.GetSize());
        EXPECT_EQ(c.brojDonjih, r.m_nizSkupovaDonje.GetSize());
        for (size_t i = 0; i < c.gornje.size(); ++i)
        {
            EXPECT_EQ(c.gornje[i], r.m_nizSkupGornje[(int)i]);
            EXPECT_EQ(c.donje[i], r.m_nizSkupDonje[(int)i]);
        }
    }
    // A new set takes its zone's flag; a later equal area keeps the first one's flag.
    CPodaciZaImport r;
    ASSERT_EQ(1, Citaj(PlocaBlok({Oblast(0, u"A", 0, 1), Oblast(1, u"A", 0, 1)}, 1, 0), r));
    EXPECT_EQ(1, r.m_nizSkupovaGornje[0].DajMrezu());
    EXPECT_EQ(0, r.m_nizSkupovaDonje[0].DajMrezu());
    CPodaciZaImport r2;
    ASSERT_EQ(1, Citaj(PlocaBlok({Oblast(1, u"A", 0, 1), Oblast(1, u"A", 0, 1)}, 0, 1), r2));
    ASSERT_EQ(1, r2.m_nizSkupovaDonje.GetSize());
    EXPECT_EQ(1, r2.m_nizSkupovaDonje[0].DajMrezu());
    // Isti ignores m_bMreza.
    CSkupIstihPodatakaMreze a, b;
    a.Postavi(L"Q", 1, 2, 3, 4, 5);
    b.Postavi(L"Q", 1, 2, 3, 4, 5);
    b.PostaviMrezu(1);
    EXPECT_EQ(1, a.Isti(b));
}

TEST(ExchangeFileTest, ExampleBlocksReadWhole)
{
    CPodaciZaImport p;
    ASSERT_EQ(1, Citaj(W::PrimerPloce(), p));
    ASSERT_EQ(1, p.m_nizOblasti.GetSize());
    EXPECT_EQ(1, p.m_nizOblasti[0].m_povrsina.BrojRupa());
    ASSERT_EQ(2, p.m_nizOblasti[0].m_nizPodaciSegmenata.GetSize());
    EXPECT_EQ(3, p.m_nizOblasti[0].m_nizPodaciSegmenata[0].m_nDodatak);
    EXPECT_EQ(2, p.m_nizOblasti[0].m_nizPodaciSegmenata[0].m_nizSusednihOblasti[1]);
    EXPECT_EQ(1, p.m_nizSkupovaGornje.GetSize());

    CPodaciZaImport r;
    long kraj = 0;
    std::string blok = GredaBlok();
    ASSERT_EQ(1, Citaj(blok, r, &kraj));
    EXPECT_EQ((long)blok.size(), kraj);
    ASSERT_EQ(1, r.m_nizSipki.GetSize());
    const CExportovanaSipka& s = r.m_nizSipki[0];
    EXPECT_EQ(3, s.m_nKolicina);
    EXPECT_EQ(1, s.m_sidrenjePocetak.m_nizSegmenata.GetSize());
    EXPECT_EQ(0.02, s.m_sidrenjePocetak.m_dDodatnaDuzina);
    EXPECT_EQ(2.0, s.m_tackaKuke.GetX());
    ASSERT_EQ(1, r.m_nizSerijaUzengija.GetSize());
    EXPECT_EQ(20, r.m_nizSerijaUzengija[0].m_nizBrojKomada[1]);
    EXPECT_EQ(1, r.m_bPosebanDrugiPrikaz);
}

TEST(ExchangeFileTest, BadBlocksAreRefusedAndLeaveTheRecordEmpty)
{
    std::vector<size_t> granice;
    const std::string greda = GredaBlok(&granice);
    std::vector<size_t> rezovi;
    for (size_t g : granice)
        if (g < greda.size()) rezovi.insert(rezovi.end(), {g, g + 3});
    rezovi.push_back(greda.size() - 5); // inside the last double
    for (size_t rez : rezovi)
    {
        SCOPED_TRACE(rez);
        CPodaciZaImport r;
        EXPECT_EQ(0, Citaj(greda.substr(0, rez), r));
        EXPECT_EQ(0, r.m_nizSipki.GetSize() + r.m_nizSegmenataOplate.GetSize() +
                         r.m_nizSerijaUzengija.GetSize());
        EXPECT_EQ(0, r.m_nTip);
    }
    // Impossible counts in each array: refused before anything is allocated.
    struct Count
    {
        const char* name;
        std::function<std::string(int32_t)> blok;
    };
    const Count counts[] = {
        {"outline",
         [](int32_t n) {
             return W().Ints({0, 0}).Tekst(u"").Int(n).bajtovi;
         }},
        {"bars",
         [](int32_t n) {
             return W().Ints({0, 0}).Tekst(u"").Ints({0, 0, 0, n}).bajtovi;
         }},
        {"series",
         [](int32_t n) {
             return W().Ints({0, 2}).Tekst(u"").Ints({0, 0, 0, n}).bajtovi;
         }},
        {"areas",
         [](int32_t n) {
             return W().Ints({0, 1}).Tekst(u"").Gabarit(0, 0, 1, 1).Ints({0, n}).bajtovi;
         }},
        {"path segments",
         [](int32_t n)
         {
             return W()
                 .Ints({0, 0})
                 .Tekst(u"")
                 .Ints({0, 0, 0, 1})
                 .Int(1)
                 .Doubles({0, 0})
                 .Ints({0, 0, 0})
                 .Ints({1, 1, n})
                 .bajtovi;
         }},
        {"segment lengths",
         [](int32_t n)
         {
             return W()
                 .Ints({0, 0})
                 .Tekst(u"")
                 .Ints({0, 0, 0, 0, 1})
                 .Int(1)
                 .Doubles({0, 0})
                 .Ints({1, 0})
                 .Int(0)
                 .Ints({1, 0})
                 .Int(n)
                 .bajtovi;
         }},
        {"neighbours",
         [](int32_t n) {
             return W().Ints({1, 0, 0, 0, 0, 0}).Doubles({0, 0}).Ints({0, 0, 0, n}).bajtovi;
         }},
        {"comment",
         [](int32_t n) {
             return W().Ints({0, 0, -2, n}).bajtovi;
         }},
    };
    for (const Count& c : counts)
        for (int32_t n : {0x7FFFFFFF, -1, 1000})
        {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(n));
            std::string blok = c.blok(n) + std::string(64, '\0');
            int r = 0;
            if (std::string(c.name) == "neighbours")
            {
                CPodaciSegmentaOblArmImp s;
                r = Citaj(blok, s);
            }
            else
            {
                CPodaciZaImport z;
                r = Citaj(blok, z);
            }
            EXPECT_EQ(0, r);
        }
}

TEST(ExchangeFileTest, WrongVersionsWarnAndTheProcessGoesOn)
{
    struct Case
    {
        const char* name;
        std::string blok;
    };
    std::string segment2 = W().Ints({0, 0}).Tekst(u"").Int(1).Int(2).Int(1).Duz({}, {1, 0, 0}).bajtovi;
    std::string duz2 =
        W().Ints({0, 0}).Tekst(u"").Int(1).Int(1).Int(1).Int(2).Doubles({0, 0, 0, 1, 0, 0}).bajtovi;
    std::string luk2 =
        W().Ints({0, 0}).Tekst(u"").Int(1).Int(1).Int(0).Int(2).Doubles({0, 0, 0, 2, 0, 0, 1, 1, 0}).bajtovi;
    std::string gabarit2 = W().Ints({0, 1}).Tekst(u"").Int(2).Doubles({0, 0, 1, 1}).bajtovi;
    std::string oblast2 = W().Ints({0, 1}).Tekst(u"").Gabarit(0, 0, 1, 1).Ints({0, 1, 2}).bajtovi;
    const Case cases[] = {
        {"segment", segment2}, {"line", duz2}, {"arc", luk2}, {"extents", gabarit2}, {"area", oblast2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VersionWarning w;
        CPodaciZaImport r;
        EXPECT_EQ(0, Citaj(c.blok + std::string(200, '\0'), r));
        EXPECT_TRUE(w.Shown(2));
        EXPECT_EQ(0, r.m_nizSegmenataOplate.GetSize());
    }
    {
        VersionWarning w;
        CPodaciZaImport r;
        EXPECT_EQ(0, Citaj(segment2 + std::string(200, '\0'), r));
        bool izvor = false;
        for (const auto& m : os::MessageBoxLog())
            izvor = izvor || m.text.find(L"StruktureZaExportStavrix5") != std::wstring::npos;
        EXPECT_TRUE(izvor);
    }
}

TEST(ExchangeFileTest, FilesTheFilerRefusesGiveZero)
{
    CScratchFolder folder;
    std::string path = (folder.Path() / "a.ps4").string();
    std::wstring wpath(path.begin(), path.end());
    os::ClearMessageBoxLog();
    CPodaciZaImport r;
    EXPECT_EQ(0, r.UcitajFajl(CString(wpath.c_str()))); // missing
    ASSERT_EQ(AFiler::rOk, W::Snimi(GredaBlok(), wpath.c_str()));
    EXPECT_EQ(1, r.UcitajFajl(CString(wpath.c_str())));
    std::string bytes;
    {
        FILE* f = fopen(path.c_str(), "rb");
        ASSERT_TRUE(f);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0)
            bytes.append(buf, n);
        fclose(f);
    }
    auto pisi = [&](std::string b)
    {
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(b.data(), 1, b.size(), f);
        fclose(f);
    };
    std::string potpis = bytes;
    potpis[0] = 'X';
    pisi(potpis);
    CPodaciZaImport r2;
    EXPECT_EQ(0, r2.UcitajFajl(CString(wpath.c_str())));
    // A file cut short.
    pisi(bytes.substr(0, bytes.size() - 10));
    CPodaciZaImport r3;
    EXPECT_EQ(0, r3.UcitajFajl(CString(wpath.c_str())));
    EXPECT_EQ(0, r3.m_nizSipki.GetSize());
    EXPECT_TRUE(os::MessageBoxLog().empty());
}
} // namespace ExchangeFileTests

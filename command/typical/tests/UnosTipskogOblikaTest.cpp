#include "command/typical/MatricaOblika.h"
#include "command/typical/UnosTipskogOblika.h"

#include "TipskiPregledFixture.h"
#include "ui/WindowProc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace UnosTipskogOblikaTests
{
using tipski_pregled::Oblik;

std::string Uzak(const wchar_t* s)
{
    const std::wstring w(s);
    return std::string(w.begin(), w.end());
}

// A horizontal and an oblique segment; two X projections and one Y projection.
CTipskiLinEnt OblikZaUnos()
{
    CTipskiLinEnt t = Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(150, 50)}});
    EXPECT_EQ(1, t.DodeliProjekcijiKonstVrednost(0, 77));
    return t;
}

CTipskiLinEnt Prava()
{
    return Oblik({{CTacka2d(0, 0), CTacka2d(100, 0)}});
}

SOdabranoMesto Mesto(SOdabranoMesto::EVrsta vrsta, int poli, int segment, int projekcija)
{
    SOdabranoMesto m;
    m.vrsta = vrsta, m.poli = poli, m.segment = segment, m.projekcija = projekcija;
    return m;
}

enum EMesto
{
    emProjekcija,
    emDuzina,
    // The only segment of a straight shape.
    emDuzinaJedina,
    emUgao,
};

// What each text does on each kind of place; the callers read these places without the sign.
TEST(UnosTipskogOblika, VrednostiNaProjekcijiDuzinIUglu)
{
    const double kStepen = 3.14159265358979323846 / 180;
    struct Slucaj
    {
        EMesto mesto;
        const wchar_t* tekst;
        bool prihvacen;
        // A projection: its type, letter and coefficient or value; a segment: the kind of its
        // datum and the datum.
        int tip;
        int slovo;
        double vrednost;
    } slucajevi[] = {
        {emProjekcija, L"2*a", true, tvpPromenljiva, 0, 2},
        {emProjekcija, L"2a", true, tvpPromenljiva, 0, 2},
        {emProjekcija, L"a", true, tvpPromenljiva, 0, 1},
        {emProjekcija, L"1.5*b", true, tvpPromenljiva, 1, 1.5},
        {emProjekcija, L"0.5*L", true, tvpProcL, -1, 0.5},
        {emProjekcija, L"0.5L", true, tvpProcL, -1, 0.5},
        {emProjekcija, L"12", true, tvpKonstanta, -1, 12},
        // Constants above the point tolerance only, and the shape takes none below 0.001.
        {emProjekcija, L"0.001", true, tvpKonstanta, -1, 0.001},
        {emProjekcija, L"0.00099", false, 0, -1, 0},
        {emProjekcija, L"0.0001", false, 0, -1, 0},
        {emProjekcija, L"0", false, 0, -1, 0},
        {emProjekcija, L"-2", false, 0, -1, 0},
        {emProjekcija, L"-a", false, 0, -1, 0},
        // A coefficient or share of at least 0.001.
        {emProjekcija, L"0.001*a", true, tvpPromenljiva, 0, 0.001},
        {emProjekcija, L"0.0009*a", false, 0, -1, 0},
        {emProjekcija, L"0.001L", true, tvpProcL, -1, 0.001},
        {emProjekcija, L"0.0009*L", false, 0, -1, 0},
        {emProjekcija, L"L", false, 0, -1, 0},
        {emProjekcija, L"2*", false, 0, -1, 0},
        {emProjekcija, L"2**a", false, 0, -1, 0},
        {emProjekcija, L"5?", false, 0, -1, 0},
        {emProjekcija, L"ab", false, 0, -1, 0},
        {emProjekcija, L"", false, 0, -1, 0},
        // 32 characters are read, 33 are not.
        {emProjekcija, L"00000000000000000000000000000012", true, tvpKonstanta, -1, 12},
        {emProjekcija, L"000000000000000000000000000000012", false, 0, -1, 0},
        {emDuzina, L"0", true, spsNista, -1, 0},
        {emDuzina, L".5", true, spsDuzina, -1, 0.5},
        {emDuzina, L"12.", true, spsDuzina, -1, 12},
        {emDuzina, L"2.5", true, spsDuzina, -1, 2.5},
        {emDuzina, L"0.5*L", true, spsProcL, -1, 0.5},
        {emDuzina, L"0.001L", true, spsProcL, -1, 0.001},
        {emDuzina, L"0.0009L", false, 0, -1, 0},
        {emDuzina, L"-5", false, 0, -1, 0},
        {emDuzina, L"a", false, 0, -1, 0},
        {emDuzina, L"2*a", false, 0, -1, 0},
        {emDuzinaJedina, L"L", true, spsProcL, -1, 1},
        {emUgao, L"45", true, spsUgao, -1, 45 * kStepen},
        {emUgao, L"30", true, spsUgao, -1, 30 * kStepen},
        {emUgao, L"1", true, spsUgao, -1, kStepen},
        {emUgao, L"89", true, spsUgao, -1, 89 * kStepen},
        {emUgao, L"0.99", false, 0, -1, 0},
        {emUgao, L"0.5", false, 0, -1, 0},
        {emUgao, L"89.01", false, 0, -1, 0},
        {emUgao, L"90", false, 0, -1, 0},
        {emUgao, L"95", false, 0, -1, 0},
        {emUgao, L"45*a", false, 0, -1, 0},
        {emUgao, L"L", false, 0, -1, 0},
        {emUgao, L"-45", false, 0, -1, 0},
    };
    for (const Slucaj& k : slucajevi)
    {
        const std::string opis = Uzak(k.tekst) + " on " + std::to_string((int)k.mesto);
        const CTipskiLinEnt pre = k.mesto == emDuzinaJedina ? Prava() : OblikZaUnos();
        CTipskiLinEnt t = pre;
        const SOdabranoMesto m = k.mesto == emProjekcija
                                     ? Mesto(SOdabranoMesto::eoProjekcija, -1, -1, 0)
                                     : Mesto(SOdabranoMesto::eoSegment, 0, k.mesto == emUgao ? 1 : 0, -1);
        const int r = UnosTipskogOblika::Primeni(t, m, UnosTipskogOblika::Procitaj(k.tekst, false));
        EXPECT_EQ(k.prihvacen, r != 0) << opis;
        if (!k.prihvacen)
        {
            EXPECT_EQ(pre.GetNizVrednostiProjX()[0].GetTip(), t.GetNizVrednostiProjX()[0].GetTip()) << opis;
            EXPECT_EQ(pre.GetNizVrednostiProjX()[0].GetConst(), t.GetNizVrednostiProjX()[0].GetConst())
                << opis;
            for (int j = 0; j < pre.DajBrojSegmenataPoliLinije(0); ++j)
                EXPECT_EQ(pre.GetSegmentTLE(0, j).GetTipSetovanogPodatka(),
                          t.GetSegmentTLE(0, j).GetTipSetovanogPodatka())
                    << opis;
            continue;
        }
        if (k.mesto == emProjekcija)
        {
            const CVrednostProjekcije& p = t.GetNizVrednostiProjX()[0];
            EXPECT_EQ(k.tip, p.GetTip()) << opis;
            if (k.tip == tvpPromenljiva)
            {
                EXPECT_EQ(k.slovo, p.GetIndexSlova()) << opis;
                EXPECT_DOUBLE_EQ(k.vrednost, p.GetKoef()) << opis;
            }
            else
            {
                EXPECT_DOUBLE_EQ(k.vrednost, p.GetConst()) << opis;
            }
            continue;
        }
        const CSegmentTLE& s = t.GetSegmentTLE(0, m.segment);
        EXPECT_EQ(k.tip, s.GetTipSetovanogPodatka()) << opis;
        if (k.tip != spsNista)
        {
            EXPECT_NEAR(k.vrednost, s.GetSetedValue(), 1e-12) << opis;
        }
    }
}

// The reading itself: sign, number, "*" and name.
TEST(UnosTipskogOblika, Citanje)
{
    struct Slucaj
    {
        const wchar_t* tekst;
        bool minus;
        bool vazi, broj;
        double vrednost;
        bool ime;
        int slovo;
    } slucajevi[] = {
        {L"-150", true, true, true, -150, false, -1},
        {L"-150", false, false, false, 0, false, -1},
        {L"-", true, true, false, 0, false, -1},
        {L"-5*a", true, false, true, -5, false, -1},
        {L"-5a", true, true, true, -5, true, 0},
        {L".", false, true, true, 0, false, -1},
        {L"2*", false, true, true, 2, true, -1},
        {L"2*l", false, true, true, 2, true, -2},
        {L"x12", false, true, false, 0, true, 37},
        // At most 15 significant digits count, the rest keep only the magnitude.
        {L"1234567890123456789", false, true, true, 1234567890123450000.0, false, -1},
        {L"0.12345678901234567", false, true, true, 0.123456789012345, false, -1},
        {L"99999999999999999999999999999999", false, true, true, 9.99999999999999e31, false, -1},
    };
    for (const Slucaj& k : slucajevi)
    {
        const SUnosVrednosti u = UnosTipskogOblika::Procitaj(k.tekst, k.minus);
        const std::string opis = Uzak(k.tekst) + (k.minus ? " -" : "");
        EXPECT_EQ(k.vazi, u.vazi) << opis;
        if (!k.vazi) continue;
        EXPECT_EQ(k.broj, u.broj) << opis;
        EXPECT_NEAR(k.vrednost, u.vrednost, 1e-13 * std::fabs(k.vrednost)) << opis;
        EXPECT_EQ(k.ime, u.ime) << opis;
        EXPECT_EQ(k.slovo, u.slovo) << opis;
    }
}

// A special shape's heights are picked only where they have a leg, the other picks move by one
// place only behind a start leg.
TEST(UnosTipskogOblika, OdabranoMesto)
{
    using M = SOdabranoMesto;
    struct Slucaj
    {
        double pocZ, krajZ;
        int specijalna;
        bool visine;
        int poli, segment, labela;
        M::EVrsta vrsta;
        int segmentOblika;
    } slucajevi[] = {
        // Two segments.
        {100, 50, 1, true, 0, 0, -1, M::eoPocetnaVisina, -1},
        {100, 50, 1, true, 0, 1, -1, M::eoSegment, 0},
        {100, 50, 1, true, 0, 2, -1, M::eoSegment, 1},
        {100, 50, 1, true, 0, 3, -1, M::eoKrajnjaVisina, -1},
        {100, 50, 1, true, 0, 4, -1, M::eoNista, -1},
        {0, 50, 1, true, 0, 0, -1, M::eoSegment, 0},
        {0, 50, 1, true, 0, 2, -1, M::eoKrajnjaVisina, -1},
        {100, 0, 1, true, 0, 2, -1, M::eoSegment, 1},
        {100, 0, 1, true, 0, 3, -1, M::eoNista, -1},
        {0, 0, 1, true, 0, 0, -1, M::eoSegment, 0},
        {0, 0, 1, true, 0, 2, -1, M::eoNista, -1},
        // Heights of a shape that is not special, or in a dialog without heights, have no place.
        {100, 50, 0, true, 0, 0, -1, M::eoSegment, 0},
        {100, 50, 1, false, 0, 0, -1, M::eoSegment, 0},
        {100, 50, 1, false, 0, 2, -1, M::eoNista, -1},
        // Projections: one X, one Y.
        {0, 0, 0, true, -1, -1, 0, M::eoProjekcija, -1},
        {0, 0, 0, true, -1, -1, 1, M::eoProjekcija, -1},
        {0, 0, 0, true, -1, -1, 2, M::eoNista, -1},
        {0, 0, 0, true, 1, 0, -1, M::eoNista, -1},
        {0, 0, 0, true, -1, -1, -1, M::eoNista, -1},
        {0, 0, 0, true, 0, -1, -1, M::eoNista, -1},
    };
    for (const Slucaj& k : slucajevi)
    {
        CTipskiLinEnt t = Oblik({{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 50)}});
        t.SetSpecijalna(k.specijalna);
        t.SetPocZ(k.pocZ);
        t.SetKrajZ(k.krajZ);
        const M m = UnosTipskogOblika::Odabrano(t, k.poli, k.segment, k.labela, k.visine);
        const std::string opis = std::to_string(&k - slucajevi);
        EXPECT_EQ(k.vrsta, m.vrsta) << opis;
        if (k.vrsta == M::eoSegment)
        {
            EXPECT_EQ(k.segmentOblika, m.segment) << opis;
        }
        if (k.vrsta == M::eoProjekcija)
        {
            EXPECT_EQ(k.labela, m.projekcija) << opis;
        }
    }
}

// The labels of each kind of place.
TEST(UnosTipskogOblika, Tekstovi)
{
    using M = SOdabranoMesto;
    CTipskiLinEnt t = OblikZaUnos();
    t.SetSpecijalna(1);
    t.SetPocZ(-150);
    t.SetKrajZ(2.5);
    CString labela, vrednost;
    UnosTipskogOblika::Tekstovi(t, Mesto(M::eoPocetnaVisina, 0, -1, -1), labela, vrednost);
    EXPECT_EQ(CString(L"Z ="), labela);
    EXPECT_EQ(CString(L"-150"), vrednost);
    UnosTipskogOblika::Tekstovi(t, Mesto(M::eoKrajnjaVisina, 0, -1, -1), labela, vrednost);
    EXPECT_EQ(CString(L"2.5"), vrednost);
    UnosTipskogOblika::Tekstovi(t, Mesto(M::eoSegment, 0, 0, -1), labela, vrednost);
    EXPECT_EQ(CString(L"Duzina ="), labela);
    EXPECT_EQ(t.GetSegmentTLE(0, 0).GetStringZaEdit(), vrednost);
    UnosTipskogOblika::Tekstovi(t, Mesto(M::eoSegment, 0, 1, -1), labela, vrednost);
    EXPECT_EQ(CString(L"Ugao ="), labela);
    for (int i : {0, 1, 2})
    {
        UnosTipskogOblika::Tekstovi(t, Mesto(M::eoProjekcija, -1, -1, i), labela, vrednost);
        const CVrednostProjekcije& p = i < 2 ? t.GetNizVrednostiProjX()[i] : t.GetNizVrednostiProjY()[i - 2];
        EXPECT_EQ(p.GetStringZaLabelu().IsEmpty() ? CString() : p.GetStringZaLabelu() + L" =", labela) << i;
        EXPECT_EQ(p.GetStringZaEdit(), vrednost) << i;
    }
    UnosTipskogOblika::Tekstovi(t, M(), labela, vrednost);
    EXPECT_EQ(CString(), labela);
    EXPECT_EQ(CString(), vrednost);
}

// Five columns by three rows: n shapes, page start p and cell s; a key gives page start and cell.
TEST(MatricaOblika, KljuceviPetPoTri)
{
    struct Slucaj
    {
        unsigned long long key;
        int n, p, s;
        int strana, celija;
    } slucajevi[] = {
        {VK_END, 15, 0, 3, 0, 3},      {VK_END, 30, 0, 3, 15, 3},     {VK_END, 16, 15, 0, 15, 0},
        {VK_END, 0, 0, 0, 0, 0},       {VK_NEXT, 15, 0, 4, 0, 4},     {VK_NEXT, 16, 0, 4, 15, 4},
        {VK_PRIOR, 16, 15, 4, 0, 4},   {VK_PRIOR, 16, 0, 4, 0, 4},    {VK_HOME, 30, 15, 7, 0, 0},
        {VK_HOME, 30, 0, 0, 0, 0},     {VK_UP, 16, 15, 2, 0, 12},     {VK_UP, 16, 0, 2, 0, 2},
        {VK_UP, 16, 0, 5, 0, 0},       {VK_UP, 16, 0, 4, 0, 4},       {VK_DOWN, 16, 0, 12, 15, 2},
        {VK_DOWN, 15, 0, 12, 0, 12},   {VK_DOWN, 16, 0, 9, 0, 14},    {VK_DOWN, 16, 0, 10, 15, 0},
        {VK_LEFT, 16, 15, 0, 0, 14},   {VK_LEFT, 16, 0, 0, 0, 0},     {VK_LEFT, 16, 0, 1, 0, 0},
        {VK_RIGHT, 16, 0, 14, 15, 0},  {VK_RIGHT, 15, 0, 14, 0, 14},  {VK_RIGHT, 16, 0, 13, 0, 14},
        {VK_INSERT, 30, 15, 6, 15, 6}, {VK_DELETE, 30, 15, 6, 15, 6},
    };
    const SMatricaOblika m{5, 15};
    for (const Slucaj& k : slucajevi)
    {
        int strana = -1, celija = -1;
        EXPECT_TRUE(m.Kljuc(k.key, k.n, k.p, k.s, strana, celija)) << &k - slucajevi;
        EXPECT_EQ(k.strana, strana) << &k - slucajevi;
        EXPECT_EQ(k.celija, celija) << &k - slucajevi;
    }
    int strana = -1, celija = -1;
    EXPECT_FALSE(m.Kljuc(VK_RETURN, 30, 15, 6, strana, celija));
    EXPECT_FALSE(m.Kljuc(0x20, 30, 15, 6, strana, celija));
}
// The active entry's place: inside the shapes its page and cell, outside them entry 0.
TEST(MatricaOblikaPolozaj, ActiveEntryGivesItsPageAndCell)
{
    struct Slucaj
    {
        int n, aktivna, ocekivana, pocetak, izabrana;
    };
    const Slucaj slucajevi[] = {
        {30, 0, 0, 0, 0},  {30, 14, 14, 0, 14}, {30, 15, 15, 15, 0}, {30, 29, 29, 15, 14},
        {30, 30, 0, 0, 0}, {30, -1, 0, 0, 0},   {0, 0, 0, 0, 0},     {16, 16, 0, 0, 0},
    };
    const SMatricaOblika m{5, 15};
    for (const Slucaj& k : slucajevi)
    {
        int aktivna = k.aktivna, pocetak = -1, izabrana = -1;
        m.Polozaj(k.n, aktivna, pocetak, izabrana);
        EXPECT_EQ(k.ocekivana, aktivna) << &k - slucajevi;
        EXPECT_EQ(k.pocetak, pocetak) << &k - slucajevi;
        EXPECT_EQ(k.izabrana, izabrana) << &k - slucajevi;
    }
}
} // namespace UnosTipskogOblikaTests

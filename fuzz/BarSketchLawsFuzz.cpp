// The laws of change of a variable bar read from a drawing, as the bar sketch shows them:
// ClKarikiranaSipka::CTabelaZakona and BuildTextLines. The bytes give the laws (kind, the values
// of both quantities, the entries with their headers), the sketch's options and the line length.
// Every law has a letter below the number of varying laws or none, the letters are dense in
// order of first appearance, and every text line is built without reading past an entry list.
#include "fuzz/Fuzz.h"
#include "report/SpecGeom/KarikiranaSipka.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <cmath>
#include <string>

namespace
{
struct SCitac : fuzz::SBajtovi
{
    // A value: mostly ordinary, sometimes 0, a header, huge or not a number.
    double Vrednost()
    {
        switch (const int16_t n = Broj(); n & 7)
        {
        case 0:
            return 0;
        case 1:
            return -(n >> 3 & 15);
        case 2:
            return n * 1e9;
        case 3:
            return std::nan("");
        default:
            return n / 8.0;
        }
    }
};

// The bytes that SCitac reads back as the given laws, options and line length.
struct SPisac
{
    std::string bajtovi;

    void Bajt(int b) { bajtovi += static_cast<char>(b); }
    void Broj(int n)
    {
        Bajt(n & 0xff);
        Bajt(n >> 8 & 0xff);
    }
    // Ordinary values are written as eighths ending in 4 (k + 0.5); 0 as 0, a header -h as h.
    void Vrednost(double v) { Broj(v == 0 ? 0 : static_cast<int>(std::lround(v * 8))); }
    void Zaglavlje(int h) { Broj(h << 3 | 1); }
};

void WriteSeeds()
{
    // A linear law and a constant one; a list of two bar groups and a linear law; a list whose
    // header reaches past its entries.
    auto Zakon = [](SPisac& w, int tip, double od, double doo, double korak)
    {
        w.Bajt(tip);
        for (double v : {od, doo, korak, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0})
            w.Vrednost(v);
    };
    auto Unosi = [](SPisac& w, std::initializer_list<double> unosi)
    {
        w.Bajt(static_cast<int>(unosi.size()));
        for (double v : unosi)
        {
            if (v < 0)
                w.Zaglavlje(static_cast<int>(-v));
            else
                w.Vrednost(v);
            w.Bajt(0);
            w.Vrednost(0);
        }
    };
    SPisac linearni;
    linearni.Bajt(2);
    Zakon(linearni, 0, 100.5, 200.5, 10.5);
    Unosi(linearni, {});
    Zakon(linearni, 2, 12.5, 0, 0);
    Unosi(linearni, {});
    for (int b : {2, 40, 1})
        linearni.Bajt(b);
    fuzz::WriteSeed("linear", linearni.bajtovi);

    SPisac grupe;
    grupe.Bajt(2);
    Zakon(grupe, 1, 0, 0, 0);
    Unosi(grupe, {-2, 10.5, 20.5, -3, 30.5, 40.5, 50.5});
    Zakon(grupe, 0, 100.5, 200.5, 10.5);
    Unosi(grupe, {});
    for (int b : {0, 40, 2})
        grupe.Bajt(b);
    fuzz::WriteSeed("two-groups", grupe.bajtovi);

    SPisac dugi;
    dugi.Bajt(1);
    Zakon(dugi, 1, 0, 0, 0);
    Unosi(dugi, {-9, 1.5, 2.5});
    for (int b : {1, 20, 1})
        dugi.Bajt(b);
    fuzz::WriteSeed("header-past-entries", dugi.bajtovi);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SCitac c{{data, size}};
    CArray<SZakonPromene> zakoni;
    const int brojZakona = c.Bajt() % 6;
    int promenljivih = 0;
    for (int j = 0; j < brojZakona; ++j)
    {
        SZakonPromene z;
        z.m_nTip = c.Bajt() % 5;
        for (auto& red : z.m_dVrednosti)
            for (double& v : red)
                v = c.Vrednost();
        const int unosa = c.Bajt() % 12;
        for (int k = 0; k < unosa; ++k)
        {
            const double v = c.Vrednost();
            const double druga = c.Bajt() & 1 ? c.Vrednost() : 0;
            const double treca = c.Vrednost();
            z.m_arrDuzineSeg.Add(SDuzinaSeg(v, druga, treca));
        }
        promenljivih += z.m_nTip == 0 || z.m_nTip == 1 ? 1 : 0;
        zakoni.Add(z);
    }
    const uint8_t opcije = c.Bajt();
    const int maxDuzina = c.Bajt() % 80;

    fuzz::gCase = "law table";
    const ClKarikiranaSipka::CTabelaZakona tabela(zakoni);
    int sledece = 0;
    for (int j = 0; j < brojZakona; ++j)
    {
        const int slovo = tabela.DajZakon(j);
        fuzz::Check(slovo >= -1 && slovo < promenljivih, "a letter below the number of varying laws");
        fuzz::Check(slovo <= sledece, "letters in order of first appearance");
        if (slovo == sledece) ++sledece;
    }
    fuzz::Check(tabela.BrojGrupa() >= 1, "at least one bar group");

    fuzz::gCase = "text lines";
    ClKarikiranaSipka s;
    s.SetPolylineWithLaws(ClGePolyline3d(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(40, 0, 0)}))), zakoni,
                          0, 0, 0, 0, 0, 0, opcije & 8 ? c.Vrednost() : 0, 0);
    s.SetRepeatCount(c.Bajt() % 4);
    s.Layout(nullptr, 100, 1, nullptr, 1, 0, 0, opcije & 1, opcije & 2, 0, 0);
    s.GetRaster().m_metersPerUnit = 1;
    s.BuildTextLines(nullptr, tabela, maxDuzina, nullptr);
    const CStringArray& linije = s.GetTextLines();
    for (int i = 0; i < linije.GetSize(); ++i)
        fuzz::Check(linije[i].GetLength() < 100000, "a line of bounded length");
    return 0;
}

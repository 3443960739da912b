// The laws of change of a variable bar read from a drawing, as the bar sketch shows them:
// ClKarikiranaSipka::CTabelaZakona and BuildTextLines. The bytes give the laws (kind, the values
// of both quantities, the entries with their headers), the sketch's options and the line length.
// Every law has a letter below the number of varying laws or none, the letters are dense in
// order of first appearance, and every text line is built without reading past an entry list.
// The bytes after them give a bar (a polyline of lines and arcs, maybe in space, a circle or a
// spiral), which is loaded, with hooks when asked, laid out on a memory device context and with
// a text style, and drawn into a rectangle of the context: its height and width are finite and not
// negative, and the context's font is its own again after the layout and the drawing. The bytes
// left are a text line whose group marker is read within the line.
#include "fuzz/Fuzz.h"
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/SketchText.h"
#include "geometryzvx/primitives/Luk.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "host/AcGiTextStyle.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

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

// A bar from the bytes: kind, then for a polyline 1 to 9 pieces (count less one), each a flag (bit 0 an arc,
// bit 1 off the plane) and its end, and its middle for an arc; for a circle or a spiral their data.
CGeometrijaSipke Sipka(SCitac& c)
{
    auto tacka = [&](bool prostor)
    { return CTacka(c.Broj() / 4.0, c.Broj() / 4.0, prostor ? c.Broj() / 4.0 : 0); };
    CGeometrijaSipke g;
    switch (c.Bajt() % 3)
    {
    case 0:
    {
        CPoliLinija3d p;
        CTacka a(0, 0, 0);
        const int delova = 1 + c.Bajt() % 9;
        for (int i = 0; i < delova; ++i)
        {
            const uint8_t vrsta = c.Bajt();
            const CTacka b = tacka(vrsta & 2);
            if (vrsta & 1)
            {
                const CTacka m = tacka(vrsta & 2);
                int greska = 0;
                const CLuk luk(a, m, b, greska);
                if (!greska) p.DodajSegment(luk, TPL_KRAJ, 0, CToler::gDefltTol);
            }
            else if (a.GetX() != b.GetX() || a.GetY() != b.GetY() || a.GetZ() != b.GetZ())
                p.DodajSegment(CDuz(a, b), TPL_KRAJ, 0, CToler::gDefltTol);
            a = b;
        }
        g.SetPoliLinija3d(p, CToler::gDefltTol);
        break;
    }
    case 1:
    {
        const CTacka centar = tacka(false), sav = tacka(false);
        g.SetKrug(centar, sav, c.Broj() / 4.0, CVektor::zVektor);
        break;
    }
    default:
    {
        const CTacka pocetak = tacka(false), kraj = tacka(false);
        const double r = c.Broj() / 4.0;
        // The sketch moves its segments' labels against each other in passes (cubic in their
        // count): a spiral is kept to 40 segments, more than a sketch cell shows apart.
        const double zadat = c.Broj() / 4.0;
        const double korak =
            zadat > 0 ? std::max(zadat, CTacka::OdstojanjeTacaka(pocetak, kraj) / 20) : zadat;
        g.SetSpirala(pocetak, kraj, r, korak, CVektor::zVektor);
        break;
    }
    }
    return g;
}

struct SMemorijskiDC
{
    explicit SMemorijskiDC(LONG visina)
    {
        dc.CreateCompatibleDC(nullptr);
        LOGFONTW lf{};
        lf.lfHeight = visina;
        wcscpy(lf.lfFaceName, L"Arial");
        font.CreateFontIndirect(&lf);
        dc.SelectObject(&font);
    }
    CFont font;
    CDC dc;
};

void ProveriMere(const ClKarikiranaSipka& s)
{
    fuzz::Check(std::isfinite(s.GetHeight()) && s.GetHeight() >= 0, "a finite height");
    fuzz::Check(std::isfinite(s.GetWidth()) && s.GetWidth() >= 0, "a finite width");
}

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

    // The bars after the laws: hooks on an L, a bar of two arcs, a bar in space, and a damaged
    // law under a polyline.
    auto Tacka = [](SPisac& w, double x, double y) { w.Broj((int)(x * 4)), w.Broj((int)(y * 4)); };
    SPisac kuke = linearni;
    kuke.Broj(0);    // no repeat, the bar's options: hooks, roundness
    kuke.Bajt(0x1f); // hooks at both ends, roundness, angle marking
    kuke.Bajt(0);    // a polyline of two pieces
    kuke.Bajt(1);
    kuke.Bajt(0), Tacka(kuke, 100, 0);
    kuke.Bajt(0), Tacka(kuke, 100, 60);
    kuke.Bajt(0x60);
    fuzz::WriteSeed("hooks", kuke.bajtovi);

    SPisac lukovi = linearni;
    lukovi.Bajt(0x04);
    lukovi.Bajt(0);
    lukovi.Bajt(1);
    lukovi.Bajt(1), Tacka(lukovi, 100, 0), Tacka(lukovi, 50, 20);
    lukovi.Bajt(1), Tacka(lukovi, 200, 0), Tacka(lukovi, 150, -50);
    lukovi.Bajt(0x38);
    fuzz::WriteSeed("arcs", lukovi.bajtovi);

    SPisac prostor = grupe;
    prostor.Bajt(0x02);
    prostor.Bajt(0);
    prostor.Bajt(2);
    prostor.Bajt(2), Tacka(prostor, 100, 0), prostor.Broj(0);
    prostor.Bajt(2), Tacka(prostor, 100, 80), prostor.Broj(0);
    prostor.Bajt(2), Tacka(prostor, 100, 80), prostor.Broj(200);
    prostor.Bajt(0x10);
    fuzz::WriteSeed("bar-in-space", prostor.bajtovi);

    SPisac osteceni = dugi;
    osteceni.Bajt(0x09); // loaded with the laws
    osteceni.Bajt(0);
    osteceni.Bajt(0);
    osteceni.Bajt(0), Tacka(osteceni, 100, 0);
    osteceni.Bajt(0xff);
    fuzz::WriteSeed("damaged-law", osteceni.bajtovi);

    // The hooked L drawn into a rectangle, then a line that ends in its group marker.
    SPisac marker = kuke;
    for (int b : {100, 60, 1})
        marker.Bajt(b);
    for (int b : {0, 3, 0})
        marker.Bajt(b);
    fuzz::WriteSeed("marker-at-end", marker.bajtovi);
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

    fuzz::gCase = "bar layout";
    const uint8_t sipka = c.Bajt();
    const CGeometrijaSipke g = Sipka(c);
    const int nacin = c.Bajt();
    ClKarikiranaSipka b;
    b.SetGeometry(g, sipka & 16);
    if (sipka & 1 && b.IsLoaded())
    {
        const ClGePolyline3d poli = b.GetPolyline();
        b.SetPolylineWithLaws(poli, zakoni, sipka & 1, sipka & 2, sipka & 4, 0,
                              (90 + nacin % 90) * 3.141592653589793 / 180, 5 + nacin % 40, 0, 1);
    }
    SMemorijskiDC m(-(LONG)(1 + nacin % 40));
    const HFONT pre = m.dc.GetCurrentFont() ? (HFONT)*m.dc.GetCurrentFont() : nullptr;
    b.Layout(&m.dc, 50 + (nacin & 0x3f) * 20, 1 + (nacin >> 6) * 0.2, nullptr, nacin % 6, nacin % 4,
             sipka & 8, sipka & 32, sipka & 64, sipka & 128, sipka & 16);
    ProveriMere(b);
    fuzz::Check(pre == (m.dc.GetCurrentFont() ? (HFONT)*m.dc.GetCurrentFont() : nullptr),
                "the context's own font selected again");
    ClKarikiranaSipka kopija(b);
    AcGiTextStyle stil;
    stil.setTextSize(nacin % 7);
    kopija.Layout(nullptr, 10 + nacin, 1, &stil, nacin % 6, nacin % 4, 0, 0, 1, sipka & 128, sipka & 16);
    ProveriMere(kopija);

    fuzz::gCase = "bar drawing";
    const int sirina = c.Bajt() * 3 - 10;
    b.DrawInRect(&m.dc, CRect(5, 5, 5 + sirina, 5 + c.Bajt()), RGB(0, 0, 255), RGB(255, 0, 0), 0,
                 c.Bajt() % 4, 1);
    fuzz::Check(pre == (m.dc.GetCurrentFont() ? (HFONT)*m.dc.GetCurrentFont() : nullptr),
                "the context's own font selected again after drawing");

    fuzz::gCase = "group marker";
    // Exactly as long as the line, without a terminator.
    static const wchar_t kZnaci[] = L"$#!29a .";
    std::vector<wchar_t> linija;
    while (c.pos < c.size && linija.size() < 300)
        linija.push_back(kZnaci[c.Bajt() % 8]);
    CString broj;
    const int n = (int)linija.size();
    const int ostatak = SplitGroupMarker(linija.data(), n, broj);
    fuzz::Check(ostatak >= 0 && ostatak <= n, "the text after the number inside the line");
    fuzz::Check((ostatak > 0) == (n > 0 && linija[0] == L'$'), "a number only after the marker");
    fuzz::Check(broj.GetLength() < std::max(n, 1), "a number shorter than the line");
    return 0;
}

// The mesh sketch of a cutting plan read from a drawing: CKarikiranaMreza::SetFromCutSheet, then
// Layout and DrawInRect. The bytes give the sheet's size and unit, the piece entries, the pieces
// (rectangles, perhaps empty, with a bend line) with their entry ids and the sheet count. A plan
// whose sheet has no positive size loads nothing; a loaded sketch keeps no more pieces than the
// cut sheet has, and lays out to a finite, non-negative size.
#include "fuzz/Fuzz.h"
#include "report/KarikiranaMreza.h"
#include "classlib/CRect.h"
#include "entitystore/PlanSecenjaOplate.h"
#include "entitystore/TablaIsecenaNaParcad.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "host/AcGiTextStyle.h"

#include <cmath>
#include <cstring>

namespace
{
struct SCitac : fuzz::SBajtovi
{
    // A length: mostly ordinary, sometimes 0, negative, tiny or not a number.
    double Mera(double jedinica)
    {
        switch (const int16_t n = Broj(); n & 7)
        {
        case 0:
            return 0;
        case 1:
            return -n * jedinica;
        case 2:
            return n * 1e-9;
        case 3:
            return std::nan("");
        default:
            return std::abs(n) * jedinica;
        }
    }
};

CPovrsina2dSDuzimaSavijanja Parce(SCitac& c)
{
    const double x = c.Broj() % 400, y = c.Broj() % 800, w = c.Broj() % 300, h = c.Broj() % 700;
    const CTacka2d t[] = {CTacka2d(x, y), CTacka2d(x + w, y), CTacka2d(x + w, y + h), CTacka2d(x, y + h)};
    CPoliLinija2d kontura;
    for (int i = 0; i < 4; ++i)
        kontura.DodajSegment(CDuz2d(t[i], t[(i + 1) % 4]), CToler::gDefltTol, false);
    int greska = 0;
    CPovrsina2dSDuzimaSavijanja p;
    p.PostaviPovrsinu2d(CPovrsina2d(kontura, greska));
    if (c.Bajt() & 1)
    {
        CArray<CDuz2d, CDuz2d const&> savijanja;
        savijanja.Add(CDuz2d(CTacka2d(x, y + h / 2), CTacka2d(x + w, y + h / 2)));
        p.PostaviNizDuzijSavijanja2d(savijanja);
    }
    return p;
}

void WriteSeeds()
{
    // A sound sheet of two entries and two pieces; the same with a piece of a foreign id; a
    // sheet of no width.
    const uint8_t dobar[] = {0xd7, 0x00, 0x5d, 0x02, 0x64, 0x00, 0x02, 0xd7, 0x00, 0x5e, 0x01, 0x01, 0x01,
                             0xd7, 0x00, 0xcd, 0x00, 0x01, 0x02, 0x03, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00,
                             0xd7, 0x00, 0xcd, 0x00, 0x01, 0x00, 0x00, 0x00, 0xcd, 0x00, 0xd7, 0x00, 0x5e,
                             0x01, 0x00, 0x5c, 0x02, 0x03, 0x00, 0x00, 0x01, 0x00, 0x3c};
    std::string s(reinterpret_cast<const char*>(dobar), sizeof dobar);
    fuzz::WriteSeed("two-pieces", s);
    std::string tudji = s;
    tudji[31] = 9;
    fuzz::WriteSeed("foreign-id", tudji);
    std::string bez = s;
    bez[0] = bez[1] = 0;
    fuzz::WriteSeed("no-width", bez);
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
    SPlanSecenjaMreze plan;
    plan.strNaziv = L"F";
    plan.dB = c.Mera(0.01);
    plan.dL = c.Mera(0.01);
    plan.dMetaraPoJedinici = c.Mera(0.0001);
    const int stavki = c.Bajt() % 5;
    for (int i = 0; i < stavki; ++i)
    {
        SParceMreze s;
        s.dDimenzija1 = c.Mera(0.01);
        s.dDimenzija2 = c.Mera(0.01);
        s.nBrojPozicije = c.Bajt();
        s.nPodbroj = (int8_t)c.Bajt();
        plan.aParcad.push_back(s);
    }
    CTablaIsecenaNaParcad tabla;
    tabla.SetBrojTabli((int8_t)c.Bajt());
    const int komada = c.Bajt() % 7;
    for (int i = 0; i < komada; ++i)
    {
        const int id = (int8_t)c.Bajt();
        tabla.DodajParce(Parce(c), id);
    }

    CKarikiranaMreza m;
    m.SetFromCutSheet(plan, tabla);
    const bool dobar = plan.dB > 0 && plan.dL > 0 && plan.dMetaraPoJedinici > 0 && std::isfinite(plan.dB) &&
                       std::isfinite(plan.dL) && std::isfinite(plan.dMetaraPoJedinici);
    fuzz::Check(m.IsLoaded() == dobar, "a sheet without a size loads nothing");
    fuzz::Check(m.m_aParcad.GetSize() <= komada, "no more pieces than the cut sheet has");

    const double sirina = c.Mera(1);
    const uint8_t nacin = c.Bajt();
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    AcGiTextStyle stil;
    stil.setTextSize(c.Mera(0.1));
    m.m_bDrugaDimenzijaPrva = nacin & 2;
    m.Layout(nacin & 1 ? &dc : nullptr, sirina, 0, nacin & 1 ? nullptr : &stil, c.Bajt() % 6, c.Bajt() % 4);
    const double h = m.GetHeight();
    fuzz::Check(std::isfinite(h) && h >= 0, "a finite height");
    CDC povrsina;
    povrsina.Attach(gfx::CreateSurfaceDC(64, 48));
    CRect r(0, 0, c.Bajt() % 64, 48);
    m.DrawInRect(nullptr, &povrsina, r, 1, 2, 3, 4, 1, 1, 1);
    fuzz::Check(r.bottom >= r.top, "the rectangle keeps its top above its bottom");
    return 0;
}

// Writing a laid-out bar sketch into the drawing's model space, placed and scaled by the segment
// of a table cell.
#include "report/SpecGeom/GePoly3d.h"
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/SegmentBase.h"
#include "report/SpecGeom/SketchMapping.h"
#include "report/SpecGeom/SketchText.h"
#include "settings/AcadTextStyle.h"
#include "host/AcCmColor.h"
#include "host/AcDbMText.h"
#include "host/AcGiTextStyle.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ge/AcGeCircArc3d.h"

#include <cmath>
#include <numbers>

namespace
{
// Number of slots in the text arrays handed to the segments and marks; oznake stops at this many
// whatever count a segment reports.
constexpr int kBrojTekstova = 10;
constexpr double kMaliTekst = 0.55;
// The labels are placed on a device of this many pixels each way, then mapped back.
constexpr int kVirtuelniUredjaj = 1000;

// The displacement sits in the last column, so in a product of such matrices the right-hand factor
// acts on a point first.
AcGeMatrix3d Pomeranje(const AcGeVector3d& v)
{
    AcGeMatrix3d m;
    m(0, 3) = v.x;
    m(1, 3) = v.y;
    m(2, 3) = v.z;
    return m;
}

// The current layer becomes the layer, unless it is null.
void Tekuci(AcDbDatabase* db, const AcDbObjectId& sloj)
{
    if (!sloj.isNull()) db->setClayer(sloj);
}
} // namespace

// Needs a finished Layout, whose coordinates all pass through the one matrix M. The shape is drawn
// first, then the dimension geometry, then the texts, which share the layer of the dimensions. A
// null layer id leaves the layer before it current.
void ClKarikiranaSipka::DrawToModelSpace(AcGiTextStyle& stil, AcGeLineSeg3d segment, AcDbObjectId slojSipke,
                                         AcDbObjectId slojKote, int bojaSipke, int bojaKote,
                                         unsigned short bojaTeksta) const
{
    if (!m_bUcitana || !m_bRasporedjena) return;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return;
    const AcGePoint3d sredina = segment.midPoint();
    // An empty layout has width 0, which makes k infinite or not a number and ends the call below.
    // A segment from x 10 to x 60 over a layout width of 2000 gives 0.025, in whichever direction
    // it runs.
    const double k = std::fabs(segment.startPoint().x - segment.endPoint().x) / m_dSirina;
    // A cell without width would put everything on one point with texts of no height.
    if (!std::isfinite(k) || !(k > 0)) return;

    gLabelGapRatio.store(0.2, std::memory_order_relaxed);
    // Read from right to left: the frame's centre moves onto the segment's midpoint, then scaling
    // about that same midpoint leaves it there. In the other order the centre would generally miss
    // the cell.
    const AcGeMatrix3d M = AcGeMatrix3d::scaling(k, sredina) * Pomeranje(sredina - m_Okvir.midPoint());
    const double t = 0.9 * k;
    // A device layout may store a negative text height, hence the fabs. With k 0.025 a height of
    // -40 becomes 0.9 * 0.025 * 40 = 0.9.
    const double visina = std::fabs(t * m_dVisinaTeksta);
    const double maliTekst = visina * kMaliTekst;
    // Put back at the end. The early returns above come before any layer change, so they have
    // nothing to restore.
    const AcDbObjectId prethodniSloj = db->clayer();

    // The shape.
    Tekuci(db, slojSipke);
    ClGePolyline3d ravna;
    ClGePolyline3d poli = BuildLayoutPolyline(ravna, nullptr);
    poli.transformBy(M);
    const int tip = m_PoliLinija.GetType();
    if (tip == ClGePolyline3d::typePoliLinija && !m_b3D &&
        (m_bUzengija || m_bZaobljenost || m_bPosebnoOblikovanje || m_nObelezavanjeRadijusaPovijanja))
        poli.RoundCorners(poli, 0.5 * m_dVisinaReda, 0);
    AddPolylineToModelSpace(poli, bojaSipke, 0);
    if (tip == ClGePolyline3d::typeSpirala)
    {
        ravna.transformBy(M);
        AddPolylineToModelSpace(ravna, bojaSipke, 0);
    }

    // Dimension lines and arcs, bend-diameter marks and end symbols.
    Tekuci(db, slojKote);
    AcGePoint3dArray tacke;
    const auto linije = [&]
    {
        // Points come in pairs and an unpaired last one is dropped: five points give two lines.
        // They are copied because transformBy changes its object in place.
        for (int j = 0; j + 1 < tacke.length(); j += 2)
            AddLineToModelSpace(
                AcGeLineSeg3d(AcGePoint3d(tacke[j]).transformBy(M), AcGePoint3d(tacke[j + 1]).transformBy(M)),
                bojaKote);
    };
    const auto lukovi = [&]
    {
        // Three points define an arc, so seven points give two arcs. M scales evenly, so the arc
        // through the moved points is the moved arc.
        for (int j = 0; j + 2 < tacke.length(); j += 3)
            AddArcToModelSpace(AcGeCircArc3d(AcGePoint3d(tacke[j]).transformBy(M),
                                             AcGePoint3d(tacke[j + 1]).transformBy(M),
                                             AcGePoint3d(tacke[j + 2]).transformBy(M)),
                               bojaKote);
    };
    for (int i = 0; i < m_nBrojSegmenata; ++i)
    {
        CSegmentBase* s = m_ppSegmenti[i];
        // Layout leaves a slot null where it could not read a segment, so the loops over the slots
        // test for it.
        if (!s) continue;
        s->GetExtraLines(tacke);
        linije();
        s->GetExtraArcs(tacke);
        lukovi();
    }
    for (int i = 0; i < m_aObelezavanja.GetSize(); ++i)
    {
        m_aObelezavanja[i].MakeArcPoints(tacke);
        lukovi();
    }
    GetEndSymbolLines(tacke, 0);
    linije();

    // The texts, placed on the virtual device and mapped back.
    AcCmColor boja;
    boja.setColorIndex(bojaTeksta);
    const AcDbObjectId stilTeksta = TextStyleId(ES4StilTeksta(14));
    // Labels are placed in whole pixels. This mapping takes them back to layout coordinates, and M
    // then takes those to the drawing.
    const CSketchMapping mapa(CRect(0, 0, kVirtuelniUredjaj, kVirtuelniUredjaj), m_Okvir);
    const auto mesto = [&](int x, int y) { return mapa.ToWorld(x, y).transformBy(M); };
    // An empty text shows nothing and gets no entity.
    const auto pisi = [&](const wchar_t* tekst, const AcGePoint3d& gde, double h, double ugao, int poravnanje)
    {
        if (tekst && tekst[0]) AddSketchMTextToModelSpace(tekst, gde, h, ugao, poravnanje, boja, stilTeksta);
    };
    // Label angles are in tenths of a degree: 900 becomes pi / 2.
    const auto radijani = [](int ugao) { return ugao * std::numbers::pi / 1800; };

    TLabelText tekstovi[kBrojTekstova];
    int xs[kBrojTekstova], ys[kBrojTekstova], uglovi[kBrojTekstova];
    // Runs before each query, so a slot the query leaves alone is empty and pisi skips it instead
    // of repeating the previous segment's text.
    const auto pocisti = [&]
    {
        for (int j = 0; j < kBrojTekstova; ++j)
        {
            tekstovi[j][0] = 0;
            xs[j] = ys[j] = uglovi[j] = 0;
        }
    };
    const auto oznake = [&](int n, double h)
    {
        for (int j = 0; j < std::min(n, kBrojTekstova); ++j)
        {
            // Forces an end to the text, so reading stops inside the buffer even when the label
            // filled it.
            tekstovi[j][kLabelTextSize - 1] = 0;
            MarkUpsideDownNumber(tekstovi[j]);
            pisi(tekstovi[j], mesto(xs[j], ys[j]), h, radijani(uglovi[j]), AcDbMText::kTopLeft);
        }
    };
    for (int i = 0; i < m_nBrojSegmenata; ++i)
    {
        const CSegmentBase* s = m_ppSegmenti[i];
        if (!s) continue;
        pocisti();
        s->GetLabels(tekstovi, xs, ys, uglovi, mapa);
        oznake(s->GetLabelCount(), visina);
    }
    for (int i = 0; i < m_nBrojSegmenata; ++i)
    {
        const CSegmentBase* s = m_ppSegmenti[i];
        if (!s) continue;
        pocisti();
        // The query is an argument of oznake, so the arrays are filled and the count is known
        // before oznake reads them.
        oznake(s->GetSmallLabels(tekstovi, xs, ys, uglovi, mapa, kMaliTekst, 0), maliTekst);
    }
    for (int i = 0; i < m_aObelezavanja.GetSize(); ++i)
    {
        pocisti();
        m_aObelezavanja[i].GetDevicePlacement(tekstovi, xs, ys, uglovi, mapa, 0);
        oznake(1, maliTekst);
    }

    // The text lines below the sketch.
    const double w = MeasureText(nullptr, L"88.8", &stil, 1.0).width;
    // With the ratio of 0.2 stored above, one step is 1.6 line heights.
    const double korak = m_dVisinaReda * (1 + 3 * gLabelGapRatio.load(std::memory_order_relaxed));
    AcGePoint3d P(m_TackaTekstova[0], m_TackaTekstova[1], m_TackaTekstova[2]);
    const auto red = [&](AcGePoint3d gde, const wchar_t* tekst, int duzina)
    {
        // Going to a pixel and back puts these lines on the same grid as the labels.
        const CPoint d = mapa.ToDevice(gde);
        const CString deo(tekst, std::min(duzina, kLabelTextSize - 1));
        pisi(deo, mesto(d.x, d.y), visina, 0, AcDbMText::kBottomLeft);
    };
    for (int i = 0; i < m_aTekstovi.GetSize(); ++i)
    {
        const CString& L = m_aTekstovi[i];
        const wchar_t* tekst = L.GetString();
        const int n = L.GetLength();
        // A line that starts with ! prints nothing and just lowers the following lines by a fifth
        // of a step.
        if (n > 0 && tekst[0] == L'!')
        {
            P.y -= 0.2 * korak;
            continue;
        }
        const AcGePoint3d uvuceno(P.x + w, P.y, P.z);
        if (n > 0 && tekst[0] == L'#')
            red(uvuceno, tekst + 1, n - 1);
        else if (n > 0 && tekst[0] == L'$')
        {
            CString broj;
            // The number goes to the margin and the text from index j on to the indent, both at
            // the same height.
            const int j = SplitGroupMarker(tekst, n, broj);
            red(P, broj.GetString(), broj.GetLength());
            red(uvuceno, tekst + j, n - j);
        }
        else
            red(P, tekst, n);
        P.y -= korak;
    }

    // The length correction and the note, one line height below the top.
    const CString rezime = SummaryLine();
    if (!rezime.IsEmpty())
        pisi(rezime.Left(kLabelTextSize - 1),
             AcGePoint3d(m_TackaTekstova[0], m_Okvir.endPoint().y - m_dVisinaReda, 0).transformBy(M), visina,
             0, AcDbMText::kBottomLeft);

    db->setClayer(prethodniSloj);
}

// The last steps of a bar sketch's layout: a place for every label so that no two cross, the
// bend-diameter marks, and the frame with the origin of the text lines.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/SketchText.h"
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "host/ge/AcGeLineSeg3d.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace
{
const CToler& tol = CToler::gDefltTol;

// The box of an outline's points, widened by the tolerance; empty for no points.
struct SBox
{
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;

    explicit SBox(const AcGePoint3dArray& p)
    {
        for (int i = 0; i < p.length(); ++i)
        {
            x0 = std::min(x0, p[i].x);
            y0 = std::min(y0, p[i].y);
            x1 = std::max(x1, p[i].x);
            y1 = std::max(y1, p[i].y);
        }
        const double e = 2 * tol.GetTackaToler();
        x0 -= e;
        y0 -= e;
        x1 += e;
        y1 += e;
    }
    bool Meets(const SBox& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

bool Cross(const AcGeLineSeg3d& a, const AcGeLineSeg3d& b)
{
    AcGePoint3d p;
    return a.intersectWith(b, p, tol.GetAcGeTol());
}

// Crossing edge pairs of two outlines given as pairs of points.
int CrossingPairs(const AcGePoint3dArray& a, const AcGePoint3dArray& b)
{
    int n = 0;
    for (int i = 0; i + 1 < a.length(); i += 2)
    {
        const AcGeLineSeg3d ea(a[i], a[i + 1]);
        for (int k = 0; k + 1 < b.length(); k += 2)
            if (Cross(ea, AcGeLineSeg3d(b[k], b[k + 1]))) ++n;
    }
    return n;
}

// The edges of a mark's box: its points as one closed chain, edges of no length left out.
std::vector<AcGeLineSeg3d> MarkEdges(const CObelezavanjeOblikovanja& m)
{
    AcGePoint3dArray p;
    m.MakeBoxPoints(p);
    std::vector<AcGeLineSeg3d> edges;
    const int n = p.length();
    for (int i = 0; i < n && n > 1; ++i)
    {
        const AcGePoint3d& a = p[i];
        const AcGePoint3d& b = p[(i + 1) % n];
        if (!a.isEqualTo(b, tol.GetAcGeTol())) edges.emplace_back(a, b);
    }
    return edges;
}

void Widen(AcGePoint3d& lo, AcGePoint3d& hi, const AcGePoint3d& p)
{
    lo = AcGePoint3d(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
    hi = AcGePoint3d(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
}
} // namespace

std::vector<AcGePoint3dArray> ClKarikiranaSipka::CurrentOutlines()
{
    std::vector<AcGePoint3dArray> outlines(m_nBrojSegmenata);
    for (int i = 0; i < m_nBrojSegmenata && m_ppSegmenti; ++i)
        if (m_ppSegmenti[i]) m_ppSegmenti[i]->GetLabelOutline(outlines[i]);
    return outlines;
}

void ClKarikiranaSipka::PlaceSegmentLabels(int mode)
{
    ClGePolyline3d plain;
    const ClGePolyline3d layout = BuildLayoutPolyline(plain, nullptr);
    for (int i = 0; i < m_nBrojSegmenata && m_ppSegmenti; ++i)
        if (m_ppSegmenti[i]) m_ppSegmenti[i]->EvaluatePlaces(layout, plain, mode);
    for (int i = 0; i < m_nBrojSegmenata && m_ppSegmenti; ++i)
        if (m_ppSegmenti[i]) m_ppSegmenti[i]->SortPlaces();
}

int ClKarikiranaSipka::ChooseLabelPlaces()
{
    const int n = m_ppSegmenti ? m_nBrojSegmenata : 0;
    std::vector<int> choice(n, 0), best(n, 0);
    for (int j = 0; j < n; ++j)
        if (m_ppSegmenti[j]) m_ppSegmenti[j]->m_nPlace = m_ppSegmenti[j]->m_aOrder[0];
    std::vector<AcGePoint3dArray> outlines = CurrentOutlines();
    std::vector<SBox> boxes;
    boxes.reserve(n);
    for (int j = 0; j < n; ++j)
        boxes.emplace_back(outlines[j]);

    // The crossings of each label with the others, kept up to date as single labels move, so
    // that a pass costs the labels it moves rather than every pair.
    std::vector<std::map<int, int>> crossings(n);
    int count = 0;
    const auto cross = [&](int j, int k)
    {
        if (!boxes[j].Meets(boxes[k])) return;
        const int c = CrossingPairs(outlines[j], outlines[k]);
        if (c == 0) return;
        crossings[j][k] = crossings[k][j] = c;
        count += c;
    };
    for (int j = 0; j < n; ++j)
        for (int k = j + 1; k < n; ++k)
            cross(j, k);
    const auto place = [&](int j)
    {
        for (const auto& [k, c] : crossings[j])
        {
            crossings[k].erase(j);
            count -= c;
        }
        crossings[j].clear();
        m_ppSegmenti[j]->m_nPlace = m_ppSegmenti[j]->m_aOrder[choice[j]];
        outlines[j].removeAll();
        m_ppSegmenti[j]->GetLabelOutline(outlines[j]);
        boxes[j] = SBox(outlines[j]);
        for (int k = 0; k < n; ++k)
            if (k != j) cross(j, k);
    };

    int bestCount = 1000000;
    int passes = 0;
    int result = 0;
    std::vector<int> changed;
    for (;;)
    {
        if (count < bestCount)
        {
            bestCount = count;
            best = choice;
        }
        if (count == 0)
        {
            result = 1;
            break;
        }
        ++passes;
        bool moved = false;
        changed.clear();
        for (int j = n - 1; j >= 0 && !moved; --j)
        {
            if (crossings[j].empty() || !m_ppSegmenti[j]) continue;
            const int next = choice[j] + 1;
            if (next < m_ppSegmenti[j]->GetPlaceCount() && next < CSegmentBase::kMaxPlaces &&
                m_ppSegmenti[j]->m_aPlaces[m_ppSegmenti[j]->m_aOrder[next]].bFree)
            {
                choice[j] = next;
                moved = true;
            }
            else if (choice[j] != 0)
                choice[j] = 0;
            else
                continue;
            changed.push_back(j);
        }
        if (!moved || passes >= 8 * n) break;
        for (int j : changed)
            place(j);
    }
    for (int j = 0; j < n; ++j)
        if (m_ppSegmenti[j]) m_ppSegmenti[j]->m_nPlace = m_ppSegmenti[j]->m_aOrder[best[j]];
    return result;
}

void ClKarikiranaSipka::CreateBendDiameterMarks(CDC* pDC, AcGiTextStyle* stil)
{
    m_aObelezavanja.RemoveAll();
    if (!m_nObelezavanjeRadijusaPovijanja && !m_bPosebnoOblikovanje) return;

    CFont font;
    SVracanjeFonta vracanje;
    const bool naUredjaju = pDC && !stil;
    if (naUredjaju)
    {
        CFont* currentFont = pDC->GetCurrentFont();
        S4_ASSERT(currentFont);
        LOGFONTW lf{};
        currentFont->GetLogFont(&lf);
        lf.lfEscapement = 0;
        lf.lfOrientation = 0;
        lf.lfWeight = 500;
        lf.lfQuality = 2;
        vracanje.font = SelectScaledFont(pDC, lf, font, m_dFaktorSirine);
        vracanje.dc = pDC;
    }

    ClGePolyline3d plain;
    const ClGePolyline3d layout = BuildLayoutPolyline(plain, &m_aObelezavanja);
    if (m_PoliLinija.GetType() == ClGePolyline3d::typePoliLinija && !m_b3D)
    {
        ClGePolyline3d rounded;
        AcGePoint3dArray centres;
        AcGeVector3dArray toMiddle;
        layout.RoundCornersWithCentres(rounded, m_dVisinaReda / 2, 0, centres, toMiddle);
        CString text = m_Raster.FormatLength(m_dPrecnikSavijanja / m_Raster.m_metersPerUnit, -100);
        MarkUpsideDownNumber(text);
        for (int i = 0; i < centres.length() && i < toMiddle.length(); ++i)
            m_aObelezavanja.Add(CObelezavanjeOblikovanja(centres[i], toMiddle[i], text,
                                                         CObelezavanjeOblikovanja::kindCorner));
    }
    if (CToler::Jednaki(m_dPrecnikSavijanja, m_dPrecnikSavijanjaKuke, tol))
        for (int i = 0; i < m_aObelezavanja.GetSize(); ++i)
            m_aObelezavanja[i].SetKind(CObelezavanjeOblikovanja::kindBothEqual);

    const double least = naUredjaju ? 1.0 : 0.001;
    for (int i = 0; i < m_aObelezavanja.GetSize(); ++i)
    {
        const STextSize s = MeasureText(naUredjaju ? pDC : nullptr, m_aObelezavanja[i].GetText(), stil, 1.0);
        m_aObelezavanja[i].SetTextSize(
            AcGePoint3d(std::max(0.55 * s.width, least), std::max(0.55 * s.height, least), 0));
    }
    SelectBendDiameterMarks();
}

void ClKarikiranaSipka::SelectBendDiameterMarks()
{
    const int n = m_aObelezavanja.GetSize();
    if (n == 0) return;
    std::vector<std::vector<AcGeLineSeg3d>> edges(n);
    for (int j = 0; j < n; ++j)
        edges[j] = MarkEdges(m_aObelezavanja[j]);
    const std::vector<AcGePoint3dArray> outlines = CurrentOutlines();

    std::vector<int> score(n, 0);
    std::vector<double> clearance(n, 1e40);
    const AcGeTol& htol = tol.GetAcGeTol();
    for (int j = 0; j < n; ++j)
    {
        for (int m = j + 1; m < n; ++m)
        {
            int c = 0;
            double d = 1e40;
            for (const AcGeLineSeg3d& a : edges[j])
                for (const AcGeLineSeg3d& b : edges[m])
                {
                    if (Cross(a, b)) ++c;
                    d = c == 0 ? std::min(d, a.distanceTo(b, htol)) : 0;
                }
            score[j] += c;
            clearance[j] = std::min(clearance[j], d);
        }
        for (int s = 0; s < (int)outlines.size(); ++s)
        {
            int c = 0;
            for (const AcGeLineSeg3d& a : edges[j])
                for (int k = 0; k + 1 < outlines[s].length(); k += 2)
                    if (Cross(a, AcGeLineSeg3d(outlines[s][k], outlines[s][k + 1]))) ++c;
            score[j] += c;
        }
    }

    auto pick = [&](bool hookBend)
    {
        int found = -1;
        for (int j = 0; j < n; ++j)
        {
            if ((m_aObelezavanja[j].GetKind() == CObelezavanjeOblikovanja::kindHookBend) != hookBend)
                continue;
            if (found < 0 || score[j] < score[found] ||
                (score[j] == score[found] && clearance[j] < clearance[found]))
                found = j;
        }
        return found;
    };
    const int hook = pick(true), other = pick(false);
    OCArray<CObelezavanjeOblikovanja> kept;
    if (hook >= 0) kept.Add(m_aObelezavanja[hook]);
    if (other >= 0) kept.Add(m_aObelezavanja[other]);
    m_aObelezavanja = kept;
}

void ClKarikiranaSipka::ComputeFrame()
{
    const double h = m_dVisinaReda;
    const double r = gLabelGapRatio.load(std::memory_order_relaxed);
    const double a = !m_strNapomeneCrteza.IsEmpty() || m_aObelezavanja.GetSize() > 0 ? h : 0;

    ClGePolyline3d plain;
    const AcGeLineSeg3d e = BuildLayoutPolyline(plain, nullptr).GetExtents();
    AcGePoint3d lo = e.startPoint(), hi = e.endPoint();
    for (const AcGePoint3dArray& o : CurrentOutlines())
        for (int k = 0; k + 1 < o.length(); k += 2)
        {
            Widen(lo, hi, o[k]);
            Widen(lo, hi, o[k + 1]);
        }
    hi.y += (1 + r) * a;

    const double pitch = (1 + 3 * r) * h;
    const double Wb = m_dSirina - 2 * 1.1 * h;
    const double w = hi.x - lo.x;
    m_TackaTekstova[0] = lo.x - (Wb - w) / 2;
    m_TackaTekstova[1] = lo.y - pitch;
    m_TackaTekstova[2] = 0;

    const int lines = m_aTekstovi.GetSize();
    if (lines > 0)
    {
        int spacers = 0;
        for (int i = 0; i < lines; ++i)
            if (m_aTekstovi[i].Left(1) == L"!") ++spacers;
        const double C = lines - 1 - 0.8 * spacers;
        const AcGePoint3d p(m_TackaTekstova[0], m_TackaTekstova[1] - C * pitch, 0);
        Widen(lo, hi, p);
        Widen(lo, hi, p + AcGeVector3d(Wb, 0, 0));
    }
    m_Okvir = AcGeLineSeg3d(lo - AcGeVector3d(1.1 * h, 0.55 * h, 0), hi + AcGeVector3d(1.1 * h, 0.55 * h, 0));
}

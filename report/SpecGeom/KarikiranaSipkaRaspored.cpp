// The layout of a bar sketch: scale and fonts, one sketch segment per part of the bar with its
// rounded values and measured label texts, then the raster fit, the label places, the text lines,
// the bend-diameter marks and the frame.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/ArcSegment.h"
#include "report/SpecGeom/KosiArcSegment.h"
#include "report/SpecGeom/KosiSegment.h"
#include "report/SpecGeom/KrugSegment.h"
#include "report/SpecGeom/KukaSegment.h"
#include "report/SpecGeom/OrtoSegment.h"
#include "report/SpecGeom/PolarSegment.h"
#include "report/SpecGeom/SketchText.h"
#include "report/SpecGeom/SpiralaSegment.h"
#include "coresvc/Assert.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/Format.h"
#include "entitystore/Dokument.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "host/AcGiTextStyle.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "settings/Funkcionalnost.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <memory>
#include <numbers>

namespace
{
const CToler& tol = CToler::gDefltTol;

// x truncated to an int; values out of reach of a device coordinate stop at +-2^30.
int Celi(double x)
{
    // std::clamp passes a NaN through, and casting that to int is undefined, so it is caught
    // first. The bounds keep the result inside int and let callers negate it.
    if (std::isnan(x)) return 0;
    return (int)std::clamp(x, -1073741824.0, 1073741824.0);
}

// Steps per metre of the label values for a display unit and its decimals.
double RoundingSteps(int unit, int decimals)
{
    // In centimetres with one decimal this gives 1000, so values move in steps of 0.1 cm. Metres
    // with three decimals or fewer still get millimetre steps.
    switch (unit)
    {
    case eLength_m:
        return decimals <= 3 ? 1000 : 10000;
    case eLength_cm:
        return decimals <= 0 ? 100 : decimals == 1 ? 1000 : 10000;
    case eLength_mm:
        return decimals <= 0 ? 1000 : 10000;
    default:
        return 100;
    }
}

// Rounds dimensions before they are printed and measured. The spiral and circle layouts set just
// kk, since they do not call Length.
struct SRounding
{
    double kk = 1;  // steps per drawing unit
    double mpu = 1; // metres per drawing unit
    int dd = 2;     // decimals of a metre of segment lengths
    int imperial = 0;

    // With 0.499 an exact half goes down: 12.5 steps become 12. At 100 steps per unit, 1.237 gives
    // 123.7 + 0.499, cut to 124, hence 1.24.
    double Display(double x) const { return std::trunc(x * kk + 0.499) / kk; }
    // Differs from Display below zero, where floor goes down and trunc goes towards zero: -1.2
    // steps give -1 here and 0 there.
    double Radius(double x) const { return std::floor(x * kk + 0.499) / kk; }
    // The rounding works in metres, so the value is converted before it and back to drawing units
    // after it.
    double Length(double x) const { return gfnRoundDbl(x * mpu, dd, imperial) / mpu; }
};

// Index 0 gives A and index 2 gives C.
CString Letter(int index)
{
    CString s;
    s.Format(L"%c", (wchar_t)(L'A' + index));
    return s;
}
} // namespace

// Both members must be set for this to act; a layout without a device leaves them unset.
ClKarikiranaSipka::SVracanjeFonta::~SVracanjeFonta()
{
    if (dc && font) dc->SelectObject(font);
}

// Creates the font in the caller's object, selects it and returns the font that was selected
// before, which the caller must select again before its own font dies. A factor of zero or less,
// or one within about a hundredth of 1, keeps the natural character width.
CFont* ClKarikiranaSipka::SelectScaledFont(CDC* pDC, LOGFONTW& lf, CFont& font, double factor)
{
    lf.lfWidth = 0;
    if ((factor > 0 && factor < 0.99) || factor > 1.01)
    {
        // The plain font gives the average width; it is deleted when font takes its place.
        CFont plain;
        // The metrics describe the selected font, so the unscaled one has to be selected to be
        // measured. An average width of 12 with factor 0.8 gives 10.1, hence a width of 10.
        plain.CreateFontIndirect(&lf);
        CFont* previous = pDC->SelectObject(&plain);
        TEXTMETRICW tm{};
        pDC->GetTextMetrics(&tm);
        lf.lfWidth = (LONG)std::floor(tm.tmAveCharWidth * factor + 0.5);
        font.CreateFontIndirect(&lf);
        // Selecting the new font releases plain before its destructor runs. The pointer returned
        // is the one from before plain, so the caller gets back the original font.
        pDC->SelectObject(&font);
        return previous;
    }
    font.CreateFontIndirect(&lf);
    return pDC->SelectObject(&font);
}

// Measures in pixels with the device's current font, or in drawing units with the text style when
// there is no device. Sizes have a lower bound of 1 or 0.001, so an empty or null text still has a
// width that callers can divide by.
STextSize ClKarikiranaSipka::MeasureText(CDC* pDC, const wchar_t* text, AcGiTextStyle* stil, double factor)
{
    if (!text) text = L"";
    STextSize s;
    if (pDC)
    {
        const CSize e = pDC->GetTextExtent(text, (int)std::wcslen(text));
        s.width = std::max(e.cx * factor, 1.0);
        s.height = std::max(e.cy * factor, 1.0);
        return s;
    }
    const AcGiTextStyle podrazumevani;
    const AcGePoint2d e = (stil ? *stil : podrazumevani).extents(text, false, -1, false, nullptr);
    s.width = std::max(e.x * factor, 0.001);
    s.height = std::max(e.y * factor, 0.001);
    return s;
}

// Joins both parts and measures them as one string, as with f= and its value; a null part counts
// as empty.
STextSize ClKarikiranaSipka::MeasureTwoTexts(CDC* pDC, const wchar_t* first, const wchar_t* second,
                                             AcGiTextStyle* stil)
{
    CString joined(first ? first : L"");
    joined += second ? second : L"";
    return MeasureText(pDC, joined, stil, 1.0);
}

// Prints the rounded value as digits. Layout calls it with 999 to get the height of a line of
// digits.
STextSize ClKarikiranaSipka::MeasureInteger(double value, CDC* pDC, AcGiTextStyle* stil)
{
    CString s;
    s.Format(L"%d", Celi(value + 0.499));
    return MeasureText(pDC, s, stil, 1.0);
}

// Takes last minus first coordinate as the extent, so the raster's lists must already be in
// ascending order; the callers run Normalize first. An empty list leaves the shape box as it was.
void ClKarikiranaSipka::FitShapeBoxToRaster()
{
    const int nx = m_Raster.m_xs.GetSize(), ny = m_Raster.m_ys.GetSize();
    if (nx == 0 || ny == 0) return;
    FitShapeBox(m_Raster.m_xs[nx - 1] - m_Raster.m_xs[0], m_Raster.m_ys[ny - 1] - m_Raster.m_ys[0], m_dSirina,
                m_dVisinaReda, m_dSirinaOblika, m_dVisinaOblika);
}

// The picture has fixed proportions, and the real diameter, length and pitch appear as label
// values. If the data cannot be read, slot 0 stays null and Layout treats the sketch as empty.
void ClKarikiranaSipka::LayoutSpiral(CDC* pDC, AcGiTextStyle* stil, double kk)
{
    AcGePoint3d a, b;
    double r = 0, p = 0;
    AcGeVector3d n;
    if (!m_PoliLinijaKarikature.GetSpiralData(a, b, r, p, n) || m_nBrojSegmenata < 1) return;
    const SRounding R{kk};
    const double L = R.Display(a.distanceTo(b));
    const double D = R.Display(2 * r);
    p = R.Display(p);
    // A box of 200 by 40 stands for the coil whatever its real size; its diagonal brings two x and
    // two y values into the raster.
    const AcGeLineSeg3d box(AcGePoint3d(0, 0, 0), AcGePoint3d(200, 40, 0));
    m_Raster.AddLine(box);
    m_Raster.Normalize();
    FitShapeBoxToRaster();
    int xs, ys, xe, ye;
    m_Raster.LocateLine(box, xs, ys, xe, ye);
    m_ppSegmenti[0] = new CSpiralaSegment(
        D, L, p, m_dDuzinaKuke, xs, ys, xe, ye, m_bKukaNaPocetku, m_bKukaNaKraju, m_bObrnutaKukaNaPocetku,
        m_bObrnutaKukaNaKraju, m_dUgaoKuke, MeasureText(pDC, m_Raster.FormatLength(D, -100), stil, 1.0),
        MeasureText(pDC, m_Raster.FormatLength(L, -100), stil, 1.0),
        MeasureText(pDC, m_Raster.FormatLength(p, -100), stil, 1.0),
        MeasureText(pDC, m_Raster.FormatLength(m_dDuzinaKuke, -100), stil, 1.0));
}

// Draws the ring as two half-arcs and stores one segment for it in slot 0. The raster takes its
// coordinates from the real centre and radius, while the label shows the rounded diameter.
void ClKarikiranaSipka::LayoutCircle(CDC* pDC, AcGiTextStyle* stil, const CTabelaZakona& tabela, double kk)
{
    AcGePoint3d c, s;
    double lap = 0;
    AcGeVector3d n;
    if (!m_PoliLinijaKarikature.GetCircleData(c, s, lap, n) || m_nBrojSegmenata < 1) return;
    const double r = s.distanceTo(c);
    const double D = SRounding{kk}.Display(2 * r);
    const AcGeVector3d X(1, 0, 0), Y(0, 1, 0);
    const AcGePoint3d T = c + r * Y, B = c - r * Y, Lf = c - r * X, Rt = c + r * X;
    // Both arcs run from top to bottom. For centre (0, 0) and radius 1 the left one passes through
    // (0, 1), (-1, 0) and (0, -1).
    const AcGeCircArc3d left(T, Lf, B), right(T, Rt, B);
    m_Raster.AddArc(left);
    m_Raster.AddArc(right);
    m_Raster.Normalize();
    FitShapeBoxToRaster();
    int i[8];
    m_Raster.LocateArc(left, i[0], i[1], i[2], i[3], i[4], i[5], i[6], i[7]);
    // The ring's top and bottom: the left half-arc's start and end.
    auto* k = new CKrugSegment(D, lap, m_dDuzinaKuke, i[0], i[1], i[4], i[5], m_bKukaNaPocetku,
                               m_bKukaNaKraju, m_bObrnutaKukaNaPocetku, m_bObrnutaKukaNaKraju, m_dUgaoKuke,
                               MeasureText(pDC, m_Raster.FormatLength(D, -100), stil, 1.0),
                               MeasureText(pDC, m_Raster.FormatLength(lap, -100), stil, 1.0),
                               MeasureText(pDC, m_Raster.FormatLength(m_dDuzinaKuke, -100), stil, 1.0));
    m_ppSegmenti[0] = k;
    // A circle has one dimension that can vary, so just the law at index 0 is looked up; its
    // letter is then set on the segment.
    if (tabela.ImaZakon(0))
    {
        k->m_bLetter = 1;
        k->m_nLetter = tabela.DajZakon(0);
        k->m_nLetterAngle = 0;
    }
}

// Works with two polylines that share segment indices: K, the sketch shape, gives the raster
// positions, while m_PoliLinija gives the dimensions to print. The shape is added to the raster in
// a first pass, and positions are looked up after that.
void ClKarikiranaSipka::LayoutPolylineSegments(CDC* pDC, AcGiTextStyle* stil, const CTabelaZakona& tabela,
                                               double kk, int dd, int imperial)
{
    const SRounding R{kk, m_Raster.m_metersPerUnit, dd, imperial};
    const ClGePolyline3d& K = m_PoliLinijaKarikature;
    const int count = K.GetSegmentCount();
    int arcs = 0, straight = 0;
    // The whole shape must be in the raster before Normalize, because the indices looked up later
    // refer to the finished coordinate lists.
    for (int i = 0; i < count; ++i)
    {
        if (K.IsArcSegment(i))
        {
            AcGeCircArc3d a;
            if (K.GetSegment(i, a)) m_Raster.AddArc(a);
            ++arcs;
        }
        else
        {
            AcGeLineSeg3d l;
            if (K.GetSegment(i, l)) m_Raster.AddLine(l);
            ++straight;
        }
    }
    // True without arcs, or for one arc with at most one straight part. In other shapes flat arcs
    // are marked by radius.
    const bool simple = arcs == 0 || (arcs == 1 && straight <= 1);
    m_Raster.Normalize();
    FitShapeBoxToRaster();
    if (m_Raster.m_xs.GetSize() == 0 || m_Raster.m_ys.GetSize() == 0) return;

    auto text = [&](double x) { return m_Raster.FormatLength(x, -100); };
    auto extent = [&](const CString& t) { return MeasureText(pDC, t, stil, 1.0); };
    auto extent2 = [&](const wchar_t* prefix, double x)
    { return MeasureTwoTexts(pDC, prefix, text(x), stil); };

    // Hooks take the leading slots, so slot runs apart from i: with hooks at both ends, segment 0
    // goes to slot 2.
    int slot = 0;
    auto hook = [&](int n, int reversed, int atStart)
    {
        if (slot >= m_nBrojSegmenata || n < 0 || n >= count) return;
        // An index of -1 means no grid position. For a straight end part the middle pair keeps it,
        // since LocateLine fills just the start and end pairs.
        int i[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
        const int onArc = K.IsArcSegment(n);
        if (onArc)
        {
            AcGeCircArc3d a;
            if (K.GetSegment(n, a)) m_Raster.LocateArc(a, i[0], i[1], i[2], i[3], i[4], i[5], i[6], i[7]);
        }
        else
        {
            AcGeLineSeg3d l;
            if (K.GetSegment(n, l)) m_Raster.LocateLine(l, i[0], i[1], i[4], i[5]);
        }
        auto* s = new CKukaSegment(onArc, i[0], i[1], i[2], i[3], i[4], i[5], m_dUgaoKuke, m_dDuzinaKuke,
                                   reversed, atStart, m_bUzengija, extent(text(m_dDuzinaKuke)));
        s->m_nFlags |= CSegmentBase::sfHook;
        m_ppSegmenti[slot++] = s;
    };
    if (m_bKukaNaPocetku) hook(0, m_bObrnutaKukaNaPocetku, 1);
    if (m_bKukaNaKraju) hook(count - 1, m_bObrnutaKukaNaKraju, 0);

    const double G = gRasterTolerance.load(std::memory_order_relaxed);
    const AcGeTol& htol = tol.GetAcGeTol();
    const AcGeVector3d Z(0, 0, 1);
    // A segment that cannot be read is skipped with continue, which still advances slot, so its
    // place stays null and later segments keep their slots.
    for (int i = 0; i < count && slot < m_nBrojSegmenata; ++i, ++slot)
    {
        // A value of -1 means the dimension is fixed; zero or more is the law's index and selects
        // its letter.
        const int zakon = tabela.ImaZakon(i) ? tabela.DajZakon(i) : -1;
        CSegmentBase* seg = nullptr;
        if (K.IsArcSegment(i))
        {
            AcGeCircArc3d ka, a;
            if (!K.GetSegment(i, ka) || !m_PoliLinija.GetSegment(i, a)) continue;
            int x[8];
            m_Raster.LocateArc(ka, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
            const AcGePoint3d s = a.startPoint(), e = a.endPoint();
            const double c = s.distanceTo(e);
            const double f = std::fabs(GetArcSagitta(a));
            const double lg = R.Length(GetArcLength(a));
            double r = a.radius();
            // Half of m_dPrecnik comes off while the rest stays above zero: 0.10 with m_dPrecnik
            // 0.02 becomes 0.09, but 0.008 is kept.
            if (r > m_dPrecnik / 2) r -= m_dPrecnik / 2;
            r = R.Radius(r);
            const double dx = R.Display(std::fabs(e.x - s.x)), dy = R.Display(std::fabs(e.y - s.y));
            // Besides the setting, an arc in a shape that is not simple goes radial when its
            // sagitta is under a fifth of its chord: 0.3 over 2 is 0.15 and does, 0.5 over 2 is
            // 0.25 and does not. Testing c first avoids dividing by zero.
            const int radial = m_bRadijalnoObelezavanje || (!simple && c > 0 && f / c < 0.2) ? 1 : 0;
            // dx and dy are already rounded, so a chord that is level or upright at label
            // precision takes the plain arc below.
            if (dx >= 1e-4 && dy >= 1e-4 && zakon < 0)
            {
                auto* k = new CKosiArcSegment(lg, f, dx, dy, c, r, x[0], x[1], x[2], x[3], x[4], x[5], x[6],
                                              x[7], extent(text(dx)), extent(text(dy)), extent2(L"f=", f),
                                              extent(text(lg)), extent2(L"s=", c), extent2(L"r=", r));
                k->m_bRadius = radial;
                seg = k;
            }
            else if (zakon < 0)
            {
                auto* k = new CArcSegment(lg, f, c, r, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7],
                                          extent2(L"s=", c), extent2(L"f=", f), extent(text(lg)),
                                          extent2(L"r=", r));
                k->m_bRadius = radial;
                seg = k;
            }
            else
            {
                // With a law the labels are letters, so the sizes are measured on texts such as rA
                // instead of on numbers.
                CString rl;
                rl.Format(L"r%c", (wchar_t)(L'A' + zakon));
                auto* k = new CArcSegment(lg, f, c, r, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7],
                                          extent(Letter(zakon)), extent(radial ? rl : CString(L"f=0.23 X a")),
                                          extent(L"lga"), extent(rl));
                k->m_bRadius = radial;
                k->m_bLetter = 1;
                k->m_nLetter = zakon;
                k->m_nLetterAngle = 0;
                // These two fields get ratios instead of lengths here: sagitta to chord and radius
                // to arc length. A sagitta of 0.5 on a chord of 2 gives 0.25, and a zero divisor
                // gives 0.
                k->m_dSagitta = c > 0 ? f / c : 0;
                k->m_dRadius = lg > 0 ? r / lg : 0;
                seg = k;
            }
        }
        else
        {
            AcGeLineSeg3d kl, l;
            if (!K.GetSegment(i, kl) || !m_PoliLinija.GetSegment(i, l)) continue;
            int x[4];
            m_Raster.LocateLine(kl, x[0], x[1], x[2], x[3]);
            const AcGePoint3d s = l.startPoint(), e = l.endPoint();
            const double len = R.Length(l.length());
            const double dx = R.Display(std::fabs(e.x - s.x)), dy = R.Display(std::fabs(e.y - s.y));
            const AcGeVector3d dir = e - s;
            // The angle about Z runs up to 360 degrees. A line and its reverse have the same
            // slope, so values above 180 are folded: 225 becomes 45.
            double deg = std::floor(AcGeVector3d(1, 0, 0).angleTo(dir, Z) * 180 / std::numbers::pi + 0.4999);
            if (deg > 180) deg -= 180;
            const int a = (int)deg;

            // The value -1000 stands for no angle: it stays for the first segment and when either
            // direction has no length.
            double t = -1000;
            int p[4] = {-1, -1, -1, -1};
            if (i > 0 && slot > 0)
            {
                AcGeVector3d prev;
                // A preceding arc is represented by its chord.
                if (m_PoliLinija.IsArcSegment(i - 1))
                {
                    AcGeCircArc3d pa;
                    if (m_PoliLinija.GetSegment(i - 1, pa)) prev = pa.endPoint() - pa.startPoint();
                }
                else
                {
                    AcGeLineSeg3d pl;
                    if (m_PoliLinija.GetSegment(i - 1, pl)) prev = pl.endPoint() - pl.startPoint();
                }
                // Reversing the previous direction gives the angle between the two sides at their
                // common corner: going right and then up gives 90, going straight on gives 180.
                if (!prev.isZeroLength(htol) && !dir.isZeroLength(htol))
                    t = std::trunc((-prev).angleTo(dir) * 180 / std::numbers::pi + 0.499);
                // Testing i above as well as slot keeps a hook from being taken for the previous
                // segment. If that segment was skipped, the indices stay at -1.
                if (const CSegmentBase* ps = m_ppSegmenti[slot - 1])
                {
                    int xm, ym;
                    ps->GetGridIndices(p[0], p[1], xm, ym, p[2], p[3]);
                }
            }
            const CString tekstDuzine = text(len);
            const CString ugao = m_Raster.FormatNumber(t, -100) + L"\u00b0";
            // The angle text is measured at 0.55 of the normal size. When it is not shown, the
            // segment gets angle 0 and an empty size.
            auto polar = [&](bool shown)
            {
                const STextSize angle = shown ? MeasureText(pDC, ugao, stil, 0.55) : STextSize{};
                return new CPolarSegment(len, shown ? t : 0, x[0], x[1], x[2], x[3], p[0], p[1], p[2], p[3],
                                         extent(tekstDuzine), angle);
            };
            const int marking = m_nObelezavanjeSkretnihUglova;
            // Segments along an axis, and those of a 3D bar, show just their length, without dx
            // and dy. With angle marking on, a corner that prints as 90 is given no angle text.
            if (dx < 1e-4 || dy < 1e-4 || m_b3D)
            {
                if (zakon >= 0)
                {
                    auto* o = new COrtoSegment(len, x[0], x[1], x[2], x[3], extent(Letter(zakon)));
                    o->m_bLetter = 1;
                    o->m_nLetter = zakon;
                    o->m_nLetterAngle = 0;
                    seg = o;
                }
                else if (marking && !m_b3D)
                    seg = polar(m_Raster.FormatNumber(t, -100) != L"90");
                else
                    seg = new COrtoSegment(len, x[0], x[1], x[2], x[3], extent(tekstDuzine));
            }
            else if (zakon >= 0)
            {
                // Law index 1 on a slope of 45 degrees is measured as B(<45°).
                CString lt;
                lt.Format(L"%c(<%d\u00b0)", (wchar_t)(L'A' + zakon), a);
                auto* o = new COrtoSegment(len, x[0], x[1], x[2], x[3], extent(lt));
                o->m_bLetter = 1;
                o->m_nLetter = zakon;
                o->m_nLetterAngle = a;
                seg = o;
            }
            else if (CToler::ManjiJednak(dx, G, tol) || CToler::ManjiJednak(dy, G, tol))
                seg = marking ? static_cast<CSegmentBase*>(polar(ugao == L"90\u00b0"))
                              : new COrtoSegment(len, x[0], x[1], x[2], x[3], extent(tekstDuzine));
            else if (marking)
                seg = polar(true);
            else
                seg = new CKosiSegment(len, dx, dy, x[0], x[1], x[2], x[3], extent(tekstDuzine),
                                       extent(text(dx)), extent(text(dy)));
        }
        // All branches above have set seg by now. A bar with a single segment gets both the first
        // and the last flags.
        if (i == 0)
            seg->m_nFlags |= CSegmentBase::sfFirst | (m_bKukaNaPocetku ? CSegmentBase::sfFirstAfterHook : 0);
        if (i == count - 1)
            seg->m_nFlags |= CSegmentBase::sfLast | (m_bKukaNaKraju ? CSegmentBase::sfLastBeforeHook : 0);
        m_ppSegmenti[slot] = seg;
    }
}

// Lays the sketch out afresh and returns 0 when no bar is loaded, otherwise 1, even if nothing
// could be placed. With a device it measures through the device's font; without one it uses the
// text style.
int ClKarikiranaSipka::Layout(CDC* pDC, double sirina, double faktorSirine, AcGiTextStyle* stil, int jedinica,
                              int brojDecimala, int zaobljenost, int sveDuzinePromenljivihSeg,
                              int radijalnoObelezavanjeLukova, int obelezavanjePrecnikaPovijanja,
                              int polarnoObelezavanjeKosihSeg)
{
    // Reset before the early return, so a sketch that is not loaded does not keep sizes from an
    // earlier run.
    m_dVisinaTeksta = 0;
    m_dRazmera = 1;
    m_dVisinaReda = 0;
    m_dVisinaOblika = 0;
    m_dSirinaOblika = 0;
    m_dSirina = 0;
    m_bZaobljenost = zaobljenost;
    m_bSveDuzinePromenljivih = sveDuzinePromenljivihSeg;
    m_bRadijalnoObelezavanje = radijalnoObelezavanjeLukova;
    // A nonzero setting of the sketch wins over the argument. A value taken from the argument
    // stays in the field for later runs.
    if (m_nObelezavanjeRadijusaPovijanja == 0)
        m_nObelezavanjeRadijusaPovijanja = obelezavanjePrecnikaPovijanja;
    if (m_nObelezavanjeSkretnihUglova == 0) m_nObelezavanjeSkretnihUglova = polarnoObelezavanjeKosihSeg;

    // The working width is 2000 units unless a style is given without a device; then the layout is
    // made directly in the width asked for.
    double W = 2000;
    if (stil && !pDC)
    {
        W = sirina;
        gLabelGapRatio.store(0.2, std::memory_order_relaxed);
    }
    else
    {
        // A target width of 400 gives a scale of 5; GetHeight and GetWidth divide by it to return
        // to the caller's units.
        m_dRazmera = 2000 / sirina;
        gLabelGapRatio.store(0.1, std::memory_order_relaxed);
    }

    double mpu = 0;
    int jedinicaCrteza = -1;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        CId id;
        if (CDokument::exists(mgr, id))
            if (const TOtvoreno<const CDokument> d{mgr, id})
            {
                mpu = d->GetKolikoJeMetaraACADUnit();
                jedinicaCrteza = d->GetJedinicaDuzineZaAcu();
            }
    }
    // Without a document a drawing unit counts as one metre.
    if (!(std::isfinite(mpu) && mpu > 0)) mpu = 1;
    m_Raster.m_unit = CComplexUnit(CMeasurementUnit(jedinica, 0));
    m_Raster.m_metersPerUnit = mpu;
    m_Raster.m_decimals = brojDecimala;
    const int imperial = jedinicaCrteza == eLength_ft || jedinicaCrteza == eLength_in ? 1 : 0;
    const int dd = gfnPotrebanBrojDecimala(1.0, CFunkcionalnost::getR().m_Sipka.m_dDuzinaSeg);
    // Turns steps per metre into steps per drawing unit. Whole centimetres in a drawing in
    // millimetres give 100 * 0.001 = 0.1, one step per 10 units.
    const double kk = RoundingSteps(jedinica, brojDecimala) * mpu;
    m_dSirina = W;

    if (!m_bUcitana) return 0;

    // Text height.
    const bool naUredjaju = pDC != nullptr;
    AcGiTextStyle podrazumevani;
    if (!naUredjaju && !stil) stil = &podrazumevani;
    LOGFONTW lf{};
    if (naUredjaju)
    {
        // The width is 2000 here, so the text height is held between 33 and 100 units.
        const int Hmax = std::max(1, Celi(W / 20)), Hmin = std::max(1, Celi(W / 60));
        CFont* currentFont = pDC->GetCurrentFont();
        S4_ASSERT(currentFont);
        currentFont->GetLogFont(&lf);
        // A font height of -12 for a target width of 400 becomes -60. For a width of 800 it
        // becomes -30 and is raised to -33. The sign is kept because a negative height means
        // character height to the font mapper.
        int h = Celi(lf.lfHeight * m_dRazmera);
        if (h < 0)
            h = -std::max(std::min(-h, Hmax), Hmin);
        else if (h == 0)
            h = -Hmin;
        else
        {
            const int x = MulDiv(Hmax, pDC->GetDeviceCaps(LOGPIXELSY), 72);
            if (x > Hmax)
                h = -Hmax;
            else if (x < Hmin)
                h = -Hmin;
        }
        m_dVisinaTeksta = h;
        m_dFaktorSirine = faktorSirine;
    }
    else
    {
        const double Hmax = W / 20, Hmin = W / 60;
        double h = stil->textSize() * m_dRazmera;
        // A size that is no number takes the upper bound.
        if (!(std::fabs(h) <= Hmax)) h = std::copysign(Hmax, std::isnan(h) ? 1.0 : h);
        if (std::fabs(h) < Hmin) h = std::copysign(Hmin, h);
        m_dVisinaTeksta = h;
        // This changes the caller's style. The measurements below depend on it, since they read
        // the size from the style.
        stil->setTextSize(h);
    }

    m_aTekstovi.RemoveAll();
    const CTabelaZakona tabela(m_aZakoniPromene);

    CFont font;
    // Declared after font and so destroyed before it: the old font is selected again while the new
    // one still exists.
    SVracanjeFonta vracanje;
    if (naUredjaju)
    {
        lf.lfHeight = (LONG)m_dVisinaTeksta;
        vracanje.font = SelectScaledFont(pDC, lf, font, m_dFaktorSirine);
        vracanje.dc = pDC;
        m_dVisinaReda = MeasureInteger(999, pDC, nullptr).height;
    }
    else
        m_dVisinaReda = 1.75 * MeasureInteger(999, nullptr, stil).height;

    // The sketch owns its segments. Setting the slots to null prevents a second delete and lets
    // the layout helpers leave a slot untouched when they fail.
    if (m_bRasporedjena && m_ppSegmenti)
        for (int i = 0; i < m_nBrojSegmenata; ++i)
        {
            delete m_ppSegmenti[i];
            m_ppSegmenti[i] = nullptr;
        }
    m_Raster.m_xs.RemoveAll();
    m_Raster.m_ys.RemoveAll();
    m_aObelezavanja.RemoveAll();
    m_Okvir = AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0));
    std::fill(m_TackaTekstova, m_TackaTekstova + 3, 0.0);
    // Set before any segment is created, so the next run frees whatever this one makes.
    m_bRasporedjena = 1;

    // Exactly one of dc and st is set from here on, which fixes how the helpers measure text.
    CDC* dc = naUredjaju ? pDC : nullptr;
    AcGiTextStyle* st = naUredjaju ? nullptr : stil;
    switch (m_PoliLinija.GetType())
    {
    case ClGePolyline3d::typeSpirala:
        LayoutSpiral(dc, st, kk);
        break;
    case ClGePolyline3d::typeKrug:
        LayoutCircle(dc, st, tabela, kk);
        break;
    case ClGePolyline3d::typePoliLinija:
        LayoutPolylineSegments(dc, st, tabela, kk, dd, imperial);
        break;
    default:
        break;
    }
    bool ima = false;
    for (int i = 0; i < m_nBrojSegmenata && m_ppSegmenti; ++i)
        if (m_ppSegmenti[i])
        {
            // The pointer refers to this sketch's own raster, so the segments depend on the sketch
            // staying where it is.
            m_ppSegmenti[i]->m_pRaster = &m_Raster;
            m_ppSegmenti[i]->m_nPlace = 0;
            ima = true;
        }

    // Nothing to draw: laid out, but empty.
    if (!ima || m_Raster.m_xs.GetSize() == 0 || m_Raster.m_ys.GetSize() == 0)
    {
        // Width 0 makes GetWidth return 0 and DrawToModelSpace stop before it draws.
        m_dSirina = 0;
        return 1;
    }

    // Corrects for pixels that are not square. At 600 dots per inch across and 300 down the factor
    // is 0.5, so heights are halved and the raster keeps 2 as the inverse.
    const double aspect = naUredjaju && pDC->GetDeviceCaps(LOGPIXELSX) > 0
                              ? (double)pDC->GetDeviceCaps(LOGPIXELSY) / pDC->GetDeviceCaps(LOGPIXELSX)
                              : 1.0;
    m_Raster.ScaleY(aspect);
    m_Raster.m_aspect = 1 / aspect;
    m_dVisinaOblika *= aspect;
    FitRaster();

    // Texts too small to read get no labels and no text lines; the marks and the frame are still
    // made.
    if (std::fabs(m_dVisinaTeksta) > (naUredjaju ? 1.0 : 0.0005))
    {
        // The first setting is tried, and if no fitting places are found the labels are placed
        // again with 0. The second result is kept whatever it is.
        PlaceSegmentLabels(1);
        if (!ChooseLabelPlaces())
        {
            PlaceSegmentLabels(0);
            ChooseLabelPlaces();
        }
        // Estimates the characters per text line from a sample of five. With W 2000 and a sample
        // 100 wide this is 100 - 8 = 92, and it does not go below 20.
        const double w = MeasureText(dc, L"1 88,", st, 1.0).width;
        const int n = std::max(20, Celi(5 * W / w) - 8);
        BuildTextLines(dc, tabela, n, st);
    }
    CreateBendDiameterMarks(dc, st);
    ComputeFrame();
    return 1;
}

// Keeps the device and style as plain pointers and uses them in each Layout call, so both must
// outlive this object.
CRasporedSkica::CRasporedSkica(CDC* pDC, double sirina, double faktorSirine, AcGiTextStyle* stil,
                               int jedinica, int brojDecimala, int zaobljenost, int sveDuzinePromenljivihSeg,
                               int radijalnoObelezavanjeLukova, int obelezavanjePrecnikaPovijanja,
                               int polarnoObelezavanjeKosihSeg)
    : m_pDC(pDC), m_dSirina(sirina), m_dFaktorSirine(faktorSirine), m_pStil(stil), m_nJedinica(jedinica),
      m_nBrojDecimala(brojDecimala), m_bZaobljenost(zaobljenost), m_bSveDuzine(sveDuzinePromenljivihSeg),
      m_bRadijalno(radijalnoObelezavanjeLukova), m_bPrecnikPovijanja(obelezavanjePrecnikaPovijanja),
      m_bPolarno(polarnoObelezavanjeKosihSeg)
{
}

// Sketches with equal layout inputs share one layout: the first is laid out, and later ones take
// its result. The map holds plain pointers, so a sketch entered here must stay alive while others
// may match it.
int CRasporedSkica::Layout(ClKarikiranaSipka& s)
{
    // The counter rises for layouts really computed, not for those taken over.
    const auto rasporedi = [&]
    {
        ++m_nRasporeda;
        return s.Layout(m_pDC, m_dSirina, m_dFaktorSirine, m_pStil, m_nJedinica, m_nBrojDecimala,
                        m_bZaobljenost, m_bSveDuzine, m_bRadijalno, m_bPrecnikPovijanja, m_bPolarno);
    };
    if (!s.IsLoaded()) return rasporedi();
    // Besides the sketch's own inputs, what the layout reads of the context, the text style, the
    // raster's snapping and the segment lengths' step.
    std::string kljuc = s.LayoutInputKey();
    // Values enter the key as raw bytes, so two inputs match just when they are identical bit for
    // bit.
    const auto dodaj = [&kljuc](const auto& v) { kljuc.append(reinterpret_cast<const char*>(&v), sizeof v); };
    if (m_pDC)
    {
        LOGFONTW lf{};
        if (CFont* font = m_pDC->GetCurrentFont()) font->GetLogFont(&lf);
        dodaj(lf);
    }
    if (m_pStil)
    {
        dodaj(m_pStil->textSize());
        dodaj(m_pStil->xScale());
    }
    dodaj(gRasterTolerance.load(std::memory_order_relaxed));
    dodaj(CFunkcionalnost::getR().m_Sipka.m_dDuzinaSeg);

    // A new key stores this sketch as the one to take from. Finding the sketch itself means a
    // repeated call, and it is laid out again instead of taking from itself.
    const auto [mesto, novo] = m_rasporedjene.try_emplace(std::move(kljuc), &s);
    if (novo || mesto->second == &s)
    {
        mesto->second = &s;
        const int r = rasporedi();
        s.ReleasePlaces();
        return r;
    }
    s.TakeLayoutOf(*mesto->second);
    // Matches what Layout returns for a loaded sketch.
    return 1;
}

// Converts the frame height back to the caller's units: 600 at a scale of 5 gives 120. It is 0
// before a layout.
double ClKarikiranaSipka::GetHeight() const
{
    if (!m_bUcitana || !m_bRasporedjena || !(m_dRazmera > 0)) return 0;
    return std::fabs(m_Okvir.endPoint().y - m_Okvir.startPoint().y) / m_dRazmera;
}

double ClKarikiranaSipka::GetWidth() const
{
    // Gives back the width asked for, as 2000 / 5 = 400, or 0 when the layout was empty.
    if (!m_bUcitana || !m_bRasporedjena || !(m_dRazmera > 0)) return 0;
    return m_dSirina / m_dRazmera;
}

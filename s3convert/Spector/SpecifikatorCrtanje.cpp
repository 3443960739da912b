// The legacy specifier's drawing, its re-attachment to its target and the layout of its labels.
#include "s3convert/Spector/Specifikator.h"

#include "s3convert/Config/ClSettings.h"
#include "s3convert/Config/LegacyTextStyle.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/KotaSipkeString.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/Serija.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"
#include "s3convert/GePoly/DrawKota.h"
#include "s3convert/Presek/ElemPPresek.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "s3convert/Series/SerijaUzengija.h"

#include "host/AcGiTextStyle.h"
#include "host/AcGiWorldDraw.h"
#include "host/DocManager.h"

#include <cmath>
#include <numbers>

using s3poly::ClGePolyline3d;
using s3poly::RoundHalfUp;

namespace
{
// Accepts null, so the result of a failed open can be passed straight in. The cast is needed
// because close() is not a const method, while objects here are held as const once opened for
// reading.
template <class T> void Zatvori(const T* o)
{
    if (o) const_cast<T*>(o)->close();
}

// Gives null when the id does not open. Otherwise the object stays open for reading until the
// caller hands it to Zatvori; an object left open for reading blocks a later open for writing.
const AcDbObject* Otvori(const AcDbObjectId& id)
{
    AcDbObject* o = nullptr;
    return acdbOpenObject(o, id, AcDb::kForRead) == Acad::eOk ? o : nullptr;
}

// A bar position opened for writing: in the host's application context through the current
// document's transactions (a transaction of its own, inside any the caller runs), else directly.
class CPisivaPozicija
{
public:
    explicit CPisivaPozicija(const AcDbObjectId& id)
    {
        AcDbObject* o = nullptr;
        if (acDocManager->isApplicationContext())
        {
            AcApDocument* dokument = curDoc();
            m_transakcije = dokument ? dokument->transactionManager() : nullptr;
            // Without a document or its transaction manager both pointers stay null, so the object
            // tests false and the destructor has nothing to end.
            if (!m_transakcije) return;
            m_transakcije->startTransaction();
            // When this fails the transaction is already running; it stays in m_transakcije and is
            // ended by the destructor.
            if (m_transakcije->getObject(o, id, AcDb::kForWrite) != Acad::eOk) o = nullptr;
        }
        else if (acdbOpenObject(o, id, AcDb::kForWrite) != Acad::eOk)
            o = nullptr;
        m_pozicija = ClPozicijaSipkeBase::cast(o);
        // The id opened but is no bar position: it is let go at once, and the caller sees the same
        // false result as for an id that does not open.
        if (o && !m_pozicija) Odustani(o);
    }
    // Not copyable: two copies would close the same position, or end the same transaction, twice.
    CPisivaPozicija(const CPisivaPozicija&) = delete;
    CPisivaPozicija& operator=(const CPisivaPozicija&) = delete;
    // Does nothing after an explicit Zatvori(), because Kraj has already cleared both pointers.
    ~CPisivaPozicija() { Zatvori(); }

    explicit operator bool() const { return m_pozicija != nullptr; }
    ClPozicijaSipkeBase* operator->() const { return m_pozicija; }
    // Closed as written, or by the end of the transaction.
    void Zatvori()
    {
        // An object obtained through a transaction is closed by the end of that transaction, so
        // close() is called just for one opened directly.
        if (m_pozicija && !m_transakcije) m_pozicija->close();
        Kraj();
    }

private:
    // Closed with nothing changed.
    void Odustani(AcDbObject* o)
    {
        if (o)
        {
            o->downgradeOpen();
            if (!m_transakcije) o->close();
        }
        Kraj();
    }
    // Clears both pointers, so a second call cannot end a transaction again.
    void Kraj()
    {
        m_pozicija = nullptr;
        if (m_transakcije) m_transakcije->endTransaction();
        m_transakcije = nullptr;
    }

    // Null when the position was opened directly; this is what decides who closes it.
    AcDbTransactionManager* m_transakcije = nullptr;
    ClPozicijaSipkeBase* m_pozicija = nullptr;
};

double Tol()
{
    return s3poly::GetGlobalTolerance().equalPoint();
}

const AcGeVector3d kZ(0, 0, 1);
const AcGeVector3d kX(1, 0, 0);

// The perpendicular of a direction: d x Z, unit.
AcGeVector3d Normala(const AcGeVector3d& d)
{
    // For d = (1, 0, 0) this gives (0, -1, 0): the side below a text that reads left to right. A
    // direction parallel to Z has no such perpendicular and yields the zero vector, which normal()
    // must not be given.
    AcGeVector3d n = d.crossProduct(kZ);
    return n.isZeroLength() ? n : n.normal();
}

// A text direction reads from left to right: reversed when it points to -X; an upright one
// takes its components' absolute values.
AcGeVector3d Citljiv(AcGeVector3d d)
{
    if (d.isZeroLength()) return kX;
    d.normalize();
    // Handled before the sign test, since x is then only noise around zero: (0, -1, 0) becomes (0,
    // 1, 0), so upright text reads upwards. Elsewhere the whole vector is reversed: (-0.6, 0.8, 0)
    // becomes (0.6, -0.8, 0).
    if (std::fabs(d.x) < Tol()) return AcGeVector3d(std::fabs(d.x), std::fabs(d.y), std::fabs(d.z));
    return d.x < 0 ? -d : d;
}

// One segment by its end points. The point m is filled for arcs alone, where it lies on the arc
// and serves as the middle. Duzina measures the chord for an arc too, not the length along it.
struct SSegment
{
    bool luk = false;
    AcGePoint3d s, m, e;
    AcGeVector3d Smer() const { return e - s; }
    AcGePoint3d Sredina() const { return luk ? m : s + (e - s) / 2; }
    double Duzina() const { return s.distanceTo(e); }
};

SSegment Segment(const ClGePolyline3d& g, int i)
{
    SSegment z;
    z.luk = g.IsArcSegment(i) != 0;
    if (z.luk)
        g.SGetAtArc(i, z.s, z.m, z.e);
    else
        g.SGetAt(i, z.s, z.e);
    return z;
}

void Linija(AcGiWorldDraw* wd, const AcGePoint3d& a, const AcGePoint3d& b)
{
    const AcGePoint3d t[2] = {a, b};
    wd->geometry().polyline(2, t);
}
} // namespace

// The counts are found by trial: the hooks are added to copies of the bar and the growth in
// segments is taken. Separate copies keep the two counts independent of each other. With the
// rounded display on, the comparison starts from the position's own geometry placed along the
// stored one, as that can have another number of segments.
void ClSpecifikator::SegmentiKuka(int& naPocetku, int& naKraju) const
{
    ClGePolyline3d bez = m_Geometry;
    if (m_PrikazZaobljen)
        if (const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju())
        {
            pozicija->GetTransformedGeometry(bez, m_Geometry);
            Zatvori(pozicija);
        }
    ClGePolyline3d pocetak = bez, kraj = bez;
    AddStartHook(pocetak);
    AddEndHook(kraj);
    naPocetku = pocetak.GetSegmentCount() - bez.GetSegmentCount();
    naKraju = kraj.GetSegmentCount() - bez.GetSegmentCount();
}

double ClSpecifikator::VisinaTeksta() const
{
    AcGiTextStyle stil;
    SetTextStyleFont(L"S3TS2", stil, ClS3App::GetDrawingScale(database()), database());
    const double t = stil.textSize();
    // The fallback for a style that reports no size; the layout distances are multiples of this
    // height, so zero would put labels onto the bar itself.
    return t > 0 ? t : ClS3App::GetDrawingScale(database()) * ClSettings::ScaleTextHeight(1.0);
}

int ClSpecifikator::IsCircle() const
{
    return m_Geometry.GetType() == ClGePolyline3d::typeKrug ? 1 : 0;
}

Adesk::Boolean ClSpecifikator::subWorldDraw(AcGiWorldDraw* wd)
{
    if (m_updatePending)
    {
        // A save's graphics change nothing: the stored record keeps its flag.
        if (wd->regenType() == kAcGiSaveWorldDrawForProxy) return true;
        // The flag is cleared below whether or not the attachment was made, so a target that does
        // not open is not tried again at the next drawing. If the specifier cannot be opened for
        // writing, the flag stays and the next drawing tries again.
        AttachToTarget();
        const bool bioPisiv = isWriteEnabled();
        if (bioPisiv || upgradeOpen() == Acad::eOk)
        {
            assertWriteEnabled();
            m_updatePending = 0;
            // Goes back to reading only if the upgrade was made here; a caller that had the object
            // open for writing keeps it so.
            if (!bioPisiv) downgradeOpen();
        }
        return true;
    }
    if (!IsVisible()) return true;
    wd->subEntityTraits().setColor((Adesk::UInt16)ClSettings::GetValue(IsUzengija() ? 1 : 0, 0));
    ClGePolyline3d g;
    GetGeometry(g);
    g.transformBy(m_Matrix);
    if (m_PrikazSaDebljinom)
    {
        // Stays 0 when the position does not open; the shape is then still drawn, with zero width.
        double precnik = 0;
        if (const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju())
        {
            precnik = pozicija->GetPrecnik();
            Zatvori(pozicija);
        }
        g.WorldDrawWithWidth(wd, precnik, 1);
    }
    else
        g.WorldDraw(wd, 1);
    DrawLabels(wd);
    return true;
}

void ClSpecifikator::DrawLabels(AcGiWorldDraw* wd) const
{
    const AcDbObject* cilj = Otvori(m_targetId);
    if (!cilj) return;
    const bool sipka = ClInstancaBase::cast(cilj) != nullptr;
    const bool serija = ClSerija::cast(cilj) != nullptr;
    const bool presek = ClElemPPresekBase::cast(cilj) != nullptr;
    // Closed before any drawing: the class answers are kept in the three flags, so the target is
    // not held open while the label methods run.
    Zatvori(cilj);
    if (sipka)
        DrawInstanceLabels(wd);
    else if (serija)
        DrawSeriesLabels(wd);
    else if (presek)
        DrawSectionLabels(wd);
}

void ClSpecifikator::DrawInstanceLabels(AcGiWorldDraw* wd) const
{
    DrawMainLabel(wd);
    DrawSegmentLabels(wd);
}

void ClSpecifikator::DrawSectionLabels(AcGiWorldDraw* wd) const
{
    DrawMainLabel(wd);
    DrawSegmentLabels(wd);
}

void ClSpecifikator::DrawSeriesLabels(AcGiWorldDraw* wd) const
{
    DrawMainLabel(wd);
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return;
    Zatvori(pozicija);
    DrawSegmentLabels(wd);
}

void ClSpecifikator::DrawMainLabel(AcGiWorldDraw* wd) const
{
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return;
    const int broj = pozicija->GetRedniBroj();
    Zatvori(pozicija);
    ClKotaSipkeString oznaka;
    // The order matters: the position's data come first, FillLabelText adds the closing text with
    // length and count, and Format runs on the complete label before GetText is read.
    FillLabelString(oznaka);
    FillLabelText(oznaka, wd->isDragging() ? 1 : 0);
    oznaka.Format();
    const double t = VisinaTeksta();
    // Moves the anchor 0.85 of a text height to the Normala side: with direction (1, 0, 0) and a
    // height of 10 the anchor goes 8.5 down. A zero direction gives no shift, while the text
    // itself falls back to X.
    AcGePoint3d sidro = GetWorldLabelPoint() + Normala(m_direction) * (0.85 * t);
    AcGeVector3d smer = m_direction.isZeroLength() ? kX : m_direction;
    AcGeVector3d z = kZ;
    s3poly::DrawDimensionText(wd, broj, L"S3TS1", (Adesk::UInt16)ClSettings::GetValue(8, 0),
                              (Adesk::UInt16)ClSettings::GetValue(10, 0), oznaka.GetText(), L"S3TS2",
                              (Adesk::UInt16)ClSettings::GetValue(9, 0), ClS3App::GetDrawingScale(database()),
                              0, s3poly::kKotaStart, s3poly::kKotaEnd, &sidro, &smer, &z, true);
}

// Measures by running the same text routine as DrawMainLabel with no drawing target, so that
// layout and drawing agree on the size. A position that does not open gives a zero vector, and
// LayoutLabels then leaves the label uncentred.
AcGeVector3d ClSpecifikator::GetLabelExtents() const
{
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return AcGeVector3d();
    const int broj = pozicija->GetRedniBroj();
    Zatvori(pozicija);
    ClKotaSipkeString oznaka;
    FillLabelString(oznaka);
    FillLabelText(oznaka, 1);
    oznaka.Format();
    AcGePoint3d sidro = GetWorldLabelPoint();
    AcGeVector3d smer = m_direction.isZeroLength() ? kX : m_direction;
    AcGeVector3d z = kZ, velicina;
    s3poly::DrawDimensionText(nullptr, broj, L"S3TS1", 0, 0, oznaka.GetText(), L"S3TS2", 0,
                              ClS3App::GetDrawingScale(database()), 0, s3poly::kKotaStart, s3poly::kKotaEnd,
                              &sidro, &smer, &z, true, &velicina);
    return velicina;
}

void ClSpecifikator::DrawTextBox(const AcGePoint3d& corner, const AcGeVector3d& direction, double width,
                                 double height, AcGiWorldDraw* wd) const
{
    const AcGeVector3d d = direction.isZeroLength() ? kX : direction.normal();
    // Z x d points to the upper side of the text, opposite to Normala. For corner (0, 0),
    // direction X, width 4 and height 2 the outline runs (0, 0), (4, 0), (4, 2), (0, 2) and back
    // to (0, 0).
    const AcGeVector3d m = kZ.crossProduct(d).normal();
    const AcGePoint3d t[5] = {corner, corner + d * width, corner + d * width + m * height,
                              corner + m * height, corner};
    wd->geometry().polyline(5, t);
}

void ClSpecifikator::GetSegmentLabelFlags(AcDbIntArray& flags) const
{
    // The flags follow the order of the label points: the start hook if there is one, the bar's
    // segments, then the end hook. A bar that is no stirrup keeps them all at 1.
    flags.removeAll();
    for (int i = 0; i < m_segmentLabelPoints.length(); ++i)
        flags.append(1);
    if (!IsUzengija()) return;
    // With hooks at both ends whose end segments have their middles closer than three text
    // heights, the start hook's label is dropped. Nothing is lost, since both hook labels carry
    // the same length.
    const int b = GetTipKukePocetak(), c = GetTipKukeKraj();
    ClGePolyline3d g;
    GetGeometry(g);
    const int n = g.GetSegmentCount();
    if (b && c && n > 0 && flags.length() > 0 &&
        Segment(g, 0).Sredina().distanceTo(Segment(g, n - 1).Sredina()) < 3 * VisinaTeksta())
        flags[0] = 0;
    // A straight segment that runs over an earlier one is labelled once.
    const int pocetak = b ? 1 : 0;
    // A label index is the segment index plus one when a start hook takes the first place: if
    // segment 4 covers segment 0 and there is a start hook, flag 5 becomes 0. The segments match
    // in either direction of travel, and the earlier one keeps its label.
    for (int k = 0; k < m_Geometry.GetSegmentCount(); ++k)
    {
        const SSegment s = Segment(m_Geometry, k);
        if (s.luk) continue;
        for (int j = 0; j < k; ++j)
        {
            const SSegment r = Segment(m_Geometry, j);
            if (r.luk) continue;
            if ((s.s.isEqualTo(r.s) && s.e.isEqualTo(r.e)) || (s.s.isEqualTo(r.e) && s.e.isEqualTo(r.s)))
            {
                if (k + pocetak < flags.length()) flags[k + pocetak] = 0;
                break;
            }
        }
    }
}

void ClSpecifikator::DrawSegmentLabels(AcGiWorldDraw* wd) const
{
    const int b = GetTipKukePocetak(), c = GetTipKukeKraj();
    // The label points were laid out for the hooks recorded in the own end marks. When the
    // position's hooks no longer agree with them, the indices below would pair texts with the
    // wrong points, so nothing is drawn until the two agree again.
    if ((m_PokazivacPocetak == 1 && !b) || (m_PokazivacPocetak == 0 && b) || (m_PokazivacKraj == 1 && !c) ||
        (m_PokazivacKraj == 0 && c))
        return;
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return;
    SPodaciKuke kuka;
    pozicija->GetHookData(kuka);
    Zatvori(pozicija);
    const double e = kuka.m_L;
    const double t = VisinaTeksta(), faktor = ClS3App::GetDrawingScale(database());
    wd->subEntityTraits().setColor((Adesk::UInt16)ClSettings::GetValue(9, 0));
    const bool vucenje = wd->isDragging();
    // While dragging, a label is drawn as a box of the size of one letter, measured once here
    // instead of measuring every text on each redraw.
    const AcGePoint2d slovoA = vucenje ? s3poly::MeasureMixedText(L"A", L"S3TS2", faktor, 0) : AcGePoint2d();
    // A text centred on label point i along d.
    auto Tekst = [&](int i, const CString& tekst, AcGeVector3d d)
    {
        // A record can hold fewer label points than the shape has items; the surplus texts are
        // left out.
        if (i >= m_segmentLabelPoints.length()) return;
        d = d.isZeroLength() ? kX : d.normal();
        const AcGePoint3d p = GetWorldSegmentLabelPoint(i);
        const AcGePoint2d mera = vucenje ? slovoA : s3poly::MeasureMixedText(tekst, L"S3TS2", faktor, 0);
        // Half the width back and half a text height down: for p = (10, 10), direction X, width 6
        // and height 2 the text starts at (7, 9).
        const AcGePoint3d start = p - d * (0.5 * mera.x) + Normala(d) * (0.5 * t);
        if (vucenje)
            DrawTextBox(start, d, slovoA.x, slovoA.y, wd);
        else
            s3poly::DrawMixedText(wd, start, kZ, d, tekst, L"S3TS2", faktor, 0);
    };
    auto Broj = [](double v)
    {
        CString s;
        s.Format(L"%d", (int)RoundHalfUp(v, 0));
        return s;
    };
    ClGePolyline3d g;
    GetGeometry(g);
    AcDbIntArray slovaSegmenti;
    std::vector<char> slova;
    GetShapeLetters(slovaSegmenti, slova);
    // Circles and spirals get dimension lines in place of segment labels. Label point 0 carries
    // the diameter, and on a circle point 1 the overlap and point 2 the hook, in the order in
    // which LayoutLabels appends them.
    if (IsSpiral() || IsCircle())
    {
        ClGePolyline3d svet = g;
        svet.transformBy(m_Matrix);
        AcGePoint3d C, seam;
        double preklop = 0;
        AcGeVector3d n;
        if (!svet.GetCircleData(C, seam, preklop, n)) return;
        const double r = C.distanceTo(seam), h = 0.9 * t;
        const bool krug = !IsSpiral();
        const double x = C.x - ((krug ? 2 : 1) * h + r);
        const AcGePoint3d gore(x, C.y + r, C.z), dole(x, C.y - r, C.z);
        Linija(wd, gore, dole);
        // On a circle the upper tick is 2h long and so reaches back to the circle's leftmost x;
        // the other ticks are just short end marks.
        Linija(wd, gore, gore + AcGeVector3d(krug ? 2 * h : 0.5 * h, 0, 0));
        Linija(wd, dole, dole + AcGeVector3d(0.5 * h, 0, 0));
        CString precnik = Broj(2 * r);
        // A circle has one size that can vary, so a single letter replaces the diameter's number.
        if (krug && slova.size() == 1) precnik = CString(std::wstring(1, (wchar_t)slova[0]).c_str());
        Tekst(0, precnik, AcGeVector3d(0, 1, 0));
        if (!krug) return;
        // Guards the division by r. The overlap is turned into an angle and drawn on a circle h
        // outside the bar, centred on +X: an overlap of 50 on r = 100 is 0.5 rad, from -0.25 to
        // 0.25.
        if (r > Tol())
        {
            const double ugao = preklop / r, R = h + r;
            auto Na = [&](double a) { return C + AcGeVector3d(std::cos(a), std::sin(a), 0) * R; };
            wd->geometry().circularArc(Na(-ugao / 2), Na(0), Na(ugao / 2));
            for (const auto& [a, duzina] : {std::pair{-ugao / 2, 0.5 * h}, std::pair{ugao / 2, 0.8 * h}})
                Linija(wd, Na(a), Na(a) + AcGeVector3d(std::cos(a), std::sin(a), 0) * duzina);
        }
        Tekst(1, Broj(preklop), AcGeVector3d(0, 1, 0));
        // One hook label serves the circle even with two hooks; the start hook takes precedence,
        // as it does in LayoutLabels.
        if ((b || c) && g.GetSegmentCount() > 0)
            Tekst(2, Broj(e), Segment(svet, b ? 0 : svet.GetSegmentCount() - 1).Smer());
        return;
    }
    // Two shapes are needed: the one with hooks supplies the directions of the hook labels, the
    // stored one without them supplies the lengths and directions of the bar's own segments.
    ClGePolyline3d saKukama = g;
    saKukama.transformBy(m_Matrix);
    ClGePolyline3d ravna = m_Geometry;
    ravna.transformBy(m_Matrix);
    AcDbIntArray zastavice;
    GetSegmentLabelFlags(zastavice);
    AcGeDoubleArray duzine;
    ravna.GetLengths(duzine, nullptr);
    int i = 0;
    auto Prikazi = [&](int k) { return k < zastavice.length() && zastavice[k] == 1; };
    if (b)
    {
        if (Prikazi(i) && saKukama.GetSegmentCount() > 0)
            Tekst(i, Broj(e), Citljiv(Segment(saKukama, 0).Smer()));
        // Advances even when the hook's label is hidden, so that the segments keep their own label
        // points.
        ++i;
    }
    for (int s = 0; s < ravna.GetSegmentCount(); ++s, ++i)
    {
        if (!Prikazi(i)) continue;
        CString tekst = Broj(s < duzine.length() ? duzine[s] : 0);
        // On a variable position a segment whose length changes shows its letter instead of a
        // number that would hold for one bar alone.
        for (int j = 0; j < slovaSegmenti.length(); ++j)
            if (slovaSegmenti[j] == s) tekst = CString(std::wstring(1, (wchar_t)slova[j]).c_str());
        Tekst(i, tekst, Citljiv(Segment(ravna, s).Smer()));
    }
    if (c && Prikazi(i) && saKukama.GetSegmentCount() > 0)
        Tekst(i, Broj(e), Citljiv(Segment(saKukama, saKukama.GetSegmentCount() - 1).Smer()));
}

// Expects the shape with hooks in drawing coordinates and answers in the same; callers convert
// with Lokalna before storing. A shape without segments gives the origin.
AcGePoint3d ClSpecifikator::TackaKuke(const ClGePolyline3d& g, int atStart) const
{
    const int n = g.GetSegmentCount();
    if (n == 0) return AcGePoint3d();
    const SSegment kuka = Segment(g, atStart ? 0 : n - 1);
    const AcGePoint3d M = kuka.Sredina();
    AcGeVector3d nor = Normala(kuka.Smer());
    if (n > 1)
    {
        const AcGePoint3d sused = Segment(g, atStart ? 1 : n - 2).Sredina();
        // Turns the offset away from the neighbouring segment. For a hook from (0, 0) to (10, 0)
        // the normal is (0, -1); a neighbour centred at (10, -5) gives 5 > 0, so the label goes
        // above the hook instead.
        if ((sused - M).dotProduct(nor) > 0) nor = -nor;
    }
    return M + nor * (0.9 * VisinaTeksta());
}

AcGePoint3d ClSpecifikator::GetDefaultLabelPoint() const
{
    // Works in the drawing's coordinates and converts at the end. The direction is read here, so
    // it has to be set before the call.
    const AcGeLineSeg3d box = GetWorldExtents();
    const AcGePoint3d lo = box.startPoint(), hi = box.endPoint();
    const double t = VisinaTeksta();
    const AcGeVector3d gore = kZ.crossProduct(m_direction.isZeroLength() ? kX : m_direction).normal();
    AcGePoint3d p;
    // Round shapes take the label above their box and stirrups below it. Other bars take the
    // middle of the top edge when the box is at least as wide as high (300 x 200), else the middle
    // of the right edge (200 x 300).
    if (IsSpiral() || IsCircle())
        p = AcGePoint3d((lo.x + hi.x) / 2, hi.y, lo.z) + gore * (0.9 * t);
    else if (IsUzengija())
        p = AcGePoint3d((lo.x + hi.x) / 2, lo.y, lo.z) - gore * (0.9 * t);
    else if (hi.x - lo.x >= hi.y - lo.y)
        p = AcGePoint3d((lo.x + hi.x) / 2, hi.y, lo.z);
    else
        p = AcGePoint3d(hi.x, (lo.y + hi.y) / 2, lo.z);
    return Lokalna(p);
}

void ClSpecifikator::LayoutLabels()
{
    assertWriteEnabled();
    m_segmentLabelPoints.removeAll();
    // The rounded display is switched off while the points are computed, so that the segments
    // counted here are those of the plain shape. Every way out of the method has to put the flag
    // back.
    m_savedRoundedFlag = m_PrikazZaobljen;
    m_PrikazZaobljen = 0;
    ClGePolyline3d g;
    GetGeometry(g);
    g.transformBy(m_Matrix);
    const int n = g.GetSegmentCount();
    // With no segments there are no label points, and the main label stays where it was.
    if (n == 0)
    {
        m_PrikazZaobljen = m_savedRoundedFlag;
        return;
    }
    const double t = VisinaTeksta(), h = 0.9 * t;
    const int b = GetTipKukePocetak(), c = GetTipKukeKraj();
    const bool uzengija = IsUzengija() != 0;
    int kukaPocetak = 0, kukaKraj = 0;
    SegmentiKuka(kukaPocetak, kukaKraj);
    // For a circle or spiral that is no stirrup this is the final anchor, so a sensible label
    // point must be set before the call; AttachToTarget sets the default one. Elsewhere a segment
    // normally replaces it.
    AcGePoint3d glavna = GetWorldLabelPoint();
    AcGeVector3d smer = kX;
    if (IsSpiral() || IsCircle())
    {
        AcGePoint3d C, seam;
        double preklop = 0;
        AcGeVector3d nor;
        g.GetCircleData(C, seam, preklop, nor);
        const double r = C.distanceTo(seam);
        if (IsSpiral())
            m_segmentLabelPoints.append(Lokalna(C - kX * (2 * h + r)));
        else
        {
            m_segmentLabelPoints.append(Lokalna(C - kX * (3 * h + r)));
            m_segmentLabelPoints.append(Lokalna(C + kX * (2 * h + r)));
            if (b || c) m_segmentLabelPoints.append(Lokalna(TackaKuke(g, b ? 1 : 0)));
        }
        glavna = GetWorldLabelPoint();
    }
    else
    {
        const AcGeLineSeg3d box = g.GetExtents();
        // Tells the outside of the bar from the inside: a segment's label goes to the side farther
        // from this centre.
        const AcGePoint3d sredinaKutije = box.startPoint() + (box.endPoint() - box.startPoint()) / 2;
        double najduza = -1;
        int indeksNajduze = -1, tackaNajduze = -1;
        bool lukNajduzi = false;
        for (int i = 0; i < n; ++i)
        {
            // A hook may consist of several segments but has one label, on its outermost one. With
            // 7 segments and 2 in each hook, segments 0 and 6 are labelled as hooks, 1 and 5 are
            // skipped, and 2 to 4 are the bar.
            if (b && i > 0 && i < kukaPocetak) continue;
            if (c && i < n - 1 && i >= n - kukaKraj) continue;
            const SSegment s = Segment(g, i);
            if (b && i == 0)
            {
                m_segmentLabelPoints.append(Lokalna(TackaKuke(g, 1)));
                continue;
            }
            if (c && i == n - 1)
            {
                AcGePoint3d p = TackaKuke(g, 0);
                const AcGePoint3d prva = Segment(g, 0).Sredina();
                // The ends of a closed stirrup nearly coincide, so the label is pushed out along
                // the hook, past its end. For a hook segment of 40 and a text height of 10 it lies
                // 53 from the middle, 33 beyond the end.
                if (uzengija && b && prva.distanceTo(s.Sredina()) < 3 * t && !s.Smer().isZeroLength())
                    p = s.Sredina() + s.Smer() + s.Smer().normal() * (1.3 * t);
                m_segmentLabelPoints.append(Lokalna(p));
                continue;
            }
            const double duzina = s.Duzina();
            if (s.luk)
            {
                // The direction from the chord's middle to the arc's middle points outwards from
                // the curve. A flat arc has no such direction and uses the segment's normal.
                const AcGePoint3d tetiva = s.s + (s.e - s.s) / 2;
                AcGeVector3d van = s.m - tetiva;
                van = van.isZeroLength() ? Normala(s.Smer()) : van.normal();
                m_segmentLabelPoints.append(Lokalna(s.m + van * h));
                if (duzina > najduza)
                {
                    najduza = duzina, indeksNajduze = i, lukNajduzi = true;
                    tackaNajduze = m_segmentLabelPoints.length() - 1;
                    smer = s.Smer();
                }
                continue;
            }
            const AcGePoint3d M = s.Sredina();
            const AcGeVector3d nor = Normala(s.Smer());
            // Two candidates, one on either side. For a bottom segment (0, 0) to (300, 0), box
            // centre (150, 100) and h = 9, the segment label takes (150, -9) and the inner point
            // (150, 9) is left for the main label if this segment is the longest.
            AcGePoint3d a = M + nor * h, druga = M - nor * h;
            if (a.distanceTo(sredinaKutije) < druga.distanceTo(sredinaKutije)) std::swap(a, druga);
            if (uzengija)
            {
                // On a stirrup, segments within 45 degrees of horizontal have their label on the
                // upper side, whichever side is outside. The angle is brought into 0 to 2 pi
                // first: direction (-1, 0) gives 180 degrees, which falls in the range from 135 to
                // 225.
                const double ugao = std::atan2(s.Smer().y, s.Smer().x);
                const double u = ugao < 0 ? ugao + 2 * std::numbers::pi : ugao;
                const double q = std::numbers::pi / 4;
                if (u < q || u > 7 * q || (u > 3 * q && u < 5 * q))
                    if (druga.y > a.y) std::swap(a, druga);
            }
            m_segmentLabelPoints.append(Lokalna(a));
            // A strict comparison: among equally long segments the first one takes the main label.
            if (duzina > najduza)
            {
                najduza = duzina, indeksNajduze = i, lukNajduzi = false;
                tackaNajduze = m_segmentLabelPoints.length() - 1;
                glavna = druga;
                smer = s.Smer();
            }
        }
        smer = Citljiv(smer);
        // When an arc is the longest segment, the main label takes the place outside it and the
        // arc's own label moves to the inner side, so the two do not coincide.
        if (lukNajduzi && tackaNajduze >= 0)
        {
            const SSegment s = Segment(g, indeksNajduze);
            const AcGePoint3d tetiva = s.s + (s.e - s.s) / 2;
            AcGeVector3d van = s.m - tetiva;
            van = van.isZeroLength() ? Normala(s.Smer()) : van.normal();
            // The transform works on a copy, because transformBy changes the point it is called on
            // and the stored points have to stay in local coordinates.
            glavna = AcGePoint3d(m_segmentLabelPoints[tackaNajduze]).transformBy(m_Matrix);
            m_segmentLabelPoints[tackaNajduze] = Lokalna(s.m - van * h);
        }
        // The main label keeps off the hook labels.
        auto Svet = [&](int k) { return AcGePoint3d(m_segmentLabelPoints[k]).transformBy(m_Matrix); };
        const int m = m_segmentLabelPoints.length();
        // The longest segment is the first after the start hook. If its main label would lie
        // nearer to the hook's label than the segment label does, say 12 against 30, the two
        // change places. The index kukaPocetak is the first bar segment, since the hook's segments
        // come before it.
        if (b && indeksNajduze == kukaPocetak && m > 1 &&
            Svet(0).distanceTo(glavna) < Svet(0).distanceTo(Svet(1)))
        {
            const AcGePoint3d p = Svet(1);
            m_segmentLabelPoints[1] = Lokalna(glavna);
            glavna = p;
        }
        // The same at the end: with 7 segments and 2 in the end hook the last bar segment is 4,
        // and its label is the one just before the hook's.
        if (c && indeksNajduze == n - kukaKraj - 1 && m > 1 &&
            Svet(m - 1).distanceTo(glavna) < Svet(m - 1).distanceTo(Svet(m - 2)))
        {
            const AcGePoint3d p = Svet(m - 2);
            m_segmentLabelPoints[m - 2] = Lokalna(glavna);
            glavna = p;
        }
    }
    if (uzengija)
    {
        // Set before GetDefaultLabelPoint, which offsets the point at right angles to the current
        // direction.
        m_direction = kX;
        glavna = AcGePoint3d(GetDefaultLabelPoint()).transformBy(m_Matrix);
        smer = kX;
    }
    m_direction = smer.isZeroLength() ? kX : smer.normal();
    // Stored twice: first at the anchor, because GetLabelExtents measures the label from this
    // point and direction, then moved back by half the measured width to centre the text. A label
    // 80 wide along X starts 40 left of the anchor.
    m_labelPoint = Lokalna(glavna);
    const AcGeVector3d mera = GetLabelExtents();
    m_labelPoint = Lokalna(glavna - m_direction * (0.5 * mera.x));
    m_PrikazZaobljen = m_savedRoundedFlag;
}

// Compares the new hooks with the own end marks, so it has to run while these still hold the
// previous state; once they are updated no difference is found and the points stay as they are.
void ClSpecifikator::UpdateHookLabelPoints(int startHook, int endHook)
{
    assertWriteEnabled();
    ClGePolyline3d g;
    GetGeometry(g);
    g.transformBy(m_Matrix);
    if (!startHook && m_PokazivacPocetak && m_segmentLabelPoints.length() > 0)
        m_segmentLabelPoints.removeAt(0);
    else if (startHook && !m_PokazivacPocetak)
        m_segmentLabelPoints.insertAt(0, Lokalna(TackaKuke(g, 1)));
    if (!endHook && m_PokazivacKraj && m_segmentLabelPoints.length() > 0)
        m_segmentLabelPoints.removeLast();
    else if (endHook && !m_PokazivacKraj)
        m_segmentLabelPoints.append(Lokalna(TackaKuke(g, 0)));
}

// The new sides are compared with the stored ones, so the call has to come before m_StranaPocetak
// and m_StranaKraj are overwritten.
void ClSpecifikator::UpdateHookLabelPositions(int startParam, int endParam)
{
    assertWriteEnabled();
    const int n = m_segmentLabelPoints.length();
    // The one label point of a spiral belongs to its diameter and does not depend on a hook's
    // side.
    if (IsSpiral() || n == 0) return;
    ClGePolyline3d g;
    GetGeometry(g);
    g.transformBy(m_Matrix);
    // A circle keeps its hook label as the last point, after those of the diameter and the
    // overlap, whichever end the hook is at.
    if (IsCircle())
    {
        if (m_PokazivacPocetak && startParam != m_StranaPocetak)
            m_segmentLabelPoints[n - 1] = Lokalna(TackaKuke(g, 1));
        else if (m_PokazivacKraj && endParam != m_StranaKraj)
            m_segmentLabelPoints[n - 1] = Lokalna(TackaKuke(g, 0));
        return;
    }
    if (startParam != m_StranaPocetak) m_segmentLabelPoints[0] = Lokalna(TackaKuke(g, 1));
    if (endParam != m_StranaKraj) m_segmentLabelPoints[n - 1] = Lokalna(TackaKuke(g, 0));
}

int ClSpecifikator::AttachToTarget()
{
    // Everything is opened first, and a link that fails at the end is undone: it changes nothing.
    const AcDbObject* cilj = Otvori(m_targetId);
    const auto* ciljEntitet = S3DbEntity::cast(cilj);
    if (!ciljEntitet)
    {
        Zatvori(cilj);
        return 0;
    }
    const AcDbObjectId novaId = ciljEntitet->GetParentId();
    // Already attached to this position: nothing is changed and the answer is 0, as for a failure.
    if (novaId == m_ParentId)
    {
        Zatvori(cilj);
        return 0;
    }
    // Taken while the old shape is still in place; the new shape is centred on this point, so that
    // the specifier does not jump in the drawing.
    AcGePoint3d staroDno, staroVrh;
    GetExtents(staroDno, staroVrh);
    const AcGePoint3d staraSredina = staroDno + (staroVrh - staroDno) / 2;
    const ClPozicijaSipkeBase* nova = nullptr;
    {
        ClPozicijaSipkeBase* p = nullptr;
        if (acdbOpenObject(p, novaId, AcDb::kForRead) == Acad::eOk) nova = p;
    }
    AcDbObject* stara = nullptr;
    const bool bioPisiv = isWriteEnabled();
    // The old position as it was: opened for writing only to let the specifier go.
    auto PustiStaru = [&]
    {
        if (stara) stara->downgradeOpen();
        Zatvori(stara);
    };
    // The three things that can refuse are tested together before any field changes: the new
    // position, the old one (a specifier without a position has none to open) and the specifier
    // itself. On refusal, what was opened is closed again.
    if (!nova || (!m_ParentId.isNull() && acdbOpenObject(stara, m_ParentId, AcDb::kForWrite) != Acad::eOk) ||
        (!bioPisiv && upgradeOpen() != Acad::eOk))
    {
        PustiStaru();
        Zatvori(nova);
        Zatvori(cilj);
        return 0;
    }
    assertWriteEnabled();
    // What the specifier holds, put back when the new position cannot take it.
    AcDbDwgFiler pre;
    // The record written by dwgOutFields serves as the backup, so a field added to the class is
    // restored below only if it is also written and read there.
    pre.setDatabase(database());
    dwgOutFields(&pre);
    m_ParentId = novaId;

    ClGePolyline3d oblik;
    // A variable position has no single shape, so the one at parameter 0.5 stands for it.
    if (const auto* var = ClVarPozicijaSipke::cast(nova))
        var->GetGeometryAt(oblik, 0.5, 1);
    else
        oblik = nova->GetGeometry();
    const auto* reprezent = ClReprezent::cast(cilj);
    const auto* serija = ClSerija::cast(cilj);
    // The series rule of the count: a dot series or slab series on two sides counts half.
    auto Kolicina = [&](const ClSerija* s)
    {
        // Integer division: a two-sided series of 24 bars gives 12, and one of 25 also gives 12.
        // Series of other classes keep their full number and count as one-sided.
        int kolicina = s->GetBrojSipki(0), obostrano = 0;
        if (const auto* tackice = ClSerijaTackica::cast(s))
        {
            obostrano = tackice->Dvostrana() ? 1 : 0;
            if (obostrano) kolicina /= 2;
        }
        else if (const auto* ploca = ClSerijaUPloci::cast(s))
        {
            obostrano = ploca->GetObostrano() ? 1 : 0;
            if (obostrano) kolicina /= 2;
        }
        // The qualified call sets the instance base's own count; an unqualified one would go to
        // this class's override, whose count is stored separately further down.
        ClInstancaBase::SetBrojKomada(kolicina);
        m_Obostrano = obostrano;
    };
    // A target of another class leaves the stored shape, matrix and display flags as they were;
    // the hook marks, the count and the labels are still renewed below.
    if (reprezent || serija)
    {
        const AcGeLineSeg3d kutija = oblik.GetExtents();
        const AcGeVector3d pomak =
            staraSredina - (kutija.startPoint() + (kutija.endPoint() - kutija.startPoint()) / 2);
        AcGeMatrix3d pomeri;
        // With unit axes this matrix is a pure shift: a new box centred at (50, 20) and an old
        // centre at (250, 120) move the shape by (200, 100).
        pomeri.setCoordSystem(AcGePoint3d(pomak.x, pomak.y, pomak.z), kX, AcGeVector3d(0, 1, 0), kZ);
        oblik.transformBy(pomeri);
        AcGePoint3d C, seam;
        double preklop = 0;
        AcGeVector3d nor;
        // The circle is rebuilt with its seam on +X, keeping centre, radius, overlap and normal,
        // because the overlap's arc and label are placed on that side.
        if (oblik.GetType() == ClGePolyline3d::typeKrug && oblik.GetCircleData(C, seam, preklop, nor))
        {
            ClGePolyline3d krug;
            krug.MakeCircle(C, C + kX * C.distanceTo(seam), preklop, nor);
            oblik = krug;
        }
        m_Geometry = oblik;
        if (reprezent)
        {
            m_Shown = reprezent->IsVisible();
            m_Obostrano = reprezent->GetObostrano();
            m_PrikazSaDebljinom = reprezent->GetPrikazSaDebljinom();
            if (nova->Konstantna())
                ClInstancaBase::SetBrojKomada(reprezent->GetKolicina(0));
            else
            {
                // The bars of a variable position are counted from its first series that has a
                // specification; without such a series the position's own count is used.
                const ClSerija* prva = nullptr;
                for (const AcDbObjectId& id : nova->GetSerije().Ids())
                {
                    const ClSerija* s = ClSerija::cast(Otvori(id));
                    if (s && s->GetSpecifikacija())
                    {
                        prva = s;
                        break;
                    }
                    Zatvori(s);
                }
                if (prva)
                    Kolicina(prva);
                else
                    ClInstancaBase::SetBrojKomada(nova->GetPieceCount(0));
                // The loop left this series open for the count; it is null when none was found.
                Zatvori(prva);
            }
            m_Matrix = reprezent->GetMatrix();
            m_savedRoundedFlag = m_PrikazZaobljen = reprezent->GetPrikazZaobljen();
        }
        else
        {
            m_Shown = serija->IsVisible();
            // A series of dots passes no thickness on to the specifier, whatever its own flag
            // says.
            m_PrikazSaDebljinom = ClSerijaTackica::cast(serija) ? 0 : serija->GetPrikazSaDebljinom();
            // Series of other classes leave the specifier's own rounded flag as it is.
            if (ClSerijaUPloci::cast(serija))
                m_savedRoundedFlag = m_PrikazZaobljen = serija->GetPrikazZaobljen();
            m_Matrix = serija->GetMatrix();
            if (serija->GetSpecifikacija())
                Kolicina(serija);
            else
            {
                ClInstancaBase::SetBrojKomada(0);
                m_Obostrano = 0;
            }
        }
    }
    // From here on the representative bar and series pointers must not be used, since they point
    // to the same object.
    Zatvori(cilj);
    // The marks and sides are taken over before the layout, so that the stored label points and
    // the marks describe the same hooks; DrawSegmentLabels relies on that.
    m_PokazivacPocetak = nova->GetKukaPocetak();
    m_PokazivacKraj = nova->GetKukaKraj();
    m_StranaPocetak = nova->GetKukaPocetakParam();
    m_StranaKraj = nova->GetKukaKrajParam();
    m_pieceCount = nova->GetPieceCount(1) + nova->GetDeltaKomada();
    // The order matters: the default point depends on the direction, and the layout of a circle or
    // spiral starts from the default point.
    m_direction = kX;
    m_labelPoint = GetDefaultLabelPoint();
    LayoutLabels();
    // The reading has to end before the same position is opened for writing, which an open reader
    // would refuse.
    Zatvori(nova);
    CPisivaPozicija pisiva(novaId);
    if (!pisiva)
    {
        // The new position cannot be written: the fields are read back from the backup and the old
        // position is closed with its link to the specifier untouched.
        AcDbDwgFiler nazad(pre.bytes());
        nazad.setDatabase(database());
        dwgInFields(&nazad);
        PustiStaru();
        if (!bioPisiv) downgradeOpen();
        return 0;
    }
    // The old position is let go only now, when the new one is open for writing, so a refusal
    // cannot leave the specifier without a position that watches over it.
    if (stara)
    {
        stara->removePersistentReactor(objectId());
        stara->close();
    }
    // The position hears of its specifier's erasure from now on.
    pisiva->addPersistentReactor(objectId());
    // Closed here, before the specifier goes back to reading; the destructor then finds nothing
    // left to do.
    pisiva.Zatvori();
    if (!bioPisiv) downgradeOpen();
    return 1;
}

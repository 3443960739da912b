// Planar polyline: nodes joined by line segments or by three-point circular arcs. Closed
// polylines are the contours of the system.
#pragma once

#include "classlib/CArray.h"
#include "coresvc/DohvatiUnapred.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/contours/OdnosPoliLinija.h"
#include "geometryzvx/primitives/Segment2d.h"
#include "host/AcDb.h"
#include "host/ge/AcGePoint2d.h"

#include <memory>
#include <vector>

class AFiler;
class AcDbDwgFiler;
class AcDbDxfFiler;
class CDuz2d;
class CKrug2d;
class CLuk2d;
class CPripadnostKonturi;
class CString;
class CTacka2d;
class CToler;
class CTransform2d;
class CVektor2d;

// The angle step (radians) at which the arc-free copies of polylines replace arcs by chords.
GEOMETRYZVX_API double GetUgaoPodeleLukova();
// 0 restores 5 degrees; other angles outside 3 .. 20 degrees are refused.
GEOMETRYZVX_API bool SetUgaoPodeleLukova(double ugao);
// n chords per full circle, n from 18 to 120.
GEOMETRYZVX_API bool SetUgaoPodeleLukova(int n);

class GEOMETRYZVX_API CPoliLinija2d final
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The nodes and the middle points of the arcs; a read sets the polyline anew.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CPoliLinija2d& o, Op& citac, int verzija);

    CPoliLinija2d();
    CPoliLinija2d(CPoliLinija2d const& p);
    // The one segment, added without the self-intersection check.
    CPoliLinija2d(CSegment2d const& seg, CToler const& tol);
    // The rectangle of g, counter-clockwise from its minimum corner; empty for empty extents.
    explicit CPoliLinija2d(CGabarit2d const& g);
    // Two half circles, clockwise from the leftmost point; a radius not above the point
    // tolerance becomes four times the tolerance.
    CPoliLinija2d(CKrug2d const& k, CToler const& tol);
    // p is left empty, as newly made.
    CPoliLinija2d(CPoliLinija2d&& p) noexcept;
    ~CPoliLinija2d();
    CPoliLinija2d& operator=(CPoliLinija2d const& p);
    CPoliLinija2d& operator=(CPoliLinija2d&& p) noexcept;

    // 1 when a > e, -1 when a < -e, else 0.
    static int Sgn(double a, double e);

    // Node by node, entry by entry and arc point by arc point, as stored.
    int Jednaki(CPoliLinija2d const& p, CToler const& tol) const;
    int operator==(CPoliLinija2d const& p) const;
    int operator!=(CPoliLinija2d const& p) const;

    // Counts.
    int BrojCvorova() const { return m_Cvorovi.GetSize(); }
    int BrojSegmenata() const { return m_Cvorovi.GetSize() < 2 ? 0 : m_Cvorovi.GetSize() - 1; }
    int BrojLukova() const { return m_saLuka.GetSize(); }
    // Its nodes and arc entries fetched into the cache ahead of a copy.
    void Unapred() const
    {
        DohvatiUnapred(m_Cvorovi.GetData());
        DohvatiUnapred(m_IndeksiLukova.GetData());
    }

    // Nodes and arc points.
    CTacka2d GetCvor(int n) const;
    void GetCvor(int n, CTacka2d& t) const;
    // The first node equal to t; n = -1 and false when there is none.
    bool GetCvor(int& n, CTacka2d const& t, CToler const& tol) const;
    CTacka2d GetZadnjiCvor() const;
    CTacka2d GetTackaSaLuka(int n) const;
    // The arc point of segment n; false for a straight segment.
    bool GetTackaSaLukaOdSegmenta(int n, CTacka2d& t) const;

    // Segments.
    bool SegmentDuz(int n) const;
    // Segment n into duz or luk; an arc whose points are collinear within tol comes as a line.
    CSegment2d::tip_seg GetSegment(int n, CDuz2d& duz, CLuk2d& luk, CToler const& tol) const;
    // A new line or arc owned by the caller; always true.
    bool GetSegment(int n, CSegment2d*& seg) const;
    // The point at position t of segment n.
    bool GetTacka(int n, double t, CTacka2d& p) const;

    // Shape.
    bool Zatvoren(CToler const& tol) const;
    bool IsTacka(CToler const& tol) const;
    bool DeformisanUtacku(CToler const& tol) const;
    bool DaLiJeLinija(CToler const& tol) const;
    double Duzina() const;
    void GetGabarit(CGabarit2d& g) const;
    CGabarit2d GetGabarit() const;

    // Points and parameters: a parameter is a segment index plus the position on it.
    double NajblizaTackaNaPoliliniji(CTacka2d const& p, CTacka2d& q, int& n, CToler const& tol) const;
    bool SadrziSegment(CSegment2d const& seg, CToler const& tol) const;
    // -1 when p is not on the polyline.
    double ParamTacke(CTacka2d const& p, CToler const& tol) const;
    const CTacka2d TackaOdParama(double t, CToler const& tol) const;
    // The piece of one segment between two parameters on it; false when it has no length.
    bool SegmentOd2Parama(double a, double b, CSegment2d*& seg, CToler const& tol) const;

    // Whole-polyline changes.
    void ObrniPoligon();
    void Transformisi(CTransform2d const& t);

    // Self-intersection, cached per point tolerance.
    bool ImaSamopresecanja(CToler const& tol) const;
    // Records whether the polyline crosses itself as a known answer.
    void ForceSamopresecanje(bool ima) const;
    // Closed and free of self-intersections.
    bool IspravnaKontura(CToler const& tol) const;

    // Building. A refusal is reported as an internal warning when prijavi is set.
    // Removes every node and arc; the cached arc-free copy stays, marked stale.
    void BrisiSve();
    // At either end, after the overlap and crossing checks.
    bool DodajSegment(CSegment2d const& seg, CToler const& tol, bool prijavi);
    // Whether DodajSegment would accept seg; else the reason: 0 empty line, 1 closed,
    // 2 lines overlap, 3 arcs overlap, 4 crossing, 5 no common end.
    bool MozeDodatiSegment(CSegment2d const& seg, int& razlog, CToler const& tol) const;
    // At either end, with the connection test only.
    bool DodajDuzBezProvereSamopresec(CDuz2d const& duz, CToler const& tol, bool prijavi);
    bool DodajLukBezProvereSamopresec(CLuk2d const& luk, CToler const& tol, bool prijavi);
    bool DodajSegmentBezProvereSamopresec(CSegment2d const& seg, CToler const& tol, bool prijavi);
    // Appends druga, which must start at this polyline's last node; on refusal the polyline
    // stays as it was.
    bool NadoveziPoliliniju(CPoliLinija2d const& druga, bool saProverom, CToler const& tol);

    // Partial copies and arc replacement.
    // p becomes segments nFrom .. nTo of this polyline.
    void GetPodPoliLinija(int nFrom, int nTo, CPoliLinija2d& p, CToler const& tol) const;
    // p becomes a copy with the arcs flagged in zameni (by segment index) replaced by chords.
    void ZameniOdredjeneLukoveDuzima(CPoliLinija2d& p, CArray<bool, bool> const& zameni) const;
    // The segment of the source polyline from which segment n of an arc-free copy came.
    int GetParentSegmentIndex(int n) const;

    // Persistence: per node x, y, an arc flag and the arc point after a set flag.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);
    // "{C=.. S=.. L=.. (x,y)-(L:x,y)-(x,y)}".
    CString Dump() const;
    // Lists the segments on the command line under the title ("Polilinija" for null).
    void PrintajSe(wchar_t const* naslov) const;

    // Editing
    // Each edit is built aside; a refusal (false or 0) leaves the nodes and arcs as they were.
    // Replaces segment n by seg, which must share its start with node n or its end with node
    // n+1; the part beyond the vertex that is not shared moves rigidly with it.
    bool ZameniSegment(int n, CSegment2d const& seg, CToler const& tol);
    // Deletes segment n; the part after it moves back to attach at node n.
    bool BrisiSegment(int n, CToler const& tol);
    // Deletes node n; the two segments at an inner node become one line.
    bool BrisiCvor(int n, CToler const& tol);
    // As BrisiCvor on a closed contour; node 0 joins the last and the first segment into a line.
    bool BrisiCvorZatvoreneKonture(int n, CToler const& tol);
    // Removes segment n by moving the start of the part after it onto node n.
    bool IzbaciSegment(int n, CToler const& tol);
    // Moves node n to p; neighbouring arcs stay on their circle where p lies on it, unless
    // zadrziZakrivljenost asks them to keep their bulge.
    bool PomeriCvor(int n, CTacka2d const& p, CToler const& tol, bool zadrziZakrivljenost);
    // Divides segment n at the positions pd (0 .. 1 along it), sorted in place first when
    // sortiraj is set; positions not above the previous one add nothing.
    bool PodeliSegment(int n, unsigned int brojPozicija, double* pd, bool sortiraj, CToler const& tol);
    // PodeliSegment of every segment i at pozicije[i] (sorted in place), in one pass over the
    // polyline; dodato[i] receives the number of segments segment i gained.
    void PodeliSegmente(std::vector<std::vector<double>>& pozicije, std::vector<int>& dodato,
                        CToler const& tol);
    // Removes lines shorter than faktor times the point tolerance; 0 for a polyline with arcs or
    // one that would shrink to a point.
    int IzbaciKratkeDuzi(double faktor, CToler const& tol);

    // Smoothing, subdivision and intersections.
    // Removes the nodes inside straight runs and between arcs of one circle turning the same
    // way; true when the node count fell.
    bool Peglanje(CToler const& tol);
    // Divides a and b at all their common points and at the ends of their overlaps.
    static void UzajamnoUsitnjavanje(CPoliLinija2d& a, CPoliLinija2d& b, CToler const& tol);
    // Divides this polyline where druga meets it; the parent map follows the pieces.
    void UsitniSa(CPoliLinija2d const& druga, CToler const& tol);
    // Divides only the segments flagged in odabrani where druga crosses them; odabrani and mapa
    // (one element per segment) grow with the pieces.
    void UsitniOdredjeneSegmenteSa(CPoliLinija2d const& druga, CArray<bool, bool>& odabrani,
                                   CArray<int, int>& mapa, CToler const& tol);
    // The common points as pairs of length fractions, pa along a and pb along b, in a's order.
    static void Preseci(CPoliLinija2d const& a, CPoliLinija2d const& b, CArray<double, double>& pa,
                        CArray<double, double>& pb, CToler const& tol);

    // Scaling, stretching and grips.
    // All coordinates times k; 0 when a segment degenerates.
    int Skaliranje(double k, CToler const& tol);
    // rezultat becomes this polyline with the nodes cvorovi moved by v; arcs at moved nodes
    // keep their bulge. An index outside the nodes leaves rezultat as it was.
    void Stretch(CVektor2d const& v, CArray<int, int> const& cvorovi, CPoliLinija2d& rezultat,
                 CToler const& tol) const;
    // Every segment's start and every arc's middle, then the last node unless the polyline is
    // a proper contour.
    void GetGripTacke(OCArray<CTacka2d>& tacke, CToler const& tol) const;
    int BrojTacakaZaRazvlacenje(CToler const& tol) const;
    // Moves the listed grips by v; 0 (unchanged) on a refused segment or a grip index out of
    // range.
    int GripujTacke(CVektor2d const& v, CArray<int, int> const& indeksi, CToler const& tol);

    // Contours and measures
    // The direction angle of the segment along which the polyline is narrowest across; 0 without
    // segments.
    double GetUgaoMinSirineGabarita(CToler const& tol) const;
    // g becomes the range of angles (x, radians, continuous, at most [0, 2 pi]) and distances (y)
    // under which the polyline is seen from centar.
    void GetRadijalniGabarit(CGabarit2d& g, CTacka2d const& centar, CToler const& tol) const;
    // p becomes this polyline when it has no arcs, else its cached copy with every arc replaced
    // by chords at the arc-division angle; a copy handed out lives until this polyline changes.
    void GetPoliLinijuBezLukova(CPoliLinija2d const*& p) const;
    // Also the values, read as positions at the start of each segment, spread over the chords.
    void GetPoliLinijuBezLukova(CPoliLinija2d const*& p, CArray<double, double> const& vrednosti,
                                CArray<double, double>& noveVrednosti) const;
    // A valid contour of arcs of one centre.
    bool JeLiKrug(CToler const& tol) const;
    // 1 for a right trapezoid with two vertical sides, or a right triangle with a vertical and a
    // horizontal leg: strana 1 when the horizontal side is the bottom, mera the width, kosa1 and
    // kosa2 the slanted side's ends from left to right.
    int JeLiUspravanTrapez(int& strana, double& mera, CTacka2d& kosa1, CTacka2d& kosa2,
                           CToler const& tol) const;
    // The same with the axes exchanged: strana 1 when the vertical side is at the left, mera the
    // height, kosa1 and kosa2 from bottom to top.
    int JeLiVodoravanTrapez(int& strana, double& mera, CTacka2d& kosa1, CTacka2d& kosa2,
                            CToler const& tol) const;
    // t takes a valid contour to its canonical position with p at the origin; 0, t unchanged,
    // for any other polyline.
    int GetTransformacijuUkanonskiPolozaj(CTransform2d& t, CTacka2d const& p, CToler const& tol) const;

    // 0 outside (also for a polyline that is no contour), 1 on the contour, 2 inside.
    int TackaPripadaKonturi(CTacka2d const& p, CToler const& tol) const;
    // True for a counter-clockwise polyline.
    bool GetSmer() const;
    // Whether p lies on a segment; segment becomes the lowest such index, param the position on it.
    bool TackaPripadaPoliLiniji(CTacka2d const& p, int& segment, CToler const& tol) const;
    bool TackaPripadaPoliLiniji(CTacka2d const& p, int& segment, double& param, CToler const& tol) const;
    // 0 every piece of other outside this contour, 1 some in and some out, 2 all inside or on it.
    int PripadaPolilinija(CPoliLinija2d const& other, CToler const& tol) const;
    int PripadaDuz(CDuz2d const& d, CToler const& tol) const;
    int PripadaLuk(CLuk2d const& a, CToler const& tol) const;
    // Whether p lies on the polyline; the segment that holds it is split there.
    bool UsitniSaTackom(CTacka2d const& p, CToler const& tol);
    bool UsitniSaTackom(CTacka2d const& p, int& segment, CToler const& tol);
    // Splits the polyline wherever it meets d.
    void UsitniSaDuzi(CDuz2d const& d, CToler const& tol);
    bool SecePoliLiniju(CPoliLinija2d const& other, CToler const& tol) const;
    // The centroid of the enclosed region; the centre of the extents for a contour without area.
    CTacka2d const GetTeziste(CToler const& tol) const;
    // out becomes a point strictly inside the contour; false, out the centre of the extents, when
    // none is found.
    bool TackaSaUnutrasnjosti(CTacka2d& out, CToler const& tol) const;
    // Equal shape and start node, in either direction.
    bool IsEqual(CPoliLinija2d const& other, CToler const& tol) const;
    bool IsNotEqual(CPoliLinija2d const& other, CToler const& tol) const;
    // The enclosed area; 0 for an open polyline.
    double Povrsina(CToler const& tol) const;
    // 1 when the contours are equal from any start node.
    static int JednakeKonture(CPoliLinija2d const& a, CPoliLinija2d const& b, CToler const& tol);
    // Sort comparator of doubles: -1, 0 or 1.
    static int compareDouble(void const* a, void const* b);

    // Offsets
    // A positive distance moves a segment to the right of its direction of travel. Each
    // segment by its own distance in nizOfseta (one per segment); the first offset segment is
    // lengthened at its start by pocetak, the last at its end by kraj (negative shortens). With
    // premaSredini set the distances point towards the middle of the extents. Closing corners
    // of closed polylines stay unjoined. 1, or 0 with status (1 no nodes, 2 parallel offsets
    // that do not meet, 3 a line vanishes at a corner, 4 an extension failed, 5 no join of a
    // line and an arc, 6 an arc vanished, 7 a segment could not be appended, 8 no join of two
    // arcs); rezultat then keeps what was appended so far.
    int AdvancedOffset(CArray<double, double> const& nizOfseta, int& status, CPoliLinija2d& rezultat,
                       double pocetak, double kraj, int premaSredini, CToler const& tol) const;
    // The band of the given width around this axis: the right and left offsets and the two end
    // caps; 0, with the axis alone in out, when it cannot be built.
    int NapraviOkvirOkoOse(OCArray<CPoliLinija2d>& out, double sirina, CToler const& tol) const;
    // The offset by |dist| to the right (strana true) or left (false), or with strana null to
    // the side of tackaStrane; outer corners get round joins. False when no valid offset exists
    // or the offset meets this polyline.
    bool Offset(double dist, CTacka2d const& tackaStrane, CPoliLinija2d& rezultat, CToler const& tol,
                bool const* strana) const;
    // A contour with each edge moved by its own distance, positive inwards whatever the
    // orientation; 1 when rezultat holds it, else 0 with the edges moved so far.
    int AdvancedOffsetKonture(CArray<double, double> const& nizOfseta, CPoliLinija2d& rezultat,
                              CToler const& tol) const;
    // A contour with one edge moved (positive inwards) and its neighbours trimmed or extended;
    // rezultat starts with the edge's predecessor. mapa gets, per segment, the segment of
    // rezultat that came from it or -1 when it vanished.
    int OffsetJednogSegmentaKonture(int segment, double distanca, CPoliLinija2d& rezultat,
                                    CArray<int, int>& mapa, CToler const& tol) const;

    // Boolean operations
    // The last node takes the exact coordinates of the first; caches stay as they are.
    void IzjednaciZadnjiCvor();
    // Per segment of a contour subdivided against another: visited flag, position of the
    // midpoint against the other contour, and for a shared segment whether both interiors lie
    // on the same side of it.
    struct SegData
    {
        bool bObidjen = false;
        int nPozicija = 0;
        bool bIstaStrana = false;
    };
    // The outputs are emptied first; every contour placed in them is smoothed.
    static OdnosPoliLinija PresekKontura(CPoliLinija2d const& a, CPoliLinija2d const& b,
                                         OCArray<CPoliLinija2d>& presek, CToler const& tol);
    static OdnosPoliLinija RazlikaKontura(CPoliLinija2d const& a, CPoliLinija2d const& b,
                                          OCArray<CPoliLinija2d>& razlika, CToler const& tol);
    // a - b, b - a and a & b.
    static OdnosPoliLinija RazlaganjeKonture(CPoliLinija2d const& a, CPoliLinija2d const& b,
                                             OCArray<CPoliLinija2d>& aMinusB, OCArray<CPoliLinija2d>& bMinusA,
                                             OCArray<CPoliLinija2d>& presek, CToler const& tol);
    static OdnosPoliLinija OdnosKontura(CPoliLinija2d const& a, CPoliLinija2d const& b, CToler const& tol);
    // The outer contour of a | b and the holes it encloses.
    static OdnosPoliLinija UnijaKontura(CPoliLinija2d const& a, CPoliLinija2d const& b, CPoliLinija2d& unija,
                                        OCArray<CPoliLinija2d>& rupe, CToler const& tol);

private:
    // A and B become a and b subdivided against each other; false when either is no contour.
    // cvorovi receives i, j, k, l (nodes of A inside and on B, of B inside and on A) and true
    // is returned in imaOdnosCvorova when at most one segment was split.
    static bool PripremiKonture(CPoliLinija2d const& a, CPoliLinija2d const& b, CPoliLinija2d& A,
                                CPoliLinija2d& B, int cvorovi[4], bool& imaOdnosCvorova, CToler const& tol);
    // The union of a and b traced along the pieces of A and B on its outline, as the assembly
    // would trace it. False, outputs untouched, when those pieces do not chain one way only
    // into simple contours (more than two meet at a node, or a piece is missing) and the
    // assembly has to decide.
    static bool UnijaPoObodu(CPoliLinija2d const& a, CPoliLinija2d const& b, CPoliLinija2d const& A,
                             CPoliLinija2d const& B, CPoliLinija2d& unija, OCArray<CPoliLinija2d>& rupe,
                             CToler const& tol);
    // The union of a and b from A and B, as UnijaPoObodu or else the assembly builds it.
    static OdnosPoliLinija UnijaIzDelova(CPoliLinija2d const& a, CPoliLinija2d const& b,
                                         CPoliLinija2d const& A, CPoliLinija2d const& B, CPoliLinija2d& unija,
                                         OCArray<CPoliLinija2d>& rupe, CToler const& tol);
    // p without the loops it closes at one of its own nodes (two nodes within the tolerance)
    // that are lines no wider than the tolerance; false, p untouched, when it has none.
    static bool BezUskihPetlji(CPoliLinija2d& p, CToler const& tol);
    // What the one engine behind the public operations builds: the relation only, the
    // intersection, all three results, or a - b.
    enum class Rezim
    {
        Odnos,
        Presek,
        Sve,
        Razlika,
    };
    static OdnosPoliLinija RazlaganjeKonture(CPoliLinija2d const& a, CPoliLinija2d const& b,
                                             OCArray<CPoliLinija2d>& aMinusB, OCArray<CPoliLinija2d>& bMinusA,
                                             OCArray<CPoliLinija2d>& presek, Rezim rezim, CToler const& tol);

protected:
    void Copy(CPoliLinija2d const& p);
    // Takes over p's nodes, entries, arc points and caches, leaving p empty.
    void PreuzmiOd(CPoliLinija2d& p) noexcept;

private:
    friend struct PoliLinija2dStanje;

    // Every cache stale, tolerance code 0, parent map emptied.
    void setDirty();
    // The arc-free copy stale, parent map emptied.
    void setDirty2();

    // Attaches the segment t1 -> t2 (arc point sredina, or null for a line) at a matching
    // end; with zatvori a new last node equal to the first is its exact copy. False when
    // neither end matches.
    bool Prikljuci(CTacka2d const& t1, CTacka2d const& t2, AcGePoint2d const* sredina, bool zatvori,
                   CToler const& tol);
    // The refusal of a segment that meets neither end, reported when prijavi is set.
    bool NePrikljucen(char const* funkcija, CTacka2d const& t1, CTacka2d const& t2, bool prijavi,
                      CToler const& tol) const;
    friend class CPripadnostKonturi;
    // TackaPripadaKonturi of a contour known to be valid, for a point within its extents,
    // looking only at the given segments (all when null), in increasing order; those left out
    // must neither meet the ray from p to the right nor come within the tolerance of p. With
    // indeks the arcs come from it, built once.
    int PolozajTacke(CTacka2d const& p, CToler const& tol, std::vector<int> const* kandidati,
                     CPripadnostKonturi const* indeks = nullptr) const;
    // Extents x0, y0, x1, y1 of segment s, for an arc those of its circle; false when they
    // cannot be told.
    bool OkvirSegmenta(int s, double okvir[4]) const;
    friend class CPravljenjeKonturaOd2dSegmenata;
    // The checks of DodajSegment: -1 when seg may be added, else the reason code. With
    // kandidati only those segments are looked at (increasing); the others must stay apart from
    // seg by more than the tolerance.
    int Provera(CSegment2d const& seg, CToler const& tol, std::vector<int> const* kandidati = nullptr) const;
    // Appends to r the nodes that divide segment n at the sorted positions pd, up to its end;
    // false, r untouched, when a position lies outside 0 .. 1.
    bool DodajDeloveSegmenta(CPoliLinija2d& r, int n, unsigned int brojPozicija, double const* pd,
                             CToler const& tol) const;
    // The append of DodajSegment for a segment Provera has accepted under tol.
    void DodajProveren(CSegment2d const& seg, CToler const& tol);

    // The first of the start nodes of the segments equal to p, else -1.
    int IndexTemena(AcGePoint2d const& p, CToler const& tol) const;
    // i taken round the segments.
    int GetCircularIndexSegmenta(int i) const;
    // Segment n moved by (-dx, -dy).
    CSegment2d::tip_seg GetSegment(int n, CDuz2d& duz, CLuk2d& luk, double dx, double dy) const;
    void NadjiGabarit() const;
    // The scan behind ImaSamopresecanja. With izvor (one entry per segment) two segments of
    // the same entry other than 2 are taken as apart.
    bool Samopresecanje(CToler const& tol, std::vector<char> const* izvor = nullptr) const;
    // This polyline becomes r (an edit built aside) and keeps the arcs it has built: they are
    // found by their points, and those r no longer has are left unused.
    void PostaniSaLukovima(CPoliLinija2d const& r);
    // Peglanje; when the node count falls, pre receives the polyline as it was.
    bool Peglanje(CToler const& tol, CPoliLinija2d* pre);
    // True when Peglanje would leave this polyline as it is (false when it may change it).
    bool BezPeglanja(CToler const& tol) const;
    // Takes over the nodes, entries and arc points of a record that was read whole.
    void Preuzmi(OCArray<AcGePoint2d>& cvorovi, CArray<int>& indeksi, OCArray<AcGePoint2d>& luka);

    // This polyline becomes the first n nodes of izvor.
    void KopirajDoCvora(int n, CPoliLinija2d const& izvor);
    // Appends the nodes od .. N-1 of izvor, each with the segment that ends at it.
    void KopirajOdCvora(int od, CPoliLinija2d const& izvor);
    // Removes arc point a; the entry that referred to it is the caller's.
    void BrisiTrecuT(int a);
    // The arcs of segments od .. od + broj - 1 become their chords.
    void ZameniLukoveDuzima(int od, int broj);
    // Appends node k of izvor with the segment that ends at it, its arc point re-indexed.
    void DodajCvorIz(CPoliLinija2d const& izvor, int k, bool saLukom);

    // Editing
    // Starts a closed contour at node k (0 <= k <= S).
    void ShiftujPoli2d(int k, CToler const& tol);
    // Appends segment i of izvor to this polyline, moved by d, keeping izvor's exact nodes
    // and arc point; false when it is refused.
    bool PreuzmiSegment(CPoliLinija2d const& izvor, int i, CVektor2d const& d, CToler const& tol);
    // The grip count under tol.
    int BrojGripova(CToler const& tol) const;

    // Offsets
    // A new copy of segment i moved by d (positive right); false, nothing made, when an arc
    // would vanish.
    bool GetOffsetovanSegment(int i, CSegment2d*& out, double d, CToler const& tol) const;
    // Per segment, 1 when its distance must be negated to point towards the middle.
    void ModifikujSmerOfseta(CArray<int, int>& flags) const;

    OCArray<AcGePoint2d> m_Cvorovi;
    // Per node: -1, or for the segment ending at the node, the index of its arc point.
    CArray<int> m_IndeksiLukova;
    OCArray<AcGePoint2d> m_saLuka;
    // In an arc-free copy: the source segment of each segment.
    CArray<int> m_ParentSegmentIndex;
    mutable unsigned m_bDirtySamopresecanje : 1;
    mutable unsigned m_bSamopresecanje : 1;
    mutable unsigned m_bDirtyGab : 1;
    mutable unsigned m_bDirtyBezLukova : 1;
    // The point tolerance of the cached self-intersection answer, as a signed code; -1 for a
    // tolerance without a code, whose value m_dTolSamopresecanja holds.
    mutable int m_nTolSamopresecanja : 4;
    mutable double m_dTolSamopresecanja;
    // The cached answer, when valid, holds for the tolerance of this code and value.
    bool IstaTolSamopresecanja(int kod, double t) const
    {
        return m_nTolSamopresecanja == kod && (kod >= 0 || m_dTolSamopresecanja == t);
    }
    void PostaviTolSamopresecanja(int kod, double t) const
    {
        m_nTolSamopresecanja = kod;
        m_dTolSamopresecanja = kod >= 0 ? 0.0 : t;
    }
    mutable CGabarit2d m_Gabarit;
    // The arcs as GetSegment builds them, one entry per arc point, each keyed by the three points
    // and the tolerance it was built from, so that no edit leaves an entry in use; filled as
    // asked, under the cache lock.
    struct KesLukova;
    mutable std::unique_ptr<KesLukova> m_pKesLukova;
    // Segment n, whose arc point is luka, as GetSegment builds it under tol: false for a line;
    // the arc's extents in g when asked. gotov, when given, is that arc already built from the
    // segment's points under tol, kept instead of building it again; gotovGabarit its extents.
    bool PripremljenLuk(int n, int luka, CLuk2d* luk, CGabarit2d* g, CToler const& tol,
                        CLuk2d const* gotov = nullptr, CGabarit2d const* gotovGabarit = nullptr) const;
    // PripremljenLuk for a caller that holds the cache lock.
    bool PripremljenLukPodBravom(int n, int luka, CLuk2d* luk, CGabarit2d* g, CToler const& tol,
                                 CLuk2d const* gotov = nullptr,
                                 CGabarit2d const* gotovGabarit = nullptr) const;
    mutable CPoliLinija2d* m_pBezLukova;
    mutable double m_dUgaoBezLukova;

    // Frees the arc-free copies that a rebuild replaced.
    void OslobodiStareKopije();
    // Copies replaced by a rebuild in a const call: a reader on another thread may still hold
    // one, so they live until this polyline changes.
    mutable CArray<CPoliLinija2d*> m_StareKopije;
};

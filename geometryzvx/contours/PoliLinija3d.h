// Polyline in space: nodes joined by line segments or by three-point circular arcs.
#pragma once

#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Tacka.h"
#include "host/AcDb.h"

class AFiler;
class AcDbCurve;
class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbLine;
class AcDbPolyline;
class AcGiCommonDraw;
class AcGiWorldDraw;
class CDuz;
class CLuk;
class CPoliLinija2d;
class CRavan;
class CString;
class CTacka2d;
class CToler;
class CTransform;
class CVektor;

// The end at which a segment is attached.
enum ETemePoliLinije
{
    TPL_POCETAK = 0,
    TPL_KRAJ = 1,
    TPL_BILO_KOJI = 2, // either, the end tried first
};

// A plain value; nothing derives from it.
class GEOMETRYZVX_API CPoliLinija3d final
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The nodes and the middle points of the arcs; a read sets the polyline anew.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CPoliLinija3d& o, Op& citac, int verzija);

    CPoliLinija3d();
    CPoliLinija3d(CPoliLinija3d const& p);
    // The 2D polyline in the plane z = 0; empty lines are skipped.
    CPoliLinija3d(CPoliLinija2d const& p2d, CToler const& tol);
    // The host polyline with its arcs and, when it is closed, its closing segment.
    explicit CPoliLinija3d(AcDbPolyline const& hostPolilinija);
    // One line, or empty for a line without length.
    explicit CPoliLinija3d(AcDbLine const& hostLinija);
    ~CPoliLinija3d();
    CPoliLinija3d& operator=(CPoliLinija3d const& p);

    // Equal nodes and segment kinds in the same order, within the default tolerance.
    int operator==(CPoliLinija3d const& p) const;
    int PodudarniCvorovi(CPoliLinija3d const& p, CToler const& tol) const;

    int BrojCvorova() const { return m_Cvorovi.GetSize(); }
    int BrojSegmenata() const { return m_Cvorovi.GetSize() < 2 ? 0 : m_Cvorovi.GetSize() - 1; }
    int BrojLukova() const { return m_saLuka.GetSize(); }
    CTacka const& GetCvor(int i) const { return m_Cvorovi.GetData()[i]; }
    OCArray<CTacka> const& GetNizCvorova() const { return m_Cvorovi; }
    ASegment3d::tip_seg3d GetTipSegmenta(int i) const;
    // Segment i into duz or luk; an arc whose points are collinear comes as a line.
    ASegment3d::tip_seg3d GetSegment(int i, CDuz& duz, CLuk& luk, CToler const& tol) const;
    // A new CDuz or CLuk that the caller deletes; returns 1.
    int GetSegment(int i, ASegment3d*& seg) const;

    void BrisiSve();
    // Attaches a line or an arc at a matching end; 0 for an empty segment or one that
    // connects nowhere, reported as an internal warning when prijavi is not 0.
    int DodajSegment(ASegment3d const& seg, ETemePoliLinije kraj, int prijavi, CToler const& tol);
    // Attach the segments of p one by one; at a refusal the ones attached stay.
    int DodajNaKraj(CPoliLinija3d const& p, CToler const& tol);
    int DodajNaPocetak(CPoliLinija3d const& p, CToler const& tol);
    // p at the end or at the start, in its own or the reversed direction.
    int Nadovezi(CPoliLinija3d const& p, CToler const& tol);
    // Removes segment i; an inner one collapses and the tail moves to join node i.
    void IzbaciSegment(int i);
    // Splits at segments a and b: pocetak gets the segments before a, sredina a to b, kraj those
    // after b; a = -1 stands for the first, b = -1 for the last, b = a - 1 for an empty middle.
    // Indices out of range leave the parts as they were; a null part is skipped.
    void RastaviNa3Dela(int a, int b, CPoliLinija3d* pocetak, CPoliLinija3d* sredina,
                        CPoliLinija3d* kraj) const;
    // Splits at p into a part up to a little past p and one from a little before it, the two
    // overlapping by preklop. razlog on failure: 0 p off the polyline, 1 p too close to a
    // node, 2 a segment refused, 3 an empty part.
    int PodeliSaPreklopom(CTacka const& p, double preklop, CPoliLinija3d& prvi, CPoliLinija3d& drugi,
                          int& razlog, CToler const& tol, double minDuzina) const;
    void Transformisi(CTransform const& t);
    void Obrni();

    void GetGabarit(CGabarit& g) const;
    CGabarit const& GetGabarit() const;
    // p is this polyline when it has no arcs, else its cached copy with the arcs divided into
    // chords; valid until the next change of this polyline.
    void GetPoliLinijuBezLukova(CPoliLinija3d const*& p) const;

    // Queries.
    int Zatvorena(CToler const& tol) const;
    // The first (last) node lies on another segment.
    int ZatvorenaNaPocetku(CToler const& tol) const;
    int ZatvorenaNaKraju(CToler const& tol) const;
    int ImaSamopresecanja(CToler const& tol) const;
    // The same number and kinds of segments.
    int Uporedive(CPoliLinija3d const& p, CToler const& tol) const;
    double Duzina() const;
    int PripadaTacka(CTacka const& p, CToler const& tol) const;
    int DaLiJeLinija(CToler const& tol) const;
    // 1 for a planar polyline, with T taking the world into a system whose XY plane is the
    // polyline's plane; a plane parallel to XY keeps x and y. normala, when given, gets the unit
    // normal the inverse of T makes of the z axis (0 when T has no inverse).
    int Ravanska(CTransform& T, CToler const& tol, CVektor* normala = nullptr) const;
    // Ravanska's answer and normal alone, kept until the polyline changes or the tolerances
    // differ; normala is set only for a planar polyline.
    int NormalaRavni(CVektor& normala, CToler const& tol) const;
    // With produzi the end segments count as extended without limit.
    CTacka const NajblizaTacka(CTacka const& p, bool produzi, CToler const& tol) const;
    bool TangentaUTacki(CTacka const& p, CVektor& v, CToler const& tol) const;
    // Derivatives by the normalised parameter; duzina < 0 stands for the total length.
    bool PrviIzvod(CTacka const& p, double duzina, CVektor& v, CToler const& tol) const;
    bool DrugiIzvod(CTacka const& p, double duzina, CVektor& v, CToler const& tol) const;
    CTacka Teziste(CToler const& tol) const;
    // The length from the first node to p over the total length (duzina when it is above 0);
    // -1 for a point off the polyline, 0 for a polyline without length.
    double GetParam(CTacka const& p, double duzina, CToler const& tol) const;
    double GetParamNajblizheTacke(CTacka const& p, double duzina, CToler const& tol) const;
    // The point at parameter t with its segment and position u on it; a joint node belongs to
    // the segment that ends there.
    CTacka const GetTackuOdParam(double t, double duzina, int& segment, double& u, CToler const& tol) const;
    // The arc-free version with z dropped, one 2D line per chord; empty chords are skipped.
    void GetProjektovanuPoli2d(CPoliLinija2d& out, CToler const& tol) const;
    // The same with the arcs kept; an arc seen edge-on becomes its chord.
    void GetProjektovanuPoli2dSaLukovima(CPoliLinija2d& out, CToler const& tol) const;
    // Whether d crosses the polyline; with tacke every crossing point in segment order.
    int PresecaDuz(CDuz const& d, OCArray<CTacka>* tacke, CToler const& tol) const;
    // Segment i as a new host line or arc, extended without limit at the start (bit 0 of
    // produzi) and the end (bit 1).
    AcDbCurve* GetAcDbSegment(int i, int produzi, CToler const& tol) const;
    // The nodes, then the arc midpoints in the order the arcs were added.
    void DajGripTacke(OCArray<CTacka>& g) const;
    bool GripujTacku(int grip, CVektor const& pomak, CToler const& tol);

    // Persistence: the version, the node count and per node its point, an arc flag and the
    // arc's middle point. A record that cannot be read leaves the polyline as it was.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);
    // One line: {C=nodes S=segments L=arcs (x,y,z)-(L:arc middle)-(x,y,z)}.
    CString Dump() const;
    // Every segment; marker > 0 gives segment i the selection marker marker + i, marker < 0
    // gives all -marker. Returns 1.
    int worldDraw(AcGiWorldDraw* draw, int marker) const;

    // The map into a position that depends only on the shape: node 0 at the origin, flat as
    // far as it goes, longest along x. T0 starts the search for a polyline not flat along an
    // axis.
    void GetTransformacijuUkanonskiPolozaj(CTransform& T, CToler const& tol, CTransform const* T0) const;
    // 1 when A and B are congruent, T taking A onto B.
    static int Podudarne(CPoliLinija3d const& A, CPoliLinija3d const& B, CTransform& T, CToler const& tol);
    // A planar polyline into pl with constant width; 0, pl untouched, otherwise.
    int MakeAcDbPolyline(AcDbPolyline& pl, double sirina, CToler const& tol) const;

    // Extending, intersections, division, clean-up.
    // The chosen end is trimmed back to doTacke when it lies on the polyline, else extended to
    // it along the end segment; false, unchanged, for a closed polyline or a point out of reach.
    bool Produzi(bool naPocetku, CTacka const& doTacke, CToler const& tol);
    // Extends the start (parametar < 0) or the end (> 1) by the excess times the length.
    bool Produzi(double parametar, CToler const& tol);
    void ProduziDoBeskonacnosti(bool naPocetku, CToler const& tol);
    // Removes the part before (naPocetku) or after the normalised parameter.
    bool Skrati(bool naPocetku, double parametar, CToler const& tol);
    // Cuts out the stretch between the parameters and bridges the gap with a line, or keeps
    // only that stretch.
    bool Skrati(bool izbaciSredinu, double param1, double param2, CToler const& tol);
    // The stretch between two lengths from the first node; 0 when a piece was refused.
    int DajPodPoliLiniju3d(double duzinaOd, double duzinaDo, CPoliLinija3d& deo, CToler const& tol) const;
    // prviDeo gets the segments before k, drugiDeo the rest; k = -1 splits after the last.
    void RastaviNa2Dela(int k, CPoliLinija3d* prviDeo, CPoliLinija3d* drugiDeo) const;
    // Inserts a node at a point inside a segment.
    int PodeliSegment(CTacka const& tackaPodele, CToler const& tol);
    // Replaces segment n by seg, the rest translated to follow it; false, unchanged, when a
    // segment does not connect.
    bool ZameniSegment(int n, ASegment3d const& seg, CToler const& tol);
    // Moves node i and drops everything after it; an arc before it is kept through the new
    // end unless izbaciLuk.
    int PomeriCvor(int i, CTacka const& novaPozicija, CToler const& tol, int izbaciLuk);
    // Segment i keeps its start and direction and gets the length; the rest follows its end.
    int PostaviDuzinuSegmenta(int i, double novaDuzina, CToler const& tol);
    // The X extent becomes duzinaX by changing the length of segment i.
    int PostaviDuzinuGabaritaPoli(int i, double duzinaX, int zadrziPocetak, CToler const& tol);

    // Common points as pairs of normalised parameters, ordered along a; with istiKrug two arcs
    // of one circle meet only at their end points.
    static void Preseci(CPoliLinija3d const& a, CPoliLinija3d const& b, CArray<double, double>& parametriA,
                        CArray<double, double>& parametriB, CToler const& tol, int istiKrug);
    // 1 when druga lies wholly on this polyline.
    int Podskup(CPoliLinija3d const& druga, CToler const& tol) const;
    void PreseciSaRavni(CRavan const& ravanPreseka, OCArray<CTacka>& presecneTacke, CToler const& tol) const;
    // The segment whose plan view is nearest to tackaXY; segments seen end-on are ignored.
    int NajbliziSegmentNaProjekciji(CTacka2d const& tackaXY, double& odstojanje, CToler const& tol) const;
    // 1 when every polyline is reached from the first through common points.
    static int PovezanNiz(OCArray<CPoliLinija3d> const& niz, CToler const& tol);
    // 1 when the start (naPocetku) or end segment of a runs on along a segment of b within
    // odstojanje.
    static int TrebaPokazivac(CPoliLinija3d const& a, CPoliLinija3d const& b, int naPocetku,
                              double odstojanje, CToler const& tol);

    // A one-segment bar in brojDelova pieces lapped by preklop: deo is one piece in canonical
    // position, transformacije put it in place. duzinaDela 0 makes the last piece end at the
    // bar's end; bezPodele is 1 when one piece covers the bar.
    int PodeliNaDelove(int brojDelova, double preklop, CPoliLinija3d& deo,
                       CArray<CTransform, CTransform const&>& transformacije, CToler const& tol,
                       double duzinaDela = 0.0, int* bezPodele = nullptr) const;
    // Full pieces of maxDuzina (the rest spread when tiny) and a shorter last piece.
    int PodeliNaDelove2(double maxDuzina, double preklop, CPoliLinija3d& deo,
                        CArray<CTransform, CTransform const&>& transformacije, CPoliLinija3d& poslednjiDeo,
                        CArray<CTransform, CTransform const&>& transformacijePoslednjeg,
                        CToler const& tol) const;
    // Planar pieces as 2D polylines with the maps that place them.
    void PodeliNaRavanske(OCArray<CPoliLinija2d>& delovi, OCArray<CTransform>& polozaji,
                          CToler const& tol) const;
    // The corners of a closed polyline, arcs divided into chords.
    void GetNizTacakaKonture(CArray<AcGePoint3d, AcGePoint3d const&>& tackeKonture, CToler const& tol) const;
    // The rotation under which the most foreshortened segment is foreshortened least.
    void NapraviNajbolji3dPogled(CTransform& pogled, CToler const& tol) const;

    // A closed circle of two half arcs from tackaNaKrugu, clockwise seen from the normal's tip.
    int NapraviKrug(CTacka const& centarKruga, CTacka const& tackaNaKrugu, CVektor const& normalaKruga,
                    CToler const& tol);
    // Closed outlines of the band of width sirina about this polyline as axis.
    int NapraviOkvirOkoOse(OCArray<CPoliLinija3d>& okviri, double sirina, CToler const& tol) const;
    // Draws a filled wide line; a spatial polyline segment by segment. Returns 1.
    int worldDrawThick(AcGiCommonDraw* crtez, double sirina, int marker) const;

    // Merges neighbouring segments that continue one another.
    void Peglanje(CToler const& tol);
    // Drops end segments that lie on other segments.
    void IzbaciPreklopljeneSegmente(CToler const& tol);
    // Replaces every arc between two lines by their corner; 0, unchanged, otherwise.
    int IzbaciLukoveSavijanjaZaobl(CToler const& tol);

private:
    friend struct PoliLinija3dStanje;

    void Copy(CPoliLinija3d const& p);
    void setDirtyGab() { m_bDirtyGab = 1; }
    void setDirtyBezLukova();
    void setDirtySve();
    // Appends node p with the kind of seg.
    void DodajCvor(CTacka const& p, ASegment3d const& seg);
    // Segment i as filled into duz or luk.
    ASegment3d const& Segment(int i, CDuz& duz, CLuk& luk, CToler const& tol) const;
    // Removes arc middle point d and renumbers the entries above it.
    void IzbaciSrednjuTacku(int d);
    // This polyline becomes the first n nodes of izvor, arcs renumbered along it.
    void KopirajDoCvora(int n, CPoliLinija3d const& izvor);
    // This polyline becomes segments s1 to s2 of izvor (empty when s1 > s2).
    void KopirajSegmente(int s1, int s2, CPoliLinija3d const& izvor);
    // Replaces the arrays by those of a record read.
    void PostaviNizove(OCArray<CTacka> const& cvorovi, CArray<int> const& indeksi,
                       OCArray<CTacka> const& luci);
    void NadjiGabarit() const;
    bool DajSrednjeTackeLukova(OCArray<CTacka>& m) const;
    // Frees arc-free copies replaced while they might still have been read.
    void OslobodiStareKopije();
    void ProveriJeLiPogodnaRavan(CVektor const& normala, CTacka const& p, int i1, int i2, CVektor& najbolja,
                                 OCArray<CVektor>& normale, OCArray<CRavan>& ravni, int& brojNajbolje,
                                 double& duzinaNajbolje, CToler const& tol) const;

    OCArray<CTacka> m_Cvorovi;
    // Per node: -1, or for the segment ending at the node, the index of its arc point.
    CArray<int> m_IndeksiLukova;
    OCArray<CTacka> m_saLuka;
    mutable unsigned m_bDirtyGab : 1;
    mutable unsigned m_bDirtyBezLukova : 1;
    mutable CGabarit m_Gabarit;
    mutable CPoliLinija3d* m_pBezLukova;
    mutable double m_dUgaoBezLukova;
    // NormalaRavni's last answer and the tolerances (given, default, host's) it holds for.
    struct SRavan
    {
        bool vazi = false;
        int ravna = 0;
        double tolerancije[8] = {};
        double normala[3] = {};
    };
    mutable SRavan m_Ravan;
    // Copies replaced by a rebuild in a const call: a reader on another thread may still hold
    // one, so they live until the polyline itself changes.
    mutable CArray<CPoliLinija3d*> m_StareKopije;
};

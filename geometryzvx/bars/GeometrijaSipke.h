// The geometry of the centre line of one bar: a polyline, a ring with a lap or a spiral.
// A plain value, copied freely and stored only inside drawings.
#pragma once

#include "classlib/CArray.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDb.h"
#include "host/AcDbOsnapMode.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcGeMatrix3d;
class AcGiWorldDraw;
class CString;
class CToler;
class CTransform;

// Stored as a 32-bit signed integer.
enum ETipGeometrijeSipke
{
    tgsPoli = 0,
    tgsKrug = 1,
    tgsSpirala = 2,
};

// The shape of an anchorage added at a bar end; any other value takes the rule of eosTriKraka.
// A shape comes from stored settings: any number is a value of the type.
enum eOblikSidrenja : int
{
    eosProduzenje = 1, // the end segment extended
    eosJedanKrak = 2,  // one leg across the end
    eosDvaKraka = 3,   // a leg across, then one back along the bar
    eosTriKraka = 4,   // a leg across, one back along the bar and one back toward it
};

// The symbol drawn at a bar end: 1 to 8 pointers, 9 the small circle, 10 to 12 couplers and
// threads.
enum ETipPokazivaca
{
    tpBezSimbola = 0,
    tpKruzic = 9,
    tpPrvaSpojnica = 10,
    tpPoslednjaSpojnica = 12,
};

class GEOMETRYZVX_API CGeometrijaSipke
{
public:
    // The version written by the drawing writers.
    static const unsigned short kCurrentVersionNumber = 3;
    static const unsigned short kVerzija2005 = 2;
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CGeometrijaSipke& g, Op& citac, int verzija);
    static void NepoznataVerzija(int verzija);
    static const int gm_bDozvoliPodeluIVanGlavnogaSegmenta = 0;
    // The number of standard 3D views of a bar.
    static int BrojMogucihPogleda3dSipke() { return 9; }

    CGeometrijaSipke();
    // A polyline bar, set with the default tolerance.
    CGeometrijaSipke(CPoliLinija3d const& p);
    CGeometrijaSipke(CGeometrijaSipke const& g) = default;
    CGeometrijaSipke& operator=(CGeometrijaSipke const& g) = default;
    ~CGeometrijaSipke() = default;

    ETipGeometrijeSipke GetTip() const { return m_tip; }
    CPoliLinija3d const& GetPoliLinija3d() const { return m_PoliLinija3d; }
    CVektor const& GetNormala() const { return m_Normala; }
    CVektor const& GetNormalaKruga() const { return m_Normala; }
    CVektor const& GetNormalaSpirale() const { return m_Normala; }
    CTacka const& GetCentarKruga() const { return m_Tacka1; }
    CTacka const& GetPocetakOseSpirale() const { return m_Tacka1; }
    CTacka const& GetTackaNaKrugu() const { return m_Tacka2; }
    CTacka const& GetKrajOseSpirale() const { return m_Tacka2; }
    double GetPoluprecnikKruga() const { return m_dPoluprecnik; }
    double GetPoluprecnikOsnoveSpirale() const { return m_dPoluprecnik; }
    double GetDuzinaPreklopa() const { return m_dPreklop; }
    double GetVisinuFazeSpirale() const { return m_dPreklop; }
    double DajZbirPreklopaSpirale() const { return m_dZbirPreklopaSpirale; }

    // Makes this a polyline bar. A straight line keeps a normal perpendicular to it or gets
    // one from the geometry held so far; any other polyline gets the null normal.
    void SetPoliLinija3d(CPoliLinija3d const& p, CToler const& tol);
    // What a straight piece of a bar takes its normal from when the bar's own does not fit: the
    // bar's direction when it is a line, else its plane's normal. Worked out at the first piece
    // that needs it and kept for the others while the bar stays as it is.
    struct SRavanDelova
    {
        bool izracunata = false;
        bool linija = false;
        bool ravna = false;
        CVektor pravac;
        CVektor normala;
    };
    // Makes this (another bar than sipka) what a copy of sipka becomes with SetPoliLinija3d of its piece from
    // length od to length doDuzine, the piece taken straight into this bar; false when it cannot be taken or
    // has no segment.
    bool PostaviDeo(CGeometrijaSipke const& sipka, double od, double doDuzine, SRavanDelova& ravan,
                    CToler const& tol);
    // Stores the vector normalised, whatever the kind.
    void SetNormala(CVektor const& n, CToler const& tol);
    // A straight polyline bar gets a usable normal, preferring the drawing's z axis.
    void PokusajPostavitiNormaluPoliLinijskojAkoJeNema(CToler const& tol);

    // Rings: lap in [0, 0.9 of the circumference), normal perpendicular to centre-point.
    int SetKrug(CTacka const& centar, CTacka const& tackaNaKrugu, double preklop, CVektor const& normala);
    void GetKrug(CTacka& centar, CTacka& tackaNaKrugu, double& preklop, CVektor& normala) const;
    // A ring's lap; anything else, or a lap out of range, is ignored.
    void SetDuzinaPreklopa(double preklop);
    // Moves the ring inward by d and lengthens its lap.
    int OfsetKruga(double d, double dodatniPreklop);
    // Two overlapping arcs whose overlap is the lap, centred on the point on the ring.
    void GetPoliLinijuKrugaZaCrtanje(CPoliLinija3d& out) const;
    // A polyline bar of two arcs of one circle that overlap becomes that ring.
    int PokusajPrevestiUKrug(CToler const& tol);

    // Spirals: radius and pitch above the tolerance, axis not shorter than the pitch, normal
    // perpendicular to the axis.
    int SetSpirala(CTacka const& pocetak, CTacka const& kraj, double poluprecnik, double visinaFaze,
                   CVektor const& normala);
    void GetSpirala(CTacka& pocetak, CTacka& kraj, double& poluprecnik, double& visinaFaze,
                    CVektor& normala) const;
    // 1 for any other kind.
    int IspravnaSpirala() const;
    CTacka GetSredinuOseSpirale() const;
    void PostaviZbirPreklopaSpirale(double d) { m_dZbirPreklopaSpirale = d; }
    // Shrinks the radius by d and shortens the axis by a at the start and b at the end.
    int OfsetSpirale(double d, double a, double b);
    // The side view: straight crossings of the full width, each half a pitch along the axis.
    void GetPoliLinijuSpiraleZaCrtanje(CPoliLinija3d& out) const;

    // A ring or a spiral becomes the polyline bar of its drawing polyline.
    void PoliLinearizuj();

    double Duzina() const;
    void GetTransformacijuUkanonskiPolozaj(CTransform& T, CToler const& tol) const;
    CTacka GetCentarGabarita() const;
    // The normal of the plane in which segment i lies.
    CVektor DajNormaluSegmenta(int i, CToler const& tol) const;
    CString Dump() const;
    void Transformisi(CTransform const& t);

    // 1 when A can be moved rigidly onto B, T then taking A onto B. With pravaSipka, straight
    // bars also compare the planes of their normals.
    static int Podudarne(CGeometrijaSipke const& A, CGeometrijaSipke const& B, CTransform& T,
                         CToler const& tol, int pravaSipka);
    // Offsets a planar polyline bar in its plane, one distance per segment; 0, unchanged,
    // when it cannot. Only for polyline bars.
    int OfsetPolilinije(CArray<double, double> const& ofseti, double promenaPocetka, double promenaKraja,
                        int opcija);
    // 1 for a closed stirrup or one whose last side repeats its first; alternative[0] and
    // alternative[1] are then its other drawings, the maps give the segment of this bar that
    // each of their segments repeats, and greska is set to 0.
    int JesteLiPravaUzengija(int& greska, CGeometrijaSipke* const alternative, CArray<int, int>& mapa1,
                             CArray<int, int>& mapa2, CToler const& tol) const;

    // Bar ends. Sidrenje adds an anchorage at the start (naPocetku) or the end of a polyline bar:
    // L the total length, a the first leg, b the last leg; obrni turns the first leg to the
    // other side, uSvetskojRavni keeps it in the world XY plane. out gets the added part,
    // starting at the old end. 0, bar unchanged and out empty, when it cannot be built.
    int Sidrenje(CPoliLinija3d& out, eOblikSidrenja oblik, double L, double a, double b, int obrni,
                 int naPocetku, int uSvetskojRavni, CToler const& tol);
    // The direction into which a hook at that end of p turns.
    static CVektor GetVektorKaKuki(CPoliLinija3d const& p, CVektor const& normala, int naPocetku,
                                   int prvaVrsta);
    static int JestePokazivac(int tip) { return tip >= 1 && tip <= 8; }
    static int NijePokazivac(int tip) { return !JestePokazivac(tip); }
    static int JesteKruzic(int tip) { return tip == tpKruzic; }
    static int NijeKruzic(int tip) { return !JesteKruzic(tip); }
    static int JesteSpojnica(int tip) { return tip >= tpPrvaSpojnica && tip <= tpPoslednjaSpojnica; }
    static int NijeSpojnica(int tip) { return !JesteSpojnica(tip); }
    // The segment at which the bar is cut for splicing: the first of the longest (arcs only with
    // lukovi; a ring gives 0 with krug); -1 when there is none.
    int PogodnaZaNastavljanje(int lukovi, int krug) const;
    // The segment of the largest extent along x, straight ones first; -1 when there is none.
    int PogodnaZaNastavljanje2() const;

    // Symbols on a bar, one line polyline per stroke. The coupler thread at the start (naPocetku)
    // or the end: kinds 0 zigzag of brojNavoja strokes, 1 framed strip, 2 and 3 strips with
    // diagonals, others the frame only.
    void DajPoliLinijeZaCrtanjeNavojaSpojnice(int naPocetku, int vrsta, double duzinaNavoja, double sirina,
                                              int brojNavoja, OCArray<CPoliLinija3d>& out,
                                              CToler const& tol) const;
    // The default place of the layer symbols as a fraction of the bar's length: 30 % into the first
    // of its longest segments; 0 for a bar without length.
    double NagjiPodrazumevaniPolozajZaSimvolSloja(CToler const& tol) const;
    // A row of broj triangles centred at the fraction polozaj of the length, on the side of the
    // segment normal x tangent (the other side when strana is 0), razmak / 2 off the centre line.
    void DajPoliLinijeZaCrtanjeSimvolovSlojev(int broj, double polozaj, int strana, double osnova,
                                              double visina, double razmak, OCArray<CPoliLinija3d>& out,
                                              CToler const& tol) const;

    // A negative marker m marks every segment -m, a positive one segment i m + i, 0 none.
    int worldDraw(AcGiWorldDraw* draw, int marker) const;
    // The same as a filled line of width debljina.
    int worldDrawThick(AcGiWorldDraw* draw, double debljina, int marker) const;

    // A record that cannot be read leaves the geometry as it was.
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

    // Views, placements, snaps and division.
    // The rotation that lays a polyline bar out widest and flattest with one of its segments
    // along x or y; the identity for a ring or a spiral.
    AcGeMatrix3d MakeMostHorizontalPolyline(CToler const& tol) const;
    // out := standard view pogled (0 .. 8); any other value picks the view in which no segment
    // of the polyline is seen nearly end-on.
    void JedanPogled3dSipke(int pogled, AcGeMatrix3d& out, CToler const& tol) const;
    // The placements that sketch the bar in the XY plane from the origin, with their running
    // numbers; zeljeniBroj >= 0 asks for that one only. 0 for a ring or a spiral.
    int DajTransfZaSpecifikaciju(int zeljeniBroj, OCArray<CTransform>& polozaji, CArray<int, int>& brojevi,
                                 int saKukama, CToler const& tol) const;
    // Appends at most one snap point of segment i of a polyline bar.
    void DajOsnapTacke(AcDb::OsnapMode mod, int i, CTacka const& tackaIzbora, CTacka const& poslednjaTacka,
                       OCArray<CTacka>& out) const;
    // A ring in n equal pieces lapped by preklop: deo is the piece in canonical position,
    // polozaji put it in place along the ring. duzinaDela 0 makes the pieces cover the ring;
    // greska is 1 when one piece would take the whole ring.
    int PodeliKruznuNaDelove(int n, double preklop, CPoliLinija3d& deo,
                             CArray<CTransform, CTransform const&>& polozaji, CToler const& tol,
                             double duzinaDela = 0.0, int* greska = nullptr) const;
    // Replaces the pieces of a division of the straightened bar by the matching arcs of this
    // ring; 0, both arrays unchanged, when an arc cannot be built.
    int PreuzmiPodeluKruzne(OCArray<CGeometrijaSipke>& delovi, OCArray<CTransform>& polozaji,
                            CToler const& tol) const;

private:
    // The polyline drawn for the bar, built into pomocna for a spiral or a circle; null for a
    // spiral that cannot be drawn.
    CPoliLinija3d const* PoliLinijaZaCrtanje(CPoliLinija3d& pomocna) const;

    // Makes this a ring or a spiral; the summed lap stays.
    void Postavi(ETipGeometrijeSipke tip, CTacka const& t1, CTacka const& t2, double poluprecnik,
                 double preklop, CVektor const& normala);
    // The bar frame of a ring or spiral at m_Tacka1: towards m_Tacka2, normal x that, normal.
    void Okvir(CVektor ose[3]) const;
    // The normal a bar so far (dosad) takes when its polyline becomes p.
    static CVektor NormalaPoliLinije(CGeometrijaSipke const& dosad, CPoliLinija3d const& p,
                                     SRavanDelova& ravan, CToler const& tol);

    ETipGeometrijeSipke m_tip;
    CPoliLinija3d m_PoliLinija3d;
    CVektor m_Normala;
    CTacka m_Tacka1;
    CTacka m_Tacka2;
    double m_dPoluprecnik;
    double m_dZbirPreklopaSpirale;
    double m_dPreklop;
};

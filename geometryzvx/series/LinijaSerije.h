// The series line: the straight line, arc or circle along which the bars of a series lie, cut
// into segments with their own piece counts and spacings. A plain value.
#pragma once

#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/SegmentLinijeSerije.h"
#include "host/AcDb.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class CDuz;
class CDuz2d;
class CGeometrijskiPodaciZaKotiranjeSerije;
class CKeshZaCrtanjeLinijeSerije;
class CLuk;
class COblastSerije;
class CPodaciMedjukoteSerije;
class CPoliLinija2d;
class CRavan;
class CString;
class CToler;
class CTransform;

// The kind of series a series line serves.
enum EtipSerije
{
    eKonstSerijaUOsnovi = 0,
    eKonstSerijaUPoduznomPreseku = 1,
    eKonstSerijaUPoprecnomPreseku = 2,
    ePromSerijaUOsnovi = 3,
    ePromSerijaUPoduznomPreseku = 4,
    ePromSerijaUPoprecnomPreseku = 5,
};

class GEOMETRYZVX_API CLinijaSerije
{
public:
    enum ETipGeomLinije : int
    {
        eDuz = 0,
        eLuk = 1,
        eKrug = 2,
    };

    static const unsigned short kCurrentVersionNumber = 2;
    static const unsigned short kVerzija2005 = 1;
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CLinijaSerije& o, Op& citac, int verzija);
    static void NepoznataVerzija(int verzija);
    // The smallest acute bar angle, 5 degrees.
    static const double gm_cdMinDozvoljeniUgao;
    // The spacing the user gave last; new segments of a division take it.
    static double gm_dPoslednjiZadatRazmak;
    // The most segments a stored line may have.
    static const int kMaxBrojSegmenata = 10000;

    // A straight line from (0,0,0) to (100,0,0) with one default segment.
    CLinijaSerije();
    CLinijaSerije(CLinijaSerije const&) = default;
    CLinijaSerije& operator=(CLinijaSerije const&) = default;

    int Jednake(CLinijaSerije const& l, CToler const& tol) const;
    // Several lines, each indented by twice the level.
    CString Dump(int nivo) const;

    // The record. A read that fails or is refused leaves the line as it was and answers its
    // status: the stream's, eMakeMeProxy for an unknown version, eInvalidInput for values
    // that cannot make a line.
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

    ETipGeomLinije GetTipGeomLinije() const { return m_eTipGeomLinije; }
    CPoliLinija3d const& GetPoli3d() const { return m_Poli3d; }
    OCArray<CSegmentLinijeSerije> const& GetSegmenteLS() const { return m_nizSegmenata; }
    int GetRadijalno() const { return m_bRadijalno; }
    double GetDuzinaVisine() const { return m_dVisina; }
    CVektor const& GetNormala() const { return m_Normala; }
    double GetUgao() const { return m_dUgao; }
    double GetParamPresekaLS() const { return m_dParamPresekaLS; }
    // On a circle a parameter in the gap before the start becomes 0.5.
    void SetParamPresekaLS(double p);
    double GetParamPresekaSipkeSred() const { return m_dParamPresekaSipkeSred; }
    void SetParamPresekaSipkeSred(double p) { m_dParamPresekaSipkeSred = p; }
    double GetParamPresekaSipkePoc() const { return m_dParamPresekaSipkePoc; }
    void SetParamPresekaSipkePoc(double p) { m_dParamPresekaSipkePoc = p; }
    double GetParamPresekaSipkeKraj() const { return m_dParamPresekaSipkeKraj; }
    void SetParamPresekaSipkeKraj(double p) { m_dParamPresekaSipkeKraj = p; }
    double GetParamKL1() const { return m_dParamKL1; }
    double GetParamKL2() const { return m_dParamKL2; }
    void SetParamKL2(double p) { m_dParamKL2 = p; }
    int GetUodnosuNaLS() const { return m_bUodnosuNaLS; }
    void SetUodnosuNaLS(int u) { m_bUodnosuNaLS = u; }
    int GetIndexFiksneTacke() const { return m_nIndexFiksneTacke; }
    void SetIndexFiksneTacke(int i) { m_nIndexFiksneTacke = i; }
    double GetNagib() const { return m_dNagib; }

    // Lengths, counts and spacings of the segments.
    // The length the bars cover (sve 0) or the full length (sve not 0).
    double GetSumaL(CToler const& tol, int sve) const;
    double GetSumaLzaDlg(CToler const& tol) const;
    double GetDuzinaSegmenta(int i, int uProcentima, CToler const& tol) const;
    double GetPravaDuzinaSegmenta(int i, CToler const& tol) const;
    int SetBrojKomadaNaSegmentu(int i, int n);
    int SetRazmakNaSegmentu(int i, double e);
    // After a change of length: each segment keeps its spacing (zadrziRazmak), or its count,
    // or, by poKeepCount, what its keep-count flag says.
    void OsveziDuzineSegmenata(CToler const& tol, int zadrziRazmak, int poKeepCount);
    void PostaviOdrzavajBrojKomada(int i, int p) { m_nizSegmenata[i].PostaviOdrzavajBrojKomada(p); }
    int DajOdrzavajBrojKomada(int i) const { return m_nizSegmenata[i].DajOdrzavajBrojKomada(); }
    void PostaviRedakPrikazNaPodrazumevano(int i);
    void PostaviNizIndeksovZaRedakPrikaz(int i, CArray<int> const& niz);
    // 0, nothing copied, when the lines differ in segments or counts.
    int PrebaciNizoveIndeksovZaRedakPrikaz(CLinijaSerije const& l);
    // One entry per owned bar: segment, bar, parameter, shown, end bar.
    void DajPodatkeCrtaZaIzbor(CArray<int>& segmenti, CArray<int>& sipke, CArray<double>& parametri,
                               CArray<int>& prikazane, CArray<int>& krajnje) const;
    void PostaviPodatkeCrtaZaIzbor(CArray<int> const& segmenti, CArray<int> const& sipke,
                                   CArray<int> const& prikazane);

    // Kinds and placement; a refused setter leaves the line as it was.
    int SetDuz(CDuz const& duz, CVektor const& normala, CToler const& tol);
    int SetLuk(CLuk const& luk, CToler const& tol);
    int SetKrug(CTacka const& centar, CTacka const& tackaNaKrugu, CVektor const& normala, CToler const& tol);
    // The arc that stands for a circle: it ends one spacing of the last segment before the start.
    void NapraviSkraceniLukOdKruga(CLuk& luk, CToler const& tol) const;
    void Transformisi(CTransform const& t);
    CVektor GetNormaluNaRavan() const;
    CTransform GetTransformZaSrednjuLiniju(CToler const& tol) const;
    // The angle snapped to the nearest right angle of the world axes or of the direction.
    static double SvediUgaoNaUpravne(double ugao, CVektor const& pravac, CVektor const& normala,
                                     CToler const& tol);

    // Bar angle, radial state, slope, rise and radius; x is the clearance handed to
    // ResetPolozajeMedjukota, g the by-keep-count flag of the refresh. A refused setter answers
    // 0 and leaves the line as it was.
    // k 1 keeps the spacings, 0 the counts; a negative x leaves the intermediate dimensions.
    int SetUgao(double ugao, double x, CToler const& tol, int k);
    // Arcs only; a line or a circle is left as it is.
    void SetRadijalno(int r, double x, CToler const& tol, int g);
    int MozeImatiObaStanjaRadijalnosti(CToler const& tol) const;
    // A slope whose cosine is not above 0.01 is ignored.
    void SetNagib(double nagib, CToler const& tol);
    // The rise of an arc, positive for an arc that turns clockwise in the user coordinate system.
    double GetFn() const;
    // Rise 0 straightens an arc; a line gets an arc. Circles are refused.
    int SetFn(double f, double x, CToler const& tol);
    double GetRadijusKruga() const;
    // Circles only.
    int SetRadijusKruga(double R, double x, CToler const& tol, int g);

    // Length and division. The fixed point stays when the total length changes; with g the
    // segments keep counts or spacings by their keep-count settings. Circles are refused.
    int SetDuzinaSerije(double c, double x, CToler const& tol, int g);
    // Takes the length of a one-segment polyline that shares an end with the line.
    int SetPoli3d(CPoliLinija3d const& poli, double x, CToler const& tol);
    // The covered length of segment i; the total stays.
    int SetDuzinaSegmenta(int i, double L, int g, double x, CToler const& tol);
    // Splits segment i in two halves; j the index of the new one.
    int DodajSegment(int i, int& j, double x, CToler const& tol);
    // j the index of the segment to select afterwards.
    int BrisiSegment(int i, int& j, double x, CToler const& tol);
    // Segments from division parameters strictly between 0 and 1; divisions closer than 10 t to
    // the one before or to the end are dropped.
    void NapraviPodeluSegmenata(CArray<double, double> const& podela, CToler const& tol);

    // Offsets of the edges of the band: a positive distance moves the edge into the band.
    // The start (e 1) or the end (e 0) along the line, measured across the bars; circles are
    // refused.
    int OfsetujHorz(double a, int e, double x, CToler const& tol);
    // Edge 0 is on the right of the line seen from its normal (the inner edge of a radial
    // band), edge 1 on the left (the outer one).
    int OfsetujVert(double a, int ivica, double x, CToler const& tol);

    // Grip moves by the displacement v; with g the segments keep counts or spacings by their
    // keep-count settings. A refused move answers 0 and leaves the line as it was.
    // The start (e 1) or the end (e 0) of a straight line; with a height the bars keep their
    // direction.
    int PomeriTackuDuzi(CVektor const& v, int e, CToler const& tol, int g);
    // The second row of a straight series; k 1 moves the series line and keeps the second row.
    int PomeriVisinuDuzi(CVektor const& v, int k, CToler const& tol, int g);
    // The rim grip of a circle, on the middle line of a series with a height.
    int PomeriTackuSaKruga(CVektor const& v, double x, CToler const& tol, int g);
    // The height grip of a circle; k as for PomeriVisinuDuzi.
    int PomeriVisinuSaKruga(CVektor const& v, int k, double x, CToler const& tol, int g);
    // The chosen points of an arc; the bar angle stays relative to the chord.
    int PomeriTackeLuka(CVektor const& v, int pocetak, int kraj, int sredina, double x, CToler const& tol,
                        int g);
    // The same with parallel bars keeping their direction; a radial series moves the ends of its
    // middle line.
    int PomeriTackeLuka2(CVektor const& v, int pocetak, int kraj, int sredina, double x, CToler const& tol,
                         int g);
    // Grips 0 to 2: start, end and middle of the series line; 3 to 5: of the second row.
    int PomeriVisinuSaLuka(CVektor const& v, int grip, double x, CToler const& tol, int g);

    // Height and second row. The derivation and the setter answer 1 when applied and 0,
    // unchanged, when refused; q 1 skips the radial shortcut of an arc.
    int OdrediVisinuPrekoTacke(CTacka const& p, CToler const& tol, int q);
    void OdrediOdstojanjeDrugogReda0(CToler const& tol);
    CTacka GetTackuZaVucenjeVisine() const;
    int SetDuzinaVisine(double h, EtipSerije tip, CToler const& tol);
    // Negative for a radial series with bars inwards.
    double GetOznacenaVisina() const;
    // Where p lies across the band from the line (0) to the second row (1), with the overshoot
    // margin as a fraction of the height; 1 with r clamped into [0, 1] when p lies within it,
    // dir the direction in which r grows.
    int GetRelativnuVisinuTacke(CTacka const& p, double margina, double& r, CVektor const& ref, CVektor& dir,
                                CToler const& tol) const;

    // Into the cache system: a straight line from the origin along +x, with the plane normal
    // as +z; an arc (a circle by its shortened arc) centred at the origin with its chord along
    // +x and its normal turned towards the z axis of the user coordinate system.
    void GetTransformToKesh(CTransform& t, CToler const& tol) const;
    // The outline of the area and this line moved by T (into the cache system) and projected.
    void KonturaILinijaUKeshu(COblastSerije const& oblast, CTransform const& T, CPoliLinija2d& kontura,
                              CPoliLinija2d& linija, CToler const& tol) const;

    // Refills the cache for the series kind: frames, bars, offset outline and the ranges of the
    // segments. With redakPrikaz the bars chosen for sparse display go to their own arrays.
    void NapuniKesh(CKeshZaCrtanjeLinijeSerije& kesh, EtipSerije vrsta, double ofsPoc, double ofsKraj,
                    double ofsGore, double ofsDole, CToler const& tol, int redakPrikaz) const;

    // Refills the cache for the series of the area: the bars across the area, its sides cut per
    // segment, the border bars and the area grown by the offsets; the kind makes no difference.
    void NapuniKeshOblasti(CKeshZaCrtanjeLinijeSerije& kesh, COblastSerije const& oblast, EtipSerije vrsta,
                           double ofsPoc, double ofsKraj, double ofsGore, double ofsDole,
                           CToler const& tol) const;

    // Parameters along the line: the polyline scale and the series-line (LS) scale.
    void ConvertParamLS_toParamPoli(CArray<double, double> const& ls, CArray<double, double>& poli,
                                    CToler const& tol) const;
    void ConvertParamPoli_toParamLS(CArray<double, double> const& poli, CArray<double, double>& ls,
                                    CToler const& tol) const;
    void GetTackeOdParamPoli(CArray<double, double> const& poli, OCArray<CTacka>& tacke,
                             CToler const& tol) const;
    int NadjiSegmentOdParamPoli(double param, CToler const& tol) const;
    // 1 with the segment in duz, 0 with it in luk.
    int GetGeometrijuSegmenta(int i, CDuz& duz, CLuk& luk, CToler const& tol) const;
    void GetParametrePresekaZaCrtanje(CArray<double, double>& parametri, int samoRetko,
                                      CArray<int, int>* prikaz, int zadrziNeposedovaniKraj) const;
    void GetParametrePresekaZaCrtanjePodrazumevanoRetko(CArray<double, double>& parametri,
                                                        CArray<int, int>* prikaz) const;
    CTacka GetFiksnuTacku(CToler const& tol) const;
    void GetMoguceFiksneTacke(OCArray<CTacka>& tacke, CToler const& tol) const;

    // What the series entities draw: the line (a circle by its shortened arc), the line at
    // the height, one line per drawn bar across the height, and the first and last bar of
    // each segment for object snaps.
    void GetGeometrijuZaCrtanje(CPoliLinija3d& out, CToler const& tol) const;
    void GetLinijuParalelnuLS(CPoliLinija3d& out, CToler const& tol) const;
    void GetGeometrijuZaCrtanjeKSPreseci(OCArray<CDuz>& out, int redak, CToler const& tol,
                                         int podrazumevano) const;
    void GetGeometrijuZaOsnapeKSPreseci(OCArray<CDuz>& out, CToler const& tol) const;

    // Bar sections. The map into the frame of the line at the polyline parameter param (a
    // negative one: kraj 0 the section parameter, 1 the start, else the end): the point to the
    // origin, the tangent (the chord of a parallel arc) to x, the plane normal to z.
    void GetTransformToXYnaMestuPreseka(CTransform& T, CToler const& tol, int kraj, double param) const;
    // Where planes across the bar at the relative positions cut it, as parameters along the bar
    // (representative, first and last bar); across x or y of its canonical position, or of the
    // position with segment s along x. A plane that misses keeps its parameter.
    void SracunajPresekeSipke(CPoliLinija3d const& sipka, double rRepr, double rPoc, double rKraj,
                              int popreko, CToler const& tol, int s);
    // Where the placed bar crosses the line: its angle in the frame there, the relative position
    // p of the crossing along the line that stands for the bar, that line, the parameters of the
    // crossing on the line and on the bar, whether the line runs along the bar's x and whether
    // the placement mirrors. 0 for no crossing, a bar on the line or a bar nearly along it.
    int ProveriPresekSaSipkom_NadjiUgao(CPoliLinija3d const& sipka, CTransform const& polozaj, int s,
                                        double& ugao, double& p, CDuz& reprezent, double& tLS, double& tSipka,
                                        int& poX, int& ogledalo, CToler const& tol) const;

    // Representative bars. Crossing parameters: 0 where a bar starts, 1 where it ends; the
    // triple (first bar, representative, last bar) is admissible when the curve through the
    // crossings does not turn back across the bars; never on a radial series.
    int MoguBitiParametriPresekaReprezenta(double poc, double sred, double kraj, double L,
                                           CToler const& tol) const;
    // The crossing parameter of the bar at each LS parameter, from that curve.
    void GetParametrePresekaReprezenta(CArray<double, double> const& ls, CArray<double, double>& out,
                                       double poc, double sred, double kraj, double L,
                                       CToler const& tol) const;
    // The representative, the first and the last bar (on a circle the last bar before the first).
    void GetKljucneReprezente(double L, double sred, double poc, double kraj, OCArray<CDuz>& out,
                              CToler const& tol) const;
    // Every bar of the series as a segment of length L, in the order of the line, each crossed by
    // the line at its parameter on the crossing curve of (poc, sred, kraj).
    void GetReprezente(double L, double sred, double poc, double kraj, OCArray<CDuz>& out,
                       CToler const& tol) const;
    // A grip of a key representative moved by pomak (the first flagged of start/end of the
    // representative, the first and the last bar) taken back into io (representative, first,
    // last; -100 for a representative not set) and the section parameter. On 0 for
    // inadmissible parameters io already holds them; the caller drops it.
    int SetKljucneReprezente(double L, double io[3], OCArray<CDuz> const& reprezenti, int const gripovi[6],
                             CVektor const& pomak, CToler const& tol);

    // Series lines from given bars. Segments so that the bars stand at the LS parameters
    // (increasing, from 0 to 1): a new segment wherever the spacing changes.
    void NapraviSegmenteZaZadateParametreRepr(CArray<double, double> const& p, CToler const& tol);
    // Recognises bars drawn as 2D lines from their starts towards +x as a constant series: a
    // straight series line across them, the bar angle (turned by pi with okreni), the
    // crossing parameters of the middle, first and last drawn bar and the sections of the bar.
    // 0 with the line and the outputs untouched when the drawing is no constant series; 0 with
    // the line rebuilt when the crossing parameters come out inadmissible.
    int PokusajNapravitiLinSerKonstSerije(OCArray<CDuz2d> const& linije, CPoliLinija3d const& sipka,
                                          double& sred, double& poc, double& kraj, int okreni,
                                          CToler const& tol);
    // The bars split alternately into two straight series lines. io: the crossing parameters
    // (first, representative, last) of this series, then those of A and of B; v the bar length.
    // 0 when either gets fewer than two bars or inadmissible parameters; this line never changes.
    int PodeliLinijuSerijeNaCikCak(CLinijaSerije& A, CLinijaSerije& B, double io[9], double v,
                                   CToler const& tol) const;

    // Outlines. The closed outline of the key representatives for the crossing parameters.
    void GetOblast(double poc, double sred, double kraj, double L, CPoliLinija3d& obris,
                   CToler const& tol) const;
    // The bars of the series across the area: all drawn (or the default sparse ones), without
    // the one nearest izostavi (when not negative) and the first or last one, only the shown
    // ones with samoPrikazane. A bar whose probe misses the area is left out.
    void GetReprezenteNaOblasti(OCArray<CDuz>& out, int samoPrikazane, COblastSerije const& oblast,
                                double izostavi, int bezPrve, int bezPoslednje, CToler const& tol,
                                int podrazumevanoRetko) const;
    // The bar across the area at the LS parameter; one of no length on the line where none crosses.
    CDuz GetJednogReprezentaNaParamOblasti(COblastSerije const& oblast, double ls, CToler const& tol) const;
    // The closed frame around the line and its second row (one unit wide for a straight line
    // without a height).
    void GetOkvirZaUnosSegmenataPodele(CPoliLinija3d& okvir, CToler const& tol) const;

    // Dimensioning: the numbers of the series label.
    void DajGeometrijskePodatkeZaKotiranja(CGeometrijskiPodaciZaKotiranjeSerije& out) const;
    // The dimension line: its place is kept relative to the line (or to its second row).
    CTacka GetRefTackuKotneLinije(CToler const& tol) const;
    // bOrto not 0 puts the reference across from the start of the line.
    void SetRefTackuKotneLinije(CTacka const& p, int bOrto, CToler const& tol);
    void PostaviPolozajKotneLinijeNaDefault(double e);
    // 1 when the dimension line lies between the line and its second row.
    int KotnaLinijaUnutarVisine() const;
    // In the user coordinate system the bars of a series with a height point up from a line
    // that runs mostly along X and left from one that runs mostly along Y; otherwise the line
    // moves to the other end of the bars.
    void PrimeniKonvencijuZaSerijeSaVisinom(CToler const& tol);

    // The bar under the cursor and its series-line parameter; 1 when the cursor lies within
    // the extent of the series, 0 with the parameter taken to the nearer end.
    int NadjiDuzSegmentaPodKursorom(CTacka const& p, CDuz& sipka, double& q, CToler const& tol) const;
    // The same for the series line of an area: the bar runs across the area at q; 0, sipka
    // unchanged, when no bar crosses the area there.
    int NadjiDuzSegmentaPodKursorom2(CTacka const& p, COblastSerije const& oblast, CDuz& sipka, double& q,
                                     CToler const& tol) const;

    // The dimension line in pieces: one per segment, from its first to its last own bar (its
    // whole extent when it owns fewer than two).
    void GetKotnuLinijuPodeljenuNaSegmente(OCArray<CPoliLinija3d>& komadi, CToler const& tol) const;
    // What a series in a section draws of its dimension line: the pieces (the whole line and its
    // connection with celaLinija), and by vrstaOznake (0 none, 1 extension lines, 2 with strokes,
    // 3 with dots) the extension lines of length a from the dimension line towards the series
    // line (centred when odKotneLinije is 0) and marks of size b at the bars shown.
    void GetGeometrijuZaKotnuLinijuKSP(OCArray<CPoliLinija3d>& linije, int celaLinija, int redakPrikaz,
                                       int vrstaOznake, double a, double b, OCArray<CPoliLinija3d>& oznake,
                                       int odKotneLinije, CToler const& tol, int podrazumevanoRetko) const;

    // Intermediate dimensions: their places are kept per segment, relative to its geometry.
    void SetPodatkeMedjukoteSegmenta(int i, double param, double odstojanje);
    void SetPodatkeMedjukoteSegmenta2(int i, double t);
    void PostaviNagibLinijeTeksta(int i, double nagib);
    void PostaviNacinCrtanjaLinijeKote(int i, CSegmentLinijeSerije::ENacinCrtanjaVezneLinije nacin);
    // Default places for every segment, x the clearance from the strip of the bars.
    void ResetPolozajeMedjukota(double x);
    // Untouched default places move x out of the strip when the dimension line lies within it.
    void PomeriDefaultMedjukoticeVanOblasti(double x);
    // The place (unless bSamoTekst with bTekst) and the text point (with bTekst, for a text of
    // length duzinaTeksta along the text direction of podaci) of segment i from a picked point.
    void SetTackuMedjukoteSegmenta(int i, CTacka const& p, EtipSerije tip, CToler const& tol, int bTekst,
                                   double duzinaTeksta, CPodaciMedjukoteSerije const* podaci, int bSamoTekst);
    // The text point of segment i from a picked point within the segment.
    void SetTackuMedjukote2(int i, CTacka const& p, EtipSerije tip, CToler const& tol);
    // Places, the dimension-line reference and, when every count agrees, the sparse display.
    void PrekopirajPodatkeMedjukota(CLinijaSerije const& izvor);
    void GetCentreSegmenata(OCArray<CTacka>& centri, CToler const& tol) const;
    // One drawing record per segment: geometry and places of this line, counts, lengths and
    // spacings of brojevi.
    void GetPodatkeZaMedjukote(CLinijaSerije const& brojevi, OCArray<CPodaciMedjukoteSerije>& out,
                               EtipSerije tip, CToler const& tol) const;

private:
    friend struct LinijaSerijeStanje;
    friend class COblastSerije;

    // The angle a folded into [0, pi/2]: the acute angle between two lines at the angle a.
    static double OstarUgao(double a);
    // For an angle measured from geometry, which carries round-off: 1 when its acute value is
    // below the least angle by more than 1e-9, so that exactly the least angle passes.
    static bool IspodNajmanjegUgla(double a) { return OstarUgao(a) < gm_cdMinDozvoljeniUgao - 1e-9; }
    // 1 when parallel bars at the angle fit an arc of the sweep: their acute angle is not
    // smaller than half the sweep by more than t.
    static int ParalelneSipkeStaju(double sweep, double ugao, CToler const& tol);
    // The line's arcs (both halves of a circle) about their centre at the radius R; 0 when one
    // cannot be formed.
    int PoliSaPoluprecnikom(double R, CPoliLinija3d& out, CToler const& tol) const;
    // 0 when the lengths across the bars cannot be measured: no length, or bars along the line.
    int MoguSeMeritiDuzine(CToler const& tol) const;
    // The least covered length of segment k when it gives length to segment i: its spacing, or
    // for an empty segment the spacing of its neighbour.
    double NajmanjaDuzinaSegmenta(int k, int i) const;
    // The end parameter of segment i.
    double KrajSegmenta(int i) const;
    int PoslednjiNaKrugu(int i) const
    {
        return m_eTipGeomLinije == eKrug && i == m_nizSegmenata.GetSize() - 1;
    }
    // The bars segment i counts in its dimensions: none for a zero-piece segment, no end bar
    // it does not own, and on a circle the last segment's end bar is the first bar.
    int BrojSipkiSegmenta(int i) const { return BrojSipki(m_nizSegmenata[i], PoslednjiNaKrugu(i)); }
    static int BrojSipki(CSegmentLinijeSerije const& s, int poslednjiNaKrugu);
    // The own bars of segment i from p0 to p1 (LS): 0 none, 1 a single one, 2 more.
    int OpsegSipkiSegmenta(int i, double& p0, double& p1) const;
    // The factor from polyline parameters of the whole line to those of its dimension line:
    // on a circle that ends at the last bar.
    double SkalaKotneLinije() const;
    // The piece of the dimension line k between the LS parameters p0 and p1.
    CPoliLinija3d KomadKotneLinije(CPoliLinija3d const& k, double p0, double p1, double skala,
                                   CToler const& tol) const;
    // The dimension line (k) and the edge it is measured from (r).
    void GetKotnuIrefPoli(CPoliLinija3d& k, CPoliLinija3d& r, CToler const& tol) const;
    // The geometry of the intermediate dimension of segment i for the series kind: 1 a line in
    // duz, 0 an arc in luk, -1 none. komadi: the dimension line in pieces, when known.
    int GeometrijaMedjukote(int i, EtipSerije tip, OCArray<CPoliLinija3d> const* komadi, CDuz& duz, CLuk& luk,
                            CToler const& tol) const;
    // The anchor, text direction, connecting point and geometry of the intermediate dimension
    // of segment i on its geometry (jeDuz: duz, else luk), offsets across along ni x d; the
    // text slope applied, for an area after keeping the direction in m_PravacSegmenta.
    void PopuniMedjukotu(CPodaciMedjukoteSerije& d, int i, int jeDuz, CDuz const& duz, CLuk const& luk,
                         CVektor const& ni, int zaOblast, CToler const& tol) const;
    // SetTackuMedjukoteSegmenta and SetTackuMedjukote2 on the given geometry.
    void MedjukotaIzTacke(int i, CTacka const& p, int jeDuz, CDuz const& duz, CLuk const& luk,
                          CToler const& tol, int bTekst, double duzinaTeksta,
                          CPodaciMedjukoteSerije const* podaci, int bSamoTekst);
    void TackaNaSegmentuIzTacke(int i, CTacka const& p, int jeDuz, CDuz const& duz, CLuk const& luk,
                                CToler const& tol);
    // The arc of a radial series: its only arc, the first half of a circle; false for none.
    bool LukKotneLinije(CLuk& luk, CToler const& tol) const;
    int ParalelniLuk() const { return m_eTipGeomLinije == eLuk && !m_bRadijalno; }
    // The length of the whole circle, through both halves.
    double DuzinaKruga() const;
    // The length along the slope over which segment i lays its bars, with its least count.
    double DuzinaZaBrojKomada(int i, int& nMin) const;
    void OdrediPripadnostSipkiNaIvicahSegmenata();
    CRavan GetRavanLS() const;
    // The direction of the bars: the line (chord) turned by the bar angle in the plane.
    CVektor PravacSipki(CToler const& tol) const;
    double ParamFiksneTacke(int indeks) const;
    // The bars of segment i a drawing considers (on the last segment of a circle without the
    // one that meets the first bar): their parameters and, in sparse mode, 1 for each bar
    // chosen for sparse display.
    void SipkeZaCrtanje(int i, int redakPrikaz, CArray<double>& parametri, CArray<int>& izabrane) const;
    void NapuniKeshDuzi(CKeshZaCrtanjeLinijeSerije& kesh, EtipSerije vrsta, double ofsPoc, double ofsKraj,
                        double ofsGore, double ofsDole, CToler const& tol, int redakPrikaz) const;
    void NapuniKeshLuka(CKeshZaCrtanjeLinijeSerije& kesh, EtipSerije vrsta, double ofsPoc, double ofsKraj,
                        double ofsGore, double ofsDole, CToler const& tol, int redakPrikaz) const;
    void VratiFiksnuTackuNaPrethodniPolozaj(CTacka const& prethodna, CToler const& tol);
    // The straight line through the origin that best stands for the bar shape; 0 for a
    // straight shape nearly along x.
    static int NadjiNajboljuDuzReprezenta(CPoliLinija2d const& oblik, CDuz2d& duz, CToler const& tol);
    // The map into the frame at P with the x axis along t.
    int TransformUOkvir(CTacka const& P, CVektor t, CTransform& T, CToler const& tol) const;
    // The tangent of polyline segment i at P; the chord on a parallel arc.
    CVektor TangentaUTacki(CTacka const& P, int i, CToler const& tol) const;
    // A straight line over the bars of this one at the parameters (increasing, at least two),
    // with segments of equal spacing.
    void NapraviLSOdParamSipki(CArray<double, double> const& p, CLinijaSerije& out) const;
    // The bars across the area at the LS parameters, in the drawing; 0 when the area has no sides.
    int PruzanjaNaOblasti(COblastSerije const& oblast, CArray<double, double> const& ls, OCArray<CDuz>& out,
                          CToler const& tol) const;
    struct SKrivaPreseka;
    SKrivaPreseka KrivaPreseka(double poc, double sred, double kraj, double L, CToler const& tol) const;
    // Bars of length L at the polyline parameters, each crossed by the line at its fraction v.
    void ReprezentiNaParam(CArray<double, double> const& poli, CArray<double, double> const& v, double L,
                           OCArray<CDuz>& out, CToler const& tol) const;
    // The bars at the LS parameters, from the line across the height.
    void LinijeSipki(CArray<double, double> const& ls, OCArray<CDuz>& out, CToler const& tol) const;

    ETipGeomLinije m_eTipGeomLinije = eDuz;
    CPoliLinija3d m_Poli3d;
    OCArray<CSegmentLinijeSerije> m_nizSegmenata;
    int m_bRadijalno = 0;
    double m_dVisina = 0.0;
    CVektor m_Normala = CVektor(0, 0, 1);
    double m_dUgao = 0.0;
    double m_dParamPresekaLS = 0.0;
    double m_dParamPresekaSipkeSred = 0.0;
    double m_dParamPresekaSipkePoc = 0.0;
    double m_dParamPresekaSipkeKraj = 0.0;
    double m_dParamKL1 = 0.0;
    double m_dParamKL2 = 0.0;
    int m_bUodnosuNaLS = 1;
    int m_nIndexFiksneTacke = 0;
    double m_dNagib = 0.0;
};

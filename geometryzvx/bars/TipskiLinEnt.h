// Standard (typical) bar shapes: plane figures whose node coordinates are sums of projections
// along X and Y. A projection is a constant, a letter times a coefficient or a fraction of the
// overall length L; once every projection of an axis is a constant the shape resolves into
// real polylines.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"

class CLuk2d;
class CPoliLinija2d;
class CTacka2d;
class CToler;

// Stored as int.
enum ETipVrednostiProj
{
    tvpPromenljiva = 0, // a letter times a coefficient
    tvpKonstanta = 1,
    tvpProcL = 2, // a fraction of L
};

// Stored as int.
enum ETipSegTLE
{
    tstHorizontalan = 0,
    tstVertikalan = 1,
    tstKos = 2,
};

// What the user has set on a segment; stored as int.
enum ESetovanPodatakSeg
{
    spsNista = 0,
    spsDuzina = 1,
    spsProcL = 2,
    spsUgao = 3, // radians
};

// One projection: the distance between two neighbouring positions of an axis.
class GEOMETRYZVX_API CVrednostProjekcije : public CFilerUser
{
public:
    static const int Verzija = 1;
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    // A variable without a letter.
    CVrednostProjekcije() = default;

    // A coefficient within 1e-6 of 1 is stored as 1; the value is kept.
    void Set_Prom(int slovo, double koef);
    void Set_Const(double v);
    void Set_ProcL(double f);
    // Letter and coefficient only, the type unchanged.
    void SetIndexSlovaKoef(int slovo, double koef);

    ETipVrednostiProj GetTip() const { return m_eTip; }
    int GetIndexSlova() const { return m_nSlovo; }
    double GetKoef() const { return m_dKoef; }
    // The value field, whatever the type.
    double GetConst() const { return m_dVrednost; }

    CString GetStringZaIspis() const;
    // Empty for a variable.
    CString GetStringZaEdit() const;
    CString GetStringZaLabelu() const;

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

private:
    ETipVrednostiProj m_eTip = tvpPromenljiva;
    int m_nSlovo = -1;
    double m_dKoef = 0;
    double m_dVrednost = 0;
};

// One segment of a shape: its drawn line and the projections it spans.
class GEOMETRYZVX_API CSegmentTLE : public CFilerUser
{
public:
    static const int Verzija = 2;
    static const int kVerzija2005 = 1;
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CSegmentTLE& o, Op& citac, int verzija);

    // Horizontal, from (0, 0) to (1, 0), straight, nothing set.
    CSegmentTLE() = default;

    // Stores the line and classifies it; a horizontal or vertical line is snapped straight.
    void SetDuz(CDuz2d const& duz, CToler const& tol);
    CDuz2d const& GetDuz() const { return m_Duz; }
    ETipSegTLE GetTip() const { return m_eTip; }
    // Projection indices in the order of travel.
    CArray<int> const& GetNizNdxXproj() const { return m_NdxX; }
    CArray<int> const& GetNizNdxYproj() const { return m_NdxY; }
    // 1 when the list differs from the stored one.
    int SetNizNdxXproj(CArray<int> const& niz);
    int SetNizNdxYproj(CArray<int> const& niz);

    void SetDuzina(double d);
    void SetProcL(double f);
    void SetUgao(double a);
    void SetPrazanPodatak();
    ESetovanPodatakSeg GetTipSetovanogPodatka() const { return m_ePodatak; }
    double GetSetedValue() const { return m_dPodatak; }

    // 0 straight, 1 arc by rise, 2 arc by radius, 3 arc whose middle point is still to be picked.
    void PostaviVrstuSegmenta(int vrsta) { m_nVrsta = vrsta; }
    int DajVrstuSegmenta() const { return m_nVrsta; }
    // Signed rise or radius; positive bulges to the right of the direction of travel.
    void PostaviPodatakLuka(double d) { m_dPodatakLuka = d; }
    double DajPodatakLuka() const { return m_dPodatakLuka; }

    // The arc from p1 to p2 of a segment of that kind and datum; 0 when it makes none.
    static int NapraviLuk(CTacka2d const& p1, CTacka2d const& p2, int vrsta, double podatak, CLuk2d& luk,
                          CToler const& tol);
    // Becomes an arc by rise through the point over the chord; 0 and unchanged when the three
    // points make no arc.
    int PostaviSrednjuTackuLuka(CTacka2d const& t, CDuz2d const& tetiva, CToler const& tol);

    // Mirrors about the middle of the first (c) and last (e) position of the axis with n
    // projections.
    void ObrniPoX(double c, double e, int n);
    void ObrniPoY(double c, double e, int n);

    CString GetStringZaIspis() const;
    CString GetStringZaEdit() const;

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

private:
    ETipSegTLE m_eTip = tstHorizontalan;
    CDuz2d m_Duz;
    CArray<int> m_NdxX;
    CArray<int> m_NdxY;
    ESetovanPodatakSeg m_ePodatak = spsNista;
    double m_dPodatak = 0;
    int m_nVrsta = 0;
    double m_dPodatakLuka = 0;
};

// The parametric standard bar shape. Axis arguments are 1 for X and 0 for Y. Marker indices
// per axis of n projections: -1 the near offset line, 2k position k, 2k+1 the middle of
// projection k, 2n+1 the far offset line.
class GEOMETRYZVX_API CTipskiLinEnt : public CFilerUser
{
public:
    static const int Verzija = 4;
    static const int kVerzija2005 = 3;
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CTipskiLinEnt& t, Op& citac, int verzija);

    CTipskiLinEnt();
    CTipskiLinEnt(CTipskiLinEnt const& t);
    CTipskiLinEnt& operator=(CTipskiLinEnt const& t);
    ~CTipskiLinEnt() override = default;

    // Letters: 0 .. 10 "A" .. "K", 11 .. 24 "M" .. "Z", from 25 "x0", "x1", ...
    static CString GetSlovoOdIndexa(int i);
    static CString GetSlovo_L();
    // -2 for "L", -1 for a text that is no letter.
    static int GetIndexOdSlova(CString const& s);
    int NadjiPrviNekorisceniIndex() const;

    // Building from drawn polylines of straight segments; the larger side of their extents
    // becomes 200. Polylines without extent leave the shape as it was.
    void Init(OCArray<CPoliLinija2d> const& polies, int osaL, CToler const& tol);

    // Polylines and segments; a bad polyline index throws the invalid-argument exception.
    int DajBrojPoliLinija() const { return m_Pocetci.GetSize(); }
    int DajBrojSegmenataPoliLinije(int i) const;
    CSegmentTLE const& GetSegmentTLE(int i, int j) const;
    CSegmentTLE& GetSegmentTLE_W(int i, int j);

    // Resolved coordinates: the sum of the values of the projections before position i.
    double GetDobijenuKoordX(int i) const;
    double GetDobijenuKoordY(int i) const;
    void GetDobijenePoliLinije(OCArray<CPoliLinija2d>& out, CToler const& tol) const;
    // The drawn polylines for previews, arcs shown flat, legs of a special shape oblique.
    void GetPoliesZaDialog(OCArray<CPoliLinija2d>& out, CToler const& tol) const;

    // The index of the first segment whose arc still needs its middle point, or -1.
    int ImaLiNeodregjenihSrednjihTacakaLukova() const;
    // Gives that segment the middle point t (resolved coordinates); 0 when there is none.
    int PostaviSrednjuTackuLuka(CTacka2d const& t, CToler const& tol);

    int JeliOdredjenaDuzinaPoX() const;
    int JeliOdredjenaDuzinaPoY() const;
    int ImaProcL() const;
    int HorizontalnaLinija() const { return m_ProjY.GetSize() == 0 ? 1 : 0; }
    int VertikalnaLinija() const { return m_ProjX.GetSize() == 0 ? 1 : 0; }
    int KosaLinija() const;
    // Every letter of a variable Y projection is a letter of a variable X projection.
    int YosaFunkcijaOdXose() const;
    int XosaFunkcijaOdYose() const;

    OCArray<CVrednostProjekcije> const& GetNizVrednostiProjX() const { return m_ProjX; }
    OCArray<CVrednostProjekcije> const& GetNizVrednostiProjY() const { return m_ProjY; }
    CArray<double> const& GetNizPozX() const { return m_PozX; }
    CArray<double> const& GetNizPozY() const { return m_PozY; }
    // The longest name a shape's record takes; a record with a longer one is refused.
    static constexpr int kNajduzeIme = 255;
    CString GetIme() const { return m_strIme; }
    void SetIme(CString ime) { m_strIme = ime; }
    int GetUzengija() const { return m_bUzengija; }
    void SetUzengija(int b) { m_bUzengija = b; }
    int GetSpecijalna() const { return m_bSpecijalna; }
    void SetSpecijalna(int b) { m_bSpecijalna = b; }
    double GetPocZ() const { return m_dPocZ; }
    void SetPocZ(double d) { m_dPocZ = d; }
    double GetKrajZ() const { return m_dKrajZ; }
    void SetKrajZ(double d) { m_dKrajZ = d; }
    int GetOsaL() const { return m_nOsaL; }

    // Markers and offsets.
    void SetPocMarker(int x, int y);
    void SetKrajMarker(int x, int y);
    int GetPocMarkerX() const { return m_nPocMarkerX; }
    int GetPocMarkerY() const { return m_nPocMarkerY; }
    int GetKrajMarkerX() const { return m_nKrajMarkerX; }
    int GetKrajMarkerY() const { return m_nKrajMarkerY; }
    void DontUpdateMarkers() { m_bAzurirajMarkere = 0; }
    int GetUpdateMarkers() const { return m_bAzurirajMarkere; }
    void SetOfsetLevo(double v);
    void SetOfsetDesno(double v);
    void SetOfsetGore(double v);
    void SetOfsetDole(double v);
    double GetOfsetLevo() const { return m_dOfsetLevo; }
    double GetOfsetDesno() const { return m_dOfsetDesno; }
    double GetOfsetGore() const { return m_dOfsetGore; }
    double GetOfsetDole() const { return m_dOfsetDole; }
    double GetMaxAbsOfset() const;
    // The largest size at which the preview draws an offset; 1e50 without two positions.
    double GetMaxTopolVelicinuOfseta() const;
    // Where the preview draws each offset line, relative to the outer position.
    double GetRelativnuPozOfsetaZaDlgLevo() const;
    double GetRelativnuPozOfsetaZaDlgDesno() const;
    double GetRelativnuPozOfsetaZaDlgGore() const;
    double GetRelativnuPozOfsetaZaDlgDole() const;
    // Marker points in the drawn shape and in the resolved one.
    CTacka2d GetMarkerPos(int x, int y) const;
    CTacka2d GetPocMarkerPos() const;
    CTacka2d GetKrajMarkerPos() const;
    CTacka2d GetMarkerDobijeniPos(int x, int y) const;
    // Moves the markers where they do not serve; 1 when nothing moved.
    int RefreshMarkere(int);
    int NemaStepenSlobodeY() const;
    // 1 for an axis that needs no distance from the user.
    void GetStepeneSlobodeZaUnos(int& x, int& y) const;
    void ObrniPoX();
    void ObrniPoY();

    // Values of projections (one index over X, then Y) and segments. Each answers 1 when
    // done and 0, with the shape unchanged, when refused.
    int DodeliProjekcijiKonstVrednost(int i, double v);
    int DodeliProjekcijiPromenljivu(int i, int slovo, double koef);
    int DodeliProjekcijiProcL(int i, double f);
    // 0 clears the segment's datum.
    int DodeliSegmentuDuzinu(int p, int j, double x);
    // A refusal leaves the segment's datum cleared.
    int DodeliSegmentuProcL(int p, int j, double x);
    int DodeliSegmentuUgao(int p, int j, double a);
    // Resolves every fraction of L against the overall length.
    int SetL(double L);
    void ProbajRazresitiDuzineProj();
    void ZameniProcentePromenljivama();
    void RefresujPodatkeSegmenata();

    // Distances between the markers.
    int RazresenoOdstojanjeIzmedjuMarkera(int osa) const;
    void GetMinOdstojanjaMedjuMarkerima(double& x, double& y) const;
    int SetOdstojanjeMedjuMarkerima(int osa, double x, int& bIzvodljivo);
    int SetOdstojanjeMedjuMarkerimaDrag(int osa, double x);
    int PostaviPromenljiveSirineNaTopoloske(int osa);
    // The projection that follows an inner point dragged along the axis, or -1.
    int GetProjekcijuZaDragovanje(int osa, int& nPrvaPolovina, int& nDrugaPolovina, double& d) const;

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

private:
    void Copy(CTipskiLinEnt const& t);
    // The fields from the stirrup flag on, shared by both layouts.
    void ReinitMapuKoriscenihNdxSlova();
    void GetIndekseKrajnjihPozicijaSegmenta(CSegmentTLE const& s, int& x1, int& y1, int& x2, int& y2) const;
    void InitProjekcijeSegmenata();
    static void ProcistiNizKoord(CArray<double>& niz, CToler const& tol);
    static void ZameniElementeNizaSaNajblizim(CArray<double>& niz, CArray<double> const& rastuci,
                                              CArray<int>& indeksi);

    // Projection i of the joint X-then-Y numbering.
    CVrednostProjekcije& Projekcija(int i);
    // A new letter for projection i of the joint numbering, entered in the map at once.
    void DodeliNovoSlovo(int i);
    // Spreads t over the listed projections of an axis (all variables) by drawn widths.
    void RasporediSrazmerno(int osa, CArray<int> const& slobodne, double t, bool bProcL);
    // RefresujPodatkeSegmenata, ReinitMapuKoriscenihNdxSlova and RefreshMarkere.
    void Zatvori();
    // Whether the fractions of L on the L axis are refused.
    bool OdbijeniProcentiL() const;
    bool RefreshX();
    bool RefreshY();
    // The spread of the distance between the markers over a copy.
    int OdstojanjeDrag(int osa, double x);

    CArray<int> m_Pocetci;
    OCArray<CSegmentTLE> m_Segmenti;
    CMap<int, int, int, int> m_KoriscenaSlova;
    OCArray<CVrednostProjekcije> m_ProjX;
    CArray<double> m_PozX;
    OCArray<CVrednostProjekcije> m_ProjY;
    CArray<double> m_PozY;
    int m_nOsaL = 1;
    int m_nPocMarkerX = 0;
    int m_nPocMarkerY = 0;
    int m_nKrajMarkerX = 0;
    int m_nKrajMarkerY = 0;
    double m_dOfsetLevo = 0;
    double m_dOfsetDesno = 0;
    double m_dOfsetGore = 0;
    double m_dOfsetDole = 0;
    int m_bAzurirajMarkere = 1;
    int m_bUzengija = 0;
    int m_bSpecijalna = 0;
    CString m_strIme;
    double m_dPocZ = 0;
    double m_dKrajZ = 0;
};

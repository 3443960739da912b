// A variable bar position: its bars change along a series by laws of change. The position keeps
// one law (CFunkcijaSegmenta) per segment of its bar polyline (a circle one, its radius; a spiral
// none); a missing law means the segment's length comes from the drawing. A law's x runs along
// the series line's polyline (0..D); a law made over L is read at x·L/D. The position also keeps
// the series line and area of its defining series, its angle, and, when formed by hand, the mark
// and its number of series.
#pragma once

#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "settings/BrojKomada.h"
#include "settings/ZakonPromene.h"

#include <optional>
#include <type_traits>
#include <vector>

class CPodaciDelaPodeljeneSipke;
class CPodaciZaPotrebnuKonstSeriju;
class CPodaciZaPotrebnuPromSeriju;

class ENTITYSTORE_API CVarPozicijaSipke : public APozicijaSipke
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CVarPozicijaSipke)
    static constexpr wchar_t kPodklasa[] = L"CVarPozicijaSipke";
    static constexpr unsigned short kVerzija = 2;
    static constexpr int kNajviseSerija = 1000;

    CVarPozicijaSipke() = default;
    int Konstantna() const override { return 0; }
    // Properties, geometry, creator transform and angle; from a variable position also its line,
    // area, laws and hand-made data. A constant source gives a constant law per segment.
    void PrekopirajBitneClanove(const APozicijaSipke* other) override;
    // The pieces for the schedule as a piece count: the instances in the schedule added up, a
    // double-sided series as 2 x its bars (equal counts add their factors, others a plain sum),
    // then the added quantity and the hand-made pieces. Never below 0.
    SBrojKomada SBrojKomadaZaSpecifikaciju() const;

    // Constant laws (kind 2) of the geometry: each segment's length; a circle its diameter and
    // lap; a spiral its axis length, diameter and pitch.
    static void DefaultInicijalizacijaZakonaPromeneSegmenata(const CGeometrijaSipke& geometrija,
                                                             CArray<SZakonPromene>& zakoni);
    // The laws of the position: a constant one as the default above, a variable one per segment
    // as DajZakonPromeneSegmenta; 0, the laws emptied, when the id is no bar position.
    static int InicijalizacijaZakonaPromeneSegmenata(const CId& pozicija, CArray<SZakonPromene>& zakoni);

    // Laws of change.
    // One per segment of the bar polyline, one for a circle, none for a spiral.
    int GetBrojFunSeg() const;
    // Null: the length comes from the drawing (also for an index out of range).
    const CFunkcijaSegmenta* GetFunSeg(int j) const;
    // 0 only for an index out of range.
    int SetFunSeg(int j, const CFunkcijaSegmenta& f);
    // With an area: segment j's lengths from the drawing at every station, recognised, else the
    // straight law from the first to the last; without one a constant law of its own length.
    void InitFunSeg(int j);
    void InitFunSeg();
    // Drops the listed laws; 0, nothing changed, with razlog 1 (no area), 2 (a listed segment
    // lies across the bar line) or 3 (an unlisted segment has no law).
    int SetFunSegNull(const CArray<int, int>& lista, int& razlog);
    // Laws with the same start and end values through all of them.
    int SveFunkcijeKonstantne() const;
    // The range of segment j over the bars: kind 1 (etOdDo) from the smallest to the largest
    // value, kind 2 when they are equal. A segment from the drawing is read off the bars (given,
    // else computed). 0 for an index out of range.
    int DajZakonPromeneSegmenta(int j, SZakonPromene& zakon,
                                const OCArray<CPoliLinija3d>* geometrije = nullptr) const;
    // With an area: every segment longer than twice the tolerance and every bar as wide as its
    // bar line within 0.001; without one: every segment has a law.
    int DaLiOdgovaraFunkciji() const;

    // Series line, area, angle and the hand-made data.
    const CLinijaSerije& GetLinijaSerije() const { return m_linija; }
    const COblastSerije& GetOblastSerije() const { return m_oblast; }
    // With f the laws are made anew only when they no longer fit.
    void SetLinijaSerije(const CLinijaSerije& linija, int f);
    void SetOblastSerije(const COblastSerije& oblast, int f);
    // With r every law is made anew; the last flag is the callers' and changes nothing here.
    void SetOblastLinijuSerije(const COblastSerije& oblast, const CLinijaSerije& linija, int r, int);
    // 1 when the area has its four sides.
    int ImaOblast() const { return m_oblast.GetPoli2d().BrojSegmenata() >= 4; }
    double GetUgao() const { return m_dUgao; }
    void SetUgao(double ugao) { m_dUgao = ugao; }
    int GetRucnoPravljena() const { return m_bRucnoPravljena; }
    void SetRucnoPravljena(int rucno) { m_bRucnoPravljena = rucno ? 1 : 0; }
    // 0..1000; another number is ignored.
    int GetBrojSerijaZaRucnoPravljene() const { return m_nBrojSerijaZaRucnoPravljene; }
    void SetBrojSerijaZaRucnoPravljene(int broj);

    // The defining series takes the position's line and area; every series of the position is
    // redrawn. Call with the position open for writing.
    void OsveziPromenljiveSerije();

    // Bars. One polyline per station of the line (the position's own when null) across the area
    // (the position's own when null): bent with savijene, else straight; polozaji gets the
    // placement of each bar from its canonical position. ok is 0 when a bar cannot be bent or
    // made (saProverom also checks that the laws fit). The parameters are the callers'.
    void GetIzracunateGeometrijeSipki(OCArray<CPoliLinija3d>& out, int savijene, int okoX, int okoY,
                                      OCArray<CTransform>* polozaji, double osnovniParametar,
                                      double parametar, const CToler& tol, int opcija,
                                      const CLinijaSerije* linija, const COblastSerije* oblast,
                                      bool saProverom, int* ok) const;
    // Every computed bar, straight and in place, as a bar geometry with the position's normal
    // where it fits; the own geometry without stations. *ok, when given, becomes 0 when a bar
    // cannot be made.
    void GetIzracunateGeometrijeSipkiZaBVBS(OCArray<CGeometrijaSipke>& out, const CToler& tol, int* ok) const;
    // The bar at the parameter (0..1) of the line, straight; osnovniParametar gets the station's
    // parameter and polozaj, when given, the placement of the bar from its canonical position.
    // Empty without stations.
    void GetReprezentaNaParam(double parametar, int okoX, int okoY, CPoliLinija3d& out,
                              double& osnovniParametar, const CToler& tol,
                              CTransform* polozaj = nullptr) const;
    // 1 for a circle whose lap is not negative and below 0.9 of the smallest circumference; a
    // polyline bar: 1.
    int ProveraPreklopaKruznih() const;
    // The schedule length of each bar in metres, each rounded to the nearest centimetre; the own
    // geometry's when the line gives no station.
    void VratiDuzinePojedinacnihSipakaZaSpecifikaciju(CArray<double, double>& duzine) const;
    // The bar of the middle station in the position's own placement; the own geometry without
    // stations. 0 when it cannot be made.
    int DajSrednjuGeometriju(CGeometrijaSipke& out) const;
    // The laws of the other position when it has as many; 0 otherwise.
    int PrebaciFunkcijePromene(const CVarPozicijaSipke& other);
    // Offers a row of pieces of divided bars (in place, in bar order; T takes the frame of the
    // row, bars along x, into place) for series: runs of equal pieces at an equal step (of at most
    // 2 razmak when razmak is above 0) go to konst, evenly varying runs to prom, the other pieces,
    // one each, to pojedinacne. Every piece ends in exactly one record. The first row's pieces
    // start, the last row's end, at an end of their bar (prviRed, poslednjiRed); okoX: the pieces
    // come from a series turned about its axis. The number of records.
    static int PokusajSpojitiUSerije(const OCArray<CPodaciDelaPodeljeneSipke>& delovi, const CTransform& T,
                                     int prviRed, int poslednjiRed,
                                     OCArray<CPodaciZaPotrebnuKonstSeriju>& konst,
                                     OCArray<CPodaciZaPotrebnuPromSeriju>& prom,
                                     OCArray<CPodaciZaPotrebnuKonstSeriju>& pojedinacne, int okoX,
                                     const CToler& tol, double razmak);
    // The pieces of the hand-made position: its line's bars times its number of series.
    int KolicinaRucnoPravljene() const;

    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        if (!op(o.m_bZakoniNaPoziciji) || verzija < 2) return;
        // An area only when it has its sides: an empty one has no record that reads back.
        if (!op(o.m_linija) || !NivoKlase::PoZastavici(op, o.m_oblast, o.ImaOblast())) return;
        if (!(op(o.m_dUgao) && op(o.m_bRucnoPravljena) && op(o.m_nBrojSerijaZaRucnoPravljene) &&
              op.Uslov(CKonstPrekidac(o.m_bRucnoPravljena) && o.m_nBrojSerijaZaRucnoPravljene >= 0 &&
                       o.m_nBrojSerijaZaRucnoPravljene <= kNajviseSerija)))
            return;
        // Exactly one entry per segment: a flag, then the law when there is one.
        const int broj = o.GetBrojFunSeg();
        int n = broj;
        if (!op(n) || !op.Uslov(n == broj)) return;
        if constexpr (!std::is_const_v<O>) o.m_funkcije.assign(n, std::nullopt);
        for (int j = 0; j < n; ++j)
        {
            const CFunkcijaSegmenta* f = o.GetFunSeg(j);
            int ima = f ? 1 : 0;
            if (!op(ima) || !op.Uslov(CKonstPrekidac(ima))) return;
            if (!ima) continue;
            if constexpr (std::is_const_v<O>)
            {
                if (!op(*f)) return;
            }
            else if (!op(o.m_funkcije[j].emplace()))
                return;
        }
    }
    static bool CKonstPrekidac(int b) { return b == 0 || b == 1; }

    // Non-zero when the laws of change are defined on the position itself.
    int m_bZakoniNaPoziciji = 0;

protected:
    ZAPIS_NIVOA(CVarPozicijaSipke, APozicijaSipke)

private:
    // One bar's station: its place along the line, its bar line from side 0 to side 2 (in the
    // drawing) and its width.
    struct SStanica
    {
        double parametar = 0;
        double x = 0;
        double sirina = 0;
        CTacka pocetak;
        CVektor pravac;
        CVektor normala;
    };
    // The stations of the line across the area (no area: along the line's plane normal).
    void Stanice(const CLinijaSerije& linija, const COblastSerije* oblast, std::vector<SStanica>& stanice,
                 const CToler& tol) const;
    // The bar at the station in its canonical position (node 0 at the origin, along +x) and its
    // segment lengths; segment bezZakona counts as one from the drawing; osnovna, when given, is
    // OsnovnaPolilinija's. 0 when a length cannot be made.
    int KanonskaSipka(const SStanica& s, double D, bool saOblascu, CGeometrijaSipke& sipka,
                      std::vector<double>* duzine, const CToler& tol, int bezZakona = -1,
                      const CPoliLinija3d* osnovna = nullptr) const;
    // The canonical polyline of the geometry, running along +x, and the map into it.
    void OsnovnaPolilinija(CPoliLinija3d& out, const CToler& tol, CTransform* uKanonski = nullptr) const;
    // The value of law f at station x of a line of length D over a bar width W.
    static double Vrednost(const CFunkcijaSegmenta& f, double x, double D, double W, const CToler& tol);
    // Takes the canonical bar, turned by the angle about x, with OkoX by pi about z and with OkoY
    // by pi about x, to the station.
    CTransform Polozaj(const SStanica& s, int okoX, int okoY) const;
    // A constant law per segment of the own geometry.
    void KonstantneFunkcije();

    std::vector<std::optional<CFunkcijaSegmenta>> m_funkcije;
    CLinijaSerije m_linija;
    COblastSerije m_oblast;
    double m_dUgao = 0;
    int m_bRucnoPravljena = 0;
    int m_nBrojSerijaZaRucnoPravljene = 1;
};

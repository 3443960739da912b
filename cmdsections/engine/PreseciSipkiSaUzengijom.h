// The engine that lays the bars cut by a cross section inside the stirrups of that section:
// its series records and its rows, and the lookups every step of it uses.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "cmdsections/engine/Pravac.h"
#include "coresvc/OCArray.h"

class AcDbObjectId;
class CDuz;
class CGabarit;
class CPodaciTackeZaCrtanje;
class CPoprecniPresek;
class CString;
class CTransform;
class CPoliLinija3d;
class CRasporedSipakaPravca;
class CToler;

namespace PresekEngineRedoviTests
{
class Proba;
}
namespace PresekEngineTokTests
{
class Proba;
}
class PresekEngineBench;

enum ETipKotiranjaPoprecnogPreseka : int;

class CMDSECTIONS_API CPreseciSipkiSaUzengijom
{
public:
    // Covers are measured from bar axes.
    static constexpr int m_bOsniOfset = 1;

    // Builds the rows of a new engine from the cut bars (relative heights 0 lowest, 1 highest
    // level of the stirrups): rows with their primary points, or one row of all bars on a
    // circular stirrup or a spiral. Without bars only the spiral flag is stored. Input it cannot
    // use (too few heights, a bar or series of another class, a bar index its variable position
    // lacks) builds no rows and says so on the command line.
    void Vaspostavi(const OCArray<CPodaciSerijeZaPresek>& serije, const OCArray<CId>& sipke,
                    const CArray<double>& visine, int spirala, const CToler& tol);

    // The straight and bent stirrups of the records, the caller's array (delete[]) of one
    // segment map per record, the bar diameter of every record's position and, when asked, the
    // positions.
    void NagjiPoliLinije(OCArray<CPoliLinija3d>& prave, OCArray<CPoliLinija3d>& savijene, OCArray<int>*& mape,
                         CArray<double>& precnici, OCArray<CId>* pozicije = nullptr) const;
    // Moves the listed places of the row again, then re-spaces its secondary places.
    void OsveziPomeranjaTacaka(int pravac, const CArray<int>& mesta);
    // Re-spaces the secondary places of the row around the place.
    void RasporediDrugostepene(int pravac, int mesto);

    // One section per position and label group, its points (highest row first) placed by t1
    // and then t2, each placed by the user with the jig; the type the user left in a jig is the
    // next jig's. A cancelled jig erases every id of the list, those the caller put there
    // included, and ends the run. 0 when every section was placed (also without rows), else
    // the cancelling jig's status.
    int NapraviPreseke(const CTransform& t1, const CTransform& t2, ETipKotiranjaPoprecnogPreseka tip,
                       int specifikacija, const CString& stil, OCArray<AcDbObjectId>& ids, const CToler& tol,
                       int rasporedi);
    // One unplaced section per row and position, points in section-plane coordinates, grouped
    // by row; the caller owns (deletes) them.
    void NapraviPresekeBezJiga(ETipKotiranjaPoprecnogPreseka tip, const CString& stil,
                               OCArray<CPoprecniPresek*>& preseci, const CToler& tol);
    // The bar points of all rows for a preview, with the index of each row's first record.
    void NapraviPresekeZaDijalog(OCArray<CPodaciTackeZaCrtanje>& tacke, CArray<int>& pocetciRedova,
                                 const CToler& tol, int rasporedi, int grupisanje);

    const OCArray<CPodaciSerijeZaPresek>& DajPodatkeSerijaZaPresek() const { return m_nizPodatakaSerija; }
    const OCArray<CPravac>& DajNizPravaca() const { return m_nizPravaca; }

    // The bar diameter of a position in drawing units; 0 when the id opens as no bar position,
    // or its steel or shaping is missing from the document's standard.
    static double GetFiPozicije(const CId& pozicija);
    // The relative tolerance of section extraction (the functionality option "Tolerancija").
    static double GetProcTol();

    // Forward to the row of the given index.
    void ZameniMestaSipkamNaPravcu(int pravac, int a, int b);
    void PreurediSveDrugostepene(int pravac, const CPravac::Poligoni& prave,
                                 const CPravac::Poligoni& savijene, const OCArray<int>* mape,
                                 const CPravac::Precnici& precnici);
    void ZameniSkupinu(int pravac, int mesto, int skupina);

    // 1 when the point is a node of one of the polylines: poli its index, the segments ending
    // and starting there (-1 at an open end); 0 with all three -1 otherwise.
    static int NagjiCvor(const CTacka& tacka, int& prviSegment, int& drugiSegment, int& poli,
                         const OCArray<CPoliLinija3d>& polilinije, const CToler& tol);
    // The union of the extents of the stirrups (empty ones left out).
    static CGabarit Gabarit(const OCArray<CPoliLinija3d>& prave);
    // The label groups the bars of the position use on the rows, with the number of places of
    // each; only the groups in use when one between is unused.
    void DajKoristjeneSkupinePozicije(const CId& pozicija, CArray<int>& skupine, CArray<int>& brojevi) const;

    // Label groups: whole section non-zero gives every position one group; zero numbers the
    // groups of a position from 0 in the highest row holding it down, one per row.
    void OdrediSkupineTacakaIstePozicije(int ceoPresek);
    // The grouping in force: 0 per row, 1 over the whole section (also without rows), 2 other.
    int DajNacinGrupisanjaIstihPoz() const;
    // Takes the bar order and groups of the remembered row R over onto the row and its record
    // C: key places by type, then the runs of secondary places; moves the changed places again.
    void PreuzmiRasporedOdNajslicnijega(int pravac, CRasporedSipakaPravca& c, const CRasporedSipakaPravca& r);

    // The bars and representative bars of model space that the segment crosses inside the
    // constant series in longitudinal section, once per crossing point, with their relative
    // heights: measured by the series line (duzSerije non-zero) or between the parameters a and
    // b on the segment; bars at less than 18 degrees to the measuring direction are left out.
    static void NadjiSipkeKojeSekuKSPod(const CDuz& linijaPreseka, const CId& serija, OCArray<CId>& sipke,
                                        CArray<double>& visine, int duzSerije, double a, double b,
                                        const CToler& tol);
    // The same inside a variable series: the bar spans of the series give the measuring
    // direction at the nearest span (the first of equals), heights run from a to b.
    static void NadjiSipkeKojeSekuPSPod(const CDuz& linijaPreseka, const CId& serija, OCArray<CId>& sipke,
                                        CArray<double>& visine, double a, double b, const CToler& tol);

    // The bars and representative bars of model space that cross the cut line inside the
    // spiral's width (with the relative tolerance) and do not run nearly across the spiral.
    static void NadjiSipkeKojeSekuSpiralu(const CDuz& linijaPreseka, const CId& spirala, OCArray<CId>& sipke,
                                          const CToler& tol);
    // The spiral's section: the circle of its base radius about the origin in XY, as two arcs,
    // and its bar diameter.
    static void GetGeometrijuPresekaSpirale(const CId& spirala, CPoliLinija3d& obris, double& precnik);

private:
    friend class PresekEngineRedoviTests::Proba;
    friend class PresekEngineTokTests::Proba;
    friend class ::PresekEngineBench;

    // Lays the bars of every row: on the circle of a spiral or a circular stirrup, else on the
    // primary points and then the secondary places, each moved into the stirrups.
    void Rasporedi(int grupisanje, const CToler& tol);
    // The rows from the bars' heights and their primary points on polyline stirrups.
    void NapraviPravce(const OCArray<CPoliLinija3d>& prave, const OCArray<CId>& pozicije,
                       const OCArray<CId>& sipke, const CArray<double>& visine, const CToler& tol);
    // The places a drawn bar gives: its quantity, doubled when drawn on both sides; -1 for an
    // id that is no bar.
    static int BrojSipki(const CId& sipka);

    // Rows that touch no stirrup follow the displacement of the nearest row that was moved.
    void PopravkaRastojanjaPravaca(const CToler& tol);

    OCArray<CPodaciSerijeZaPresek> m_nizPodatakaSerija;
    OCArray<CPravac> m_nizPravaca;
    int m_bSpirala = 0;
};

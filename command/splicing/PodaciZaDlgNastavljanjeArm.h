// The splicing data of a bar or series: the pieces that need new series and single bars, the
// operations that group them and make them, and the hook by which a module offers the
// cutting-plan data dialog to the dialogs that need a stock length.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/PodaciZaPotrebnuKonstSeriju.h"
#include "entitystore/PodaciZaPotrebnuPromSeriju.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Transform.h"

class CKonstSerijaUosnovi;
class CPoliLinija3d;
class CPromSerijaUosnovi;
class CSipka;
class CToler;
class CVarPozicijaSipke;
class CVektor;

class COMMAND_API CPodaciZaDlgNastavljanjeArm
{
public:
    // Mode 0, one part of length 1.0, the whole position offered, fractions 1/4 and 1/3.
    CPodaciZaDlgNastavljanjeArm();

    // Opens the cutting-plan data dialog and returns the button pressed (2: cancel); null
    // until a module installs it.
    static int (*m_gfnPocniDlgPodaciPlanaSecenja)();

    // Error code of the making operations: the formwork has no room for the new positions.
    static constexpr int kNemaMestaZaPozicije = 10;

    // 1 when the formwork has room for n new positions: its list, the limit of 9999 numbers in
    // use and n free numbers.
    static int ImaMestaZaPozicije(const CId& idOplate, int n);

    // Classes of the constant parts (m_potrebneKonstSerije, then m_potrebneKonstSerije2):
    // congruent geometry with equal end kinds. reprezenti gets the first part of each class,
    // mapa the class of each part. The number of classes.
    int OdrediBrojNovihPozKonstSerijaOdPromSerije(CArray<int, int>& reprezenti, CArray<int, int>& mapa) const;
    // Makes one position per class (when pozicije is empty; in the spliced series' formwork
    // under its first free numbers, the parts in canonical position, the grade, item and stirrup
    // flag of the spliced series' position) and, placed by T, a constant series per record of the
    // first list and a single bar per record of the third, with the spliced series' display
    // (the global series display with globalniPrikaz). nove gets the new entities in order. With
    // probnePozicije nothing enters the drawing: the positions (made when that list is empty),
    // series, bars and their class indexes come back in creation order, owned by the caller. 0
    // with greska set, nothing made, when the formwork has no room; 0 without a code when a
    // record has no bar. tekucaOplata makes the formwork the current one.
    int NapraviKonstSerijeOdPromenljivih(const CId& idSerije, int& greska, OCArray<CId>& pozicije,
                                         CArray<int, int> const& reprezenti, CArray<int, int> const& mapa,
                                         CTransform const& T, OCArray<CId>& nove,
                                         OCArray<CPozicijaSipke*>* probnePozicije,
                                         OCArray<CKonstSerijaUosnovi*>* probneSerije,
                                         CArray<int, int>* probniIndeksi, OCArray<CSipka*>* probneSipke,
                                         int globalniPrikaz, int tekucaOplata) const;

    // Classes of the variable parts (m_potrebnePromSerije): equal end kinds, and equal bar,
    // area and line once each is brought into canonical position. reprezenti gets the first
    // part of each class, mapa the class of each part, transformacije the motion from its
    // class representative onto each part. The number of classes.
    int OdrediBrojNovihPromenljivihPozicij(CArray<int, int>& reprezenti, CArray<int, int>& mapa,
                                           CArray<CTransform, const CTransform&>& transformacije,
                                           const CToler& tol) const;
    // Makes one variable position per class (when pozicije is empty; first free numbers, the
    // grade, item, stirrup flag, piece delta, comment, visibility and shaping of the spliced
    // series' position, its angle the spliced bar's splice segment's less its own) and a
    // variable series per record of the second list, the class representative's line and area
    // moved by the part's transform and then by T, with the spliced series' display (the global
    // series display with globalniPrikaz), mirrored about Y when the piece turns against the
    // spliced bar. nove gets the new series in order. With probnePozicije nothing enters the
    // drawing, as for the constant pieces. 0 with greska set (10 no room, 13 not a variable
    // position unless the checks are waived, 14 a series with a representative of its own),
    // nothing made; 0 without a code when the spliced bar has no splice segment with a length
    // in plan (checked unless waived) or a record has no bar.
    int NapraviPromSerije(const CId& idSerije, int bezProvera, int& greska, OCArray<CId>& nove,
                          OCArray<CId>& pozicije, CArray<int, int> const& reprezenti,
                          CArray<int, int> const& mapa,
                          CArray<CTransform, const CTransform&> const& transformacije, CTransform const& T,
                          OCArray<CVarPozicijaSipke*>* probnePozicije,
                          OCArray<CPromSerijaUosnovi*>* probneSerije, CArray<int, int>* probniIndeksi,
                          int globalniPrikaz, int tekucaOplata) const;

    // Groups the parts (main variant, then with drugu the second one, numbered after it):
    // equal end kinds and equal polylines share a new position. reprezenti gets the part each
    // position takes, mapa the position of each part. The number of positions.
    int OdrediBrojNovihPozicija(int drugu, CArray<int, int>& reprezenti, CArray<int, int>& mapa) const;
    // One constant position per entry of reprezenti under the formwork's first free numbers,
    // with the grade, item and stirrup flag of izvor; the parts of the division (izvorDelova 0),
    // of both lists of needed constant series (1, moved into canonical position) or of the
    // second list (2). pozicije gets the ids in order; with uMemoriji the objects go there
    // instead and nothing is stored. 0, or 10 with nothing made when the formwork has no room.
    int NapraviNoveKonstPozicije(const CId& idOplate, const APozicijaSipke* izvor,
                                 CArray<int, int> const& reprezenti, CArray<int, int> const& mapa,
                                 OCArray<CId>& pozicije, int izvorDelova, OCArray<CPozicijaSipke*>* uMemoriji,
                                 int tekucaOplata) const;

    // Divides the position's drawn bar into the main variant and, for the alternating modes,
    // the second one (rezultat, rezultat2: 0 divided, 1 failed, 2 no second variant, 4 the bar
    // stays whole); preklopi gets the laps of each. In mode 8 the part length and count come
    // back in m_dDuzinaDela and m_nBrojDelova. greska keeps the first code of a failure, -20
    // when a constant series in plan cannot be cut by the parts (tried without touching the
    // drawing). p1, p2 go to the division.
    void NapraviPodeluSipke(int& rezultat, int& rezultat2, int& greska, CArray<double, double>& preklopi,
                            CArray<double, double>& preklopi2, double jedinicaPoMetru, int p1, int p2);
    // Makes the hooks at the splice ends of the pieces point to one side of the area of the
    // spliced series m_idEntiteta, exchanging the end kinds 1 and 2 of the positions whose hooks
    // point the other way (each position at most once). 1 when done or nothing to do (a thread
    // or coupler splice, or no splice end kind or symbol), 0 when it does not apply: the pieces
    // do not reach both sides, no piece has a hook at an end off the sides, or the spliced
    // series is not there.
    int UrediStraneSimvolaKuka(const OCArray<CId>& komadi, const CToler& tol) const;

    // Divides every bar of the variable series m_idEntiteta and groups the parts of neighbouring
    // bars row by row into the needed constant and variable series (single bars for a series
    // line that is not straight). 1 when every bar was divided and every part can be joined;
    // greska keeps the first code of a failed bar.
    int NapraviPodeluPromSerije(double jedinicaPoMetru, int& greska, int p1, const CToler& tol);

    // 1 when some part of the variant (main when glavna) has no segment along the canonical x
    // direction of the position's bar.
    int ImaPromeneUglaKanonskogaPolozaja(int glavna) const;
    // 1 when the position's bar is a polyline whose segment chosen for splicing is an arc.
    int JeLiGlavniSegmentLucni() const;
    // The segment of the part that represents the direction: -1 when the part's x runs along
    // it (obrnut 1 when against it), the segment index when a segment does, -2 otherwise.
    static int NagjiIndeksSegmentaZaRepr(const CVektor& smer, const CGeometrijaSipke& deo,
                                         const CTransform& T, int& obrnut, const CToler& tol);
    // 0 when the two polylines turn opposite ways at some pair of corners, compared from the
    // start (odPocetka) or from the end, each in its canonical position when kanonski.
    static int JesuLiIstogaUsmerenja(const CPoliLinija3d& a, const CPoliLinija3d& b, int odPocetka,
                                     int kanonski);

    CId m_idEntiteta;
    CId m_idPozicije;
    CTransform m_trSipke;
    CString m_strCelik;
    CString m_strOblArm;
    int m_nBrojPozicije = -1;
    int m_nBrojKomada = -1;
    int m_bUzengija = 0;
    int m_nRezerva = 0;
    CGeometrijaSipke m_geomSipke;
    double m_dDuzinaSipke = 0;
    int m_nRezerva2 = 0;
    int m_tipKukePocetka = 0;
    int m_tipKukeKraja = 0;
    int m_tipPokazivacaPocetka = 0;
    int m_tipPokazivacaKraja = 0;
    double m_dRezerva = 0.2;
    double m_dDuzinaPreklopa = 0;
    int m_nBrojDelova = 1;
    double m_dDuzinaDela = 1.0;
    double m_dUmanjenjePreklopa = 0;
    int m_bCelaPozicija = 1;
    int m_bCelaPozicijaObavezna = 0;
    // Main variant, one entry a part: geometry in its own frame, transform into the position's
    // frame, end kinds, the first segment of the bar in it.
    OCArray<CGeometrijaSipke> m_geomDelova;
    OCArray<CTransform> m_trDelova;
    OCArray<ETipKuke> m_kukePocetka;
    OCArray<ETipKuke> m_kukeKraja;
    CArray<int> m_prviSegmentDelova;
    // Second variant of the staggered modes.
    OCArray<CGeometrijaSipke> m_geomDelova2;
    OCArray<CTransform> m_trDelova2;
    OCArray<ETipKuke> m_kukePocetka2;
    OCArray<ETipKuke> m_kukeKraja2;
    CArray<int> m_prviSegmentDelova2;
    int m_tipPokazivacaNastavka = 0;
    int m_tipKukeNastavka = 0;
    int m_eNacinNastavljanja = 0;
    int m_bAuto = 0;
    CArray<int> m_razlomci;
    double m_dNabavnaDuzina = 0;
    OCArray<CPodaciZaPotrebnuKonstSeriju> m_potrebneKonstSerije;
    OCArray<CPodaciZaPotrebnuPromSeriju> m_potrebnePromSerije;
    OCArray<CPodaciZaPotrebnuKonstSeriju> m_potrebneKonstSerije2;
};

// The splicing dialog's last choices (lengths in metres), kept in memory for the process.
class COMMAND_API CPodrazumevaniPodaciZaDlgNastavljanjeArm
{
public:
    int m_nNacinPreklopa = 0;
    CString m_strTipSidrenja;
    double m_dDuzinaDela = 0.1;
    int m_nN = 40;
    int m_bPrekoN = 0;
    double m_dDuzinaPreklopa = 0;
    int m_bCelaPozicija = 1;
    int m_eNacinNastavljanja = 0;
    double m_dUmanjenjePreklopa = 0;
    int m_nRezerva = 1;
};

COMMAND_API extern CPodrazumevaniPodaciZaDlgNastavljanjeArm gDefaultNastavljanjeArm;

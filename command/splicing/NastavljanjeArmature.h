// Splicing and anchorage of bar series: what the slab tiling calls of it, and the list of
// splicing modes that dialogs offer in a combo box.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/PozicijaSipke.h"

class CComboBox;
class CKonstSerijaUosnovi;
class CLinijaSerije;
class CPodaciZaDlgNastavljanjeArm;
class CPoliLinija3d;
class CTacka;
class CTransform;
class CPozicijaSipke;
class CToler;
class CVektor;

class COMMAND_API CNastavljanjeArmature
{
public:
    // Turns the symbol of each bent series in plan to the side on which the bend next to its
    // splice segment lies (flag 1), or away from it (flag 0); other ids are passed over.
    static void PodesiObrtanjaSimvolovSerija(CArray<CId, const CId&> const& ids, int flag, CToler const& tol);
    // Moves the symbol of each constant series of the pieces along its line, in steps of a tenth
    // of razmak, until its box keeps razmak from the boxes of all the other pieces; the pieces
    // are visited from left to right in the frame of the first series, bars stay.
    static void UrediSimvoleDaSeNePreklapaju(OCArray<CId> const& ids, double razmak, CToler const& tol);
    // Erases the series and takes each position left without instances out of its formwork.
    static void ObrisiSerije(OCArray<CId> const& ids);

    // Cuts the drawn bar of a constant position at the point (in the bar's own coordinates)
    // into two pieces overlapping by the lap, which replace it in the positions of par (null:
    // new ones, written back). relMesto gets the point's place along the bar (negative off it),
    // idPozicije the bar's position (null once it is removed with its last instance). 0 with
    // greska: 0..3 the split refused, 10 no room in the formwork.
    static int NastavljanjeSipke(const CTacka& tacka, double preklop, CId idSipke, int& greska,
                                 double& relMesto, CId& idPozicije, CId* const par);
    // The same for a constant series in plan, the point in drawing coordinates on bar symbol 0
    // (with triSimbola on symbols 0 to 2). Further codes: 11 a radial line, 12 a piece without
    // extent along the representative direction, 13 no constant position, 14 representative
    // data of its own, 15 the representative crossings spread over a piece, 16 a piece turned
    // against the bar.
    static int NastavljanjeSerije(const CTacka& tacka, double preklop, CId idSerije, int& greska,
                                  double& relMesto, CId& idPozicije, CId* const par, int triSimbola);
    // 0 when the schedule holds a cross section or a longitudinal series of the position.
    static int MozeLiSeNastavitiCelaPozicija(const APozicijaSipke* pozicija);
    // Replaces the drawn bar by brojDelova equal parts, each overlapping the next by the lap.
    // The parts keep the bar's end kinds only at its own ends, plain ends at the laps; parts of
    // equal ends share a position, the first part's being idNovePozicije (null: a new one,
    // written back). 0 with greska 0 when the bar cannot be divided, 10 without room.
    static int PodelaSipkeNaDelove(CId idSipke, int brojDelova, double preklop, int& greska, CId& idPozicije,
                                   CId& idNovePozicije);

    // Cuts every bar and every constant series in plan of the constant position at the fraction t
    // of its length (NastavljanjeSipke, NastavljanjeSerije), all first pieces into the position
    // par[0], all second ones into par[1] (null: new ones, written back). A series drawn from a
    // representative segment is passed over. No room stops the pass over the bars (and that over
    // the series), with poruka the message says so. 0 when everything was cut, else the code of
    // the first refusal (-1 for a point off a bar).
    static int NastavljanjeCelePozicije(double t, CId idPozicije, double preklop, CId* const par, int poruka);

    // Replaces every drawn bar and every constant series in plan of the position (drawn from
    // no representative segment) by the parts of the division in p, staggered for the
    // alternating modes; the new positions (by the plan reprezenti / mapa) are made on the first
    // need and shared. idPozicije is cleared once the position goes with its last instance.
    // Refusals do not stop the pass: 0 when everything was cut, else the first code (10 no room,
    // a series' refusal code).
    // Splices every further variable series in plan of the variable position (GetOriginalna set)
    // as idSerije was spliced by p: the constant pieces (classes reprezentiK / mapaK) and the
    // variable pieces (classes reprezentiP / mapaP, part transforms transformacije), placed by
    // the series' own transform, their symbols kept razmak apart; the positions are made once,
    // on the first need. Then idSerije and every series so spliced are erased. A series refused
    // keeps its place and gets none of its pieces: nothing is made for it when the formwork has
    // no room for the positions still to make, what was made goes when a later step fails, and
    // greska keeps the last code.
    static void PodeliCeluPromPozicijuZaNastavljanje(
        const CId& idPozicije, const CId& idSerije, const CPodaciZaDlgNastavljanjeArm& p, int& greska,
        CArray<int, int> const& reprezentiK, CArray<int, int> const& mapaK, OCArray<CId>& noveKonstPozicije,
        OCArray<CId>& novePromPozicije, CArray<int, int> const& reprezentiP, CArray<int, int> const& mapaP,
        CArray<CTransform, const CTransform&> const& transformacije, double razmak);

    static int PodeliCeluPozicijuZaNastavljanje(const CPodaciZaDlgNastavljanjeArm& p,
                                                OCArray<CId>& noveSerije, OCArray<CId>& novePozicije,
                                                CId& idPozicije, CArray<int, int> const& reprezenti,
                                                CArray<int, int> const& mapa);
    // The drawn bar replaced by the parts of the main variant, each in its new position (made
    // when novePozicije is empty). idPozicije gets the bar's position, cleared when it goes with
    // its last instance. 0, or 10 with nothing changed when the formwork has no room.
    static int PodeliSipkuZaNastavljanje(CId idSipke, const CPodaciZaDlgNastavljanjeArm& p,
                                         OCArray<CId>& neKoristi, OCArray<CId>& novePozicije, CId& idPozicije,
                                         CArray<int, int> const& reprezenti, CArray<int, int> const& mapa);
    // A constant series in plan cut straight across into one series per part of the main
    // variant, each on the source line moved to where its part lies. 1 cut; 0 refused with
    // greska (14 representative data of its own, 13 no constant position, 10 no room for the
    // plan, 11 a radial line, 15 the representative crossings spread over a part), nothing
    // changed; 10 when the new positions are not made, the series kept. With uMemorijiPoz
    // nothing enters the drawing and the new objects are appended to the two lists, the
    // caller's to delete. obrisiIzvor erases the source series (on the drawing).
    static int SeckanjeSerijeZaNastavljanje(CId idSerije, const CPodaciZaDlgNastavljanjeArm& p, int& greska,
                                            CId& idPozicije, OCArray<CId>& noveSerije,
                                            OCArray<CId>& novePozicije, CArray<int, int> const& reprezenti,
                                            CArray<int, int> const& mapa,
                                            OCArray<CPozicijaSipke*>* uMemorijiPoz,
                                            OCArray<CKonstSerijaUosnovi*>* uMemorijiSer, int obrisiIzvor);
    // The same with the bars split alternately onto two lines, the first cut by the main
    // variant and the second by the second variant (plan over both); a series that does not
    // split is cut straight.
    static int SeckanjeSerijeZaNastavljanjeCikCak(CId idSerije, const CPodaciZaDlgNastavljanjeArm& p,
                                                  OCArray<CId>& noveSerije, OCArray<CId>& novePozicije,
                                                  CId& idPozicije, CArray<int, int> const& reprezenti,
                                                  CArray<int, int> const& mapa, int& greska,
                                                  OCArray<CPozicijaSipke*>* uMemorijiPoz,
                                                  OCArray<CKonstSerijaUosnovi*>* uMemorijiSer,
                                                  int obrisiIzvor);

    // A drawn bar of the piece (pointer 0 at an end with an end kind; at the splice end the given
    // pointer, else 2 beside a slanted pointer, else 1), placed by the inverse of the piece's
    // canonical transform scaled by razmera; the formwork becomes the current one. A null
    // idPozicije makes a position of the canonical piece under the formwork's first free number
    // and writes its id; nothing is made when the formwork has no free number.
    static void MaterijalizujSipkuIpoziciju(CPoliLinija3d& poli, int prvi, double razmera, CId& idSipke,
                                            const CId& idOplate, int uzengija, ETipKuke t1, ETipKuke t2,
                                            const CString& celik, const CString& oblArm, ETipPokazivaca p1,
                                            ETipPokazivaca p2, const CString& komentar, int kolicina,
                                            int obostrano, int specifikacija, int saDebljinom, int zaobljen,
                                            int sopstvenaBoja, int boja, CId& idPozicije);
    // A constant series in plan of the piece of a series, with the template's display and
    // schedule data, in idPozicije (a new position of the canonical piece when null: the splice
    // end takes the hook of the cut bar). While pomeren is 0 the middle representative may move
    // along the line by 0.6 of the piece's width (an eighth of the line without one), setting
    // pomeren. Nothing is made when a needed position has no free number.
    static void NapraviSerijuIpoziciju(const CKonstSerijaUosnovi* sablon, const CLinijaSerije& linija,
                                       double poc, double sred, double kraj, CPoliLinija3d& poli, int prvi,
                                       double sirina, int& pomeren, const CId& idOplate, int uzengija,
                                       ETipKuke t1, ETipKuke t2, const CString& celik, const CString& oblArm,
                                       CId& idPozicije, CId& idSerije, int tekuca);
    // The same for the pieces of a series cut into several: the piece as it is, the end kinds as
    // passed, the line turned when a first or last piece runs against the template, the step
    // 0.125 x faktor. With outSerija (and outPozicija) nothing enters the drawing: the new
    // series and position are the caller's.
    static void NapraviSerijuIpoziciju2(const CKonstSerijaUosnovi* sablon, const CLinijaSerije& linija,
                                        double poc, double sred, double kraj, const CPoliLinija3d& poli,
                                        int& pomeren, const CId& idOplate, int uzengija, ETipKuke t1,
                                        ETipKuke t2, const CString& celik, const CString& oblArm,
                                        CId& idPozicije, CId& idSerije, double faktor,
                                        CKonstSerijaUosnovi** outSerija, CPozicijaSipke** outPozicija,
                                        int prvi, int poslednji, int indeksSegmenta, int lucni);
    // Turns the hook at end 1 (kraj1) or end 2 of the bar's position to the side of smer: the
    // kind after the change, the kind as it was when it points that way already, 0 for an end
    // without a hook.
    static ETipKuke PrilagodiKukuSipke(const CVektor& smer, const CId& idSipke, int kraj1);
    // The same for a constant series in plan (smer in the frame of its bar symbols); a straight
    // bar takes the new kind at both ends. 0 unless the hook was turned.
    static ETipKuke PrilagodiKukuKSO(const CVektor& smer, const CId& idSerije, int kraj1);

    // Refills the combo box and the list with the modes that the flags allow, in mode order
    // (-1 first, 9 last), and selects the line of the mode (of 9 for -1 with bezVarPozIzbor);
    // no line when the mode is not offered.
    static void PopuniSpisakNacinPrekidanja(APozicijaSipke::eNacinNastavljanja nacin,
                                            OCArray<APozicijaSipke::eNacinNastavljanja>& spisak,
                                            int bezVarPozIzbor, int kruzna, CComboBox& combo, int naizmenicno,
                                            int sveIste, int bezOgranicenja, int bezVarijabilnih,
                                            int osnovniKadKruzna);
    // The index of the first entry of the mode; -1 when there is none.
    static int IndeksSpiskaNacinPrekidanja(APozicijaSipke::eNacinNastavljanja nacin,
                                           OCArray<APozicijaSipke::eNacinNastavljanja> const& spisak);
    // The mode of the selected line; 9 gives -1 with the flag set, any other the flag clear.
    // Without a selected line: mode 0 with the flag clear.
    static APozicijaSipke::eNacinNastavljanja
    DajNacinNastavljanjaOdIndeksaSpiska(int& bezVarPoz, CComboBox const& combo,
                                        OCArray<APozicijaSipke::eNacinNastavljanja> const& spisak);
};

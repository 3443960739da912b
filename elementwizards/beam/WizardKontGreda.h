// The input of the continuous beam wizard (wizard kind 4): the beam, its spans and cantilevers
// (both a CDeoGrede) and the secondary beams that frame into them. Lengths in metres. Setters
// answer 1 when the value was stored, 0 when it lies outside its inclusive range (nothing
// changed). Every record is version 1, its 2005 layout the same.
//
// Parts are coded -1 for the left cantilever, -2 for the right one, 0..N-1 for the spans. The
// bar generators and the beam's frame code the right cantilever N.
#pragma once

#include "entitystore/WizardData.h"
#include "coresvc/OCArray.h"
#include "classlib/CString.h"

#include <vector>

class CDuz;
class CPoliLinija2d;
class CPoliLinija3d;
class CTacka;
class CToler;
struct SSipkeGrede;

class CSekundarnaGreda : public CFilerUser
{
public:
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int SetVisina(double d);
    int SetSirina(double d);
    int SetPolozaj(double d);

    double m_dVisina = 0.2;
    double m_dSirina = 0.1;
    double m_dPolozaj = 1.0;
};

// The placement check of secondary beams in a frame of height visina, length duzina from the
// offset pocetak: indeks -1 tests each beam alone; a given index also tests beam indeks against
// the others for overlap (touching passes). 1 when all fit.
int ProveriSekundarneGrede(const OCArray<CSekundarnaGreda>& grede, int indeks, double visina, double duzina,
                           double pocetak, const CToler& tol);

class CDeoGrede : public CFilerUser
{
public:
    CDeoGrede() { Resetuj(true); }

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    // The default part; with bPrazno the bar groups empty, else the standard's current pair.
    void Resetuj(bool bPrazno);

    int SetDuzina(double d);
    int SetVisina(double d);
    int SetSirina(double d);
    int SetBrojGornja(int n);
    int SetBrojDonja(int n);
    // Pulls the densified spacing down to half the new spacing (not below 0.02) when it would
    // exceed 0.9 of it.
    int SetRazmakUzengija(double d);
    int SetRazmakProguscenja(double d);

    // The top run of the part from x = a to x = b at level yT (metres, beam frame), dipping at
    // 45 degrees to yB under its secondary beams placed from pomak; in drawing units by s. Empty
    // for a run without length.
    void LinijaGornjeSipke(double a, double b, double yT, double yB, double pomak, CPoliLinija3d& poli,
                           double s, const CToler& tol) const;

    double m_dDuzina;
    double m_dVisina;
    double m_dSirina;
    int m_nOblikUzengije;
    OCArray<CSekundarnaGreda> m_arrSekundarneGrede;
    CString m_strCelikGornja, m_strOblArmGornja;
    int m_nBrojGornja;
    CString m_strCelikUzengije, m_strOblArmUzengije;
    double m_dRazmakUzengija;
    int m_bProguscenje;
    double m_dRazmakProguscenja;
    CString m_strCelikDonja, m_strOblArmDonja;
    int m_nBrojDonja;
};

class CKonzolaGrede : public CDeoGrede
{
public:
    CKonzolaGrede() { Resetuj(true); }

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    void Resetuj(bool bPrazno);

    int m_bPresekKodOslonca;
    int m_bPresek;
};

class CPoljeGrede : public CDeoGrede
{
public:
    CPoljeGrede() { Resetuj(true); }

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    void Resetuj(bool bPrazno);

    int SetSirinaLevogOslonca(double d);
    int SetSirinaDesnogOslonca(double d);
    int SetBrojLevo(int n);
    int SetBrojDesno(int n);

    double m_dSirinaLevogOslonca;
    double m_dSirinaDesnogOslonca;
    CString m_strCelikLevo, m_strOblArmLevo;
    int m_nBrojLevo;
    CString m_strCelikDesno, m_strOblArmDesno;
    int m_nBrojDesno;
    int m_bPresekGornja;
    int m_bPresekLevo;
    int m_bPresekDesno;
};

class CWizardKontGreda final : public AWizardData
{
public:
    static constexpr int kMaxPolja = 40;

    // A stored record holds 1 to kMaxPolja spans; any other count fails the read.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;
    EWizardID GetWizardID() const override { return ewiKontGreda; }

    // The defaults of a new beam: one span, current bar pairs, the anchorage concrete from the
    // registry, the drawing's scale, dimension style and units.
    void SetDefaults();
    // Makes the bar groups, the anchorage concrete and the dimension style valid for the drawing.
    void ValidateSteelGrades();

    int SetZastitniSloj(double d);
    int SetBrojGreda(int n);
    int SetDuzinaOjacanja(double d);
    int SetRazmakUzengijeOdOslonca(double d);
    int SetZaokruzivanje(double d);
    int SetOdstojanjeKote(double d);

    // New spans are default spans with the current bar pairs; then UskladiOslonce.
    int SetBrojPolja(int n);
    int GetBrojPolja() const { return m_arrPolja.GetSize(); }
    // Each span's left support takes its left neighbour's right support.
    void UskladiOslonce();
    // Switching a cantilever off resets it with the current bar pairs.
    void PostaviLevuKonzolu(int b);
    void PostaviDesnuKonzolu(int b);

    CKonzolaGrede& DajKonzolu(int leva) { return leva ? m_LevaKonzola : m_DesnaKonzola; }
    CPoljeGrede& DajPolje(int i) { return m_arrPolja[i]; }
    const CPoljeGrede& DajPolje(int i) const { return m_arrPolja[i]; }
    CDeoGrede& DajDeo(int deo);
    const CDeoGrede& DajDeo(int deo) const;
    OCArray<CSekundarnaGreda>& DajSekundarneGrede(int deo) { return DajDeo(deo).m_arrSekundarneGrede; }
    // The placement frame of a part's secondary beams.
    void DajOkvirSekundarnih(int deo, double& duzina, double& visina, double& pocetak) const;
    void PostaviSekundarneGrede(int deo, const OCArray<CSekundarnaGreda>& grede);
    // Each new beam is checked against those accepted before it; with any rejected (their indexes
    // into odbijene) the part keeps its beams and the answer is 0.
    int PostaviSekundarneGredeProvereno(int deo, const OCArray<CSekundarnaGreda>& grede,
                                        std::vector<int>& odbijene, const CToler& tol);
    void PostaviOblikUzengije(int deo, int oblik) { DajDeo(deo).m_nOblikUzengije = oblik; }

    // The beam's frame, in metres: x from the beam's left end (the free end of the left
    // cantilever when there is one, else the left face of the first support), y = 0 on top and
    // the beam below it. Parts in the generators' order: -1 the left cantilever when there is
    // one, the spans 0..N-1, N the right cantilever when there is one.
    std::vector<int> DajRedDelova() const;
    // A part by its index in that order (N the right cantilever).
    const CDeoGrede& DajDeoPoRedu(int deo) const;
    // The x extent of a part: -1 the left cantilever ([0, 0] without one), a span its clear
    // length, any index from N on the right cantilever. False, with [0, 0], below -1.
    bool GraniceDela(int deo, double& pocetak, double& kraj) const;
    // Support i (0..N) between parts i-1 and i: its width, the x of its middle, its bar group
    // (span i's left one, for i = N the last span's right one).
    double DajSirinuOslonca(int i) const;
    double DajOsuOslonca(int i) const;
    void DajGrupuOslonca(int i, CString& celik, CString& oblArm, int& broj) const;
    // The x from which the secondary beams of a part are placed.
    double DajPocetakSekundarnih(int deo) const;

    // The anchorage length (kind 1) or the lap length (any other kind) of a bar group in the
    // concrete m_strBetonZaSidrenje, metres; 0 with anchorage switched off, without a document,
    // for a concrete the drawing's standard lacks and for a bar group it lacks.
    // With poor bond (dobroPrianjanje false) the bond stress is 0.7 of the good one.
    double DajDuzinuSidrenja(int vrsta, const CString& celik, const CString& oblArm,
                             bool dobroPrianjanje = true) const;
    // The bond of a bar whose axis lies odVrha below the top of a section visina deep (metres):
    // good within 250 mm of the bottom, in sections up to 250 mm deep, and more than 300 mm below
    // the top of sections deeper than 600 mm; poor elsewhere.
    static bool DobroPrianjanje(double visina, double odVrha);
    // Raises the length to the minimum and rounds it up to the step m_dZaokruzivanje; a step of
    // 0 leaves it as it is.
    void ZaokruziDuzinu(double& duzina, double minimum) const;
    // The anchored end of a bar in a support, in a frame with the end at the origin: up to three
    // legs along x by k, down along y by k and back along x, for the support length a, height
    // h, inset s, bar diameter d, required length L and return allowance r; mirrored in x and
    // reversed with obrni. Empty when the support leaves no room past the cover.
    void NapraviSidrenjeKraja(int obrni, CPoliLinija3d& poli, double r, double a, double h, double s,
                              double d, double k, double L, const CToler& tol) const;
    // The bar generators: new positions and instances in memory, with the part (or support)
    // and position index of each. False without a current formwork, or right after the last
    // position that got a free number.
    bool NapraviGornjeSipkeDelova(SSipkeGrede& izlaz, const CToler& tol) const;
    bool NapraviSipkeOslonaca(SSipkeGrede& izlaz, const CToler& tol) const;
    bool NapraviDonjeSipke(SSipkeGrede& izlaz, const CToler& tol) const;
    bool NapraviSerijeUzengija(SSipkeGrede& izlaz, const CToler& tol) const;

    // The bar group over the left (right) support of span j, kept in the neighbouring span too.
    // A count above 50 is refused (0, nothing changed).
    int PostaviGornjuArmaturuLevogOslonca(int j, const CString& celik, const CString& oblArm, int broj);
    int PostaviGornjuArmaturuDesnogOslonca(int j, const CString& celik, const CString& oblArm, int broj);
    // 0 when the top of the part (-1 left, -2 right cantilever, else a span) would stay without
    // bars: no top bars of its own and a support without bars beside it.
    int ProveriGornjuArmaturu(int deo) const;

    // Makes the formwork of that name the drawing's current one, first creating it with the
    // beam count as its quantity when the drawing has none of the name; a formwork the previous
    // call created is removed first. 0 when the formwork cannot be made or made current.
    int PostaviTekucuOplatu(const CString& naziv);

    // The drawing geometry: the formwork in side view, its chain dimension, the parts' cross
    // sections and section cut lines; metres unless said.
    double UkupnaDuzina() const;
    // The largest (smallest) height of the present parts; 0 (10^6) for none.
    double NajvecaVisina() const;
    double NajmanjaVisina() const;
    // The cut line of a part at x·s, from y = -pomak - s·dubina up to y = pomak: mesto -1 near
    // its start, 0 in its middle, any other near its end. False (an empty line) for a part index
    // outside -1..N.
    bool LinijaPreseka(int deo, int mesto, double s, double dubina, double pomak, CDuz& linija) const;
    // The cross section of a part (-1 left cantilever, N right cantilever, else a span) in drawing
    // units by s: outlines in z = 0, the lower left corner of the web, the points of its
    // horizontal and vertical dimensions. False, all empty, for an index outside -1..N.
    bool PresekDela(int deo, double s, std::vector<CPoliLinija3d>& konture, CTacka& referentna,
                    std::vector<CTacka>& kotaH, std::vector<CTacka>& kotaV, const CToler& tol) const;
    // The points of the chain dimension of the supports, drawing units.
    void TackeKoteOslonaca(std::vector<CTacka>& tacke) const;
    // The side view: top line, cantilever ends and bottoms, support faces down to -2·Hmax and the
    // secondary beams.
    void KonturaGrede(std::vector<CPoliLinija2d>& konture, const CToler& tol) const;
    // Appends the two sides and the bottom of each secondary beam placed from pomak.
    void KonturaSekundarnihGreda(const OCArray<CSekundarnaGreda>& grede, double pomak,
                                 std::vector<CPoliLinija2d>& konture, const CToler& tol) const;
    // The slab of the flanged cross sections: at least 0.01 and at most 0.95 of the smallest
    // height; KorigujDebljinuPloce halves the smallest height when it is too thick.
    int PostaviDebljinuPloce(double t);
    bool KorigujDebljinuPloce();
    // Whether any present part has a flanged section (only then does the slab matter).
    bool ImaPresekSaPlocom() const;
    CString DajStilKote() const { return m_strStilKote; }

    // Length and height of a part that its secondary beams must still fit: bNeStaju is set when
    // they do not.
    int PostaviDuzinuKonzole(int leva, double d, int& bNeStaju, const CToler& tol);
    int PostaviVisinuKonzole(int leva, double d, int& bNeStaju, const CToler& tol);
    int PostaviSirinuKonzole(int leva, double d) { return DajKonzolu(leva).SetSirina(d); }
    int PostaviDuzinuPolja(int i, double d, int& bNeStaju, const CToler& tol);
    int PostaviVisinuPolja(int i, double d, int& bNeStaju, const CToler& tol);
    int PostaviSirinuPolja(int i, double d) { return DajPolje(i).SetSirina(d); }
    // A support shared by two spans is set in both.
    int PostaviLeviOslonac(int i, double d, int& bNeStaju, const CToler& tol);
    int PostaviDesniOslonac(int i, double d, int& bNeStaju, const CToler& tol);

    CString m_strNaziv;
    double m_dZastitniSloj = 0.02;
    int m_nBrojGreda = 1;
    OCArray<CPoljeGrede> m_arrPolja;
    int m_bLevaKonzola = 0;
    int m_bDesnaKonzola = 0;
    CKonzolaGrede m_LevaKonzola;
    CKonzolaGrede m_DesnaKonzola;
    CString m_strBetonZaSidrenje;
    double m_dDuzinaOjacanja = 0.2;
    double m_dRazmakUzengijeOdOslonca = 0.05;
    int m_bBezSidrenja = 0;
    double m_dZaokruzivanje = 0.05;
    int m_nNacinPovijanja = 1;
    int m_bVertikalniSegmentDoKraja = 1;
    int m_bSpecifikatori = 1;
    int m_bPreseci = 1;
    double m_dRazmeraPreseka = 50;
    double m_dDebljinaPloce = 0.15;
    int m_bCrtanjeOplate = 1;
    int m_bKotiranjeOplate = 1;
    CString m_strStilKote;
    double m_dOdstojanjeKote = 50;
    int m_nMestoZaPreseke = 0;
    int m_nTipKotiranjaPreseka = 1;

private:
    // Applies postavi to a copy of the part, which replaces it only when its secondary beams fit
    // the copy's frame.
    template <class F> int PostaviProvereno(int deo, F postavi, int& bNeStaju, const CToler& tol);
};

// Orients a bar polyline that is not one straight line so that it starts with the longer of its
// first pair of unequal end segments.
void OrijentisiPoliliniju(CPoliLinija3d& poli, const CToler& tol);

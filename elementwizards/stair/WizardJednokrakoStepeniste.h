// The one-flight stair's input: a lower landing, one straight flight and an upper landing in one
// longitudinal section, six groups of main bars, the transverse bars and the display choices.
// Lengths in metres. Section frame: x from the lower landing's free end toward the upper landing,
// y up from the lower landing's underside; the geometry always rises from left to right.
#pragma once

#include "entitystore/WizardData.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "classlib/CArray.h"

class CPlanKreiranja;
class CToler;

class CWizardJednokrakoStepeniste final : public AWizardData
{
public:
    static constexpr int kVerzija = 2;
    static constexpr int kBrojGrupa = 6;
    // End kinds: hook, pointer, free end.
    static constexpr int kBrojVrstaKraja = 3;

    CWizardJednokrakoStepeniste();

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // Versions 1 and 2 (version 1 without the visibility flags). Another version, an end kind
    // or merged flag outside its range or a short record: 0, the data as it was.
    int FromFiler(AFiler& filer) override;
    EWizardID GetWizardID() const override { return ewiJednokrakoStepeniste; }

    // The factory stair, with the current steel, the drawing's dimension styles and the end
    // kinds its grade gives; the views, visibility flags and text keep their values.
    void SetFabrickeVrednosti();
    // Steel and shaping names made valid in the drawing's standard, style names the drawing's
    // lists do not hold replaced by the class defaults.
    void UskladiSaDokumentom();
    // The group setters run again on their values, then the covers; the answer of the
    // transverse spacing's setter.
    int PrimeniOgranicenja();

    // Validated setters: 1 when the value (possibly adjusted) was taken, 0 when it was refused
    // and nothing changed.
    int SetSirinaStepenista(double x);
    int SetOjacanjeDonjegPodesta(double x);
    int SetOjacanjeDonjegPodestaPoNagibu(double x);
    double DajOjacanjeDonjegPodestaPoNagibu() const;
    int SetZastitniSloj(double x);
    int SetZastitniSlojPoprecne(double x);
    int SetRazmakPoprecne(double x);
    int SetDuzinaUPodestu(int i, double x);
    int SetDuzinaUStepenistu(int i, double x);
    int SetRazmak(int i, double x);
    void SetCelik(int i, const CString& s) { m_strCelik[i] = s; }
    void SetOblikovanje(int i, const CString& s) { m_strOblikovanje[i] = s; }
    void SetKraj1(int i, int n) { m_nKraj1[i] = n; }
    void SetKraj2(int i, int n) { m_nKraj2[i] = n; }
    void SetVidljivost(int i, int n) { m_bVidljivost[i] = n; }
    const CString& DajCelik(int i) const { return m_strCelik[i]; }
    const CString& DajOblikovanje(int i) const { return m_strOblikovanje[i]; }
    int DajKraj1(int i) const { return m_nKraj1[i]; }
    int DajKraj2(int i) const { return m_nKraj2[i]; }
    int DajVidljivost(int i) const { return m_bVidljivost[i]; }
    double DajDuzinuUPodestu(int i) const { return m_dDuzinaUPodestu[i]; }
    double DajDuzinuUStepenistu(int i) const { return m_dDuzinaUStepenistu[i]; }
    double DajRazmak(int i) const { return m_dRazmak[i]; }
    const CString& DajCelikPoprecne() const { return m_strCelikPoprecne; }
    const CString& DajOblikovanjePoprecne() const { return m_strOblikovanjePoprecne; }

    // The geometry setters (the geometry page's): each checks the section after the change.
    int SetVisinaStepenista(double x);
    int SetDuzinaStepenista(double x);
    int SetDebljinaPloce(double x);
    int SetBrojStepenika(int n);
    int SetVisinaStepenika(double x);
    int SetSirinaStepenika(double x);
    int SetOblogaStepenika(double x);
    int SetDuzinaDonjegPodesta(double x);
    int SetDebljinaDonjegPodesta(double x);
    int SetOblogaDonjegPodesta(double x);
    int SetDuzinaGornjegPodesta(double x);
    int SetDebljinaGornjegPodesta(double x);
    int SetOblogaGornjegPodesta(double x);
    // Stores the landing length of group i and stretches it to the room from the kink to the
    // cover at the landing's free end. Always 1.
    int PrilagodiDuzinuUPodestu(int i, double x);

    // Derived quantities.
    double DajVisinuPrvogPodizaja() const;
    double DajVisinuPodizaja() const { return m_dVisinaStepenika; }
    double DajVisinuPoslednjegPodizaja() const;
    double DajDuzinuSaOblogama() const;
    double DajVrhDonjegPodesta() const;
    double DajDonjuIvicuGornjegPodesta() const;
    double DajVrhGornjegPodesta() const;
    double DajNagib() const;
    double DajPocetakGornjegPodesta() const;
    double DajUkupnuDuzinu() const;
    // cm2/m of group i; groups 0 and 1 report 4 and 3 when their single bar runs through.
    double DajAa(int i) const;
    // The group whose bar group i draws: 4 for 0 and 3 for 1 under the merged flags.
    int DajGrupuSipke(int i) const;

    // Section geometry.
    void DajUglovePodizaja(OCArray<CTacka2d>& uglovi) const;
    void DajIviceGazista(OCArray<CTacka2d>& ivice) const;
    void DajDonjuIvicuPloce(CDuz2d& duz) const;
    // The top view's outline and step lines, mirrored when the stair runs right to left.
    void DajLinijeOsnove(OCArray<CDuz2d>& linije) const;
    // The three reference lines of the formwork dimensions, in drawing units.
    void DajLinijeOplateZaKote(OCArray<CPoliLinija3d>& linije) const;
    // The section outline, segment by segment, unmirrored.
    void DajKonturuPreseka(OCArray<CDuz2d>& kontura) const;

    // The bar of group i (bend 0: the unbent line; else bent with the item's hooks and bends).
    // bar3d in drawing units, bar2d and the parts in metres; the diameter is written only when a
    // bar is built. The four end outputs are 0, 1 or 2.
    void NapraviSipkuGrupe(int i, int bend, CPoliLinija3d& bar3d, CPoliLinija2d& bar2d, CDuz2d& landingPart,
                           CDuz2d& flightPart, double& diameter, int& pointerStart, int& pointerEnd,
                           int& hookStart, int& hookEnd) const;

    // The six series lines of the transverse bars (drawing units), in the order lower landing
    // bottom and top, flight bottom and top, upper landing bottom and top: each bar sits in the
    // corner of two main bar layers touching both. With the two arrays (both or none) also the
    // six layer lines in metres, each with its main bar diameter.
    void NapraviLinijeSerijaPoprecne(CLinijaSerije (&linije)[kBrojGrupa],
                                     OCArray<CDuz2d>* layerLines = nullptr,
                                     CArray<double, double>* layerDiameters = nullptr) const;

    // The transverse bars planned for the current formwork: their position (numbered when the
    // plan is applied; here the formwork's first free number), its six series in cross section,
    // then its six series in plan, each of the latter with its top-zone flag appended. False,
    // nothing planned, when the formwork has no free number.
    bool NapraviPoprecnuArmaturu(CPlanKreiranja& plan, CArray<int, int>& gornjaZona, const CToler& tol) const;

    // The main bars planned for the current formwork: for each group that has a bar (groups 0
    // and 1 inside the single bars when those are set) its position, its drawn bar and its
    // series in plan, each series with its top-zone flag appended. The positions take the
    // formwork's free numbers in group order, the first one skipped with reserveOne (kept for
    // the transverse position). 0, nothing planned, when too few numbers are free.
    int NapraviGlavneSipke(CPlanKreiranja& plan, CArray<int, int>& gornjaZona, int reserveOne,
                           const CToler& tol) const;

    // The section one wizard page shows (page 1 to 5, in metres, mirrored when the stair runs
    // right to left): the outline, the bars the page edits, bent, with their diameters, and with
    // the two optional arrays (both or none) the page's dimension lines and arrow heads (three
    // points each, the tip first). g leaves out the slope markers of groups 1 and 3 and lets group
    // 1's landing marker follow group 3's visibility; h the same for groups 0 and 4.
    void NapraviCrtezStranice(int page, OCArray<CDuz2d>& outline, OCArray<CPoliLinija2d>& bars,
                              CArray<double, double>& diameters, OCArray<CDuz2d>* kote,
                              OCArray<CTacka2d>* strelice, int g, int h) const;

    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    // The record's free text; the default sets keep their names in it.
    CString m_strNaziv;
    double m_dVisina = 0;
    double m_dDuzina = 0;
    double m_dDebljinaPloce = 0;
    double m_dSirina = 0;
    double m_dOjacanjeDonjegPodesta = 0;
    int m_bSlevaNadesno = 0;
    int m_nBrojStepenika = 0;
    double m_dVisinaStepenika = 0;
    double m_dSirinaStepenika = 0;
    double m_dOblogaStepenika = 0;
    double m_dDuzinaDonjegPodesta = 0;
    double m_dDebljinaDonjegPodesta = 0;
    double m_dOblogaDonjegPodesta = 0;
    double m_dDuzinaGornjegPodesta = 0;
    double m_dDebljinaGornjegPodesta = 0;
    double m_dOblogaGornjegPodesta = 0;
    double m_dZastitniSloj = 0;
    double m_dDuzinaUPodestu[kBrojGrupa] = {};
    double m_dDuzinaUStepenistu[kBrojGrupa] = {};
    double m_dRazmak[kBrojGrupa] = {};
    CString m_strCelik[kBrojGrupa];
    CString m_strOblikovanje[kBrojGrupa];
    int m_nKraj1[kBrojGrupa] = {};
    int m_nKraj2[kBrojGrupa] = {};
    int m_bVidljivost[kBrojGrupa] = {1, 1, 1, 1, 1, 1};
    int m_bJedinstvenaSipkaDonjaZona = 0;
    int m_bJedinstvenaSipkaGornjaZona = 0;
    double m_dZastitniSlojPoprecne = 0;
    double m_dRazmakPoprecne = 0;
    CString m_strCelikPoprecne;
    CString m_strOblikovanjePoprecne;
    int m_nKrajPoprecne = 0;
    int m_bPogledSaStrane = 1;
    int m_bPogledOdozgo = 1;
    int m_bPrikazOplate = 1;
    int m_bKoteOplate = 1;
    CString m_strStilKoteOplate;
    int m_bPrikazArmature = 1;
    int m_bKoteSerijeUOsnovi = 0;
    int m_bPunPrikazSerijeUOsnovi = 0;
    CString m_strStilKoteSerijeUOsnovi;
    int m_bKotePoduzneSipke = 0;
    CString m_strStilKotePoduzneSipke;
    int m_bKoteSerijeUPoprecnomPreseku = 0;
    CString m_strStilKoteSerijeUPoprecnomPreseku;

private:
    // The setters of the geometry table: izmena changes the values, uslov checks the section
    // after it; on success the groups prva..poslednja are re-fitted, else everything is put back.
    template <class Izmena, class Uslov> int Promeni(Izmena izmena, Uslov uslov, int prva, int poslednja);
    // The checks the rows share.
    bool PodizajiValjani() const;
    bool KrajPloceStaje() const;
    bool OjacanjeStaje() const;
    bool DuzinaSaOblogamaValjana() const;
    // The checks after a landing's cladding changed.
    bool OblogaPodestaValjana() const;
    // A cover of the main or transverse bars: at most a third of the thinnest part and the width.
    int PostaviSloj(double& sloj, double x) const;
    // HS and LS from n.
    void IzBrojaStepenika();
};

// A new stair with the constructor's values; the caller owns it.
AWizardData* NapraviWizardJednokrakoStepeniste();

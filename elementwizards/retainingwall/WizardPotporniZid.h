// The retaining wall's input: the section of a wall on a footing with a toe and a heel, the
// reinforcement of the footing zones, of the anchorage and of the wall, the longitudinal bars of
// five faces, and the display options. Lengths in metres, angles in radians.
#pragma once

#include "entitystore/WizardData.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/series/LinijaSerije.h"

class CMrezaUPreseku;
class CPlanKreiranja;
class CPozicijaMreze;

// The accessors of a stored field: Daj<Ime> and Postavi<Ime>, the setter storing the value.
#define STV_POLJE_ZIDA(Tip, Ime, polje)                                                                      \
    Tip Daj##Ime() const                                                                                     \
    {                                                                                                        \
        return polje;                                                                                        \
    }                                                                                                        \
    void Postavi##Ime(Tip v)                                                                                 \
    {                                                                                                        \
        polje = v;                                                                                           \
    }
// A bar group's spacing: at least 0.02.
#define STV_RAZMAK_ZIDA(Ime, polje)                                                                          \
    double Daj##Ime() const                                                                                  \
    {                                                                                                        \
        return polje;                                                                                        \
    }                                                                                                        \
    int Postavi##Ime(double v)                                                                               \
    {                                                                                                        \
        return PostaviRazmakGrupe(polje, v);                                                                 \
    }
// The steel, bending item and end kinds of a bar group.
#define STV_GRUPA_ZIDA(Ime, grupa)                                                                           \
    STV_POLJE_ZIDA(CString, Celik##Ime, m_strCelik##grupa)                                                   \
    STV_POLJE_ZIDA(CString, OblArm##Ime, m_strOblArm##grupa)                                                 \
    STV_POLJE_ZIDA(int, Kraj1##Ime, m_nKraj1##grupa)                                                         \
    STV_POLJE_ZIDA(int, Kraj2##Ime, m_nKraj2##grupa)

class CWizardPotporniZid final : public AWizardData
{
public:
    static constexpr int kVerzija = 1;
    static constexpr int kBrojIvica = 8;
    static constexpr int kBrojStranaPoduzne = 5;

    // Every number 0, every text empty, the end kinds -1 (the grade's default), the formwork
    // and the reinforcement drawn.
    CWizardPotporniZid();

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // Anything but version 1, or a record that ends early, leaves the data as it was: 0.
    int FromFiler(AFiler& filer) override;
    EWizardID GetWizardID() const override { return ewiPotporniZid; }

    // The factory defaults, with the current steel, dimension styles and typical mesh.
    void PostaviPodrazumevano();

    // Geometry.
    double DajDuzinuZida() const { return m_dDuzinaZida; }
    // From 0.1 to 1000.
    int PostaviDuzinuZida(double d);
    // The section's setters refuse a value out of range (tolerant) and one that leaves the
    // section invalid (the old value stays); a value stored lowers the bars' legs to the
    // section. H from 0.1 to 100; D 0.02 to 20; A and B 27 to 90 degrees; C -63 to 63 degrees;
    // LP and LZ 0 to 20, not both 0; HP, HP2, HZ, HZ2 0.02 to 20, HP not above HP2, HZ not
    // above HZ2.
    double DajVisinaZida() const { return m_dVisinaZida; }
    int PostaviVisinaZida(double v);
    double DajDebljinaPriVrhu() const { return m_dDebljinaPriVrhu; }
    int PostaviDebljinaPriVrhu(double v);
    double DajUgaoPrednjeStrane() const { return m_dUgaoPrednjeStrane; }
    int PostaviUgaoPrednjeStrane(double v);
    double DajUgaoZadnjeStrane() const { return m_dUgaoZadnjeStrane; }
    int PostaviUgaoZadnjeStrane(double v);
    double DajNagibStope() const { return m_dNagibStope; }
    int PostaviNagibStope(double v);
    double DajDuzinaPrednjegKraja() const { return m_dDuzinaPrednjegKraja; }
    int PostaviDuzinaPrednjegKraja(double v);
    double DajVisinaPrednjegKraja() const { return m_dVisinaPrednjegKraja; }
    int PostaviVisinaPrednjegKraja(double v);
    double DajVisinaPrednjegKraja2() const { return m_dVisinaPrednjegKraja2; }
    int PostaviVisinaPrednjegKraja2(double v);
    double DajDuzinaZadnjegKraja() const { return m_dDuzinaZadnjegKraja; }
    int PostaviDuzinaZadnjegKraja(double v);
    double DajVisinaZadnjegKraja() const { return m_dVisinaZadnjegKraja; }
    int PostaviVisinaZadnjegKraja(double v);
    double DajVisinaZadnjegKraja2() const { return m_dVisinaZadnjegKraja2; }
    int PostaviVisinaZadnjegKraja2(double v);
    STV_POLJE_ZIDA(CString, Tekst, m_strNaziv)

    // Footing top zone. Each setter that stores keeps H1, H2 and the cover within the section
    // (OgraniciGornjuZonu with 1, then 0); the cover's also the bottom zone's legs.
    double DajZastitniSlojStope() const { return m_dZastitniSlojStope; }
    // From 0.01 to a third of the smallest of HP, HP2, HZ and HZ2.
    int PostaviZastitniSlojStope(double c);
    int DajVrstaArmGornjeZone() const { return m_nVrstaArmGornjeZone; }
    void PostaviVrstaArmGornjeZone(int vrsta);
    const CString& DajCelikGornjeZone() const { return m_strCelikGornjeZone; }
    void PostaviCelikGornjeZone(const CString& celik);
    const CString& DajOblArmGornjeZone() const { return m_strOblArmGornjeZone; }
    void PostaviOblArmGornjeZone(const CString& oblArm);
    STV_POLJE_ZIDA(int, Kraj1GornjeZone, m_nKraj1GornjeZone)
    STV_POLJE_ZIDA(int, Kraj2GornjeZone, m_nKraj2GornjeZone)
    STV_RAZMAK_ZIDA(RazmakGornjeZone, m_dRazmakGornjeZone)
    double DajH1() const { return m_dH1; }
    double DajH2() const { return m_dH2; }
    // Not below 0.
    int PostaviH1(double h);
    int PostaviH2(double h);
    const CString& DajMrezaGornjeZone() const { return m_strMrezaGornjeZone; }
    void PostaviMrezaGornjeZone(const CString& mreza);

    // Footing bottom zone. Each setter that stores keeps D1 and D2 inside the footing
    // (OgraniciDuzineDonjeZone with 1, then 0).
    int DajVrstaArmDonjeZone() const { return m_nVrstaArmDonjeZone; }
    void PostaviVrstaArmDonjeZone(int vrsta);
    const CString& DajCelikDonjeZone() const { return m_strCelikDonjeZone; }
    void PostaviCelikDonjeZone(const CString& celik);
    const CString& DajOblArmDonjeZone() const { return m_strOblArmDonjeZone; }
    void PostaviOblArmDonjeZone(const CString& oblArm);
    STV_POLJE_ZIDA(int, Kraj1DonjeZone, m_nKraj1DonjeZone)
    STV_POLJE_ZIDA(int, Kraj2DonjeZone, m_nKraj2DonjeZone)
    STV_RAZMAK_ZIDA(RazmakDonjeZone, m_dRazmakDonjeZone)
    double DajD1() const { return m_dD1; }
    double DajD2() const { return m_dD2; }
    // Not below 0.
    int PostaviD1(double d);
    int PostaviD2(double d);
    const CString& DajMrezaDonjeZone() const { return m_strMrezaDonjeZone; }
    void PostaviMrezaDonjeZone(const CString& mreza);

    // Anchorage and wall bars. The wall cover from 0.01 to a third of the smallest of HP, HP2,
    // HZ and HZ2; a leg at least 0.05, lowered to what its bar finds room for; the cover and a
    // bar's steel and item lower all legs to the section.
    double DajZastitniSlojZida() const { return m_dZastitniSlojZida; }
    int PostaviZastitniSlojZida(double c);
    void PostaviCelikIOblArmPrednjeSipkeUkljestenja(const CString& celik, const CString& oblArm);
    void PostaviCelikIOblArmZadnjeSipkeUkljestenja(const CString& celik, const CString& oblArm);
    void PostaviCelikIOblArmSipkeGornjegKraja(const CString& celik, const CString& oblArm);
    void PostaviCelikIOblArmSipkeDonjegKraja(const CString& celik, const CString& oblArm);
    STV_POLJE_ZIDA(int, PrednjaSipkaUkljestenja, m_bPrednjaSipkaUkljestenja)
    STV_GRUPA_ZIDA(PrednjeSipkeUkljestenja, PrednjeSipkeUkljestenja)
    STV_RAZMAK_ZIDA(RazmakPrednjeSipkeUkljestenja, m_dRazmakPrednjeSipkeUkljestenja)
    double DajDZ1() const { return m_dDZ1; }
    int PostaviDZ1(double d);
    double DajDS1() const { return m_dDS1; }
    int PostaviDS1(double d);
    STV_POLJE_ZIDA(int, ZadnjaSipkaUkljestenja, m_bZadnjaSipkaUkljestenja)
    STV_GRUPA_ZIDA(ZadnjeSipkeUkljestenja, ZadnjeSipkeUkljestenja)
    STV_RAZMAK_ZIDA(RazmakZadnjeSipkeUkljestenja, m_dRazmakZadnjeSipkeUkljestenja)
    double DajDZ2() const { return m_dDZ2; }
    int PostaviDZ2(double d);
    double DajDS2() const { return m_dDS2; }
    int PostaviDS2(double d);
    STV_POLJE_ZIDA(int, SipkaGornjegKraja, m_bSipkaGornjegKraja)
    STV_GRUPA_ZIDA(SipkeGornjegKraja, SipkeGornjegKraja)
    STV_RAZMAK_ZIDA(RazmakSipkeGornjegKraja, m_dRazmakSipkeGornjegKraja)
    double DajZG1() const { return m_dZG1; }
    int PostaviZG1(double d);
    double DajZG2() const { return m_dZG2; }
    int PostaviZG2(double d);
    STV_POLJE_ZIDA(int, SipkaDonjegKraja, m_bSipkaDonjegKraja)
    STV_GRUPA_ZIDA(SipkeDonjegKraja, SipkeDonjegKraja)
    STV_RAZMAK_ZIDA(RazmakSipkeDonjegKraja, m_dRazmakSipkeDonjegKraja)
    double DajZD1() const { return m_dZD1; }
    int PostaviZD1(double d);
    double DajZD2() const { return m_dZD2; }
    int PostaviZD2(double d);
    STV_POLJE_ZIDA(int, MrezaPrednjegDela, m_bMrezaPrednjegDela)
    STV_POLJE_ZIDA(CString, ImeMrezePrednjegDela, m_strMrezaPrednjegDela)
    STV_POLJE_ZIDA(int, MrezaZadnjegDela, m_bMrezaZadnjegDela)
    STV_POLJE_ZIDA(CString, ImeMrezeZadnjegDela, m_strMrezaZadnjegDela)
    STV_POLJE_ZIDA(CString, CelikRez, m_strCelikRez)
    STV_POLJE_ZIDA(CString, OblArmRez, m_strOblArmRez)
    STV_POLJE_ZIDA(int, Rez, m_nRez)

    // Longitudinal bars of face i (0 to 4, kept so by the caller).
    const CString& DajCelikPoduzne(int i) const { return m_strCelikPoduzne[i]; }
    void PostaviCelikPoduzne(int i, const CString& s) { m_strCelikPoduzne[i] = s; }
    const CString& DajOblArmPoduzne(int i) const { return m_strOblArmPoduzne[i]; }
    void PostaviOblArmPoduzne(int i, const CString& s) { m_strOblArmPoduzne[i] = s; }
    int DajKraj1Poduzne(int i) const { return m_nKraj1Poduzne[i]; }
    void PostaviKraj1Poduzne(int i, int n) { m_nKraj1Poduzne[i] = n; }
    int DajKraj2Poduzne(int i) const { return m_nKraj2Poduzne[i]; }
    void PostaviKraj2Poduzne(int i, int n) { m_nKraj2Poduzne[i] = n; }
    double DajRazmakPoduzne(int i) const { return m_dRazmakPoduzne[i]; }
    // 0, or at least 0.01.
    int PostaviRazmakPoduzne(int i, double d);

    // Display and dimensioning.
    STV_POLJE_ZIDA(int, CrtanjeOplate, m_bCrtanjeOplate)
    STV_POLJE_ZIDA(int, KotiranjeOplate, m_bKotiranjeOplate)
    STV_POLJE_ZIDA(CString, StilKotiranjaOplate, m_strStilKotiranjaOplate)
    STV_POLJE_ZIDA(int, Armatura, m_bArmatura)
    STV_POLJE_ZIDA(int, KotePoduzneSipke, m_bKotePoduzneSipke)
    STV_POLJE_ZIDA(CString, StilKotePoduzneSipke, m_strStilKotePoduzneSipke)
    STV_POLJE_ZIDA(int, KoteSerijeUPreseku, m_bKoteSerijeUPreseku)
    STV_POLJE_ZIDA(CString, StilKoteSerijeUPreseku, m_strStilKoteSerijeUPreseku)
    STV_POLJE_ZIDA(int, KoteMrezeUPreseku, m_bKoteMrezeUPreseku)
    STV_POLJE_ZIDA(CString, StilKoteMrezeUPreseku, m_strStilKoteMrezeUPreseku)

    // The section: x toward the heel, y up, the origin at the toe's lower front corner.
    double DajXVrhaPrednjeStrane() const;
    double DajXPodnozjaZadnjeStrane() const;
    double DajYPodnozjaZadnjeStrane() const;
    double DajSirinuStope() const;
    double DajYVrhaZadnjegKraja() const;
    double DajYDnaZadnjegKraja() const;
    // Edge tip (0 to 7) of the outline, clockwise from the toe's front face; another number
    // leaves the segment as it was.
    void GetEdge(CDuz2d& ivica, int tip) const;
    // 1 when the back face stands high enough above the footing base, else 0.
    int IspravnaGeometrija() const;
    // The segment moved to its right (into the concrete) by the distance; an empty one stays.
    static void PomeriDuz(CDuz2d& duz, double rastojanje);
    // The non-empty edges offset into the concrete by the distance; false when the offset fails.
    bool DajUnutrasnjuKonturu(CPoliLinija2d& kontura, double rastojanje) const;
    // The chord from node 0 to the node that starts the first segment after the first whose
    // midpoint lies outside the contour; the chord to the last node when none does.
    static double DajDuzinuUnutarKonture(const CPoliLinija2d& kontura, const CPoliLinija2d& linija);
    // Shortens D1 and D2 to the footing's inner outline at its cover when bUvek is set or the
    // bottom zone is not of bars; a cover that folds the outline becomes 0.01.
    void OgraniciDuzineDonjeZone(int bUvek);
    // The edge whose line the front face meets below the wall: 2 the toe's top, 1 its front
    // face, else 0; the back face's: 5 the heel's top, 6 its end, else 7.
    int DajNastavakPrednjeStrane() const;
    int DajNastavakZadnjeStrane() const;
    // The outline's edges sorted into the four groups that the section's dimension chains
    // measure, each in the order of the edge numbers, lifted to z = 0; edges 1 and 5 only when
    // they have a length. The arrays are emptied first.
    void DajIviceZaKotiranje(OCArray<CDuz>& grupa1, OCArray<CDuz>& grupa2, OCArray<CDuz>& grupa3,
                             OCArray<CDuz>& grupa4) const;

    // Reinforcement shapes, in metres in the section's plane (z = 0), with the axis at the cover.
    // A bar is bent (savij 1) as its grade's item bends it, in the working drawing's document.
    // The end outputs are the pointer and hook kinds of its start and end; the edge marks, when
    // given, eight ints: 1 for each edge that a leg runs along.

    // The upper wall bar (a hairpin over the top, legs ZG1 and ZG2 down the faces) and the lower
    // (a U along the base, legs ZD1 and ZD2 up under the faces). noga1 and noga2 are the longest
    // legs the section offers. A bar that cannot close comes back empty with diameter 0.
    void NapraviSipkuGornjegKraja(int savij, CPoliLinija3d& linija, double& precnik, double& noga1,
                                  double& noga2, int& pokazivac1, int& pokazivac2, int& kuka1, int& kuka2,
                                  int* strane) const;
    void NapraviSipkuDonjegKraja(int savij, CPoliLinija3d& linija, double& precnik, double& noga1,
                                 double& noga2, int& pokazivac1, int& pokazivac2, int& kuka1, int& kuka2,
                                 int* strane) const;
    // The leading duzina metres of izvor (arcs as their chords) into cilj.
    static void SkratiPoliLiniju(const CPoliLinija3d& izvor, CPoliLinija3d& cilj, double duzina);
    // The line of a wall mesh and the larger wire diameter of its type (0 for a type the base
    // does not hold); empty when the face leaves no room.
    void DajLinijuPrednjeMreze(CPoliLinija3d& linija, double& precnik) const;
    void DajLinijuZadnjeMreze(CPoliLinija3d& linija, double& precnik) const;

    // The path of the footing's top zone (sipka 1 the bar, 0 the mesh): down the toe's front by
    // H1, along the top, down the heel's end by H2. 0, with an empty path, when none fits; the
    // end outputs then stay as they were.
    int DajLinijuGornjeZone(int savij, int sipka, CPoliLinija3d& linija, double& precnik, int& pokazivac1,
                            int& pokazivac2, int& kuka1, int& kuka2, int* strane) const;
    // Cuts H1 and H2 to the legs the footing offers; a cover that folds a leg, or leaves no path,
    // becomes 0.01 with both legs 0. Nothing for sipka 0 while the zone is of bars.
    void OgraniciGornjuZonu(int sipka);
    // The bottom zone's bar (sipka 1) or mesh line (0, clear of the bars): heel leg D2, along the
    // heel's end, the base and the toe's front, toe leg D1. 0, the polyline untouched, when the
    // cover leaves no room.
    int DajLinijuDonjeZone(int savij, int sipka, CPoliLinija3d& linija, double& precnik, int& pokazivac1,
                           int& pokazivac2, int& kuka1, int& kuka2, int* strane) const;
    // The anchorage bars: a leg DZ in the wall, down to the base and along it by DS (turning up
    // the footing's end). duzinaZida and duzinaStope are the longest legs the section offers.
    void NapraviPrednjuSipkuUkljestenja(int savij, CPoliLinija3d& linija, double& precnik, double& duzinaZida,
                                        double& duzinaStope, int& pokazivac1, int& pokazivac2, int& kuka1,
                                        int& kuka2, int* strane) const;
    void NapraviZadnjuSipkuUkljestenja(int savij, CPoliLinija3d& linija, double& precnik, double& duzinaZida,
                                       double& duzinaStope, int& pokazivac1, int& pokazivac2, int& kuka1,
                                       int& kuka2, int* strane) const;
    // Lowers DZ1, DS1, DZ2, DS2, ZG1, ZG2, ZD1 and ZD2 to the legs the section offers.
    void OgraniciDuzineSipki();
    // A corner of the section (tip 0 to 9) for a bar of that diameter, its edges offset by the
    // radius, their cover and depth; tacka stays when the lines are parallel. Tips 8 and 9 (the
    // base under the front and the back face) give (-1001, 0) when there is no such point.
    void DajTackuUgla(int tip, double precnik, CTacka2d& tacka, const double dubine[kBrojIvica]) const;
    static constexpr double kNemaTacke = -1000;
    // The depth of the main bars along each edge; saMrezama 1 gives radii, with the meshes.
    void DajDubineStrana(double dubine[kBrojIvica], int saMrezama) const;

    // The section's outline (its edges with a length, in edge order) and, when kote and strelice
    // are given, the legend sketch of page strana: single-segment lines (the straight ones, then
    // the arcs) and arrowheads, three points each (the tip, then the base's corners).
    void DajGeometrijuPreseka(int strana, OCArray<CDuz2d>& kontura, OCArray<CPoliLinija2d>* kote,
                              OCArray<CTacka2d>* strelice) const;
    // The series lines and single bars of longitudinal kind tip (0 to 6: the groups 0 to 3, then
    // group 4's wall top, toe front and heel end), in drawing units, inside the main bars' depths;
    // precnik is set only when the kind is tried.
    void DajSerijePoduzneArmature(int tip, OCArray<CLinijaSerije>& serije, OCArray<CTacka>& tacke,
                                  double& precnik) const;

    // The meshes in section that the data asks for (the bottom and the top zone's, the wall's
    // front and back part), in drawing units, each in list 1 of a mesh position of the current
    // formwork, one position per typical mesh in order of first use, numbered with the
    // formwork's first free mesh numbers. A mesh whose path fails or is empty, or whose typical
    // mesh the base no longer holds, is left out. 1 with the plan replaced by the new one; 0,
    // the plan untouched, when the formwork lacks free numbers (or there is none).
    int MaterijalizujMrezeUPreseku(CPlanKreiranja& plan) const;
    // Names the drawing does not offer replaced by the ones it does: steel grades and items by
    // the standard's, dimension styles by the class's default or the drawing's current one,
    // typical meshes by the last chosen.
    void UskladiSaCrtezom();

    template <class O, class Op> static bool Polja(O& o, Op& op);

    // The record's text: the name of the default set that holds the data.
    CString m_strNaziv;

private:
    static int PostaviRazmakGrupe(double& polje, double d);
    // The top zone's limits for its bars and then for its mesh; the bottom zone's likewise.
    void OgraniciGornjuZonuPosleIzmene();
    void OgraniciDonjuZonuPosleIzmene();
    // A section value stored when in range and the section stays valid.
    int PostaviGeometriju(double& polje, double v, double od, double doVrednosti, bool odbij);
    // A leg stored when at least 0.05 and lowered to what koja gives: 0 to 3 the anchorage
    // bars' wall and footing legs, 4 to 7 the wall bars' first and second legs.
    int PostaviNogu(double& polje, double v, int koja);

    double m_dDuzinaZida = 0, m_dVisinaZida = 0, m_dDebljinaPriVrhu = 0, m_dUgaoPrednjeStrane = 0,
           m_dUgaoZadnjeStrane = 0, m_dNagibStope = 0, m_dDuzinaPrednjegKraja = 0, m_dVisinaPrednjegKraja = 0,
           m_dVisinaPrednjegKraja2 = 0, m_dDuzinaZadnjegKraja = 0, m_dVisinaZadnjegKraja = 0,
           m_dVisinaZadnjegKraja2 = 0;

    double m_dZastitniSlojStope = 0;
    int m_nVrstaArmGornjeZone = 0;
    CString m_strCelikGornjeZone, m_strOblArmGornjeZone;
    int m_nKraj1GornjeZone = -1, m_nKraj2GornjeZone = -1;
    double m_dRazmakGornjeZone = 0, m_dH1 = 0, m_dH2 = 0;
    CString m_strMrezaGornjeZone;

    int m_nVrstaArmDonjeZone = 0;
    CString m_strCelikDonjeZone, m_strOblArmDonjeZone;
    int m_nKraj1DonjeZone = -1, m_nKraj2DonjeZone = -1;
    double m_dRazmakDonjeZone = 0, m_dD1 = 0, m_dD2 = 0;
    CString m_strMrezaDonjeZone;

    double m_dZastitniSlojZida = 0;
    int m_bPrednjaSipkaUkljestenja = 0;
    CString m_strCelikPrednjeSipkeUkljestenja, m_strOblArmPrednjeSipkeUkljestenja;
    int m_nKraj1PrednjeSipkeUkljestenja = -1, m_nKraj2PrednjeSipkeUkljestenja = -1;
    double m_dRazmakPrednjeSipkeUkljestenja = 0, m_dDZ1 = 0, m_dDS1 = 0;
    int m_bZadnjaSipkaUkljestenja = 0;
    CString m_strCelikZadnjeSipkeUkljestenja, m_strOblArmZadnjeSipkeUkljestenja;
    int m_nKraj1ZadnjeSipkeUkljestenja = -1, m_nKraj2ZadnjeSipkeUkljestenja = -1;
    double m_dRazmakZadnjeSipkeUkljestenja = 0, m_dDZ2 = 0, m_dDS2 = 0;
    int m_bSipkaGornjegKraja = 0;
    CString m_strCelikSipkeGornjegKraja, m_strOblArmSipkeGornjegKraja;
    int m_nKraj1SipkeGornjegKraja = -1, m_nKraj2SipkeGornjegKraja = -1;
    double m_dRazmakSipkeGornjegKraja = 0, m_dZG1 = 0, m_dZG2 = 0;
    int m_bSipkaDonjegKraja = 0;
    CString m_strCelikSipkeDonjegKraja, m_strOblArmSipkeDonjegKraja;
    int m_nKraj1SipkeDonjegKraja = -1, m_nKraj2SipkeDonjegKraja = -1;
    double m_dRazmakSipkeDonjegKraja = 0, m_dZD1 = 0, m_dZD2 = 0;

    int m_bMrezaPrednjegDela = 0;
    CString m_strMrezaPrednjegDela;
    int m_bMrezaZadnjegDela = 0;
    CString m_strMrezaZadnjegDela;
    CString m_strCelikRez, m_strOblArmRez;
    int m_nRez = 0;

    CString m_strCelikPoduzne[kBrojStranaPoduzne], m_strOblArmPoduzne[kBrojStranaPoduzne];
    int m_nKraj1Poduzne[kBrojStranaPoduzne] = {-1, -1, -1, -1, -1};
    int m_nKraj2Poduzne[kBrojStranaPoduzne] = {-1, -1, -1, -1, -1};
    double m_dRazmakPoduzne[kBrojStranaPoduzne] = {};

    int m_bCrtanjeOplate = 1, m_bKotiranjeOplate = 0;
    CString m_strStilKotiranjaOplate;
    int m_bArmatura = 1, m_bKotePoduzneSipke = 0;
    CString m_strStilKotePoduzneSipke;
    int m_bKoteSerijeUPreseku = 0;
    CString m_strStilKoteSerijeUPreseku;
    int m_bKoteMrezeUPreseku = 0;
    CString m_strStilKoteMrezeUPreseku;
};

#undef STV_POLJE_ZIDA
#undef STV_RAZMAK_ZIDA
#undef STV_GRUPA_ZIDA

// The factory of kind 3: a new constructed wall, null when it cannot be made.
AWizardData* NapraviWizardPotporniZid();

// The bars of the wall planned for the drawing (entitystore/creation/), in drawing units: a bar
// position in the current formwork with its bar (list 0) for each main bar of pages 2 to 5 whose
// path has a segment, its quantity the pieces along the wall at its spacing; a straight position
// per distinct longitudinal kind (steel, item, end kinds) with its series in section (list 1)
// and its single bars as sections (list 2). The positions take the formwork's first free
// numbers in plan order. 1 with the plan replaced by the new one; 0, the plan untouched, when
// the numbers lack (or there is no formwork).
int MaterijalizujArmaturuPotpornogZida(const CWizardPotporniZid& zid, CPlanKreiranja& plan);

// Fills a mesh in section of the wall with the sheets of its mesh position, k drawing units per
// metre: the developed line by the length across the cut, the sheets' B along the line, zig-zag
// on the L side with the position's laps; its cutting indices renewed. Nothing for k not above 0.
void PoplocajMrezuUPreseku(CMrezaUPreseku& mreza, const CPozicijaMreze& pozicija, double k);

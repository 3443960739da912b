// The strip footing's input: a footing of width a under a wall of width b, its top sloped from the
// edges up to the wall, reinforced by one or two sets of transverse bars along its length and by
// longitudinal bars at the bottom and along the top slopes; and the display options. Lengths in
// metres, angles in radians. The cross section lies with its bottom left corner at the origin,
// the side view 0.45 m right of it (drawing units: metres divided by the metres per unit).
#pragma once

#include "elementwizards/footing/PodaciOblikSipke.h"
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "entitystore/WizardData.h"
#include "classlib/CString.h"

// Stored as version 1 (the 2005 layout the same): the name, the eleven lengths and angles, the
// steel, the two flags, the four shapes and five series as their own records, then the display
// flags with their dimension styles. The marks, bar polylines, series lines and bar lengths are
// worked out and never stored.
class CWizardTemeljnaTraka final : public AWizardData
{
public:
    static constexpr int kVerzija = 1;

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // Another version (told), or a record that ends early, leaves the data as it was: 0.
    int FromFiler(AFiler& filer) override;
    EWizardID GetWizardID() const override { return ewiTemeljnaTraka; }

    CString GetCelik() const { return m_strCelik; }

    // The factory values; the steel and bending item are the drawing's current pair (the
    // built-in standard's without a drawing). The name stays.
    void SetFabrickeVrednosti();
    // An unknown steel becomes the standard's example steel; a bending item the steel lacks
    // becomes its item nearest to the series' diameter.
    void UskladiSaPropisom();
    // The standard corrects every steel and bending item pair; a dimension style the drawing
    // lacks becomes the default of its class.
    void ProveriNazive();

    // The five series lines (drawing units): fiksniBroj keeps the counts of the single-zone
    // series, else their spacings. False when a series has no room (or there is no drawing);
    // the series before it keep their new lines.
    bool IzracunajSerije(bool fiksniBroj);
    // Reserves bar marks in the current formwork: the bottom series first, both top series one
    // (when the transverse shape has a top segment), transverse set 1, set 2 its own or set 1's
    // when both sets are equal. False, nothing changed, when the formwork has too few free
    // numbers (the page tells the user) or there is no drawing.
    bool DodeliPozicije();
    // The number of marks DodeliPozicije reserves.
    int BrojPozicija() const;

    // The covers: accepted only while the dimension less twice the cover exceeds 0.02 m (a plain
    // comparison); 1 taken, 0 refused with nothing changed.
    int PostaviZastitniSloj1(double v);
    int PostaviZastitniSloj2(double v);
    int PostaviZastitniSloj3(double v);
    int PostaviSerijuPoprecnu1(const CPodaciSerijeUzn& s);
    int PostaviSerijuPoprecnu2(const CPodaciSerijeUzn& s);
    int PostaviSerijuPoduznuDonju(const CPodaciSerijePoduzne& s);
    int PostaviSerijuPoduznuGornju1(const CPodaciSerijePoduzne& s);
    int PostaviSerijuPoduznuGornju2(const CPodaciSerijePoduzne& s);
    // The shape part of the argument: flags, hooks, lengths, marked segments and kind.
    int PostaviOblikPoprecne1(const APodaciOblikSipke& o);
    int PostaviOblikPoprecne2(const APodaciOblikSipke& o);
    int PostaviOblikPoduzneDonje(const APodaciOblikSipke& o);
    int PostaviOblikPoduzneGornje(const APodaciOblikSipke& o);
    void PostaviKukuPocetakPoprecne1(int k) { m_oblikPoprecne1.m_eKukaPocetak = k; }
    void PostaviKukuKrajPoprecne1(int k) { m_oblikPoprecne1.m_eKukaKraj = k; }
    void PostaviKukuPocetakPoprecne2(int k) { m_oblikPoprecne2.m_eKukaPocetak = k; }
    void PostaviKukuKrajPoprecne2(int k) { m_oblikPoprecne2.m_eKukaKraj = k; }
    void PostaviKukuPocetakPoduzneDonje(int k) { m_oblikPoduzneDonje.m_eKukaPocetak = k; }
    void PostaviKukuKrajPoduzneDonje(int k) { m_oblikPoduzneDonje.m_eKukaKraj = k; }
    void PostaviKukuPocetakPoduzneGornje(int k) { m_oblikPoduzneGornje.m_eKukaPocetak = k; }
    void PostaviKukuKrajPoduzneGornje(int k) { m_oblikPoduzneGornje.m_eKukaKraj = k; }
    void PostaviUzengiju1(bool u) { m_oblikPoprecne1.m_bKaoUzengija = u; }
    void PostaviUzengiju2(bool u) { m_oblikPoprecne2.m_bKaoUzengija = u; }

    CString m_strNaziv;
    // a, L, c (edge height), d (rise of the top to the wall), x (wall's left face), b (wall).
    double m_dSirina = 0.0;
    double m_dDuzina = 0.0;
    double m_dVisina = 0.0;
    double m_dVisinaNagiba = 0.0;
    double m_dPolozajZida = 0.0;
    double m_dSirinaZida = 0.0;
    double m_dUgaoNagiba1 = 0.0;
    double m_dUgaoNagiba2 = 0.0;
    // Covers at the sides, at the bottom and at the ends.
    double m_dZastitniSloj1 = 0.0;
    double m_dZastitniSloj2 = 0.0;
    double m_dZastitniSloj3 = 0.0;
    CString m_strCelik;
    CPodaciOblikUzengije m_oblikPoprecne1;
    CPodaciOblikUzengije m_oblikPoprecne2;
    CPodaciSerijeUzn m_serijaPoprecna1;
    CPodaciSerijeUzn m_serijaPoprecna2;
    int m_bUzengija = 0;
    int m_bDrugaPoprecna = 0;
    CPodaciOblikSipke m_oblikPoduzneDonje;
    CPodaciOblikSipke m_oblikPoduzneGornje;
    CPodaciSerijePoduzne m_serijaPoduznaDonja;
    CPodaciSerijePoduzne m_serijaPoduznaGornja1;
    CPodaciSerijePoduzne m_serijaPoduznaGornja2;
    bool m_bPrikaziOplatu = false;
    bool m_bKoteOplate = false;
    CString m_strStilKoteOplate;
    bool m_bPrikaziArmaturu = false;
    bool m_bPrikaziPoprecniPresek = true;
    bool m_bKotePoprecnogPreseka = false;
    CString m_strStilSerijePP;
    CString m_strStilSipkePP;
    bool m_bPrikaziPoduzniPresek = true;
    bool m_bKotePoduznogPreseka = false;
    CString m_strStilSerijePoprecnePodP;
    CString m_strStilSerijePoduznePodP;
    CString m_strStilSipkePodP;
};

// An empty strip footing for the drawings that store one; null without memory.
AWizardData* NapraviWizardTemeljnaTraka();

// What a series draws itself with into a dialog preview (CrtajSeUdijalogu). One record per
// series kind: constant (KS) or variable (PS), in plan (O), in longitudinal (Pod) or in cross
// section (Pop). Colours are RGB values; kBezBoje takes the series' own colour, else the
// settings' one. With the single-colour switch on, everything is drawn in m_crBoja.
#pragma once

#include "entitystore/Id.h"
#include "settings/EntityDrawSettings.h"
#include "classlib/CString.h"
#include "settings/KlasaStilaKotiranja.h"

class APozicijaSipke;
class CVarPozicijaSipke;
class CPodaciStilaKote_SerijaUOsnovi;
class CPodaciStilaKote_SerijaUPoduznomPreseku;
class CPodaciStilaKote_SerijaUPoprecnomPreseku;

class ENTITYSTORE_API CPodaciZaDCCrtanjeSerije
{
public:
    static constexpr unsigned long kBezBoje = 0xFFFFFFFF;

    // Clears the position references.
    void PonistiPozicije()
    {
        m_pPozicija = nullptr;
        m_idPozicije = CId();
        m_nRedniBrojPozicije = 0;
    }

    // The label sizes of a style class from the entity drawing settings, in metres on paper:
    // the position number's and the dimension text's heights, and the reference size, the
    // height of a label with its gap from the dimension line. A caller may scale the two
    // heights for its preview; the reference size stays as the settings give it.
    void PostaviVelicine(EKlasaStilaKotiranja klasa);
    double DajReferentnuVelicinu() const { return m_dReferentnaVelicina; }

    // The position the series is drawn for (null: its parent), its id and number.
    const APozicijaSipke* m_pPozicija = nullptr;
    CId m_idPozicije;
    int m_nRedniBrojPozicije = 0;
    // Set when the series exists in the drawing, clear for a new one.
    int m_bPostojeciObjekat = 0;
    unsigned long m_crBoja = kBezBoje;
    unsigned long m_crBojaSimbola = kBezBoje;
    unsigned long m_crBojaRBRPoz = kBezBoje;
    unsigned long m_crBojaTekstaKote = kBezBoje;
    int m_nVrstaSimbola = 0;
    unsigned long m_crBojaSimbolaNavojaSpojnice = kBezBoje;
    int m_nVrstaSimbolaNavojaSpojnice = 0;
    int m_bJednaBoja = 0;
    // The description and quantity of the formwork of the position.
    CString m_strOpisOplate;
    int m_nKolicinaOplate = 1;
    // In a section: the section-marking value and the dimension-line flag of the series' style.
    int m_nOznacavanjePreseka = 0;
    int m_bKotnaLinija = 1;
    // Of a variable series: its variable position when the parent is one.
    const CVarPozicijaSipke* m_pVarRoditelj = nullptr;
    // The colour of the representative bar, which a caller may give the whole series.
    unsigned long m_crBojaReprezenta = kBezBoje;
    // The bar symbol inside the series: drawn when set.
    int m_bSimbolSipke = 1;
    // The marks the style asks of a constant series (its fishbone and, in a section, its
    // intermediate dimensions): drawn while set.
    int m_bOznakeStila = 0;
    // The two label switches of the preview: the position number is written while the first is
    // set.
    int m_bOznaka1 = 1;
    int m_bOznaka2 = 1;
    // The two label text heights (position number, dimension text), in metres.
    double m_dVisinaTekstaPozicije = 0;
    double m_dVisinaTekstaKote = 0;

private:
    double m_dReferentnaVelicina = 0;
};

// A constant series drawn with the style given (null: the series' own), for the position
// given and, with postojeci set, as a series of the drawing; its label sizes those of the
// style's class.
template <class Stil, EKlasaStilaKotiranja Klasa> class TPodaciZaDCCrtanjeKS : public CPodaciZaDCCrtanjeSerije
{
public:
    TPodaciZaDCCrtanjeKS() { PostaviVelicine(Klasa); }
    TPodaciZaDCCrtanjeKS(const Stil* stil, const APozicijaSipke* pozicija, int postojeci) : m_pStil(stil)
    {
        m_pPozicija = pozicija;
        m_bPostojeciObjekat = postojeci;
        PostaviVelicine(Klasa);
    }
    // The dimension style the series labels with; not owned.
    const Stil* m_pStil = nullptr;
};

class ENTITYSTORE_API CPodaciZaDCCrtanjeKSO
    : public TPodaciZaDCCrtanjeKS<CPodaciStilaKote_SerijaUOsnovi, EKlasaStilaKotiranja::SerijaUOsnovi>
{
public:
    using TPodaciZaDCCrtanjeKS::TPodaciZaDCCrtanjeKS;
};
// The series in a section also carry the drawing properties of their kind, the current ones at
// construction; a position-number font of no height writes no label text.
class ENTITYSTORE_API CPodaciZaDCCrtanjeKSPod
    : public TPodaciZaDCCrtanjeKS<CPodaciStilaKote_SerijaUPoduznomPreseku,
                                  EKlasaStilaKotiranja::SerijaUPoduznomPreseku>
{
public:
    using TPodaciZaDCCrtanjeKS::TPodaciZaDCCrtanjeKS;
    CEntPrDataSet_SerijaUPoduznomPreseku m_svojstva = gEntDrawSett.getR().m_SerijaUPoduznomPreseku;
};
class ENTITYSTORE_API CPodaciZaDCCrtanjeKSPop
    : public TPodaciZaDCCrtanjeKS<CPodaciStilaKote_SerijaUPoprecnomPreseku,
                                  EKlasaStilaKotiranja::SerijaUPoprecnomPreseku>
{
public:
    using TPodaciZaDCCrtanjeKS::TPodaciZaDCCrtanjeKS;
    CEntPrDataSet_SerijaUPoprecnomPreseku m_svojstva = gEntDrawSett.getR().m_SerijaUPoprecnomPreseku;
};
class ENTITYSTORE_API CPodaciZaDCCrtanjePSO : public CPodaciZaDCCrtanjeSerije
{
};
class ENTITYSTORE_API CPodaciZaDCCrtanjePSPod : public CPodaciZaDCCrtanjeSerije
{
};
class ENTITYSTORE_API CPodaciZaDCCrtanjePSPop : public CPodaciZaDCCrtanjeSerije
{
};

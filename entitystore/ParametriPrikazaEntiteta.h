// One set of display parameters of an entity kind: thickness mode, rounded bends, full or sparse
// display of a series, bending in plane, frame, own colours of the entity, the position number,
// the symbol and the dimension text, own symbol kind and a dimension size multiplier. −1 means
// not set. The mask m_nImaPodatke says which groups of values the set carries.
// The global sets of the kinds are read from the registry at the module's set-up and written
// back one kind at a time (SnimiUReg). Named configurations of every kind are kept together in
// one file of the local folder (Ucitaj, Snimi).
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"

class AInstanca;

class ENTITYSTORE_API CParametriPrikazaEntiteta
{
public:
    enum EVrstaParam : int
    {
        evpNema = -1,
        evpSipka = 0,
        evpReprezent = 1,
        evpPoprecniPresek = 2,
        evpMreza = 3,
        evpMrezaUPoprecnomPreseku = 4,
        evpSerijaUOsnovi = 5,
        evpSerijaUPoprecnomPreseku = 6,
        evpSerijaUPoduznomPreseku = 7,
        evpSpecifikator = 8,
        evpKonstruktivnaArmatura = 9,
        evpSve = 10,
    };
    static constexpr int kBrojVrsta = 10;

    // Bits of m_nImaPodatke: each stands for one group of values.
    enum EImaPodatke : int
    {
        eipDebljinaIZaobljenost = 0x1,
        eipPunPrikaz = 0x2,
        eipSopstvenaBoja = 0x4,
        eipKoefVelKote = 0x8,
        eipSavijanjeURavni = 0x10,
        eipOkvir = 0x20,
        eipRetko = 0x40,
        eipBojaRBRPoz = 0x80,
        eipVrstaSimbola = 0x100,
        eipBojaSimbola = 0x200,
        eipBojaTekstaKote = 0x400,
    };

    // Kinds stay apart, and a configuration carries every value.
    static constexpr int gm_cbSamoPodaciTekstaKote = 0;
    static constexpr int gm_cbSviPodaciPodesavZajedno = 0;

    // Every value not set, no kind, an empty mask.
    CParametriPrikazaEntiteta();

    EVrstaParam DajVrstuPodesavanja() const { return m_eVrsta; }
    void PostaviVrstuPodesavanja(EVrstaParam vrsta) { m_eVrsta = vrsta; }
    const CString& DajNaziv() const { return m_strNaziv; }
    void PostaviNaziv(const CString& naziv) { m_strNaziv = naziv; }

    // Every value −1 and the mask empty; kind and name stay.
    void PostaviPocetneVrednosti();
    static int DajImaSve() { return 0x7FF; }

    int GetBoja() const { return m_nSopstvenaBoja; }
    int DajSopstBojuRBRPoz() const { return m_nSopstvenaBojaRBRPoz; }

    // The same mask and, for each group of the mask, the same values (the multiplier within the
    // default tolerance).
    bool JednakaPodesavanja(const CParametriPrikazaEntiteta& other) const;
    // Whether every value lies in its range (−1 or a value the dialog offers).
    bool Ispravna() const;

    // The global set of a kind (both series sets of kind 5: the general one); null for a kind
    // without one.
    static CParametriPrikazaEntiteta* DajGlobalne(int vrsta);
    // The values a global set of the kind has before the user changes it.
    static CParametriPrikazaEntiteta Podrazumevane(EVrstaParam vrsta);
    // Reads the global sets from section "PrikazEntiteta\<kind>" of the product key. A kind
    // whose stored values are out of range takes its defaults and says so; the stored values stay.
    static void UcitajIzRegistra();
    // Writes the global set of the kind; non-zero when every value was written.
    static int SnimiUReg(int vrsta);

    // The named configurations of every kind, in their order: "Stavrix7.$pren" in the local
    // folder.
    using CNiz = CArray<CParametriPrikazaEntiteta, const CParametriPrikazaEntiteta&>;
    static CString ImeFajlaKonfiguracija();
    // Fills niz from the file; true when it was read whole. A missing file gives an empty list.
    // A file that does not read whole (a truncated or damaged one, one with a set out of range,
    // a kind outside 0 to 10, or more than kNajviseKonfiguracija sets) gives an empty list and
    // is set aside as "<path>.damaged", so that the next Snimi writes a fresh file; when it
    // cannot be set aside, Snimi never writes over it.
    static bool Ucitaj(CNiz& niz, const CString& path = ImeFajlaKonfiguracija());
    // Replaces the file by the whole list; non-zero on success, 0 (the old file kept) when it
    // cannot be written or a set cannot be stored.
    static int Snimi(const CNiz& niz, const CString& path = ImeFajlaKonfiguracija());
    static constexpr int kNajviseKonfiguracija = 10000;

    // The entity's own display data (its own colour) into the set, and back: an entity without
    // an own colour clears the set's own-colour flag; a set without one gives the entity none.
    void PrebaciSopstvenePodatkePrikaza(const AInstanca& instanca);
    void PrebaciUInstSopstvenePodatkePrikaza(AInstanca& instanca) const;
    // Of the own display data, what differs from the entity's becomes −1 (not set): the
    // own-colour flag and the colour each on its own.
    void ObrisiRazlicitePodatkePrikaza(const AInstanca& instanca);

    int m_nPrikazSaDebljinom;
    int m_bPrikazZaobljen;
    int m_nImaPodatke;
    int m_bPunPrikaz;
    int m_bPravaGeometrijaReprezenta;
    int m_bFarbajSopstvenomBojom;
    int m_nSopstvenaBoja;
    double m_dKoefVelKote;
    int m_bCrtajOkvir;
    int m_bRetko;
    int m_bSopstvenaBojaRBRPoz;
    int m_nSopstvenaBojaRBRPoz;
    int m_bSopstvenaVrstaSimbola;
    int m_nVrstaSimbola;
    int m_bSopstvenaBojaSimbola;
    int m_nSopstvenaBojaSimbola;
    int m_bSopstvenaBojaTekstaKote;
    int m_nSopstvenaBojaTekstaKote;

private:
    EVrstaParam m_eVrsta = evpNema;
    CString m_strNaziv;
};

ENTITYSTORE_API extern CParametriPrikazaEntiteta g_parametriIzgledaSipke;
ENTITYSTORE_API extern CParametriPrikazaEntiteta g_parametriIzgledaSipkePopPresek;
ENTITYSTORE_API extern CParametriPrikazaEntiteta g_parametriIzgledaMreze;
ENTITYSTORE_API extern CParametriPrikazaEntiteta g_parametriIzgledaMrezePopPresek;
ENTITYSTORE_API extern CParametriPrikazaEntiteta g_parametriIzgledaSerije;
ENTITYSTORE_API extern CParametriPrikazaEntiteta g_parametriIzgledaSerijeLucne;
ENTITYSTORE_API extern CParametriPrikazaEntiteta g_parametriIzgledaSerijePopPresek;
ENTITYSTORE_API extern CParametriPrikazaEntiteta g_parametriIzgledaSerijePoduzPresek;
ENTITYSTORE_API extern CParametriPrikazaEntiteta g_parametriIzgledaKonstruktArm;

// What the user last entered for a mesh sheet or a series of meshes, with an apply flag for
// each value (cleared where several edited meshes disagree). Lengths in metres unless told.
#pragma once

#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "classlib/CString.h"

class CMreza;

struct SZadnjiUnosMreza
{
    // The registry section of the mesh settings and its values.
    static constexpr wchar_t kSekcija[] = L"Mreza";
    static constexpr wchar_t kSvudaGlavnaKota[] = L"SvudaGlavnaKota";
    static constexpr wchar_t kRazlomakB[] = L"RazlomakBIndeks";
    static constexpr wchar_t kRazlomakL[] = L"RazlomakLIndeks";
    // The fractions of automatic tiling are indices 0 to 6.
    static constexpr int kBrojRazlomaka = 7;

    SZadnjiUnosMreza();

    // Reads the main-dimension flag and the two fraction indices from the registry; a missing
    // value is created as 0 and an index outside the fractions is taken as 0.
    void CitajIzRegistra();
    void UpisiURegistar() const;

    // Keeps an overlap strictly below half a sheet (drawing units).
    double m_dKorakPreklopa = 0;
    double m_dMetaraPoJedinici = 0;
    // Shown again after a pick in the drawing: the dialog restores its controls from here.
    bool m_bPonovoOtvoren = false;
    int m_nOplata = 0;
    CString m_strStilKotiranja;
    // An empty name: no such mesh.
    CString m_strMreza1, m_strMreza2, m_strMreza3;
    // The chosen entries of the lists M1 to M3.
    int m_nMreza1 = 0, m_nMreza2 = 0, m_nMreza3 = 0;
    int m_nKolicina1 = 0, m_nKolicina2 = 0, m_nKolicina3 = 0;
    // 1 to 500.
    int m_nRedniBroj = 0;
    CString m_strDodatnaOznaka;
    int m_nPozicija = 0;
    // -1 when the comment was typed.
    int m_nKomentar = 0;
    CString m_strKomentar;
    bool m_bObostrano = false;
    bool m_bSpecifikacija = false;
    bool m_bPravacNosenja = false;
    int m_nSvudaGlavnaKota = 0;
    // The meshes being edited; none for a new series.
    OCArray<CId> m_mreze;
    // The sample mesh of a new series, owned by the command that made it.
    CMreza* m_pMreza = nullptr;
    CPovrsina3d m_oblast;
    // The reference sheet (drawing units): its directions at the start of the run and now (the
    // lengths of the current ones are B and L) and its reference point in the area's plane.
    CVektor2d m_vOrijentacijaPolazna, m_vOrijentacija;
    CVektor2d m_vUpravanPolazni, m_vUpravan;
    CTacka2d m_refTacka;
    // From the plane of the current coordinate system to space.
    CTransform m_transformacija;
    bool m_bRefTablaMoguca = false;
    double m_dB = 0, m_dL = 0;
    double m_dDB = 0, m_dDL = 0;
    int m_nDijagonala = 0;
    double m_dOfset = 0;
    double m_dOfsetSegmenta = 0;
    // 0 along B, 1 along L.
    int m_nPravacNagiba = 0;
    // Radians.
    double m_dUgaoNagiba = 0;
    // Drawing units.
    double m_dToler = 0;
    bool m_bAutoPop = false;
    int m_nAutoL = 0, m_nAutoB = 0;
    bool m_bCikCakPop = false;
    bool m_bCikCakPoB = false;
    // The preview's records must be tiled again before they are drawn or written.
    bool m_bPonovoPoplocati = false;

    bool m_bPrimeniStilKotiranja = false;
    bool m_bPrimeniKomentar = false;
    bool m_bPrimeniOplata = false;
    bool m_bPrimeniMreza1 = false;
    bool m_bPrimeniMreza2 = false;
    bool m_bPrimeniMreza3 = false;
    bool m_bPrimeniB = false;
    bool m_bPrimeniL = false;
    bool m_bPrimeniDB = false;
    bool m_bPrimeniDL = false;
    bool m_bPrimeniKolicina1 = false;
    bool m_bPrimeniKolicina2 = false;
    bool m_bPrimeniKolicina3 = false;
    bool m_bPrimeniPozicija = false;
    bool m_bPrimeniDodatnaOznaka = false;
    bool m_bPrimeniUgaoNagiba = false;
    bool m_bPrimeniPravacNagiba = false;
    bool m_bPrimeniObostrano = false;
    bool m_bPrimeniSpecifikacija = false;
    bool m_bPrimeniPravacNosenja = false;
    bool m_bPrimeniSvudaGlavnaKota = false;
    bool m_bPrimeniToler = false;
    bool m_bPrimeniAutoPop = false;
    bool m_bPrimeniAutoB = false;
    bool m_bPrimeniAutoL = false;
    bool m_bPrimeniCikCakPop = false;
    bool m_bPrimeniCikCakStrana = false;
    bool m_bPrimeniDijagonala = false;

    CParametriPrikazaEntiteta m_prikaz;
};

// The single sheet dialog's input and the series' input, kept while the module is loaded.
extern SZadnjiUnosMreza gZadnjiUnosPojedinacneMreze;
extern SZadnjiUnosMreza gZadnjiUnosSerijeMreza;

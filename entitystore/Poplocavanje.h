// The tiling of a mesh with sheets of its position (rule in entitystore/README.md). Every tiling
// (CPoplocavanje::Poplocaj, CMrezaUPreseku::PoplocajMrezuUPreseku) and renewal of cutting
// indices (CMreza::RegenIdxSecenja, CMrezaUPreseku::GenerisiIndexeSecenja) also records what it
// was asked, in SUlazPoplocavanja: the last call, and every call in order.
#pragma once

#include "entitystore/Id.h"
#include "coresvc/OCArray.h"
#include "entitystore/Tabla.h"
#include "geometryzvx/contours/PoliLinija3d.h"

#include <vector>

class CMreza;
class CMrezaUPreseku;
class CPoliLinija3d;
class CPozicijaMreze;

// What a tiling or a renewal of cutting indices was last asked.
struct ENTITYSTORE_API SUlazPoplocavanja
{
    int nBrojPoziva = 0;
    CId idMreze;
    int nRedniBrojPozicije = 0;
    CId idOplate;
    CString strNaziv;
    double dB = 0;
    double dL = 0;
    double dMetaraPoJedinici = 0;
    double dToler = 0;
    int nSavijanje = 0;
    int nArgumenti[3] = {0, 0, 0};

    // Counts a tiling of the mesh with the sheets of the position and records what it was
    // asked; of the lists, whether each was given.
    void ZabeleziPoplocavanje(const CId& mreza, const CPozicijaMreze& pozicija, double metaraPoJedinici,
                              double toler, const OCArray<CTabla>* a, const OCArray<CTabla>* b,
                              const OCArray<CTabla>* c);
};

class ENTITYSTORE_API CPoplocavanje
{
public:
    CPoplocavanje(CMreza& mreza, const CPozicijaMreze& pozicija, double metaraPoJedinici,
                  const double& toler);

    // Tiles the mesh's area: the sheets go to the mesh and stay here, the mesh takes the state
    // (1 tiled, 2 no sheets) and the results of the automatic and zig-zag tiling. The lists of a
    // previous plan are accepted and unused. Non-zero on success.
    int Poplocaj(OCArray<CTabla>* a, OCArray<CTabla>* b, OCArray<CTabla>* c);
    const OCArray<CTabla>& GetArrTabli() const { return m_tabli; }
    // The developed line of a mesh in section, a pure polyline running along the area's x from
    // 0: every sheet the tiling lays across one of its inner nodes gets a bend line there. The
    // flag ("Upravno") is the one the reference sheet was laid with.
    void PostaviPoliMrezeUPreseku(const CPoliLinija3d& linija, int upravno);

    static SUlazPoplocavanja gm_poslednjePoplocavanje;
    static std::vector<SUlazPoplocavanja> gm_svaPoplocavanja;

private:
    friend class CMrezaUPreseku;
    // The tiling itself: the state.
    int Poplocaj();

    CMreza& m_mreza;
    const CPozicijaMreze& m_pozicija;
    double m_dMetaraPoJedinici;
    double m_dToler;
    OCArray<CTabla> m_tabli;
    // Where the developed line bends, along the area's x; the line, laid into its plane.
    std::vector<double> m_savijanja;
    CPoliLinija3d m_linijaPreseka;
    int m_bUpravno = 0;
};

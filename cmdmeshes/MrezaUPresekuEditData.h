// One mesh in section as the mesh-in-section dialogs and their preview edit it: its line, its
// length across the cut, the region the tiling covers (the developed line along x, the length
// across along y), where the record is drawn in the tiling view, and what the tiling gave back.
// B and L in metres, every length of the drawing in drawing units.
#pragma once

#include "coresvc/OCArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/Tabla.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Vektor2d.h"

class CMrezaUPresekuEditData
{
public:
    // The colour is the settings' colour of meshes in section.
    CMrezaUPresekuEditData();
    CMrezaUPresekuEditData(CMrezaUPresekuEditData const& other) = default;
    CMrezaUPresekuEditData& operator=(CMrezaUPresekuEditData const& other) = default;
    ~CMrezaUPresekuEditData() = default;

    OCArray<CTabla>& DajTable() { return m_tabli; }
    OCArray<CTabla> const& DajTable() const { return m_tabli; }
    void ObrisiTable() { m_tabli.RemoveAll(); }
    void DodajTablu(CTabla const& tabla) { m_tabli.Add(tabla); }
    // Whether the region has a segment: only such a record is tiled and drawn tiled.
    bool ImaOblast() const;

    CGeometrijaSipke m_geometrija;
    // Not greater than 0: no region.
    double m_dUpravnaDuzina = 0;
    // "Upravno": B along the developed line when 1, else L.
    int m_bUpravno = 0;
    // "Obrnuti smer": the line reversed before bending.
    int m_bObrnutiSmer = 0;
    CPodaciPoplocavanja m_poplocavanje;
    CPovrsina3d m_oblast;
    CVektor2d m_pomeraj;
    int m_nStanjePoplocanosti = 0;
    double m_dB = 0;
    double m_dL = 0;
    CReferentnaTabla m_refTabla;
    double m_dFaktorRazmere = 1.0;
    // Host colour index.
    int m_nBoja = 0;
    // A CMrezaUPreseku::EBocneTacke value.
    int m_nBocneTacke = 0;

private:
    OCArray<CTabla> m_tabli;
};

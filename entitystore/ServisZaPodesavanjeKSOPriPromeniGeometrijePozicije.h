// A scope over a change of a bar position's geometry: made before the change, it keeps where
// each constant series in plan of the position crosses its bar; at its end it sets the series'
// crossing parameters so that the same points of the bar stay on the series line, so that a bar
// lengthened or bent at one end keeps the rest of it where it was drawn.
#pragma once

#include "entitystore/Id.h"
#include "geometryzvx/primitives/Tacka.h"

#include <vector>

class CBaseManager;

class ENTITYSTORE_API CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije
{
public:
    // The position must not be open for writing yet; the changes must be closed before the end.
    CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije(CBaseManager& mgr, const CId& idPozicije);
    ~CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije();
    CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije(
        const CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije&) = delete;
    CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije&
    operator=(const CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije&) = delete;

private:
    struct SSerija
    {
        CId id;
        // The crossings at the first bar, the representative and the last bar, in the frame of
        // the geometry the series draws.
        CTacka tacke[3];
    };

    CBaseManager& m_mgr;
    CId m_idPozicije;
    std::vector<SSerija> m_serije;
};

// The ready-made chain of hooks followed by end marks, applied to a whole bar geometry.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"

class CGeometrijaSipke;
template <class T> class OCArray;

class GEOMETRYZVX_API CSavijacGeometrijeSipke
{
public:
    // With hooks: 135 degree hooks of 0.1 m on a mandrel of 0.05 m and a bar of 0.01 m at both
    // ends; no marks. Lengths go into drawing units. Metres per unit that are not positive are
    // refused (false) and nothing changes.
    bool PopuniDefault(int saKukama, double metaraPoJedinici, double razmera, double duzinaPokazivaca);
    // result becomes source as a polyline bar with its ends bent and marked, whatever the outcome;
    // uspeh tells whether every asked-for hook and mark was made.
    bool Modifikuj(int& uspeh, CGeometrijaSipke const& izvor, CGeometrijaSipke& rezultat,
                   OCArray<int>* mapa) const;

    int m_eKukaPocetak = 0;
    int m_eKukaKraj = 0;
    int m_ePokazivacPocetak = 0;
    int m_ePokazivacKraj = 0;
    double m_dUgaoKuke = 0.0;
    // In drawing units.
    double m_dDuzinaKuke = 0.0;
    double m_dPrecnikTrna = 0.0;
    double m_dPrecnikSipke = 0.0;
    // On paper.
    double m_dDuzinaPokazivaca = 0.1;
    double m_dMetaraPoJedinici = 0.0;
    double m_dRazmera = 1.0;
};

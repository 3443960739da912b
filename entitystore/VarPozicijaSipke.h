// A variable bar position: its bars change along a series by laws of change. The laws, the
// series line, area and bars come with the variable series; this holds the flag that the laws
// are defined on the position itself.
#pragma once

#include "entitystore/PozicijaSipke.h"
#include "settings/BrojKomada.h"
#include "settings/ZakonPromene.h"

class CLinijaSerije;
class COblastSerije;

class ENTITYSTORE_API CVarPozicijaSipke : public APozicijaSipke
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CVarPozicijaSipke)
    static constexpr wchar_t kPodklasa[] = L"CVarPozicijaSipke";
    static constexpr unsigned short kVerzija = 1;

    CVarPozicijaSipke() = default;
    int Konstantna() const override { return 0; }
    // Also the flag when the other position is variable.
    void PrekopirajBitneClanove(const APozicijaSipke* other) override;
    // The pieces for the schedule as a piece count (a plain number until the series of the
    // position give their factors).
    SBrojKomada SBrojKomadaZaSpecifikaciju() const { return SBrojKomada(BrojKomadaZaSpecifikaciju()); }

    // Constant laws (kind 2) of the geometry: each segment's length; a circle its diameter and
    // lap; a spiral its axis length, diameter and pitch.
    static void DefaultInicijalizacijaZakonaPromeneSegmenata(const CGeometrijaSipke& geometrija,
                                                             CArray<SZakonPromene>& zakoni);
    // The laws of the position's geometry; 0, the laws emptied, when the id is no bar position.
    static int InicijalizacijaZakonaPromeneSegmenata(const CId& pozicija, CArray<SZakonPromene>& zakoni);

    // The bars of the position; until series give it laws, one bar: its own geometry, bent with
    // savijene 1 (ok from the bending), else straight with the identity placement. The mirror
    // flags, parameters, option, series line and area change nothing yet.
    void GetIzracunateGeometrijeSipki(OCArray<CPoliLinija3d>& out, int savijene, int okoX, int okoY,
                                      OCArray<CTransform>* polozaji, double osnovniParametar,
                                      double parametar, const CToler& tol, int opcija,
                                      const CLinijaSerije* linija, const COblastSerije* oblast,
                                      bool saProverom, int* ok) const;
    // The schedule length of each bar in metres.
    void VratiDuzinePojedinacnihSipakaZaSpecifikaciju(CArray<double, double>& duzine) const;

    template <class O, class Op> static void Polja(O& o, Op& op, int) { op(o.m_bZakoniNaPoziciji); }

    // Non-zero when the laws of change are defined on the position itself.
    int m_bZakoniNaPoziciji = 0;

protected:
    S4_ZAPIS(CVarPozicijaSipke, APozicijaSipke)
};

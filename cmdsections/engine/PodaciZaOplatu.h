// The values of the section extraction dialog for one set of stirrups and formwork outlines:
// the drawing (the serial of its database), the stirrup positions and the outlines moved so
// that the minimum corner of their common extents lies at the origin identify the entry; the
// distances, the slab and the dimension style are its payload.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/engine/PodaciUzengijeRasporeda.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija2d.h"

#include <cstdint>

class CMDSECTIONS_API CPodaciZaOplatu
{
public:
    CPodaciZaOplatu() = default;
    CPodaciZaOplatu(const CPodaciZaOplatu& o) { *this = o; }
    CPodaciZaOplatu& operator=(const CPodaciZaOplatu& o);

    // The working drawing, the stirrups and the outlines moved to the origin.
    void PostaviOplate(const OCArray<CPodaciUzengijeRasporeda>& uzengije,
                       const OCArray<CPoliLinija2d>& obrisi);
    void PostaviPodatkeDijaloga(const CArray<double>& rastojanjaSegmenata, double rastojanje, int ploca,
                                double plocaLevo, double plocaDesno, int polozajPloce, int stranePloce,
                                const CString& stilKote);

    // Same drawing, the same stirrups as multisets and equal outlines in order; the payload is
    // not compared.
    int operator==(const CPodaciZaOplatu& o) const;

    uint64_t DajCrtez() const { return m_nCrtez; }
    const OCArray<CPoliLinija2d>& DajObrise() const { return m_nizObrisa; }
    const CArray<double>& DajRastojanjaSegmenata() const { return m_nizRastojanjaSegmenata; }
    double DajRastojanje() const { return m_dRastojanje; }
    int DajPlocu() const { return m_bPloca; }
    double DajPlocuLevo() const { return m_dPlocaLevo; }
    double DajPlocuDesno() const { return m_dPlocaDesno; }
    int DajPolozajPloce() const { return m_nPolozajPloce; }
    int DajStranePloce() const { return m_nStranePloce; }
    const CString& DajStilKote() const { return m_strStilKote; }

private:
    uint64_t m_nCrtez = 0;
    OCArray<CPodaciUzengijeRasporeda> m_nizUzengija;
    OCArray<CPoliLinija2d> m_nizObrisa;
    CArray<double> m_nizRastojanjaSegmenata;
    double m_dRastojanje = 0;
    int m_bPloca = 0;
    double m_dPlocaLevo = 0;
    double m_dPlocaDesno = 0;
    int m_nPolozajPloce = -1;
    int m_nStranePloce = -1;
    CString m_strStilKote;
};

// The remembered arrangement of one row of a section: the drawing it was made in (the serial
// of its database), the stirrup positions of the section, the row's places in order, the
// indices of its places that are not secondary, its level and the envelope height that the
// storing command gives.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/engine/PodaciTackeSipkeRasporeda.h"
#include "cmdsections/engine/PodaciUzengijeRasporeda.h"
#include "classlib/CArray.h"
#include "coresvc/OCArray.h"

#include <cstdint>

class CMDSECTIONS_API CRasporedSipakaPravca
{
public:
    CRasporedSipakaPravca() = default;
    CRasporedSipakaPravca(const CRasporedSipakaPravca& o) { *this = o; }
    CRasporedSipakaPravca& operator=(const CRasporedSipakaPravca& o);

    void PostaviPodatke(uint64_t crtez, double nivo)
    {
        m_nCrtez = crtez;
        m_dNivo = nivo;
    }
    void PostaviVisinuGabarita(double visina) { m_dVisinaGabarita = visina; }
    uint64_t DajCrtez() const { return m_nCrtez; }
    double DajVisinu() const { return m_dNivo; }
    double DajVisinuGabarita() const { return m_dVisinaGabarita; }

    const OCArray<CPodaciUzengijeRasporeda>& DajNizUzengij() const { return m_nizUzengija; }
    const OCArray<CPodaciTackeSipkeRasporeda>& DajNizPodatakaTacaka() const { return m_nizTacaka; }
    const CArray<int>& DajNizIndeksovKljucnihTacaka() const { return m_nizKljucnih; }

    void ObrisiNizove();
    void Dodaj(const CPodaciUzengijeRasporeda& uzengija) { m_nizUzengija.Add(uzengija); }
    void Dodaj(const CPodaciTackeSipkeRasporeda& tacka) { m_nizTacaka.Add(tacka); }
    // The key places: every place that is not secondary, in order.
    void OdrediIndekseKljucnih();

    // The bar kinds of the row, each with the number of its places (empty places are a kind
    // too), and the number of places.
    void DajSabijenePodatkeTacaka(OCArray<CPodaciTackeSipkeRasporeda>& vrste, CArray<int>& brojevi,
                                  int& ukupno) const;
    // The places two rows have in common: per kind of A the smaller count, against the first
    // kind of B with the same bar.
    static int DajBrojZajednickih(const OCArray<CPodaciTackeSipkeRasporeda>& vrsteA,
                                  const CArray<int>& brojeviA,
                                  const OCArray<CPodaciTackeSipkeRasporeda>& vrsteB,
                                  const CArray<int>& brojeviB);
    void ZameniMestaSipkam(int a, int b);
    // First and last index of every run of secondary places.
    void DajOpsegeDrugostepenih(CArray<int>& pocetci, CArray<int>& krajevi) const;
    // Maps the B places of a row onto the A places of another: the first and last thirds of the
    // shorter row onto the ends of the longer one, the middle third centred; -1 elsewhere.
    static void OdrediPreslikavanje(int brojA, int brojB, CArray<int>& preslikavanje);

    // Whether this arrangement can be applied to the other row: same drawing, the same stirrups,
    // and key places of the same types at the same offsets.
    int Uporedivi(const CRasporedSipakaPravca& o) const;
    int operator==(const CRasporedSipakaPravca& o) const;

private:
    uint64_t m_nCrtez = 0;
    OCArray<CPodaciUzengijeRasporeda> m_nizUzengija;
    OCArray<CPodaciTackeSipkeRasporeda> m_nizTacaka;
    CArray<int> m_nizKljucnih;
    double m_dNivo = 0;
    double m_dVisinaGabarita = 0;
};

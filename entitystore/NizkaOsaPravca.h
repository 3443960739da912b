// A band of a BAMTEC area's direction: parallel bars of one steel and diameter laid across the
// extent E of the area perpendicular to them. The offset from the start a0, the length and the
// offset from the end a1 add up to E: two are given, one is derived. Of spacing e and count n
// one is given: spacing given, n = floor(length / e) + 1 bars at a0 + k e; count given,
// e = length / (n - 1), and one bar lies at a0 + length / 2. All in metres. The band may have a
// 2D boundary of its own (in the area's plane, drawing units) that cuts its bars.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "classlib/CString.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "hostcadsvc/ZapisPolja.h"

#include <type_traits>
#include <vector>

class ENTITYSTORE_API CNizkaOsaPravca
{
public:
    // Limits of the values set: lengths 0 to 100 m, spacing from 0.05 m, count 1 to 500.
    static constexpr double kNajvecaDuzina = 100.0;
    static constexpr double kNajmanjiRazmak = 0.05;
    static constexpr int kNajveciBrojKomada = 500;

    // Which of the three lengths is derived.
    enum ENezadat
    {
        enPomerajOdPocetka = 0,
        enDuzina = 1,
        enPomerajOdKraja = 2,
    };
    // Which of spacing and count is given.
    enum EZadat
    {
        ezRazmak = 0,
        ezBrojKomada = 1,
    };

    // a0 = a1 = 0.05 given, spacing 0.15 given.
    CNizkaOsaPravca() = default;

    const CString& DajStrOpis() const { return m_strOpis; }
    void PostaviStrOpis(const CString& opis) { m_strOpis = opis; }
    const CString& DajStrCelik() const { return m_strCelik; }
    void PostaviStrCelik(const CString& celik) { m_strCelik = celik; }
    const CString& DajStrFiArm() const { return m_strFiArm; }
    void PostaviStrFiArm(const CString& fi) { m_strFiArm = fi; }

    int DajNezadatPodatakZaL() const { return m_nNezadat; }
    int DajZadatRazmakIliBrojKomada() const { return m_nZadat; }
    // The values as last computed (a setter or OsveziZbogPromeneDuzineOpsega).
    double DajPomerajOdPocetkaM() const { return m_dA0; }
    double DajPomerajOdKrajaM() const { return m_dA1; }
    double DajDuzinuM() const { return m_dDuzina; }
    double DajRazmakM() const { return m_dRazmak; }
    int DajBrojKomada() const { return m_nBrojKomada; }

    // The values in force for the extent E (metres); at most 500 bars.
    void DajSracunatePomerajeL(double E, double& a0, double& duzina, double& a1, double& razmak,
                               int& brojKomada) const;
    // The bars' coordinates from the start of E (metres), for the extent E.
    std::vector<double> DajKoordinateSipaka(double E) const;

    // Setters with E: false, the band unchanged, for a value outside its limits or one that
    // leaves a derived length outside them. A derived length set becomes given and the length
    // derived (the length set makes a1 derived); a given one set changes only itself.
    bool PostaviPomerajOdPocetkaM(double v, double E);
    bool PostaviPomerajOdKrajaM(double v, double E);
    bool PostaviDuzinuM(double v, double E);
    // The spacing or the count set becomes the given one.
    bool PostaviRazmakM(double v, double E);
    bool PostaviBrojKomada(int n, double E);

    // The derived values for a new extent; true when any changed by more than tol.
    bool OsveziZbogPromeneDuzineOpsega(double E, double tol);

    bool ImaLiPov2dGranice() const { return m_bImaGranicu != 0; }
    const CPovrsina2d& DajPov2dGranice() const { return m_granica; }
    void PostaviPov2dGranice(const CPovrsina2d& granica)
    {
        m_granica = granica;
        m_bImaGranicu = 1;
    }
    void ObrisiPov2dGranice()
    {
        m_granica = CPovrsina2d();
        m_bImaGranicu = 0;
    }

    bool operator==(const CNizkaOsaPravca& n) const;
    bool operator!=(const CNizkaOsaPravca& n) const { return !(*this == n); }

    // A record that holds a kind, length, spacing or count outside the limits is refused.
    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return op(o.m_strOpis) && op(o.m_strCelik) && op(o.m_strFiArm) && op(UOpsegu(o.m_nNezadat, 0, 2)) &&
               op(UOpsegu(o.m_nZadat, 0, 1)) && op(o.m_dA0) && op(o.m_dDuzina) && op(o.m_dA1) &&
               op(o.m_dRazmak) && op(o.m_nBrojKomada) &&
               op.Uslov(o.m_nBrojKomada >= 1 && o.m_nBrojKomada <= kNajveciBrojKomada &&
                        UGranicama(o.m_dA0) && UGranicama(o.m_dDuzina) && UGranicama(o.m_dA1) &&
                        o.m_dRazmak >= kNajmanjiRazmak - 1e-12 && o.m_dRazmak <= kNajvecaDuzina) &&
               op(UOpsegu(o.m_bImaGranicu, 0, 1)) && PoljeGranice(o, op);
    }

private:
    template <class O, class Op> static bool PoljeGranice(O& o, Op& op)
    {
        if constexpr (!std::is_const_v<O>)
            if (!o.m_bImaGranicu) o.m_granica = CPovrsina2d();
        return !o.m_bImaGranicu || op(o.m_granica);
    }
    static bool UGranicama(double d) { return d >= 0 && d <= kNajvecaDuzina; }
    // The derived length and the derived of spacing and count for E, into a copy; false when
    // the result lies outside the limits.
    bool Izracunaj(double E);
    bool Postavi(double CNizkaOsaPravca::*polje, int koji, int postajeNezadat, double v, double E);

    CString m_strOpis;
    CString m_strCelik;
    CString m_strFiArm;
    int m_nNezadat = enDuzina;
    int m_nZadat = ezRazmak;
    double m_dA0 = 0.05;
    double m_dDuzina = 0;
    double m_dA1 = 0.05;
    double m_dRazmak = 0.15;
    int m_nBrojKomada = 1;
    int m_bImaGranicu = 0;
    CPovrsina2d m_granica;
};

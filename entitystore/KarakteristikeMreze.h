// A typical welded mesh: its name, the bar diameter and spacing of its first and of its second
// direction, the sheet width B and length L, the laps dB and dL along them (all in metres) and
// its weight per area (kg/m²; when not given, that of its bars of steel).
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "classlib/CString.h"

class ENTITYSTORE_API CKarakteristikeMreze
{
public:
    CKarakteristikeMreze() = default;
    CKarakteristikeMreze(const CString& naziv, double b, double l, double dB, double dL)
        : m_strNaziv(naziv), m_dB(b), m_dL(l), m_dDB(dB), m_dDL(dL)
    {
    }

    const CString& GetNaziv() const { return m_strNaziv; }
    void SetNaziv(const CString& naziv) { m_strNaziv = naziv; }
    double GetB() const { return m_dB; }
    double GetL() const { return m_dL; }
    double GetDB() const { return m_dDB; }
    double GetDL() const { return m_dDL; }
    void SetB(double b) { m_dB = b; }
    void SetL(double l) { m_dL = l; }
    void SetDB(double dB) { m_dDB = dB; }
    void SetDL(double dL) { m_dDL = dL; }

    // The bars of direction 1 (along L) and of direction 2 (along B).
    double GetPrecnik1() const { return m_dPrecnik1; }
    double GetRazmak1() const { return m_dRazmak1; }
    double GetPrecnik2() const { return m_dPrecnik2; }
    double GetRazmak2() const { return m_dRazmak2; }
    void SetSipke1(double precnik, double razmak)
    {
        m_dPrecnik1 = precnik;
        m_dRazmak1 = razmak;
    }
    void SetSipke2(double precnik, double razmak)
    {
        m_dPrecnik2 = precnik;
        m_dRazmak2 = razmak;
    }
    // The weight given, else (0 or below) that of the bars, to 3 decimals.
    double GetTezina() const;
    void SetTezina(double tezina) { m_dTezina = tezina; }
    // 7850 kg/m³ · π/4 · (d1²/s1 + d2²/s2), to 3 decimals; a direction without spacing weighs 0.
    static double TezinaSipki(double precnik1, double razmak1, double precnik2, double razmak2);

    // Both directions have the same diameter and spacing, within the default point tolerance:
    // the sheet may also be laid turned by a right angle.
    bool IsIzotropna() const;
    // Same name and the same bars in both directions (exactly): the same type of mesh.
    bool IstiTip(const CKarakteristikeMreze& k) const;

    // Every field exactly.
    bool operator==(const CKarakteristikeMreze& k) const = default;

    // The bars and the weight came with version 2 of the records that hold a mesh type.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija)
    {
        return op(o.m_strNaziv) && op(o.m_dB) && op(o.m_dL) && op(o.m_dDB) && op(o.m_dDL) &&
               (verzija < 2 || (op(o.m_dPrecnik1) && op(o.m_dRazmak1) && op(o.m_dPrecnik2) &&
                                op(o.m_dRazmak2) && op(o.m_dTezina)));
    }

private:
    CString m_strNaziv;
    double m_dB = 0;
    double m_dL = 0;
    double m_dDB = 0;
    double m_dDL = 0;
    double m_dPrecnik1 = 0;
    double m_dRazmak1 = 0;
    double m_dPrecnik2 = 0;
    double m_dRazmak2 = 0;
    double m_dTezina = 0;
};

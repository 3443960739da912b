// A typical welded mesh: its name, the sheet width B and length L, and the laps dB and dL along
// them, all in metres.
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

    bool operator==(const CKarakteristikeMreze& k) const
    {
        return m_strNaziv == k.m_strNaziv && m_dB == k.m_dB && m_dL == k.m_dL && m_dDB == k.m_dDB &&
               m_dDL == k.m_dDL;
    }

    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return op(o.m_strNaziv) && op(o.m_dB) && op(o.m_dL) && op(o.m_dDB) && op(o.m_dDL);
    }

private:
    CString m_strNaziv;
    double m_dB = 0;
    double m_dL = 0;
    double m_dDB = 0;
    double m_dDL = 0;
};

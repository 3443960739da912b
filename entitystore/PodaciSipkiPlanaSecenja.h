// The stock bars of the drawing's cutting plans: a stock length in metres per steel grade and
// shaping item, the switch of cutting plans per formwork, the switch of the bar cutting plan
// and the transport limit that stands for a stock length nobody gave.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "hostcadsvc/ZapisPolja.h"
#include "coresvc/OCArray.h"
#include "classlib/CString.h"

class ENTITYSTORE_API CPodaciSipkiPlanaSecenja
{
public:
    struct SNabavnaDuzina
    {
        CString m_strCelik;
        CString m_strOblArm;
        double m_dDuzina = 0;

        template <class O, class Op> static bool Polja(O& o, Op& op)
        {
            return op(o.m_strCelik) && op(o.m_strOblArm) && op(o.m_dDuzina) && op.Uslov(o.m_dDuzina > 0);
        }
    };

    // Non-zero when a stock length is given for the grade and item (names compared exactly);
    // the length is then written to `duzina`.
    int NagjiDuzinu(const CString& celik, const CString& oblArm, double& duzina) const;
    // Sets or replaces the stock length; false (nothing changed) for a length not above 0.
    bool PostaviDuzinu(const CString& celik, const CString& oblArm, double duzina);

    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return op(o.m_nPlanoviPoOplatama) && op(o.m_nPlanSecenjaSipki) && op(o.m_dGranicaZaPrevoz) &&
               op.Uslov(o.m_dGranicaZaPrevoz > 0) &&
               NivoKlase::Niz(op, o.m_duzine, [&op](auto& d) { return SNabavnaDuzina::Polja(d, op); });
    }

    // Cutting plans per formwork.
    int m_nPlanoviPoOplatama = 0;
    int m_nPlanSecenjaSipki = 0;
    // Metres.
    double m_dGranicaZaPrevoz = 12.0;
    OCArray<SNabavnaDuzina> m_duzine;
};

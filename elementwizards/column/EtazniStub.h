// One column on one storey: position flags, the owned cross-section type, cover, main bars
// (steel, bending shape, end, splice lengths) and stirrups (steel, shape, spacings and zones).
// Lengths in metres. A copy owns a section object of its own, of the class of the type number.
#pragma once

#include "elementwizards/column/StubPP.h"
#include "classlib/CString.h"

#include <memory>

class CPropis;

class CEtazniStub : public CFilerUser
{
public:
    // Main-bar ends.
    enum
    {
        ekKuka = 0,
        ekSlobodan = 2,
    };

    CEtazniStub();
    CEtazniStub(const CEtazniStub& other);
    CEtazniStub& operator=(const CEtazniStub& other);

    // Flags as one byte each. A record read takes a section object of the class of the type read.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    // The defaults, with the steel of the drawing's standard: its example grade for main bars and
    // stirrups, the grade's example shapes, a hook end when the grade has hooks, else a free end.
    void PostaviIzPropisa();
    // Equal columns of the creation: doubles within the default tolerance, names exactly; L3 and
    // Ht only on a footing, L2 only in a wall, Bc not for the circular type, the section's "S"
    // flag never.
    bool operator==(const CEtazniStub& other) const;
    // Names the standard lacks are replaced by its own.
    void ProveriCelikIOblArm(const CPropis& propis);
    // A new section object of type tip (0 to 7) with the two dimensions, the rest its defaults;
    // another tip leaves the record as it was (false).
    bool PostaviTipPreseka(int tip, double prva, double druga);

    bool m_bIznadTemelja = false;
    bool m_bNaVrhu = false;
    double m_dL3 = 0.15;
    bool m_bUZidu = false;
    std::unique_ptr<CStubPP> m_pPresek;
    double m_dZastitniSloj = 0.02;
    CString m_strCelik;
    CString m_strOblArm;
    int m_nKraj = ekKuka;
    double m_dL1 = 0.2;
    double m_dL2 = 0.3;
    double m_dHt = 0.25;
    CString m_strCelikUzengije;
    CString m_strOblArmUzengije;
    double m_dRazmak = 0.1;
    double m_dRazmakA = 0.1;
    double m_dVisinaA = 0.0;
    double m_dRazmakB = 0.1;
    double m_dVisinaB = 0.0;

    template <class O, class Op> static bool Polja(O& o, Op& op, bool u2005);
};

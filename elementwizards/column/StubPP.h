// The cross-section types of a column storey: eight classes, one per type number 0 to 7 (five
// rectangular layouts of 4 to 12 bars, two L shapes, a circle), each with two dimensions in
// metres (type 7: the diameter and the bar count) and the "S" bars flag. Stored as the class's
// version, the base's version, the type, the two dimensions and the flag as one byte; the 2005
// layout is the same.
#pragma once

#include "coresvc/FilerUser.h"
#include "settings/DrawPrimitives.h"

class CCmndGfxContext;

class CStubPP : public CFilerUser
{
public:
    static constexpr int kBrojTipova = 8;

    // A stored type outside 0 to 7 fails the read; the object keeps its class (its owner
    // replaces it, CEtazniStub).
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    // The sketch of the type in the section preview, by m_nTip (drawn by the preview's floor
    // through s_fnSkica; nothing while it is unset or for a type outside 0 to 7).
    virtual void CrtajSkicu(CCmndGfxContext* gc);
    static void (*s_fnSkica)(const CStubPP& presek, CCmndGfxContext* gc);

    int m_nTip = 0;
    double m_dHc = 0.5;
    double m_dBc = 0.4;
    bool m_bSArmatura = true;
    // The sketch's pens and label text; neither stored nor copied.
    pgLinija m_linija;
    pgLinija m_linijaKote;
    pgTekst m_tekstKote;

protected:
    CStubPP();
};

// A new object of type tip (0 to 7) with the base's values, the caller's; null for any other tip.
CStubPP* gfnNapraviStubPP(int tip);

class CStubPPTip1 final : public CStubPP
{
public:
    CStubPPTip1() { m_nTip = 0; }
};
class CStubPPTip2 final : public CStubPP
{
public:
    CStubPPTip2() { m_nTip = 1; }
};
class CStubPPTip3 final : public CStubPP
{
public:
    CStubPPTip3() { m_nTip = 2; }
};
class CStubPPTip4 final : public CStubPP
{
public:
    CStubPPTip4() { m_nTip = 3; }
};
class CStubPPTip5 final : public CStubPP
{
public:
    CStubPPTip5() { m_nTip = 4; }
};
class CStubPPTip6 final : public CStubPP
{
public:
    CStubPPTip6() { m_nTip = 5; }
};
class CStubPPTip7 final : public CStubPP
{
public:
    CStubPPTip7() { m_nTip = 6; }
};
class CStubPPTip8 final : public CStubPP
{
public:
    CStubPPTip8() { m_nTip = 7; }
};

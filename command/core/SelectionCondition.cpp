/*
 * Builds the arguments of a host selection: points converted to the current UCS, prompt pairs and
 * filter lists. The objects own the lists and strings that their getters point to, so a condition
 * has to outlive the selection that uses it. The concrete classes at the end differ only in type
 * names and prompts.
 */
#include "command/core/SelectionCondition.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "host/CoordSystems.h"
#include "host/ResBuf.h"

namespace
{
// A world point in the current UCS, where the host's selection takes its points.
AcGePoint3d UUcs(const AcGePoint3d& p)
{
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    AcGePoint3d u = p;
    // The host's matrix leads from the UCS to the world, so its inverse is needed here.
    u.transformBy(ucs.invert());
    return u;
}

// One node, owned by the caller; the closing 0 ends the argument list.
resbuf* Tacka(const AcGePoint3d& p)
{
    const double xyz[3] = {p.x, p.y, p.z};
    return acutBuildList(RT3DPOINT, xyz, 0);
}

CString Poruka(const wchar_t* tekst)
{
    return CString(gPyLang.Do(tekst)) + L": ";
}

// These stay source texts; Poruka translates them when a condition is constructed, so the language
// of that moment applies.
constexpr const wchar_t* kObjekti = ZA_PREVOD(L"Selektovanje objekata");
constexpr const wchar_t* kObjektiDe = ZA_PREVOD(L"Deselektovanje objekata");
} // namespace

CSelectionConditionAperture::CSelectionConditionAperture(const AcGePoint3d& p)
{
    const AcGePoint3d u = UUcs(p);
    m_tacka[0] = u.x;
    m_tacka[1] = u.y;
    m_tacka[2] = u.z;
}

CSelectionConditionFence::CSelectionConditionFence(const AcGePoint3d& p1, const AcGePoint3d& p2)
{
    const AcGePoint3d u1 = UUcs(p1), u2 = UUcs(p2);
    // Three linked nodes, p1, p2 and p1 again. The destructor releases the whole chain from its
    // head.
    m_pTacke = Tacka(u1);
    m_pTacke->rbnext = Tacka(u2);
    m_pTacke->rbnext->rbnext = Tacka(u1);
}

CSelectionConditionFence::~CSelectionConditionFence()
{
    acutRelRb(m_pTacke);
}

// For LINE and LWPOLYLINE the chain reads "<or", LINE, LWPOLYLINE, "or>". Without the -4 group
// around them the host would require an entity to match both names at once, and none would.
ASelectionConditionSaPorukom::ASelectionConditionSaPorukom(std::initializer_list<const wchar_t*> imena,
                                                           const wchar_t* selektovanje,
                                                           const wchar_t* deselektovanje)
    : m_pFilter(acutBuildList(-4, L"<or", 0)), m_strSelektovanje(Poruka(selektovanje)),
      m_strDeselektovanje(Poruka(deselektovanje))
{
    resbuf* kraj = m_pFilter;
    for (const wchar_t* ime : imena)
        kraj = kraj->rbnext = acutBuildList(RTDXF0, ime, 0);
    kraj->rbnext = acutBuildList(-4, L"or>", 0);
    // These point into the buffers of the two string members, which therefore must not change
    // while the condition is in use.
    m_poruke[0] = m_strSelektovanje;
    m_poruke[1] = m_strDeselektovanje;
}

ASelectionConditionSaPorukom::~ASelectionConditionSaPorukom()
{
    acutRelRb(m_pFilter);
}

CSelectionConditionS4Entity::CSelectionConditionS4Entity()
    : ASelectionConditionSaPorukom(
          {L"S4SIPKA", L"S4REPREZENT", L"S4KOTA", L"S4SPECIFIKATOR", L"S4KONSTSERIJAOSNOVA",
           L"S4KONSTSERIJAPODUZNIPRESEK", L"S4KONSTSERIJAPOPRECNIPRESEK", L"S4PROMSERIJAOSNOVA",
           L"S4PROMSERIJAPODUZNIPRESEK", L"S4PROMSERIJAPOPRECNIPRESEK", L"S4POPRECNIPRESEK", L"S4MREZA",
           L"S4MREZAUPRESEKU", L"S4SIMBOLPRESEKAIZVORISTE", L"S4SIMBOLPRESEKAODREDISTE", L"S4MONTARM",
           L"S4ISPRAVNOSTTABLICE", L"S6OBLASTZABAMTEC"},
          kObjekti, kObjektiDe)
{
}

// The names here are all in the list of CSelectionConditionS4Entity too, which adds types such as
// S4KOTA and S4SPECIFIKATOR. The two lists are kept separately, so a new type has to be entered in
// each one it belongs to.
CSelectionConditionS4Instanca::CSelectionConditionS4Instanca()
    : ASelectionConditionSaPorukom(
          {L"S4SIPKA", L"S4REPREZENT", L"S4KONSTSERIJAOSNOVA", L"S4KONSTSERIJAPODUZNIPRESEK",
           L"S4KONSTSERIJAPOPRECNIPRESEK", L"S4PROMSERIJAOSNOVA", L"S4PROMSERIJAPODUZNIPRESEK",
           L"S4PROMSERIJAPOPRECNIPRESEK", L"S4POPRECNIPRESEK", L"S4MREZA", L"S4MREZAUPRESEKU"},
          kObjekti, kObjektiDe)
{
}

// The names are matched in full, so old-style POLYLINE entities are not selected.
CSelectionConditionLinePolyline::CSelectionConditionLinePolyline()
    : ASelectionConditionSaPorukom({L"LINE", L"LWPOLYLINE"}, kObjekti, kObjektiDe)
{
}

CSelectionConditionAMreza::CSelectionConditionAMreza()
    : ASelectionConditionSaPorukom({L"S4MREZA"}, ZA_PREVOD(L"Selektovanje mreze"),
                                   ZA_PREVOD(L"Deselektovanje mreze"))
{
}

CSelectionConditionKSO::CSelectionConditionKSO()
    : ASelectionConditionSaPorukom({L"S4KONSTSERIJAOSNOVA"},
                                   ZA_PREVOD(L"Selektovanje konstantne serije u osnovi"),
                                   ZA_PREVOD(L"Deselektovanje konstantne serije u osnovi"))
{
}

CSelectionConditionSipka::CSelectionConditionSipka()
    : ASelectionConditionSaPorukom({L"S4SIPKA"}, ZA_PREVOD(L"Selektovanje sipke"),
                                   ZA_PREVOD(L"Deselektovanje sipke"))
{
}

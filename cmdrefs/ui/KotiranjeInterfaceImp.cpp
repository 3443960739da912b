#include "cmdrefs/ui/KotiranjeInterfaceImp.h"

#include "cmdrefs/ui/DlgIzborStilaKote.h"
#include "cmdrefs/ui/KotaJig.h"
#include "cmdrefs/ui/ViseSegKotaJig.h"
#include "settings/Funkcionalnost.h"

#include <new>

namespace
{
// The procedure that force gives a class without one.
constexpr int kForsiranaProcedura = 3;

template <class TJig> void Pokreni(const CId& entitet, int procedura)
{
    if (procedura < 0)
    {
        TJig jig(entitet);
        jig.Pokreni();
    }
    else
    {
        TJig jig(entitet, procedura);
        jig.Pokreni();
    }
}

void PokreniJig(bool viseSegmentna, const CId& entitet, int procedura)
{
    if (viseSegmentna)
        Pokreni<CViseSegKotaJig>(entitet, procedura);
    else
        Pokreni<CKotaJig>(entitet, procedura);
}

CKotiranjeInterfaceImp::FPokretanjeJiga& Pokretanje()
{
    static CKotiranjeInterfaceImp::FPokretanjeJiga pokretanje = nullptr;
    return pokretanje;
}
} // namespace

void CKotiranjeInterfaceImp::Kotiraj(const CId& entitet, bool forsirano)
{
    // A jig without an entity would run as the command itself.
    if (entitet.IsNull()) return;
    const bool viseSegmentna = CFunkcionalnost::getR().m_Generalno.m_bViseSegKota != 0;
    (Pokretanje() ? Pokretanje() : &PokreniJig)(viseSegmentna, entitet, forsirano ? kForsiranaProcedura : -1);
}

bool CKotiranjeInterfaceImp::IzaberiStilKote(SEditRefInfo* info, CString* stil)
{
    if (!info || !stil) return false;
    CString izabran = *stil;
    if (!gfnIzaberiStilKote(*info, izabran)) return false;
    *stil = izabran;
    return true;
}

AKotiranjeInterface* CKotiranjeInterfaceImp::Napravi()
{
    return new (std::nothrow) CKotiranjeInterfaceImp;
}

CKotiranjeInterfaceImp::FPokretanjeJiga CKotiranjeInterfaceImp::PostaviPokretanje(FPokretanjeJiga pokretanje)
{
    const FPokretanjeJiga bila = Pokretanje();
    Pokretanje() = pokretanje;
    return bila;
}

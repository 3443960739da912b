/*
 * Makes a new cross section in memory from a legacy one. The dimensioning kind is mapped first,
 * because it decides which dimension points are taken; points, style and display flags follow, and
 * the entity matrix is applied last. An entity of another type or a kind without a counterpart
 * gives null.
 */
#include "s3convert/convert/KonvertorPreseka.h"

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "s3convert/Presek/ElemPPresek.h"

bool DajTipKotiranjaPreseka(int stari, ETipKotiranjaPoprecnogPreseka& novi)
{
    switch (stari)
    {
    case 0:
        novi = tkppBezKote;
        return true;
    case 1:
        novi = tkppZvezdasto;
        return true;
    case 2:
        novi = tkppParalelno;
        return true;
    case 3:
        novi = tkppPojedinacno;
        return true;
    // novi is left as it was, so the result has to be tested before it is used.
    default:
        return false;
    }
}

namespace
{
std::vector<CTacka> Tacke(const std::vector<AcGePoint3d>& tacke)
{
    return std::vector<CTacka>(tacke.begin(), tacke.end());
}
} // namespace

std::vector<CTacka> DajTackePreseka(const ClElemPPresek& stari)
{
    return Tacke(stari.GetPresek());
}

std::vector<CTacka> DajTackeKote(const ClElemPPresek& stari)
{
    return Tacke(stari.GetKote());
}

std::unique_ptr<CPoprecniPresek> KonvertujPoprecniPresek(const AcDbEntity* entitet, CBaseManager& mgr)
{
    const ClElemPPresek* stari = entitet ? ClElemPPresek::cast(entitet) : nullptr;
    if (!stari) return nullptr;
    ETipKotiranjaPoprecnogPreseka tip = tkppBezKote;
    if (!DajTipKotiranjaPreseka(stari->GetTipKote(), tip)) return nullptr;
    std::vector<CTacka> kote;
    // Individual dimensioning takes the whole stored list, the other dimensioned kinds just two
    // points, and no dimensioning leaves kote empty.
    if (tip == tkppPojedinacno)
        kote = DajTackeKote(*stari);
    else if (tip != tkppBezKote)
        kote = {CTacka(stari->GetKota1()), CTacka(stari->GetKota2())};
    CString stil;
    if (const CDokument* dokument = CDokument::getR(mgr))
    {
        stil = dokument->GetStilKoteR().DajDefaultNazivStila(4, 0);
        mgr.closeobj(dokument);
    }
    auto novi = std::make_unique<CPoprecniPresek>();
    novi->SetSpecifikacija(stari->GetSpecifikacija());
    novi->SetKomentar(CString(stari->GetKomentarText().c_str()));
    novi->SetTipKotiranja(tip);
    for (const CTacka& t : DajTackePreseka(*stari))
        novi->DodajPresek(t);
    for (const CTacka& t : kote)
        novi->DodajKotu(t);
    novi->SetStilKotiranja(stil);
    novi->SetPrikazZaobljen(stari->GetPrikazZaobljen());
    novi->SetPrikazSaDebljinom(stari->GetPrikazSaDebljinom());
    novi->SetVidljiv(stari->IsVisible());
    // The points were added in the section's own coordinates, so this has to come after the last
    // of them.
    novi->transformBy(stari->GetMatrix());
    return novi;
}

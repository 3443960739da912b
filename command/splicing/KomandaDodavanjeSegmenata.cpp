/*
 * Lets the user pick entities one after another and draws further segments onto the end nearer to
 * each pick. The handler for each entity kind copies the geometry out, closes the entity, runs the
 * shared input on the copy, and only then opens the object for writing and stores the result.
 * Geometry other than tgsPoli is passed over without a message. A picked bar changes its whole
 * position, while a mesh changes alone.
 */
#include "command/splicing/KomandaDodavanjeSegmenata.h"

#include "command/core/AcadGlobalGraphObj.h"
#include "command/core/Ads.h"
#include "command/splicing/KomandaSidrenje.h"
#include "command/core/PonavljanjeIzbora.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/ServisZaPodesavanjeKSOPriPromeniGeometrijePozicije.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Transform.h"

namespace
{
// The segments drawn at the end nearer to the pick while the geometry is highlighted. Nothing
// is open during the input, so the drawing may regenerate meanwhile. Returns the input's result.
int DodajSegmente(CGeometrijaSipke& geometrija, const CTacka& tacka)
{
    // The highlight shows the polyline as it was before the input and is cleared before the result
    // is handed back.
    CAcadGlobalGraphObj isticanje;
    isticanje.AddPoliLiniju3d(geometrija.GetPoliLinija3d());
    // The end is settled once, on the polyline before it grows; added segments would move its
    // middle and could turn the answer round.
    const bool naPocetku = SidrenjeNaPocetku(geometrija.GetPoliLinija3d(), tacka) != 0;
    const int rezultat = CAds::DodajSegmenteSipki(geometrija, naPocetku);
    isticanje.RemoveAll();
    return rezultat;
}

// The bar's position takes the extended geometry, brought back into its frame; all its bars
// and series follow.
void DodajNaSipku(CBaseManager& mgr, const CId& idSipke, const CTacka& tacka)
{
    const auto* sipka = static_cast<const CSipka*>(mgr.getentR(idSipke));
    const CTransform postavljanje = sipka->GetTransform();
    CGeometrijaSipke geometrija = sipka->GetGeometrijuSipke();
    const CId idPozicije = sipka->GetParent();
    mgr.closeent(sipka);
    const S4Object* roditelj = mgr.getobjR(idPozicije);
    // The parent's kind is tested here, because the later opening for writing casts it without a
    // check.
    const bool uPoziciji = dynamic_cast<const APozicijaSipke*>(roditelj) != nullptr;
    mgr.closeobj(roditelj);
    if (!uPoziciji || geometrija.GetTip() != tgsPoli) return;
    // The pick and the drawn segments are in drawing coordinates, so the geometry leaves the
    // position's frame for the duration of the input.
    geometrija.Transformisi(postavljanje);
    DodajSegmente(geometrija, tacka);

    // Created while the position still has its old geometry and destroyed at the end of the
    // function, after the position has been closed.
    CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije servis(mgr, idPozicije);
    auto* pozicija = static_cast<APozicijaSipke*>(mgr.getobjW(idPozicije));
    if (!pozicija) return;
    CTransform inverz = postavljanje;
    inverz.InvertujTransformaciju();
    geometrija.Transformisi(inverz);
    pozicija->SetGeometrijuSipke(geometrija);
    pozicija->deepRedraw(mgr);
    mgr.closeobj(pozicija);
}

// Only the representative's own geometry changes.
void DodajNaReprezent(CBaseManager& mgr, const CId& idReprezenta, const CTacka& tacka)
{
    const auto* reprezent = static_cast<const CReprezent*>(mgr.getentR(idReprezenta));
    CGeometrijaSipke geometrija = reprezent->GetGeometrijuSipke();
    mgr.closeent(reprezent);
    if (geometrija.GetTip() != tgsPoli) return;
    DodajSegmente(geometrija, tacka);
    auto* menjan = static_cast<CReprezent*>(mgr.getentW(idReprezenta));
    if (!menjan) return;
    // The setter takes geometry and hooks together, so the present hook kinds are read and passed
    // back unchanged.
    menjan->SetPodatkeReprezenta(geometrija, menjan->GetTipKuke(1), menjan->GetTipKuke(2));
    mgr.closeent(menjan);
}

// The sheets no longer fit the longer mesh and go; a cancelled input keeps both.
void DodajNaMrezuUPreseku(CBaseManager& mgr, const CId& idMreze, const CTacka& tacka)
{
    const auto* mreza = static_cast<const CMrezaUPreseku*>(mgr.getentR(idMreze));
    CGeometrijaSipke geometrija = mreza->GetGeometriju();
    mgr.closeent(mreza);
    if (geometrija.GetTip() != tgsPoli) return;
    // With a result other than 1 the mesh is not even opened for writing.
    if (DodajSegmente(geometrija, tacka) != 1) return;
    auto* menjana = static_cast<CMrezaUPreseku*>(mgr.getentW(idMreze));
    if (!menjana) return;
    menjana->SetGeometriju(geometrija);
    menjana->GetArrayTabli().RemoveAll();
    mgr.closeent(menjana);
}
} // namespace

void KomandaDodavanjeSegmenata()
{
    CString izbor, pogresna;
    izbor.Format(L"\n%s:",
                 static_cast<const wchar_t*>(gPyLang.Do(L"Selektovanje sipke ili mreze u preseku")));
    pogresna.Format(L"\n%s.", static_cast<const wchar_t*>(gPyLang.Do(L"Pogresna selekcija")));
    PonavljajIzborEntiteta(izbor, pogresna,
                           [](CBaseManager& mgr, const AcDbObjectId& id, int tip, const CTacka& p)
                           {
                               // The handlers cast the entity without a check, so each type number
                               // must stay paired with its handler. Other types do nothing.
                               if (tip == 1)
                                   DodajNaSipku(mgr, id, p);
                               else if (tip == 2)
                                   DodajNaReprezent(mgr, id, p);
                               else if (tip == 11)
                                   DodajNaMrezuUPreseku(mgr, id, p);
                               // Picking goes on even when a handler has turned the entity down.
                               return true;
                           });
}

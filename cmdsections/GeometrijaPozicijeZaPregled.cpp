/*
 * Draws the bar of a position into a graphics context in three stages: the position is read into
 * an unbent and a bent geometry, the bent one is traced with a pen, and the unbent one carries the
 * segment labels. Both geometries come from a single read and are held as copies, so the position
 * is already closed when drawing starts. The document is opened separately, for the shaping rules
 * and for the length of a drawing unit.
 */
#include "cmdsections/GeometrijaPozicijeZaPregled.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "command/core/Misc.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "entitystore/VarPozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"

namespace
{
bool SavijenaGeometrija(const CId& pozicija, int uzengija, int kukaPocetak, int kukaKraj, int markiranje1,
                        int markiranje2, CGeometrijaSipke& ravna, CGeometrijaSipke& savijena)
{
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return false;
    ravna = p->GetGeometrijuSipke();
    // The creation transform is applied before the copy below, so the bent line and the labels of
    // the unbent bar share one placement.
    ravna.Transformisi(p->GetStvoriteljskuTr());
    savijena = ravna;
    // A spiral leaves here without the shaping lookup and without hooks.
    if (ravna.GetTip() == tgsSpirala)
    {
        savijena.PoliLinearizuj();
        mgr.closeobj(p);
        return true;
    }
    COblikovanjeArmatureItem oblik;
    // Shaping set on the position itself wins; the rules of the document are asked only when there
    // is none. They read the position, so it stays open until after this step.
    if (!p->GetPosebnoOblikovanje(oblik))
        if (const CDokument* d = CDokument::getR(mgr))
        {
            oblik = d->GetPropis().GetOblArm(*p);
            mgr.closeobj(d);
        }
    mgr.closeobj(p);
    CPoliLinija3d poli;
    CMisc::SaviProizvoljnuSipku(ravna, (ETipPokazivaca)markiranje1, (ETipPokazivaca)markiranje2,
                                (ETipKuke)kukaPocetak, (ETipKuke)kukaKraj, poli, uzengija, oblik, false,
                                nullptr);
    savijena.SetPoliLinija3d(poli, CToler::gDefltTol);
    return true;
}
} // namespace

void CrtajGeometrijuPozicijeZaPregled(CCmndGfxContext* gc, double razmera, const CId& pozicija, int uzengija,
                                      int kukaPocetak, int kukaKraj, int markiranje1, int markiranje2,
                                      int boja)
{
    CGeometrijaSipke ravna, savijena;
    if (!gc || pozicija.IsNull() ||
        !SavijenaGeometrija(pozicija, uzengija, kukaPocetak, kukaKraj, markiranje1, markiranje2, ravna,
                            savijena))
        return;
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    if (boja == -1) boja = uzengija ? s.m_Sipka.m_Boja.m_nBojaUzengije : s.m_Sipka.m_Boja.m_nBojaSipke;
    pgLinija pero;
    pero.m_dDebljina = 1;
    // The width counts in pixels, so the line stays equally thin at any razmera.
    pero.m_bDebljinaUPikselima = 1;
    pero.m_crBoja = AcedGetRGB(boja);
    CCrtezSipke crtez;
    crtez.m_pGeometrija = &savijena;
    crtez.m_transform.SetJed();
    crtez.m_dRazmera = razmera;
    crtez.m_olovka = pero;
    crtez.Crtaj(gc);

    // Without a document a unit counts as a centimetre: a segment of 250 units is 2.5 m.
    double metara = 0.01;
    {
        CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
        if (const CDokument* d = CDokument::getR(mgr))
        {
            metara = d->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(d);
        }
    }
    CArray<SZakonPromene> zakoni;
    CId id = pozicija;
    CHighlightedRedrawUtility::InicijalizacijaZakonaPromeneSegmenata(id, zakoni);
    // The labelling needs a full set of laws for the unbent bar. If the position yields fewer than
    // BrojZakona asks for, the defaults are built from the geometry instead.
    if (zakoni.GetSize() < CHighlightedRedrawUtility::BrojZakona(ravna))
        CVarPozicijaSipke::DefaultInicijalizacijaZakonaPromeneSegmenata(ravna, zakoni);
    CHighlightedRedrawUtility::ObelezavanjeGeometrijeSipke(gc, razmera, ravna, 1, metara, zakoni, -1, 1, 0);
}

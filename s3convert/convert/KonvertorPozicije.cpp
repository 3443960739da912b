#include "s3convert/convert/KonvertorPozicije.h"

#include "s3convert/convert/KonvGreske.h"
#include "s3convert/convert/KonvertorGeometrije.h"
#include "s3convert/convert/KonvertorPropisa.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "entitystore/Id.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

std::unique_ptr<APozicijaSipke> KonvertujPozicijuSipke(const ClPozicijaSipkeBase& stara,
                                                       const CKonvertorPropisa& propisi,
                                                       CKonvGreske& izvestaj)
{
    // A variable position needs its series geometry and segment functions.
    if (!stara.Konstantna()) return nullptr;
    const CKonvertovanaGeometrija geometrija(stara.GetGeometry());
    if (!geometrija.Uspela()) return nullptr;

    auto nova = std::make_unique<CPozicijaSipke>();
    nova->SetGeometrijuSipke(geometrija.GetGeometrija());
    nova->SetRedniBr(stara.GetRedniBroj());
    nova->SetUzengija(stara.GetUzengija());
    CTransform T;
    geometrija.GetGeometrija().GetTransformacijuUkanonskiPolozaj(T, CToler::gDefltTol);
    T.InvertujTransformaciju();
    nova->SetStvoriteljskuTr(T);
    nova->SetTipKuke(
        1, geometrija.OdrediStranuSavijanja(1, stara.GetKukaPocetak(), stara.GetKukaPocetakParam()));
    nova->SetTipKuke(2, geometrija.OdrediStranuSavijanja(0, stara.GetKukaKraj(), stara.GetKukaKrajParam()));
    nova->SetDeltaKomada(stara.GetDeltaKomada());
    if (!propisi.ImaCelik(stara.GetCelik())) izvestaj.Dodaj(CId(stara.objectId()), ekgNepotpuno);
    nova->SetStrCelik(propisi.DajCelik(stara.GetCelik()));
    nova->SetStrOblArm(propisi.DajOblArm(stara.GetCelik(), stara.GetPrecnik()));
    nova->SetVidljiv(stara.GetVidljiv());
    return nova;
}

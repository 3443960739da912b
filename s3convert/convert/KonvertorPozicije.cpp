#include "s3convert/convert/KonvertorPozicije.h"

#include "s3convert/convert/KonvGreske.h"
#include "s3convert/convert/KonvertorGeometrije.h"
#include "s3convert/convert/KonvertorPropisa.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/SegFunc.h"
#include "entitystore/Id.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"

#include <utility>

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

bool KonvertujFunkcijuSegmenta(const ClSegFunc& stara, int tipSerije, double duzinaLinije,
                               CFunkcijaSegmenta& nova)
{
    double pocetak = 0, kraj = 0, gornji = 0, donji = 0, duzina = 0;
    if (stara.IsConstant())
    {
        int rotira = 0;
        double ugao = 0;
        stara.GetParamsConstant(kraj, ugao, gornji, duzina, rotira);
        pocetak = kraj;
        donji = gornji;
    }
    else
    {
        double alfa = 0, beta = 0;
        stara.GetParams(pocetak, alfa, kraj, beta, gornji, donji, duzina);
    }
    gornji = -gornji;
    donji = -donji;
    if (tipSerije == 1) std::swap(pocetak, kraj);
    if (duzinaLinije != 0) duzina = duzinaLinije;
    return nova.Init(pocetak, kraj, gornji, donji, duzina, CToler::gDefltTol) != 0;
}

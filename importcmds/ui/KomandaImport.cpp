#include "importcmds/ui/KomandaImport.h"
#include "coresvc/Translator.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/primitives/Tacka.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "importcmds/ui/ImportJig.h"
#include "importcmds/ui/ImportPylomarParamsDlg.h"
#include "importcmds/ui/PreviewFileDialog.h"
#include "uicontrols/ResourceScope.h"

namespace
{
// The check switched on again on every way out, a conversion that stops half-way included.
struct SProveraUkljucena
{
    ~SProveraUkljucena() { CProveraVelikihKoordinata::m_bIskljuciProveru = 0; }
};

// The placement asked for and the content converted; false when the user cancelled the jig.
bool PostaviIMaterijalizuj(CPodaciZaImport const& podaci)
{
    OCArray<CPoliLinija3d> kontura;
    podaci.DajKonturuZaJig(kontura);
    CImportJig jig(kontura, 1.0);
    if (!jig.DoIt()) return false;
    const CTransform& T = jig.DajTransformaciju();
    CTacka tacka = CTacka::origin;
    tacka.Transformisi(T);
    CProveraVelikihKoordinata::Provera(tacka);
    CProveraVelikihKoordinata::m_bIskljuciProveru = 1;
    if (podaci.m_nTip == 0)
        podaci.MaterijalizujGredu(T);
    else
        podaci.MaterijalizujReprezente(T);
    return true;
}
} // namespace

void ImportPylomar5()
{
    SProveraUkljucena provera;
    CString putanja;
    if (gfnIzborFajlaSaPregledom(putanja, TRUE, L"ps4", nullptr, 0x1804, L"PS4 file (*.ps4)|*.ps4||", nullptr,
                                 gPyLang.Do(L"Import Pylomar 5")) != IDOK)
        return;
    CPodaciZaImport podaci;
    if (!podaci.UcitajFajl(putanja)) return;
    if (podaci.m_nTip != 0 && podaci.m_nTip != 2) return;
    CResourceScope resursi(CPreviewFileDialog::Modul());
    CImportPylomarParamsDlg dijalog;
    if (dijalog.DoModal() != IDOK) return;
    podaci.PostaviTipSidrenja(dijalog.DajTipSidrenja());
    PostaviIMaterijalizuj(podaci);
}

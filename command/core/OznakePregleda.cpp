#include "command/core/OznakePregleda.h"
#include "coresvc/Translator.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/EntityDrawSettings.h"

#include <cwchar>

void gfnNapisiOznakePregleda(CCmndGfxContext* gc, std::function<void(CDC*)> const& pisi)
{
    CDC* dc = gc ? gc->GetSafeDisplayDC() : nullptr;
    if (!dc) return;
    LOGFONTW lf{};
    lf.lfHeight = 85;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = (BYTE)gPyLang.GetDisplayCharacterSet();
    wcscpy(lf.lfFaceName, L"Arial");
    CFont font;
    font.CreatePointFontIndirect(&lf, dc);
    CFont* stariFont = dc->SelectObject(&font);
    auto* staroPero = static_cast<CPen*>(dc->SelectStockObject(NULL_PEN));
    const int stariMod = dc->SetBkMode(TRANSPARENT);
    const COLORREF staraBoja = dc->SetTextColor((COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalanTekst);
    const UINT staroPoravnanje = dc->SetTextAlign(TA_BOTTOM | TA_CENTER);
    pisi(dc);
    dc->SetTextAlign(staroPoravnanje);
    dc->SetTextColor(staraBoja);
    dc->SetBkMode(stariMod);
    if (staroPero) dc->SelectObject(staroPero);
    dc->SelectObject(stariFont);
    gc->ReleaseSafeDisplayDC(dc);
}

#include "command/core/AcadTooltipManager.h"
#include "classlib/CMap.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Sipka.h"
#include "host/DocManager.h"
#include "host/HostAppServices.h"
#include "host/TextCodes.h"
#include "settings/Funkcionalnost.h"

#include <algorithm>

namespace
{
constexpr int kNajviseOpisa = 20;
constexpr int kStilUzengije = 1;
} // namespace

CAcadTooltipManager::CAcadTooltipManager()
{
    if (curDoc()->inputPointManager()->addPointMonitor(this) == Acad::eRefused)
    {
        delete this;
        return;
    }
    if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase()) db->addReactor(this);
    m_bPrikljucen = true;
}

CAcadTooltipManager::~CAcadTooltipManager()
{
    if (!m_bPrikljucen) return;
    if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase()) db->removeReactor(this);
    curDoc()->inputPointManager()->removePointMonitor(this);
}

Acad::ErrorStatus CAcadTooltipManager::monitorInputPoint(
    bool& appendToTooltipStr, wchar_t*& additionalTooltipString, AcGiViewportDraw*, AcApDocument*,
    bool pointComputed, int, const AcGePoint3d&, const AcGePoint3d&, const AcGePoint3d&, const AcGePoint3d&,
    const AcGePoint3d&, const AcArray<AcDbObjectIdArray>& apertureEntities)
{
    appendToTooltipStr = false;
    const CPodaciFunk_Generalno& opcije = CFunkcionalnost::getR().m_Generalno;
    if (!opcije.m_bTultipEntiteta) return Acad::eOk;
    if (!pointComputed || apertureEntities.length() < 1) return Acad::eOk;

    CString tekst;
    {
        CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
        const CDokument* dokument = CDokument::getR(mgr);
        if (!dokument) return Acad::eOk;
        CMap<__int64, __int64, int, int> opisani(10);
        int nOpisa = 0;
        for (int i = 0; i < apertureEntities.length() && nOpisa < kNajviseOpisa; ++i)
        {
            if (apertureEntities[i].length() < 1) continue;
            const CId id = apertureEntities[i][0];
            int nebitno = 0;
            if (id.IsNull() || opisani.Lookup(id.AsInt64(), nebitno)) continue;
            const S4Entity* entitet = mgr.getentR(id);
            const auto* instanca = dynamic_cast<const AInstanca*>(entitet);
            EKlasaStilaKotiranja klasa = Sipka;
            if (instanca && instanca->KlasaStilaKotiranja(&klasa))
            {
                CKota kota;
                kota.SetKlasaStilaKotiranja(klasa);
                EPodRazredStilaKotiranja podRazred = 0;
                const auto* sipka = dynamic_cast<const ASipka*>(instanca);
                if (opcije.DajOdvojenPoslKoriscenUzengija() && sipka && sipka->Pozicija() &&
                    sipka->Pozicija()->GetUzengija())
                    podRazred = kStilUzengije;
                kota.SetStilKotiranja(dokument->GetStilKoteR().DajDefaultNazivStila(klasa, podRazred));
                kota.AddEntity(id, AcGePoint3d(0, 1, 0));
                const CString opis = kota.TekstualniOpis();
                if (!opis.IsEmpty())
                {
                    if (nOpisa > 0) tekst += L"\n";
                    tekst += opis;
                    opisani.SetAt(id.AsInt64(), 1);
                    ++nOpisa;
                }
                kota.RemoveAllEntities();
            }
            mgr.closeent(entitet);
            if (nOpisa == kNajviseOpisa) tekst += L"\n...";
        }
        mgr.closeobj(dokument);
    }
    if (tekst.IsEmpty()) return Acad::eOk;
    // The host shows the tooltip as it stands: its control codes as a reader sees them.
    tekst = CString(host::ShownText(tekst.GetString()).c_str());
    const int n = std::min(tekst.GetLength(), kNajduziTekst);
    std::copy_n(tekst.GetString(), n, m_tooltip);
    m_tooltip[n] = L'\0';
    appendToTooltipStr = true;
    additionalTooltipString = m_tooltip;
    return Acad::eOk;
}

void CAcadTooltipManager::goodbye(const AcDbDatabase*)
{
    delete this;
}

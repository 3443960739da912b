#include "settingsdialogs/dimensionstyle/ui/PreglediStilaKote.h"
#include "settingsdialogs/dimensionstyle/ui/StraneStilaKote.h"
#include "settingsdialogs/dimensionstyle/ui/ConfigListCtrlGroup.h"
#include "settingsdialogs/parameters/ui/PregledPreseka.h"

#include "entitystore/DokumentStilKote.h"
#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "settings/PodaciStilaKote_SimbolPreseka.h"

namespace
{
namespace ss = StraneStilaKote;

template <class Stil> const Stil* Stil_(const CDokumentStilKote& stilovi, int id, int red)
{
    const AConfigList* lista = stilovi.ConfigListR(int(ss::KlasaStrane(id)));
    if (!lista || red < 0 || red >= lista->Count()) return nullptr;
    return dynamic_cast<const Stil*>(lista->DataR(red));
}
} // namespace

bool PreglediStilaKote::Crtaj(CCmndGfxContext* gc, int idStrane, const CDokumentStilKote& stilovi, int red)
{
    switch (idStrane)
    {
    case ss::kPoprecniPresek:
        sp::CrtajPoprecniPresekUStilu(gc, Stil_<CPodaciStilaKote_PoprecniPresek>(stilovi, idStrane, red));
        return true;
    case ss::kSimbolPreseka:
        sp::CrtajSimbolePreseka(gc, Stil_<CPodaciStilaKote_SimbolPreseka>(stilovi, idStrane, red));
        return true;
    default:
        return false;
    }
}

int PreglediStilaKote::IdPregleda(int idStrane)
{
    switch (idStrane)
    {
    case ss::kPoprecniPresek:
        return 5;
    case ss::kSimbolPreseka:
        return 9;
    default:
        return 0;
    }
}

void CPageStilKote::DrawPreview(CCmndGfxContext* gc) const
{
    if (m_pStilovi && m_pTekuca)
        PreglediStilaKote::Crtaj(gc, m_nId, *m_pStilovi, m_pTekuca->DajTekucuKonfiguraciju());
}

CPage::EPagePreviewID CPageStilKote::GetPreviewID() const
{
    return EPagePreviewID(PreglediStilaKote::IdPregleda(m_nId));
}

// A group of drawing properties kept in a filer, whose three forwarders (the write, its 2005
// layout and the read) come from its one field list (ListaPolja, hostcadsvc/ZapisPolja.h).
// The group G derives from TGrupaPolja<G> and declares
//   static constexpr int Verzija;        the version it writes and the newest it reads
// and, where its 2005 layout is another version, or there is none,
//   static constexpr int kVerzija2005;   that version, kBez2005 or kOdbija2005
// The 2005 layout writes member groups in their own 2005 layouts. A group that extends another,
// TGrupaPolja<G, Osnova>, stores Osnova's record first, then its own with its own version.
// The group's .cpp defines Lista, includes "settings/PoljaGrupe.h" and instantiates
// `template class TGrupaPolja<G>;`; its header declares `extern template class TGrupaPolja<G>;`.
// A group may still override any one forwarder.
#pragma once

#include "settings/SettingsApi.h"
#include "coresvc/FilerUser.h"

template <class G, class Osnova = CFilerUser> class SETTINGS_API TGrupaPolja : public Osnova
{
public:
    // No 2005 layout: asked for it, the group writes nothing and succeeds, or fails.
    static constexpr int kBez2005 = 0;
    static constexpr int kOdbija2005 = -1;

    // While the 2005 switch is on, ToFiler writes the 2005 layout.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;
};

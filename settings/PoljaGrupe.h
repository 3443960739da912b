// The forwarders of TGrupaPolja (GrupaPolja.h), made from the field list of the group. Only the
// .cpp of a group includes this.
#pragma once

#include "settings/GrupaPolja.h"
#include "hostcadsvc/ZapisPolja.h"

#include <type_traits>

namespace PoljaGrupe
{
template <class Osnova> constexpr bool Prosiruje = !std::is_same_v<Osnova, CFilerUser>;
} // namespace PoljaGrupe

template <class G, class Osnova> int TGrupaPolja<G, Osnova>::ToFiler(AFiler& filer) const
{
    const G& g = static_cast<const G&>(*this);
    if (CFilerUser::GetSaveTo2005Format()) return g.G::ToFiler2005(filer);
    if constexpr (PoljaGrupe::Prosiruje<Osnova>)
        if (!Osnova::ToFiler(filer)) return 0;
    return ListaPolja::Upisi(g, filer, G::Verzija);
}

template <class G, class Osnova> int TGrupaPolja<G, Osnova>::ToFiler2005(AFiler& filer) const
{
    if constexpr (PoljaGrupe::Prosiruje<Osnova>)
        if (!Osnova::ToFiler2005(filer)) return 0;
    constexpr int verzija = OsnovaZapisa::Verzija2005<G>();
    if constexpr (verzija == kBez2005)
        return 1;
    else if constexpr (verzija == kOdbija2005)
        return 0;
    else
        return ListaPolja::Upisi(static_cast<const G&>(*this), filer, verzija, true);
}

// The version warning names the file of the group, the one that instantiates it.
template <class G, class Osnova> int TGrupaPolja<G, Osnova>::FromFiler(AFiler& filer)
{
    if constexpr (PoljaGrupe::Prosiruje<Osnova>)
        if (!Osnova::FromFiler(filer)) return 0;
    return ListaPolja::Procitaj(static_cast<G&>(*this), filer, __BASE_FILE__, __LINE__);
}

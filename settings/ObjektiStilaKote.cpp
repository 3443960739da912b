#include "settings/ObjektiStilaKote.h"

CObjektiStilaKote& CObjektiStilaKote::Objekat()
{
    static CObjektiStilaKote objekti;
    return objekti;
}

namespace
{
// Builds the objects while the library attaches.
[[maybe_unused]] const bool gNapravljeni = (CObjektiStilaKote::Objekat(), true);
} // namespace

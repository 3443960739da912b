// The process-wide objects of the label language and of the dimension styles. One object
// builds them in a fixed order while the library attaches and destroys them in the reverse
// order when it detaches.
#pragma once

#include "settings/JezikStilaKote.h"

class CObjektiStilaKote
{
public:
    // Built at the library's attach, or earlier by the first caller.
    static CObjektiStilaKote& Objekat();

    const CTabeleJezikaKote& TabeleJezika() const { return m_tabeleJezika; }

    CObjektiStilaKote(const CObjektiStilaKote&) = delete;
    CObjektiStilaKote& operator=(const CObjektiStilaKote&) = delete;

private:
    CObjektiStilaKote() = default;
    ~CObjektiStilaKote() = default;

    // In the order of construction.
    CTabeleJezikaKote m_tabeleJezika;
};

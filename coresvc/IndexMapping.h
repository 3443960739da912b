// Follows a list through editing: for each entry of the edited (new) list the entry of the list
// before editing (old) it came from, and for each old entry where its primary image now stands.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "coresvc/OCArray.h"
#include "classlib/CMap.h"
#include "classlib/CString.h"

class CORESVC_API CIndexMapping
{
public:
    explicit CIndexMapping(int count = 0);
    CIndexMapping(const CIndexMapping& other);
    CIndexMapping& operator=(const CIndexMapping& other);

    // Identity over count entries.
    void Initialize(int count);
    // Appends an entry standing for the old entry of source (none when source < 0); it is not
    // that entry's primary image.
    void Add(int source);
    void RemoveAt(int newIndex);

    // -1 when there is none.
    int ToOld(int newIndex) const;
    int ToNew(int oldIndex) const;
    // True for an entry that is not the primary image of an old entry.
    bool IsNew(int newIndex) const;

    CString Dump() const;

private:
    OCArray<int> m_noviUStari;
    CMap<int, int, int, int> m_stariUNovi;
};

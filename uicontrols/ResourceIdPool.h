// The pool of free child-window ids for controls that create their own companion windows.
#pragma once

#include "classlib/CArray.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CResourceIdPool
{
public:
    // Adds first, first + 1, ... one after another at the front: the highest id goes out first.
    CResourceIdPool(int first, unsigned int count);
    CResourceIdPool(const CResourceIdPool&) = delete;
    CResourceIdPool& operator=(const CResourceIdPool&) = delete;

    // Takes the id at the front; an empty pool is an internal error.
    unsigned int GetId();
    // Puts the id back at the front, unchecked: it is the next one handed out.
    void ReleaseId(unsigned int id);

private:
    // The front is the end of the array.
    CArray<unsigned int, unsigned int> m_listId;
    int m_first;
    unsigned int m_count;
};

// Ids 11000 to 11199; the id 11000 passed to a control asks it to take one from here.
UICONTROLS_API extern CResourceIdPool gResourceIdPool;

// The levels of an element built storey by storey: elevations in metres, ascending, at least two
// whenever a storey is addressed. Storeys are addressed by level row numbers: row n >= 2 is the
// storey whose top is level n - 1 (0-based); rows 1 and below mean the bottom storey.
#pragma once

#include "coresvc/FilerUser.h"
#include "classlib/CArray.h"

template <class T> class CLevelArray
{
public:
    CArray<T, T> m_aKote;
};

class CDblLevelArray : public CFilerUser, public CLevelArray<double>
{
public:
    // {0.0, 1.0}: one storey of 1 m.
    CDblLevelArray();
    CDblLevelArray(const CDblLevelArray& other) : CFilerUser(), CLevelArray<double>(other) {}
    CDblLevelArray& operator=(const CDblLevelArray& other);

    // The version, the count and the values in array order; read as stored, not sorted.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    // The height of the storey of row nivo; the row must address existing levels.
    double GetStoreyHeight(int nivo) const;
    // Ascending; values equal within the default tolerance keep their order.
    void Sort();
    // Ascending (within the default tolerance) with at least two levels.
    bool JeIspravan() const;

    template <class O, class Op> static bool Polja(O& o, Op& op);
};
